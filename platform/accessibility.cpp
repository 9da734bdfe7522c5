#include "platform/accessibility.hpp"

#include <QAccessible>
#include <QAccessibleWidget>
#include <algorithm>

#include "platform/announcement.hpp"
#include "platform/form.hpp"
#include "platform/paint_box.hpp"
#include "platform/scroll_bar.hpp"

namespace {
// Qt's own interface for a scroll bar says the bare number; ours adds the
// unit the window measures in, and calls it a slider, since it sets a
// quantity and scrolls nothing. QAbstractSlider announces every change of
// value itself.
class ScrollBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit ScrollBarAccessible(TScrollBar* bar) : QAccessibleWidget(bar, QAccessible::Slider) {
    addControllingSignal(QStringLiteral("valueChanged(int)"));
  }

  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Value) return QAccessibleWidget::text(t);
    const QString number = QString::number(Bar()->Position());
    return Bar()->AccessibleUnit.empty() ? number : number + u' ' + ToQString(Bar()->AccessibleUnit);
  }
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  QVariant currentValue() const override { return Bar()->Position(); }
  void setCurrentValue(const QVariant& value) override { Bar()->SetPosition(value.toInt()); }
  QVariant maximumValue() const override { return Bar()->Max(); }
  QVariant minimumValue() const override { return std::max(Bar()->Min(), Bar()->AccessibleMinimum); }
  QVariant minimumStepSize() const override { return Bar()->singleStep(); }

 private:
  TScrollBar* Bar() const { return static_cast<TScrollBar*>(object()); }
};

// Qt makes a control's interface as soon as anything about it changes, often
// before the window has said what the view is; so the role is asked each time.
class PaintBoxAccessible : public QAccessibleWidget {
 public:
  explicit PaintBoxAccessible(TPaintBox* box) : QAccessibleWidget(box) {}
  QAccessible::Role role() const override { return static_cast<TPaintBox*>(object())->AccessibleRole; }
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  // A widget being destroyed is no longer one of ours here, and Qt's own
  // factory knows what to do with it.
  if (auto* bar = dynamic_cast<TScrollBar*>(object)) return new ScrollBarAccessible(bar);
  if (auto* box = dynamic_cast<TPaintBox*>(object)) return new PaintBoxAccessible(box);
  if (auto* note = dynamic_cast<TAnnouncement*>(object)) return new QAccessibleWidget(note, QAccessible::Notification);
  if (auto* form = dynamic_cast<TForm*>(object); form && form->isWindow()) {
    return new QAccessibleWidget(form, QAccessible::Window);
  }
  return nullptr;
}
}  // namespace

void InstallAccessibility() { QAccessible::installFactory(Factory); }

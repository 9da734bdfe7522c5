#include "platform/qt/accessibility.hpp"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <algorithm>

#include "platform/qt/announcement.hpp"
#include "platform/form.hpp"
#include "platform/qt/late_readers.hpp"
#include "platform/paint_box.hpp"
#include "platform/radio_button.hpp"
#include "platform/scroll_bar.hpp"
#include "platform/spin_edit.hpp"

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

// A value field is a spin box to a screen reader: a whole number with its
// range, which can be read and edited as text, and stepped.
class SpinEditAccessible : public QAccessibleWidget,
                           public QAccessibleValueInterface,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
 public:
  explicit SpinEditAccessible(TSpinEdit* field) : QAccessibleWidget(field, QAccessible::SpinBox) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return Field()->text();
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = true;
    s.selectableText = true;
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  // The value, as the window reads it.
  QVariant currentValue() const override { return Field()->Value(); }
  void setCurrentValue(const QVariant& value) override { Field()->SetValue(value.toLongLong()); }
  QVariant maximumValue() const override { return Field()->MaxValue; }
  QVariant minimumValue() const override { return Field()->MinValue; }
  QVariant minimumStepSize() const override { return 1; }

  // The text, as the field holds it.
  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    if (index != 0 || !Field()->hasSelectedText()) return;
    *start = Field()->selectionStart();
    *end = *start + Field()->selectionLength();
  }
  int selectionCount() const override { return Field()->hasSelectedText() ? 1 : 0; }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int) override { Field()->deselect(); }
  void setSelection(int, int start, int end) override { Field()->setSelection(start, end - start); }
  int cursorPosition() const override { return Field()->cursorPosition(); }
  void setCursorPosition(int position) override { Field()->setCursorPosition(position); }
  QString text(int start, int end) const override { return Field()->text().mid(start, end - start); }
  int characterCount() const override { return static_cast<int>(Field()->text().size()); }
  QRect characterRect(int offset) const override {
    // The digits stand left-aligned after the line edit's margin of 2 pixels;
    // a field of at most three digits never scrolls.
    TSpinEdit* f = Field();
    const QString t = f->text();
    if (offset < 0 || offset >= t.size()) return QRect();
    const QFontMetrics metrics(f->font());
    const QRect contents = f->contentsRect().marginsRemoved(f->textMargins());
    const QRect r(contents.x() + 2 + metrics.horizontalAdvance(t.left(offset)),
                  contents.y() + (contents.height() - metrics.height()) / 2,
                  metrics.horizontalAdvance(t.mid(offset, 1)), metrics.height());
    return QRect(f->mapToGlobal(r.topLeft()), r.size());
  }
  int offsetAtPoint(const QPoint& point) const override {
    return Field()->cursorPositionAt(Field()->mapFromGlobal(point));
  }
  void scrollToSubstring(int start, int) override { Field()->setCursorPosition(start); }
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return QString();
  }

  // Edited as the clipboard edits it: without the key filter, and clamped
  // when the field is left.
  void deleteText(int start, int end) override { replaceText(start, end, QString()); }
  void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
  void replaceText(int start, int end, const QString& text) override {
    QString t = Field()->text();
    t.replace(start, end - start, text);
    Field()->setText(t);
  }

 private:
  TSpinEdit* Field() const { return static_cast<TSpinEdit*>(object()); }
};

// A mode button, labelled by the frame its group stands in, so that a reader
// says which choice it belongs to: the buttons are the window's children,
// not the frame's.
class RadioButtonAccessible : public QAccessibleWidget {
 public:
  explicit RadioButtonAccessible(TRadioButton* button) : QAccessibleWidget(button, QAccessible::RadioButton) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && Button()->accessibleName().isEmpty()) {
      QString caption = Button()->text();
      return caption.remove(u'&');
    }
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.checkable = true;
    s.checked = Button()->isChecked();
    return s;
  }
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    auto rels = QAccessibleWidget::relations(match);
    if ((match & QAccessible::Label) && Button()->AccessibleGroup) {
      if (QAccessibleInterface* group = QAccessible::queryAccessibleInterface(Button()->AccessibleGroup)) {
        rels.append({group, QAccessible::Label});
      }
    }
    return rels;
  }
  QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
  void doAction(const QString& action) override {
    if (action == pressAction()) {
      Button()->click();
    } else {
      QAccessibleWidget::doAction(action);
    }
  }

 private:
  TRadioButton* Button() const { return static_cast<TRadioButton*>(object()); }
};

// Qt makes a control's interface as soon as anything about it changes, often
// before the window has said what the view is; so the role is asked each time.
class PaintBoxAccessible : public QAccessibleWidget {
 public:
  explicit PaintBoxAccessible(TPaintBox* box) : QAccessibleWidget(box) {}
  QAccessible::Role role() const override {
    return static_cast<TPaintBox*>(object())->AccessibleRole == TAccessibleRole::Chart ? QAccessible::Chart
                                                                                        : QAccessible::Graphic;
  }
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  // A widget being destroyed is no longer one of ours here, and Qt's own
  // factory knows what to do with it.
  if (auto* bar = dynamic_cast<TScrollBar*>(object)) return new ScrollBarAccessible(bar);
  if (auto* box = dynamic_cast<TPaintBox*>(object)) return new PaintBoxAccessible(box);
  if (auto* field = dynamic_cast<TSpinEdit*>(object)) return new SpinEditAccessible(field);
  if (auto* radio = dynamic_cast<TRadioButton*>(object)) return new RadioButtonAccessible(radio);
  if (auto* note = dynamic_cast<TAnnouncementWidget*>(object)) return new QAccessibleWidget(note, QAccessible::Notification);
  if (auto* form = dynamic_cast<TForm*>(object); form && form->isWindow()) {
    return new QAccessibleWidget(form, QAccessible::Window);
  }
  return nullptr;
}
}  // namespace

void InstallAccessibility() {
  QAccessible::installFactory(Factory);
  if (!qApp->findChild<TLateReaders*>(QString(), Qt::FindDirectChildrenOnly)) new TLateReaders(qApp);
}

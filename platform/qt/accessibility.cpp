// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/accessibility.hpp"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QList>
#include <QPointer>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QScrollBar>
#include <QWindow>
#include <algorithm>

#include "platform/qt/announcement.hpp"
#include "platform/form.hpp"
#include "platform/qt/late_readers.hpp"
#include "platform/qt/widgets.hpp"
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
  explicit ScrollBarAccessible(QScrollBar* bar) : QAccessibleWidget(bar, QAccessible::Slider) {
    addControllingSignal(QStringLiteral("valueChanged(int)"));
  }

  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Value) return QAccessibleWidget::text(t);
    const QString number = QString::number(Widget()->value());
    const TScrollBar* bar = Bar();
    return !bar || bar->AccessibleUnit.empty() ? number : number + u' ' + ToQString(bar->AccessibleUnit);
  }
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  QVariant currentValue() const override { return Widget()->value(); }
  void setCurrentValue(const QVariant& value) override { Widget()->setValue(value.toInt()); }
  QVariant maximumValue() const override { return Widget()->maximum(); }
  QVariant minimumValue() const override {
    const TScrollBar* bar = Bar();
    return std::max(Widget()->minimum(), bar ? bar->AccessibleMinimum : 0);
  }
  QVariant minimumStepSize() const override { return Widget()->singleStep(); }

 private:
  QScrollBar* Widget() const { return static_cast<QScrollBar*>(object()); }
  // The bar behind the widget; none while it goes.
  const TScrollBar* Bar() const { return static_cast<const TScrollBar*>(ControlOf(object())); }
};

// A value field is a spin box to a screen reader: a whole number with its
// range, which can be read and edited as text, and stepped.
class SpinEditAccessible : public QAccessibleWidget,
                           public QAccessibleValueInterface,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
 public:
  explicit SpinEditAccessible(QLineEdit* field) : QAccessibleWidget(field, QAccessible::SpinBox) {}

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
  QVariant currentValue() const override { return Kit() ? Kit()->Value() : 0; }
  void setCurrentValue(const QVariant& value) override {
    if (Kit()) Kit()->SetValue(value.toLongLong());
  }
  QVariant maximumValue() const override { return Kit() ? Kit()->MaxValue : 0; }
  QVariant minimumValue() const override { return Kit() ? Kit()->MinValue : 0; }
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
    QLineEdit* f = Field();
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
  QLineEdit* Field() const { return static_cast<QLineEdit*>(object()); }
  TSpinEdit* Kit() const { return static_cast<TSpinEdit*>(ControlOf(object())); }
};

// A mode button, labelled by the frame its group stands in, so that a reader
// says which choice it belongs to: the buttons are the window's children,
// not the frame's.
class RadioButtonAccessible : public QAccessibleWidget {
 public:
  explicit RadioButtonAccessible(QRadioButton* button) : QAccessibleWidget(button, QAccessible::RadioButton) {}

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
    const TRadioButton* kit = static_cast<TRadioButton*>(ControlOf(object()));
    if ((match & QAccessible::Label) && kit && kit->AccessibleGroup) {
      if (QAccessibleInterface* group = QAccessible::queryAccessibleInterface(QtWidget(*kit->AccessibleGroup))) {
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
  QRadioButton* Button() const { return static_cast<QRadioButton*>(object()); }
};

// Qt makes a control's interface as soon as anything about it changes, often
// before the window has said what the view is; so the role is asked each time.
class PaintBoxAccessible : public QAccessibleWidget {
 public:
  explicit PaintBoxAccessible(QWidget* box) : QAccessibleWidget(box) {}
  QAccessible::Role role() const override {
    const auto* box = static_cast<TPaintBox*>(ControlOf(object()));
    return box && box->AccessibleRole == TAccessibleRole::Chart ? QAccessible::Chart : QAccessible::Graphic;
  }
};

// Holds back the value events of a slider that is AccessibleValueQuiet, and
// passes its last one on before the first event that comes once it is no
// longer quiet. Qt has one handler for all events; this object, a child of
// the application, keeps what the handler needs.
class QuietValues : public QObject {
 public:
  explicit QuietValues(QObject* parent) : QObject(parent), previous_(QAccessible::installUpdateHandler(&Update)) {
    setObjectName(QLatin1String(kName));
  }
  ~QuietValues() override { QAccessible::installUpdateHandler(previous_); }

  // The one of the application, or nullptr.
  static QuietValues* Of(QObject* application) {
    return static_cast<QuietValues*>(application->findChild<QObject*>(QLatin1String(kName), Qt::FindDirectChildrenOnly));
  }

 private:
  static constexpr char kName[] = "interferenz-quiet-values";

  static void Update(QAccessibleEvent* event) {
    QuietValues* self = Of(qApp);
    if (!self) return;
    self->FlushNoLongerQuiet();
    if (event->type() == QAccessible::ValueChanged) {
      if (auto* bar = qobject_cast<QScrollBar*>(event->object())) {
        const auto* kit = dynamic_cast<const TScrollBar*>(ControlOf(bar));
        if (kit && kit->AccessibleValueQuiet) {
          if (!self->held_.contains(bar)) self->held_.append(bar);
          return;
        }
      }
    }
    self->Forward(event);
  }

  void FlushNoLongerQuiet() {
    for (qsizetype i = 0; i < held_.size();) {
      QScrollBar* bar = held_[i];
      const auto* kit = bar ? dynamic_cast<const TScrollBar*>(ControlOf(bar)) : nullptr;
      if (kit && kit->AccessibleValueQuiet) {
        ++i;
        continue;
      }
      held_.removeAt(i);
      if (!kit) continue;
      QAccessibleValueChangeEvent last(bar, bar->value());
      Forward(&last);
    }
  }

  void Forward(QAccessibleEvent* event) {
    if (previous_) {
      previous_(event);
      return;
    }
    // Without a handler, Qt hands the event to the platform's bridge.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&Update);
  }

  QAccessible::UpdateHandler previous_;
  QList<QPointer<QScrollBar>> held_;
};

// The application, with its open popup menu as its last child: Qt counts
// a popup among nobody's children, and a reader takes an object that is no
// child of its parent for one that has gone (Orca then says no menu). The
// rest as Qt's own: its windows, its name.
class ApplicationAccessible : public QAccessibleObject {
 public:
  ApplicationAccessible() : QAccessibleObject(qApp) {}

  QWindow* window() const override { return nullptr; }
  int childCount() const override { return static_cast<int>(Children().size()); }
  QAccessibleInterface* child(int index) const override {
    const QObjectList c = Children();
    return index >= 0 && index < c.size() ? QAccessible::queryAccessibleInterface(c[index]) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child ? static_cast<int>(Children().indexOf(child->object())) : -1;
  }
  QAccessibleInterface* parent() const override { return nullptr; }
  QAccessibleInterface* focusChild() const override {
    QObject* focus = QApplication::focusObject();
    return focus ? QAccessible::queryAccessibleInterface(focus) : nullptr;
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return QGuiApplication::applicationName();
    if (t == QAccessible::Description) return QGuiApplication::applicationFilePath();
    return QString();
  }
  QAccessible::Role role() const override { return QAccessible::Application; }
  QAccessible::State state() const override { return QAccessible::State(); }

 private:
  static QObjectList Children() {
    QObjectList list;
    QObject* menu = nullptr;
    for (QWindow* w : QGuiApplication::topLevelWindows()) {
      QAccessibleInterface* root = w->accessibleRoot();
      if (!root || !root->object() || w->type() == Qt::Desktop) continue;
      if (w->type() != Qt::Popup) {
        list.append(root->object());
      } else if (w->isVisible() && qobject_cast<QMenu*>(root->object())) {
        menu = root->object();
      }
    }
    if (menu) list.append(menu);
    return list;
  }
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
  if (object && object == qApp) return new ApplicationAccessible();
  if (!object || !object->isWidgetType()) return nullptr;
  // A widget being destroyed is no longer one of ours here, and Qt's own
  // factory knows what to do with it.
  auto* widget = static_cast<QWidget*>(object);
  TControl* control = ControlOf(widget);
  if (auto* bar = dynamic_cast<TScrollBar*>(control)) return new ScrollBarAccessible(QtWidget(*bar));
  if (dynamic_cast<TPaintBox*>(control)) return new PaintBoxAccessible(widget);
  if (auto* field = dynamic_cast<TSpinEdit*>(control)) return new SpinEditAccessible(QtWidget(*field));
  if (auto* radio = dynamic_cast<TRadioButton*>(control)) return new RadioButtonAccessible(QtWidget(*radio));
  if (auto* note = dynamic_cast<TAnnouncementWidget*>(object)) return new QAccessibleWidget(note, QAccessible::Notification);
  if (dynamic_cast<TForm*>(control) && widget->isWindow()) return new QAccessibleWidget(widget, QAccessible::Window);
  return nullptr;
}
}  // namespace

void InstallAccessibility() {
  QAccessible::installFactory(Factory);
  if (!qApp->findChild<TLateReaders*>(QString(), Qt::FindDirectChildrenOnly)) new TLateReaders(qApp);
  if (!QuietValues::Of(qApp)) new QuietValues(qApp);
}

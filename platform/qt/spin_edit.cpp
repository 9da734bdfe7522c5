// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/spin_edit.hpp"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QToolButton>
#include <algorithm>
#include <utility>

#include "platform/control_rules.hpp"
#include "platform/qt/key_codes.hpp"
#include "platform/qt/widgets.hpp"
#include "platform/whole_number.hpp"

namespace {
// A line edit with two step buttons inside its right edge, behind the kit's whole-number field.
// Its key handler settles accelerators, step keys, editing shortcuts and characters in that order,
// and a character has to pass SpinEditAcceptsChar and then OnKeyPress before it changes the text.
// Steps from keys and buttons go to the control's Step, and a changed text, typed or set, reaches
// OnChange through textChanged. The text is the one store of the value, which Value parses anew on
// each call.
class SpinEditWidget : public QLineEdit, public TKitWidget {
 public:
  explicit SpinEditWidget(QWidget* parent);
  QToolButton* const up;
  QToolButton* const down;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TSpinEdit* Field() const { return static_cast<TSpinEdit*>(Control()); }
  void Step(int delta) {
    if (TSpinEdit* f = Field()) f->Step(delta);
  }

  bool pressFocused_ = false;  // the window system has focused us for this press
};

SpinEditWidget::SpinEditWidget(QWidget* parent)
    : QLineEdit(parent), up(new QToolButton(this)), down(new QToolButton(this)) {
  setFocusPolicy(Qt::StrongFocus);
  for (QToolButton* b : {up, down}) {
    b->setArrowType(b == up ? Qt::UpArrow : Qt::DownArrow);
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRepeat(true);
    b->setAutoRepeatDelay(control_rules::kSpinButtonRepeat.delay);
    b->setAutoRepeatInterval(control_rules::kSpinButtonRepeat.interval);
    b->setCursor(Qt::ArrowCursor);
    b->setIconSize(QSize(6, 6));
    b->installEventFilter(this);
    connect(b, &QToolButton::pressed, this, [this] {
      // Reads and clears the flag in one go, so that it counts for a single pressed signal.
      if (std::exchange(pressFocused_, false)) return;
      if (TSpinEdit* f = Field()) f->SetFocus();
    });
    // A held button emits clicked at each auto-repeat, so each repeat is one more step.
    connect(b, &QToolButton::clicked, this, [this, b] { Step(b == up ? 1 : -1); });
  }
  connect(this, &QLineEdit::textChanged, this, [this] {
    // Null until BindWidget has run; a text set before that is told to nobody.
    TSpinEdit* f = Field();
    if (!f) return;
    // A screen reader hears the field as a spin box, whose value this is.
    if (QAccessible::isActive()) {
      QAccessibleValueChangeEvent event(this, f->Value());
      QAccessible::updateAccessibility(&event);
    }
    if (f->OnChange) f->OnChange(f);
  });
}

void SpinEditWidget::keyPressEvent(QKeyEvent* event) {
  const Qt::KeyboardModifiers mods = event->modifiers();
  if (mods & Qt::AltModifier) {
    event->ignore();  // accelerators belong to the window
    return;
  }
  // Zero means that the key is not a step key and goes on below.
  if (const int step = control_rules::FieldKeyStep(KeyCodeOf(*event))) {
    Step(step);
    return;
  }
  // Clipboard and editing shortcuts stay the line edit's; pasted text is not filtered.
  if ((mods & Qt::ControlModifier) || event->matches(QKeySequence::Paste)) {
    QLineEdit::keyPressEvent(event);
    event->accept();
    return;
  }
  char32_t ch = 0;
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      ch = U'\r';
      break;
    case Qt::Key_Escape:
      ch = 0x1B;
      break;
    case Qt::Key_Backspace:
      ch = 0x08;
      break;
    default: {
      const QString t = event->text();
      // Control characters and DEL count as no character. toUcs4 joins a surrogate pair, so that a
      // character beyond 0xFFFF is tested whole and not by its first half.
      if (!t.isEmpty() && t[0].unicode() >= 0x20 && t[0].unicode() != 0x7F) ch = t.toUcs4().value(0);
      break;
    }
  }
  if (ch == 0) {  // a key without a character: cursor keys, Delete, ...
    QLineEdit::keyPressEvent(event);
    // The line edit ignores keys it has no use for; accepting them here keeps them from the parent
    // widget.
    event->accept();
    return;
  }
  event->accept();  // Esc and Enter never reach the window's buttons
  const QString separator = QLocale().decimalPoint();
  if (!SpinEditAcceptsChar(ch, separator.isEmpty() ? U'.' : separator.toUcs4().value(0))) {
    QApplication::beep();
    return;
  }
  // The handler works on one byte: é arrives as 0xE9, anything from 0x100 up as '?'. It may change
  // key, and 0 swallows the character.
  char key = ch < 0x100 ? static_cast<char>(ch) : '?';
  if (TSpinEdit* f = Field(); f && f->OnKeyPress) f->OnKeyPress(f, key);
  if (key == 0) return;
  // An unchanged key leaves the work to the line edit, and Enter and Esc end here. From 0x100 up a
  // replacement has no effect; only 0 stops the character. The casts matter where char is signed:
  // 0xE9 would be -23 there and never equal 233.
  if (static_cast<unsigned char>(key) == static_cast<unsigned char>(ch) || ch >= 0x100) {
    if (ch == 0x08 || ch >= 0x20) QLineEdit::keyPressEvent(event);
    return;
  }
  // The handler has put in another character: if it turns ',' into '.', key is 0x2E and '.' goes
  // in at the cursor. Control codes other than backspace do nothing.
  const unsigned char replaced = static_cast<unsigned char>(key);
  if (replaced == 0x08) {
    backspace();
  } else if (replaced >= 0x20) {
    insert(QString(QChar(static_cast<char16_t>(replaced))));
  }
}

void SpinEditWidget::keyReleaseEvent(QKeyEvent* event) {
  // A held key sends a release before each repeat; only the last, real one is told.
  if (event->isAutoRepeat()) return;
  std::uint16_t key = KeyCodeOf(*event);
  if (TSpinEdit* f = Field(); f && f->OnKeyUp) f->OnKeyUp(f, key, ShiftStateOf(event->modifiers()));
  event->accept();
}

bool SpinEditWidget::eventFilter(QObject* watched, QEvent* event) {
  // A real press on a button that takes no focus gives it to this field before
  // the button sees the press, and the exit event of the field left may have
  // moved the focus on already (to ScrollBar1); asking again would take it back.
  if ((watched == up || watched == down) && event->type() == QEvent::MouseButtonPress) {
    pressFocused_ = event->spontaneous();
  }
  return QLineEdit::eventFilter(watched, event);
}

void SpinEditWidget::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  const int bw = 15;
  const int h = height();
  // At 80 by 24 both buttons start at x 63 and are 15 wide, the upper from y 2 to 11, the lower
  // from 12 to 21. An odd height gives its extra pixel to the lower one.
  up->setGeometry(width() - bw - 2, 2, bw, h / 2 - 2);
  down->setGeometry(width() - bw - 2, h / 2, bw, h - h / 2 - 2);
  setTextMargins(0, 0, bw, 0);
}

SpinEditWidget* WidgetOf(const TSpinEdit& field) { return QtWidgetAs<SpinEditWidget>(field); }
}  // namespace

TSpinEdit::TSpinEdit(TForm* form)
    : TWinControl(form, std::make_unique<TControlWidget>(new SpinEditWidget(ParentWidgetOf(form)))) {
  BindWidget(*this);
}

QLineEdit* QtWidget(const TSpinEdit& field) { return WidgetOf(field); }
QToolButton* UpButtonOf(const TSpinEdit& field) { return WidgetOf(field)->up; }
QToolButton* DownButtonOf(const TSpinEdit& field) { return WidgetOf(field)->down; }

// Text that does not parse reads as MinValue. A typed number is not clamped here, so the result
// can lie outside the limits.
int TSpinEdit::Value() const {
  const QString t = QtWidget(*this)->text();
  return ParseWholeNumber(std::u16string_view(reinterpret_cast<const char16_t*>(t.utf16()), t.size()))
      .value_or(MinValue);
}

void TSpinEdit::SetValue(long long v) {
  // Equal limits mean no limits. With 0 and 100, 250 becomes 100.
  if (MinValue != MaxValue) v = std::clamp<long long>(v, MinValue, MaxValue);
  const QString next = QString::number(v);
  // Compares texts, not values: setting 7 over "007" rewrites the field. An equal text is left
  // alone, since setText would move the cursor and drop the undo history.
  if (next != QtWidget(*this)->text()) QtWidget(*this)->setText(next);
}

std::string TSpinEdit::Text() const { return ToStdString(QtWidget(*this)->text()); }
void TSpinEdit::SetText(const std::string& t) { QtWidget(*this)->setText(ToQString(t)); }

void TSpinEdit::SetStepButtonNames(const std::string& up, const std::string& down) {
  UpButtonOf(*this)->setAccessibleName(ToQString(up));
  DownButtonOf(*this)->setAccessibleName(ToQString(down));
}


#include "platform/spin_edit.hpp"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QToolButton>
#include <utility>

#include "platform/qt/key_codes.hpp"

TSpinEdit::TSpinEdit(QWidget* parent)
    : TControlOf<QLineEdit>(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
  setFocusPolicy(Qt::StrongFocus);
  for (QToolButton* b : {up_, down_}) {
    b->setArrowType(b == up_ ? Qt::UpArrow : Qt::DownArrow);
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRepeat(true);
    b->setCursor(Qt::ArrowCursor);
    b->setIconSize(QSize(6, 6));
    b->installEventFilter(this);
    connect(b, &QToolButton::pressed, this, [this] {
      if (std::exchange(pressFocused_, false)) return;
      SetFocus();
    });
    connect(b, &QToolButton::clicked, this, [this, b] { Step(b == up_ ? 1 : -1); });
  }
  connect(this, &QLineEdit::textChanged, this, [this] {
    // A screen reader hears the field as a spin box, whose value this is.
    if (QAccessible::isActive()) {
      QAccessibleValueChangeEvent event(this, Value());
      QAccessible::updateAccessibility(&event);
    }
    if (OnChange) OnChange(this);
  });
}

int TSpinEdit::Value() const {
  const QString t = text();
  return ParseWholeNumber(std::u16string_view(reinterpret_cast<const char16_t*>(t.utf16()), t.size()))
      .value_or(MinValue);
}

void TSpinEdit::SetValue(long long v) {
  if (MinValue != MaxValue) v = std::clamp<long long>(v, MinValue, MaxValue);
  const QString next = QString::number(v);
  if (next != text()) setText(next);
}

void TSpinEdit::SetStepButtonNames(const std::string& up, const std::string& down) {
  up_->setAccessibleName(ToQString(up));
  down_->setAccessibleName(ToQString(down));
}

void TSpinEdit::Step(int delta) { SetValue(static_cast<long long>(Value()) + delta); }

void TSpinEdit::DoExit() {
  TWinControl::DoExit();
  const int v = Value();
  if (v < MinValue || v > MaxValue) SetValue(v);
}

void TSpinEdit::keyPressEvent(QKeyEvent* event) {
  const Qt::KeyboardModifiers mods = event->modifiers();
  if (mods & Qt::AltModifier) {
    event->ignore();  // accelerators belong to the window
    return;
  }
  if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
    Step(event->key() == Qt::Key_Up ? 1 : -1);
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
      if (!t.isEmpty() && t[0].unicode() >= 0x20 && t[0].unicode() != 0x7F) ch = t.toUcs4().value(0);
      break;
    }
  }
  if (ch == 0) {  // a key without a character: cursor keys, Delete, ...
    QLineEdit::keyPressEvent(event);
    event->accept();
    return;
  }
  event->accept();  // Esc and Enter never reach the window's buttons
  const QString separator = QLocale().decimalPoint();
  if (!SpinEditAcceptsChar(ch, separator.isEmpty() ? U'.' : separator.toUcs4().value(0))) {
    QApplication::beep();
    return;
  }
  char key = ch < 0x100 ? static_cast<char>(ch) : '?';
  if (OnKeyPress) OnKeyPress(this, key);
  if (key == 0) return;
  if (static_cast<unsigned char>(key) == static_cast<unsigned char>(ch) || ch >= 0x100) {
    if (ch == 0x08 || ch >= 0x20) QLineEdit::keyPressEvent(event);
    return;
  }
  const unsigned char replaced = static_cast<unsigned char>(key);
  if (replaced == 0x08) {
    backspace();
  } else if (replaced >= 0x20) {
    insert(QString(QChar(static_cast<char16_t>(replaced))));
  }
}

void TSpinEdit::keyReleaseEvent(QKeyEvent* event) {
  if (event->isAutoRepeat()) return;
  std::uint16_t key = KeyCodeOf(*event);
  if (OnKeyUp) OnKeyUp(this, key, ShiftStateOf(event->modifiers()));
  event->accept();
}

bool TSpinEdit::eventFilter(QObject* watched, QEvent* event) {
  // A real press on a button that takes no focus gives it to this field before
  // the button sees the press, and the exit event of the field left may have
  // moved the focus on already (to ScrollBar1); asking again would take it back.
  if ((watched == up_ || watched == down_) && event->type() == QEvent::MouseButtonPress) {
    pressFocused_ = event->spontaneous();
  }
  return QLineEdit::eventFilter(watched, event);
}

void TSpinEdit::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  const int bw = 15;
  const int h = height();
  up_->setGeometry(width() - bw - 2, 2, bw, h / 2 - 2);
  down_->setGeometry(width() - bw - 2, h / 2, bw, h - h / 2 - 2);
  setTextMargins(0, 0, bw, 0);
}

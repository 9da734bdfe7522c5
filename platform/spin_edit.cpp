/*
 * Holds a whole number as the text of a line edit with two arrow buttons. Typed characters pass a
 * filter and the OnKeyPress handler before they change the text, while the arrow keys and buttons
 * go through Step to SetValue. The text is the only store: Value parses it afresh on each call,
 * and a change to it fires OnChange. Typing may leave the range; DoExit then clamps the number.
 */
#include "platform/spin_edit.hpp"

#include <QApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QToolButton>
#include <limits>

#include "platform/key_codes.hpp"

std::optional<std::int32_t> ParseWholeNumber(const QString& text) {
  qsizetype i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
    negative = text[i] == u'-';
    ++i;
  }
  if (i == text.size()) return std::nullopt;
  long long magnitude = 0;
  // The negative side reaches one further: -2147483648 is taken, 2147483648 is not.
  const long long limit = negative ? -static_cast<long long>(std::numeric_limits<std::int32_t>::min())
                                   : std::numeric_limits<std::int32_t>::max();
  for (; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    if (c < u'0' || c > u'9') return std::nullopt;
    magnitude = magnitude * 10 + (c - u'0');
    // Tested after each digit, so magnitude cannot overflow however long the text is.
    if (magnitude > limit) return std::nullopt;
  }
  return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

bool SpinEditAcceptsChar(char32_t ch, char32_t decimalSeparator) {
  if (ch >= U'0' && ch <= U'9') return true;
  if (ch == U'+' || ch == U'-' || ch == decimalSeparator) return true;
  if (ch == U'\r') return false;  // Enter is rejected like a letter
  return ch < 0x20 || ch == 0x7F;
}

TSpinEdit::TSpinEdit(QWidget* parent)
    : TControlOf<QLineEdit>(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
  setFocusPolicy(Qt::StrongFocus);
  for (QToolButton* b : {up_, down_}) {
    b->setArrowType(b == up_ ? Qt::UpArrow : Qt::DownArrow);
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRepeat(true);
    b->setCursor(Qt::ArrowCursor);
    b->setIconSize(QSize(6, 6));
    // The buttons take no focus of their own, so a press puts it in the field.
    connect(b, &QToolButton::pressed, this, [this] { SetFocus(); });
    connect(b, &QToolButton::clicked, this, [this, b] { Step(b == up_ ? 1 : -1); });
  }
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (OnChange) OnChange(this);
  });
}

// Empty or unreadable text counts as MinValue, so a step up from an empty field gives MinValue + 1
// where the range allows it.
int TSpinEdit::Value() const { return ParseWholeNumber(text()).value_or(MinValue); }

void TSpinEdit::SetValue(long long v) {
  // Equal bounds mean no limit.
  if (MinValue != MaxValue) v = std::clamp<long long>(v, MinValue, MaxValue);
  const QString next = QString::number(v);
  // Equal text is left alone, so the cursor keeps its place and OnChange stays quiet.
  if (next != text()) setText(next);
}

// Widened before adding, so a step up from the largest int cannot overflow.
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
    // QLineEdit ignores keys it has no use for; accepting them here keeps them from going on to
    // the parent.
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
  // The handler may change key: 0 drops the keystroke, another character takes its place. A
  // character from 0x100 up is shown to it as '?' and can only be dropped, not replaced.
  if (OnKeyPress) OnKeyPress(this, key);
  if (key == 0) return;
  if (static_cast<unsigned char>(key) == static_cast<unsigned char>(ch) || ch >= 0x100) {
    // Control characters other than backspace, such as Esc, get as far as the handler but not to
    // the line edit.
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
  // A held key sends repeated releases; only the real one at the end counts as key up.
  if (event->isAutoRepeat()) return;
  std::uint16_t key = KeyCodeOf(*event);
  if (OnKeyUp) OnKeyUp(this, key, ShiftStateOf(event->modifiers()));
  event->accept();
}

void TSpinEdit::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  const int bw = 15;
  const int h = height();
  up_->setGeometry(width() - bw - 2, 2, bw, h / 2 - 2);
  // An odd pixel goes to the lower button: at height 25 the upper one gets 10 and the lower one
  // 11.
  down_->setGeometry(width() - bw - 2, h / 2, bw, h - h / 2 - 2);
  setTextMargins(0, 0, bw, 0);
}

#include "platform/label.hpp"

TLabel::TLabel(QWidget* parent) : TControlOf<QLabel>(parent) { setTextFormat(Qt::PlainText); }

void TLabel::SetCaption(const std::string& caption) {
  setText(ToQString(caption));
  adjustSize();
}

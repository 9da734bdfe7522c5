#include "platform/button.hpp"

TButton::TButton(QWidget* parent) : TControlOf<QPushButton>(parent) {
  setAutoDefault(false);
  connect(this, &QPushButton::clicked, this, [this] {
    if (OnClick) OnClick(this);
  });
}

void TButton::SetCaption(const std::string& caption) {
  setText(ToQString(caption));
  setShortcut(QKeySequence());  // the window dispatches accelerators itself
}

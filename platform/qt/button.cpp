// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/button.hpp"

#include <QKeySequence>
#include <QPushButton>

#include "platform/qt/widgets.hpp"

namespace {
class ButtonWidget : public QPushButton, public TKitWidget {
 public:
  explicit ButtonWidget(QWidget* parent) : QPushButton(parent) {
    // In a QDialog, Qt would otherwise let Enter press this button.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
      // Looked up at each click, since the widget is built before BindWidget ties it to its
      // TButton.
      auto* button = static_cast<TButton*>(Control());
      if (button && button->OnClick) button->OnClick(button);
    });
  }
};
}  // namespace

TButton::TButton(TForm* form)
    : TWinControl(form, std::make_unique<TControlWidget>(new ButtonWidget(ParentWidgetOf(form)))) {
  BindWidget(*this);
}

QPushButton* QtWidget(const TButton& button) { return QtWidgetAs<QPushButton>(button); }

std::string TButton::Caption() const { return ToStdString(QtWidget(*this)->text()); }

void TButton::SetCaption(const std::string& caption) {
  QtWidget(*this)->setText(ToQString(caption));
  // Must follow setText, which makes a shortcut of its own from the "&": "&Start" would give
  // Alt+S.
  QtWidget(*this)->setShortcut(QKeySequence());  // the window dispatches accelerators itself
}

// Goes through Qt's clicked signal, so OnClick has run on return; a disabled button ignores it.
void TButton::Click() { QtWidget(*this)->click(); }

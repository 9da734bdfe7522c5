// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/radio_group.hpp"

#include <QGroupBox>

#include "platform/qt/widgets.hpp"

namespace {
// A group box behind the kit's control that takes no focus of its own, so Tab and clicks pass it
// by; BindWidget links it back once the control is made.
class RadioGroupWidget : public QGroupBox, public TKitWidget {
 public:
  explicit RadioGroupWidget(QWidget* parent) : QGroupBox(parent) { setFocusPolicy(Qt::NoFocus); }
};
}  // namespace

TRadioGroup::TRadioGroup(TForm* form)
    : TControl(form, std::make_unique<TControlWidget>(new RadioGroupWidget(ParentWidgetOf(form)))) {
  BindWidget(*this);
}

QGroupBox* QtWidget(const TRadioGroup& group) { return QtWidgetAs<QGroupBox>(group); }

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/label.hpp"

#include <QLabel>

#include "platform/qt/widgets.hpp"

namespace {
// Puts the kit's label on a QLabel, which alone holds the caption; plain text format shows markup
// in a caption as typed.
class LabelWidget : public QLabel, public TKitWidget {
 public:
  explicit LabelWidget(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }
};
}  // namespace

TLabel::TLabel(TForm* form) : TControl(form, std::make_unique<TControlWidget>(new LabelWidget(ParentWidgetOf(form)))) {
  BindWidget(*this);
}

QLabel* QtWidget(const TLabel& label) { return QtWidgetAs<QLabel>(label); }

std::string TLabel::Caption() const { return ToStdString(QtWidget(*this)->text()); }

void TLabel::SetCaption(const std::string& caption) {
  QtWidget(*this)->setText(ToQString(caption));
  // setText leaves the widget's size as it was, so a longer caption would be cut off.
  QtWidget(*this)->adjustSize();
}

// Null removes the buddy set before.
void TLabel::SetFocusControl(TWinControl* control) { QtWidget(*this)->setBuddy(control ? QtWidget(*control) : nullptr); }

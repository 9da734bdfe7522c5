#include "platform/control.hpp"

#include "platform/form.hpp"

void TWinControl::SetFocus() {
  if (TForm* form = TForm::Of(AsWidget())) form->FocusControl(this);
}

QString ToQString(const std::string& text) { return QString::fromStdString(text); }
std::string ToStdString(const QString& text) { return text.toStdString(); }

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/control.hpp"

#include <QPoint>

#include "platform/form.hpp"
#include "platform/qt/fonts.hpp"
#include "platform/qt/widgets.hpp"

// Implements controls on top of Qt widgets: geometry, visibility, font and accessibility calls go
// straight to the widget, which holds that state, so no second copy has to be kept in step. Lookup
// runs both ways: QtWidget leads from a control to its widget, and ControlOf leads back through
// the pointer in TKitWidget. BindWidget sets that pointer, and the control's destructor clears it.
QString ToQString(const std::string& text) { return QString::fromStdString(text); }
std::string ToStdString(const QString& text) { return text.toStdString(); }

QWidget* QtWidget(const TControl& control) { return control.Widget()->Widget(); }

// A null pointer or a plain Qt widget fails the cast and gives null, as does a kit widget whose
// control has gone.
TControl* ControlOf(const QObject* widget) {
  const auto* kit = dynamic_cast<const TKitWidget*>(widget);
  return kit ? kit->Control() : nullptr;
}

QWidget* ParentWidgetOf(TForm* form) { return form ? QtWidget(*form) : nullptr; }

// Looks at the top-level widget around w, which may be w itself; the result is null if that is no
// form's, as with a message box.
TForm* FormOf(const QWidget* w) { return w ? dynamic_cast<TForm*>(ControlOf(w->window())) : nullptr; }

// A form passes null here, as it belongs to no other form. The widget does not know its control
// until BindWidget runs.
TControl::TControl(TForm* form, std::unique_ptr<TControlWidget> widget) : form_(form), widget_(std::move(widget)) {
  if (form_) form_->Keep(this);
}

TControl::~TControl() {
  if (form_) form_->Forget(this);
  // From here on the widget is no longer this control's: Qt's events while
  // it goes find no control behind it.
  if (auto* kit = dynamic_cast<TKitWidget*>(QtWidget(*this))) kit->SetControl(nullptr);
}

int TControl::Left() const { return QtWidget(*this)->x(); }
int TControl::Top() const { return QtWidget(*this)->y(); }
int TControl::Width() const { return QtWidget(*this)->width(); }
int TControl::Height() const { return QtWidget(*this)->height(); }
void TControl::SetLeft(int v) { QtWidget(*this)->move(v, Top()); }
void TControl::SetTop(int v) { QtWidget(*this)->move(Left(), v); }
void TControl::SetWidth(int v) { QtWidget(*this)->resize(v, Height()); }
void TControl::SetHeight(int v) { QtWidget(*this)->resize(Width(), v); }
void TControl::SetBounds(int left, int top, int width, int height) {
  QtWidget(*this)->setGeometry(left, top, width, height);
}
// A control that is not itself hidden counts as visible even while its window is not shown yet,
// which isVisible would deny.
bool TControl::Visible() const { return !QtWidget(*this)->isHidden(); }
void TControl::SetVisible(bool v) { QtWidget(*this)->setVisible(v); }
void TControl::SetFont(const TFont& font) { QtWidget(*this)->setFont(ToQFont(font)); }
TPoint TControl::ClientToScreen(TPoint p) const {
  const QPoint at = QtWidget(*this)->mapToGlobal(QPoint(p.x, p.y));
  return {at.x(), at.y()};
}

std::string TControl::AccessibleName() const { return ToStdString(QtWidget(*this)->accessibleName()); }
void TControl::SetAccessibleName(const std::string& name) {
  // An unchanged name is not set again, so it cannot cause a needless notice to assistive
  // technology.
  if (AccessibleName() != name) QtWidget(*this)->setAccessibleName(ToQString(name));
}
std::string TControl::AccessibleDescription() const {
  return ToStdString(QtWidget(*this)->accessibleDescription());
}
void TControl::SetAccessibleDescription(const std::string& text) {
  if (AccessibleDescription() != text) QtWidget(*this)->setAccessibleDescription(ToQString(text));
}

void BindWidget(TControl& control) {
  if (auto* kit = dynamic_cast<TKitWidget*>(QtWidget(control))) kit->SetControl(&control);
}

std::vector<TRect> AreasOf(const QRegion& region) {
  std::vector<TRect> areas;
  // The region's rectangles do not overlap; an empty region gives an empty list.
  for (const QRect& r : region) areas.push_back({r.x(), r.y(), r.width(), r.height()});
  return areas;
}

std::vector<QWidget*> QtWidgets(std::initializer_list<const TControl*> controls) {
  std::vector<QWidget*> widgets;
  // Keeps the given order; no pointer may be null.
  for (const TControl* c : controls) widgets.push_back(QtWidget(*c));
  return widgets;
}

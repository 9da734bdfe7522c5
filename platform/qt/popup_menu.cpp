// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/popup_menu.hpp"

#include <QAccessible>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

#include "platform/form.hpp"
#include "platform/qt/widgets.hpp"
#include "platform/popup_menu.hpp"

// The chosen item white on a blue that reads at 4.6 : 1 (Fusion's own blue,
// #308cc6, reads at 3.7 : 1), the same as the page's menu.
TPopupMenuWidget::TPopupMenuWidget(QWidget* parent, TPopupMenuWidget** self) : QMenu(parent), self_(self) {
  QPalette p = palette();
  p.setColor(QPalette::Highlight, QColor(0x2a, 0x7a, 0xb0));
  setPalette(p);
  tellItem_.setSingleShot(true);
  tellItem_.setInterval(kItemAfterMenuMs);
  QObject::connect(&tellItem_, &QTimer::timeout, this, [this] { TellItem(); });
  // An item chosen meanwhile Qt tells itself.
  QObject::connect(this, &QMenu::hovered, &tellItem_, &QTimer::stop);
}

// Qt 6.4 tells a reader only that a popup menu shows, which Orca takes for
// no menu but a menu bar's; the focus it follows. The menu opens with its
// first item chosen, as a keyboard's menu does on GTK and Windows: Enter
// runs it, Down goes to the second. Qt tells the item at once, while the
// menu's window has not the system's focus yet, and a reader then goes back
// to the window's focus; so the menu and its item are told again once the
// window has it.
void TPopupMenuWidget::showEvent(QShowEvent* event) {
  QMenu::showEvent(event);
  if (!QAccessible::isActive()) return;
  QObject::disconnect(focusWatch_);
  focusWatch_ = QObject::connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* w) {
    if (w != windowHandle()) return;
    QObject::disconnect(focusWatch_);
    QTimer::singleShot(0, this, [this] { TellFocus(); });
  });
}

void TPopupMenuWidget::hideEvent(QHideEvent* event) {
  QObject::disconnect(focusWatch_);
  tellItem_.stop();
  QMenu::hideEvent(event);
}

void TPopupMenuWidget::ChooseFirst() {
  for (QAction* a : actions()) {
    if (a->isSeparator() || !a->isEnabled() || !a->isVisible()) continue;
    // As a hover, which is what Qt's setActiveAction is: no focus taken from
    // the menu's window, nothing run.
    setActiveAction(a);
    return;
  }
}

// The menu first, then its item: Orca passes over a focus that a later one
// has overtaken in its queue, and says a menu only when it has the focus
// itself (as an item's parent it is no more than layout to it).
void TPopupMenuWidget::TellFocus() {
  if (!isVisible()) return;
  QAccessibleEvent menu(this, QAccessible::Focus);
  QAccessible::updateAccessibility(&menu);
  if (activeAction()) tellItem_.start();
}

void TPopupMenuWidget::TellItem() {
  QAction* a = activeAction();
  if (!isVisible() || !a) return;
  QAccessibleEvent item(this, QAccessible::Focus);
  item.setChild(static_cast<int>(actions().indexOf(a)));
  QAccessible::updateAccessibility(&item);
}

TMenuItem::TMenuItem(TPopupMenuWidget* menu, const std::string& caption)
    : action_(new TMenuAction(menu)), line_(caption == "-") {
  // A separator with a text would show it beside the line.
  if (!line_) action_->setText(QString::fromStdString(caption));
  action_->setSeparator(line_);
  QObject::connect(action_, &QAction::triggered, action_, [this] {
    if (OnClick) OnClick(this);
  });
  menu->addAction(action_);
}

TMenuItem::~TMenuItem() = default;  // the action goes with the menu's widget

std::string TMenuItem::Caption() const { return action_->text().toStdString(); }
void TMenuItem::SetCaption(const std::string& caption) {
  if (Caption() != caption) action_->setText(QString::fromStdString(caption));
}
bool TMenuItem::AutoCheck() const { return action_->isCheckable(); }
void TMenuItem::SetAutoCheck(bool on) { action_->setCheckable(on); }
bool TMenuItem::Checked() const { return action_->isChecked(); }
// Does not run OnClick, which hangs on triggered; Click does, and also toggles a checkable item.
void TMenuItem::SetChecked(bool on) { action_->setChecked(on); }
void TMenuItem::Click() { action_->trigger(); }

TPopupMenu::TPopupMenu(TForm* form) : widget_(new TPopupMenuWidget(ParentWidgetOf(form), &widget_)) {
  QObject::connect(widget_, &QMenu::aboutToShow, widget_, [this] {
    if (OnPopup) OnPopup(nullptr);
  });
}

TPopupMenu::~TPopupMenu() {
  items_.clear();
  // The form may have taken the menu with it already.
  if (!widget_) return;
  // Cuts the link back to widget_, so the widget's destructor does not write into this object.
  widget_->Forget();
  delete widget_;
}

TMenuItem* TPopupMenu::Add(const std::string& caption) {
  // Held by pointer because the action's handler keeps the item's address, which must survive
  // growth of the list.
  items_.push_back(std::unique_ptr<TMenuItem>(new TMenuItem(widget_, caption)));
  return items_.back().get();
}

void TPopupMenu::Popup(int x, int y) {
  if (!widget_) return;
  widget_->popup(QPoint(x, y));
  widget_->ChooseFirst();
}

QMenu* QtMenu(TPopupMenu* menu) { return menu->Widget(); }

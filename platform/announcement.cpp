#include "platform/announcement.hpp"

TAnnouncement::TAnnouncement(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(0, 0, 0, 0);
  hide();
}

void TAnnouncement::Say(const QString& text) {
  // A reader announces a notification when it starts showing; with the text
  // in its name, as desktop notifications carry theirs.
  hide();
  setAccessibleName(text);
  show();
}

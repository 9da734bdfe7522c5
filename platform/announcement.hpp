#pragma once
// TAnnouncement: a notification for screen readers, without pixels. Each text
// it says appears as a notification that a screen reader reads out politely;
// sighted users see nothing, since it takes no space.
#include <QString>
#include <QWidget>

class TAnnouncement : public QWidget {
 public:
  explicit TAnnouncement(QWidget* parent);

  // Presents text as a new notification.
  void Say(const QString& text);
};

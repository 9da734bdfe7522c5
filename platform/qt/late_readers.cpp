// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/late_readers.hpp"

#include <QAccessible>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace {
// How long after the last registration the focus is announced [ms]: Qt's
// own bridge learns of the new listeners through the same signal.
constexpr int kSettledMs = 250;

// The names of the accessibility bus and its registry, as at-spi2-core
// publishes them.
constexpr char kBusService[] = "org.a11y.Bus";
constexpr char kBusPath[] = "/org/a11y/bus";
constexpr char kRegistryService[] = "org.a11y.atspi.Registry";
constexpr char kRegistryPath[] = "/org/a11y/atspi/registry";
constexpr char kConnectionName[] = "interferenz-late-readers";
}  // namespace

TLateReaders::TLateReaders(QObject* parent) : QObject(parent) {
  settled_.setSingleShot(true);
  settled_.setInterval(kSettledMs);
  connect(&settled_, &QTimer::timeout, this, [] { AnnounceFocus(); });
  QAccessible::installActivationObserver(this);
  if (QAccessible::isActive()) Watch();
}

TLateReaders::~TLateReaders() { QAccessible::removeActivationObserver(this); }

void TLateReaders::accessibilityActiveChanged(bool active) {
  if (active) Watch();
}

void TLateReaders::AnnounceFocus() {
  QWidget* focus = QApplication::focusWidget();
  if (!QAccessible::isActive() || !focus || !focus->window()->isActiveWindow()) return;
  // Qt announces no focus in menus either; they say their items themselves.
  if (qobject_cast<QMenu*>(focus) || qobject_cast<QMenuBar*>(focus)) return;
  QAccessibleEvent event(focus, QAccessible::Focus);
  QAccessible::updateAccessibility(&event);
}

void TLateReaders::Watch() {
  if (watching_) return;
  watching_ = true;
  // As Qt finds the accessibility bus: from the environment, else from the
  // session bus.
  const QString address = qEnvironmentVariable("AT_SPI_BUS_ADDRESS");
  if (!address.isEmpty()) {
    ConnectTo(address);
    return;
  }
  const QDBusMessage ask = QDBusMessage::createMethodCall(QLatin1String(kBusService), QLatin1String(kBusPath),
                                                          QLatin1String(kBusService), QStringLiteral("GetAddress"));
  auto* call = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(ask), this);
  connect(call, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
    const QDBusPendingReply<QString> reply = *w;
    if (reply.isValid() && !reply.value().isEmpty()) ConnectTo(reply.value());
    w->deleteLater();
  });
}

void TLateReaders::ConnectTo(const QString& address) {
  QDBusConnection bus = QDBusConnection::connectToBus(address, QLatin1String(kConnectionName));
  if (!bus.isConnected()) return;
  bus.connect(QLatin1String(kRegistryService), QLatin1String(kRegistryPath), QLatin1String(kRegistryService),
              QStringLiteral("EventListenerRegistered"), this, SLOT(ListenerRegistered()));
}

void TLateReaders::ListenerRegistered() { settled_.start(); }

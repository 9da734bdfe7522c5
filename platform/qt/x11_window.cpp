// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/x11_window.hpp"

#include <QGuiApplication>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <iterator>
#include <optional>
#include <memory>

namespace x11 {
namespace {
// _NET_WM_STATE client messages (EWMH): what to do with the named states, and
// who asks.
constexpr std::uint32_t kStateAdd = 1;
constexpr std::uint32_t kSourceApplication = 1;
// Enough for every state a window manager sets at once.
constexpr std::uint32_t kMaxStates = 64;

// xcb hands out replies from malloc, to be freed by the caller. A failed request gives a null
// reply, which this holds as well.
template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

// Null before the application object exists and on a platform other than X11, such as Wayland; the
// queries below then answer false or nothing. The connection is Qt's own and must not be closed
// here.
xcb_connection_t* Connection() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

// AtomsOf fills these by position, so their order has to match its list of names. An atom without
// a reply stays XCB_ATOM_NONE.
struct Atoms {
  xcb_atom_t supportingWmCheck = XCB_ATOM_NONE;
  xcb_atom_t state = XCB_ATOM_NONE;
  xcb_atom_t maximisedVertically = XCB_ATOM_NONE;
  xcb_atom_t maximisedHorizontally = XCB_ATOM_NONE;
  xcb_atom_t frameExtents = XCB_ATOM_NONE;
};

// Interned once, all requests on the wire before the first reply is read.
const Atoms& AtomsOf(xcb_connection_t* c) {
  // The lambda runs on the first call only; later calls get the same atoms whatever c they pass.
  static const Atoms atoms = [c] {
    const char* const names[] = {"_NET_SUPPORTING_WM_CHECK", "_NET_WM_STATE", "_NET_WM_STATE_MAXIMIZED_VERT",
                                 "_NET_WM_STATE_MAXIMIZED_HORZ", "_NET_FRAME_EXTENTS"};
    constexpr int n = static_cast<int>(std::size(names));
    xcb_intern_atom_cookie_t cookies[n];
    for (int i = 0; i < n; ++i) {
      // The 0 has the server create a name it does not know yet, so an atom fetched before any
      // window manager used it stays good for later.
      cookies[i] = xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(names[i])), names[i]);
    }
    xcb_atom_t got[n];
    for (int i = 0; i < n; ++i) {
      const Reply<xcb_intern_atom_reply_t> r(xcb_intern_atom_reply(c, cookies[i], nullptr), &std::free);
      got[i] = r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
    }
    return Atoms{got[0], got[1], got[2], got[3], got[4]};
  }();
  return atoms;
}

// The root of the first screen, which need not be the one a window is on.
xcb_window_t Root(xcb_connection_t* c) { return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root; }

// The window a window property names, or 0.
xcb_window_t WindowProperty(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property) {
  // Asks for a single 32-bit item. A property of another type comes back without its value, hence
  // the length test before the read.
  const Reply<xcb_get_property_reply_t> reply(
      xcb_get_property_reply(c, xcb_get_property(c, 0, w, property, XCB_ATOM_WINDOW, 0, 1), nullptr), &std::free);
  if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 4) return 0;
  return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
}
}  // namespace

bool Connected() { return Connection() != nullptr; }

// By EWMH the root names a check window, which names itself by the same property. The second look
// is needed because the root's property can outlast a window manager that has died, while its
// check window is gone and reads as 0. One screen with a manager is enough.
bool WindowManagerRuns() {
  xcb_connection_t* c = Connection();
  if (!c) return false;
  const xcb_atom_t check = AtomsOf(c).supportingWmCheck;
  if (check == XCB_ATOM_NONE) return false;
  for (auto it = xcb_setup_roots_iterator(xcb_get_setup(c)); it.rem; xcb_screen_next(&it)) {
    const xcb_window_t w = WindowProperty(c, it.data->root, check);
    if (w && WindowProperty(c, w, check) == w) return true;
  }
  return false;
}

// Both directions have to be set; a window stretched only vertically does not count. A window
// without the property, or one that is gone, gives false.
bool Maximised(Window window) {
  xcb_connection_t* c = Connection();
  if (!c || !window) return false;
  const Atoms& a = AtomsOf(c);
  const Reply<xcb_get_property_reply_t> reply(
      xcb_get_property_reply(c, xcb_get_property(c, 0, window, a.state, XCB_ATOM_ATOM, 0, kMaxStates), nullptr),
      &std::free);
  if (!reply || reply->format != 32) return false;
  const auto* states = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
  // The length is in bytes: two states take 8, and 8 / 4 = 2.
  const int n = xcb_get_property_value_length(reply.get()) / 4;
  bool vertically = false, horizontally = false;
  for (int i = 0; i < n; ++i) {
    vertically = vertically || states[i] == a.maximisedVertically;
    horizontally = horizontally || states[i] == a.maximisedHorizontally;
  }
  return vertically && horizontally;
}

// The property holds four 32-bit numbers, 16 bytes, in the order left, right, top, bottom. No
// value means that the extents are not known, which is not the same as a frame of width 0.
std::optional<FrameExtents> FrameExtentsOf(Window window) {
  xcb_connection_t* c = Connection();
  if (!c || !window) return std::nullopt;
  const Reply<xcb_get_property_reply_t> reply(
      xcb_get_property_reply(c, xcb_get_property(c, 0, window, AtomsOf(c).frameExtents, XCB_ATOM_CARDINAL, 0, 4),
                             nullptr),
      &std::free);
  if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16) return std::nullopt;
  const auto* e = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  return FrameExtents{static_cast<int>(e[0]), static_cast<int>(e[1]), static_cast<int>(e[2]), static_cast<int>(e[3])};
}

// Only asks: the window manager decides, and its answer shows later as a change of the window's
// state. Both directions fit into one message, so the window does not grow in two steps.
void AskToMaximise(Window window) {
  xcb_connection_t* c = Connection();
  if (!c || !window) return;
  const Atoms& a = AtomsOf(c);
  xcb_client_message_event_t event;
  // The whole struct is sent, so its padding and the unused last data word have to be zero too.
  std::memset(&event, 0, sizeof event);
  event.response_type = XCB_CLIENT_MESSAGE;
  event.format = 32;
  event.window = window;
  event.type = a.state;
  event.data.data32[0] = kStateAdd;
  event.data.data32[1] = a.maximisedVertically;
  event.data.data32[2] = a.maximisedHorizontally;
  event.data.data32[3] = kSourceApplication;
  // Sent to the root with these masks, the message reaches the window manager, which is the client
  // that has selected redirection there.
  xcb_send_event(c, 0, Root(c), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&event));
  // xcb buffers its output; without the flush the request could wait there for a later one.
  xcb_flush(c);
}

// True when no client's window holds the X focus and the pointer is over this one. The child
// compared is the root's direct child, so a window that a manager has put into a frame does not
// match.
bool KeyboardFollowsPointerInto(Window window) {
  xcb_connection_t* c = Connection();
  if (!c || !window) return false;
  // Sent before the focus reply is awaited, so that both answers cost one round trip.
  const xcb_query_pointer_cookie_t pointer = xcb_query_pointer(c, Root(c));
  const Reply<xcb_get_input_focus_reply_t> focus(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr),
                                                 &std::free);
  const Reply<xcb_query_pointer_reply_t> where(xcb_query_pointer_reply(c, pointer, nullptr), &std::free);
  // With the focus on the root window (where it reverts to from a closed
  // window) the keys go where the pointer is as well.
  return focus && where && (focus->focus == XCB_INPUT_FOCUS_POINTER_ROOT || focus->focus == Root(c)) &&
         where->same_screen && where->child == window;
}

// Sorts a native event as Qt's event filters pass it on. The message may be cast only once the
// type name has shown that it is an xcb event.
Notice Classify(const QByteArray& eventType, const void* message, Window window) {
  if (eventType != "xcb_generic_event_t" || !window) return Notice::None;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  // The top bit marks an event another client has sent: 0x93 and 0x13 are both XCB_MAP_NOTIFY.
  switch (event->response_type & 0x7F) {
    case XCB_DESTROY_NOTIFY:
      // The window field names the window it happened to, not the one it is reported to, so the
      // end of a child window is not taken for ours.
      return static_cast<const xcb_destroy_notify_event_t*>(message)->window == window ? Notice::Destroyed
                                                                                       : Notice::None;
    case XCB_MAP_NOTIFY:
      return static_cast<const xcb_map_notify_event_t*>(message)->window == window ? Notice::Mapped : Notice::None;
    case XCB_REPARENT_NOTIFY: {
      const auto* r = static_cast<const xcb_reparent_notify_event_t*>(message);
      if (r->window != window) return Notice::None;
      xcb_connection_t* c = Connection();
      // A parent other than the root is as a rule the window manager's frame. Without a connection
      // the root cannot be compared, and the plain notice is given.
      return c && r->parent == Root(c) ? Notice::ReparentedToRoot : Notice::Reparented;
    }
    case XCB_PROPERTY_NOTIFY: {
      const auto* p = static_cast<const xcb_property_notify_event_t*>(message);
      xcb_connection_t* c = Connection();
      if (!c || p->window != window) return Notice::None;
      // Tells only that the property was written or deleted; the new state has to be read with
      // Maximised.
      if (p->atom == AtomsOf(c).state) return Notice::StateChanged;
      return p->atom == AtomsOf(c).frameExtents ? Notice::FrameChanged : Notice::None;
    }
    case XCB_FOCUS_IN:
    case XCB_FOCUS_OUT: {
      // Qt leaves these out: the X focus is at PointerRoot, and the pointer
      // entered or left the window.
      const auto* f = static_cast<const xcb_focus_in_event_t*>(message);
      // Focus in and out share one layout in xcb, so one cast serves both. Changes caused by a
      // keyboard grab have another mode and are left out.
      if (f->event != window || f->detail != XCB_NOTIFY_DETAIL_POINTER || f->mode != XCB_NOTIFY_MODE_NORMAL) {
        return Notice::None;
      }
      return (event->response_type & 0x7F) == XCB_FOCUS_IN ? Notice::KeyboardByPointer
                                                           : Notice::KeyboardNotByPointer;
    }
    default:
      return Notice::None;
  }
}
}  // namespace x11

// SPDX-License-Identifier: GPL-3.0-or-later
// Announcements in the page: a polite status live region that takes no
// space; each text said replaces the region's text, and a screen reader
// reads out the change.
#include <emscripten.h>

#include "platform/announcement.hpp"

EM_JS(int, interferenz_live_region_create, (), { return InterferenzKit.liveRegionCreate(); });
EM_JS(void, interferenz_live_region_say, (int id, const char* text), {
  InterferenzKit.liveRegionSay(id, UTF8ToString(text));
});
EM_JS(void, interferenz_live_region_destroy, (int id), { InterferenzKit.liveRegionDestroy(id); });

class TAnnouncementWidget {
 public:
  int Id = 0;
};

TAnnouncement::TAnnouncement(TForm*) : widget_(new TAnnouncementWidget) { widget_->Id = interferenz_live_region_create(); }

TAnnouncement::~TAnnouncement() {
  interferenz_live_region_destroy(widget_->Id);
  delete widget_;
}

void TAnnouncement::Say(const std::string& text) { interferenz_live_region_say(widget_->Id, text.c_str()); }

// A page cannot tell whether a screen reader listens; the live region costs
// a sighted user nothing, so the page always speaks.
bool AssistiveTechnologyListens() { return true; }

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The browser's start options: the query of the page's address, named as the
// desktop's command line names them, e.g.
//   interferenz.html?mode=multi&slits=3&open=40&wavelength=120&path-difference=200&theory&play&lang=en
#include <string>
#include <string_view>
#include <vector>

#include "window/start_options.hpp"

struct PageAddress {
  // What the good parameters set; a bad one sets nothing.
  StartOptions options;
  // One sentence for each bad parameter, in the interface's language, as
  // plain text (never markup: it quotes what the address says); empty when
  // every parameter was good.
  std::vector<std::string> problems;
};

// The language the query asks for: "en" for lang=en, "de" otherwise. The
// page installs it before reading the rest, so that the problems are in it.
std::string PageLanguage(std::string_view query);

// Reads query (what follows "?", with or without the "?" and any "#..."),
// percent-encoded as a browser sends it; "+" stands for a space. A
// parameter given twice counts with its last value. theory and play are
// switched on by their name alone or by =1, =true, =ja, =yes, =on, and off by
// =0, =false, =nein, =no, =off.
PageAddress ReadPageAddress(std::string_view query);

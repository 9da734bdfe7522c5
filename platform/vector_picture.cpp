// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/vector_picture.hpp"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <set>

// Turns recorded canvas operations into filled shapes and writes them as an SVG document. SvgText
// takes the views in order, lets ShownOps drop strokes that a later one of the same kind and
// coordinates covers, and has VectorShapeOf turn each one left into a rectangle, a four-cornered
// band or a text. Lines become filled areas instead of SVG strokes, so that they cover the pixels
// the canvas sets. Shapes and lists hold pointers into the recording, which must outlive them
// unchanged.
TVectorShape VectorShapeOf(const TCanvasOp& op) {
  TVectorShape s;
  s.colour = op.colour;
  s.op = &op;
  switch (op.kind) {
    case TCanvasOp::Fill:
      s.kind = TVectorShape::Rect;
      s.x0 = op.x0, s.y0 = op.y0, s.x1 = op.x1, s.y1 = op.y1;
      break;
    case TCanvasOp::Text:
      s.kind = TVectorShape::Text;
      // SVG places text by its baseline, hence the ascent added to the top.
      s.x0 = op.x0, s.y0 = op.y0 + op.ascent;
      break;
    case TCanvasOp::Line:
      if (op.x0 == op.x1 || op.y0 == op.y1) {
        // The first pixel up to, not including, the last one, as LineTo sets them.
        const bool vertical = op.x0 == op.x1;
        const int from = vertical ? op.y0 : op.x0;
        const int to = vertical ? op.y1 : op.x1;
        // From 2 to 5 gives pixels 2, 3, 4 (lo 2, hi 5); from 5 to 2 gives 5, 4, 3 (lo 3, hi 6).
        // Equal ends give an empty rectangle.
        const int lo = from < to ? from : to + 1;
        const int hi = from < to ? to : from + 1;  // one past
        s.kind = TVectorShape::Rect;
        if (vertical) {
          s.x0 = op.x0, s.x1 = op.x0 + 1, s.y0 = lo, s.y1 = hi;
        } else {
          s.y0 = op.y0, s.y1 = op.y0 + 1, s.x0 = lo, s.x1 = hi;
        }
      } else {
        // Along the longer direction the band runs from the first pixel's
        // edge to the last point's; across it reaches half a pixel to each
        // side of the line, and a little more, so that a rasteriser's
        // rounding (cairo's 1/256 px) keeps every pixel the canvas sets.
        const bool xMajor = std::abs(op.x1 - op.x0) >= std::abs(op.y1 - op.y0);
        const double a0 = xMajor ? op.x0 : op.y0;  // along
        const double a1 = xMajor ? op.x1 : op.y1;
        const double b0 = xMajor ? op.y0 : op.x0;  // across
        const double b1 = xMajor ? op.y1 : op.x1;
        // The divisor is not 0 here, as lines with equal x or equal y took the branch above.
        const double slope = (b1 - b0) / (a1 - a0);
        // Running backwards, the first pixel's outer edge is a0 + 1: from 4 to 0 the band spans 5
        // down to 1.
        const double from = a1 > a0 ? a0 : a0 + 1;
        const double to = a1 > a0 ? a1 : a1 + 1;
        constexpr double kHalf = 0.5 + 1.0 / 64;
        // Passes through the first pixel's centre, b0 + 0.5 at a0 + 0.5. From (0, 0) to (4, 2) the
        // slope is 0.5, so the middle runs from 0.25 at 0 to 2.25 at 4.
        const auto across = [&](double a) { return b0 + 0.5 + slope * (a - a0 - 0.5); };
        const double corners[4][2] = {
            {from, across(from) - kHalf}, {to, across(to) - kHalf}, {to, across(to) + kHalf}, {from, across(from) + kHalf}};
        s.kind = TVectorShape::Band;
        for (int i = 0; i < 4; ++i) {
          s.points[i][0] = xMajor ? corners[i][0] : corners[i][1];
          s.points[i][1] = xMajor ? corners[i][1] : corners[i][0];
        }
      }
      break;
  }
  return s;
}

std::vector<const TCanvasOp*> ShownOps(const TCanvasRecording& strokes) {
  std::set<std::array<int, 5>> later;
  std::vector<const TCanvasOp*> shown;
  for (auto op = strokes.Ops.rbegin(); op != strokes.Ops.rend(); ++op) {
    // Walking backwards, the first of several equal strokes met is the one painted last. The
    // colour is not compared, as the later stroke hides the earlier one whatever it was. Texts are
    // kept, since the key holds neither their characters nor their size.
    if (op->kind != TCanvasOp::Text && !later.insert({op->kind, op->x0, op->y0, op->x1, op->y1}).second) continue;
    shown.push_back(&*op);
  }
  // Turned round again, because later shapes must be painted over earlier ones.
  return {shown.rbegin(), shown.rend()};
}

namespace {
std::string Number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.10g", v);
  return text;
}

std::string Colour(TColor c) {
  char text[8];
  // The mask keeps it to six digits, which with the # and the final null just fill the 8 bytes.
  std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(c & 0xFFFFFFu));
  return text;
}

std::string Escaped(const std::string& text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}
}  // namespace

std::string SvgText(const TVectorPicture& picture) {
  const std::string w = std::to_string(picture.Width);
  const std::string h = std::to_string(picture.Height);
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
                    w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h + "\">\n<rect width=\"" + w +
                    "\" height=\"" + h + "\" fill=\"#ffffff\"/>\n";
  for (const TVectorView& view : picture.Views) {
    const std::string vw = std::to_string(view.Strokes.Width);
    const std::string vh = std::to_string(view.Strokes.Height);
    // The nested svg gives the view its own origin and cuts off what reaches beyond its size, so
    // the strokes keep their view coordinates.
    svg += "<svg x=\"" + std::to_string(view.Left) + "\" y=\"" + std::to_string(view.Top) + "\" width=\"" + vw +
           "\" height=\"" + vh + "\" viewBox=\"0 0 " + vw + " " + vh +
           "\" overflow=\"hidden\">\n<g shape-rendering=\"crispEdges\">\n";
    for (const TCanvasOp* shown : ShownOps(view.Strokes)) {
      const TCanvasOp& op = *shown;
      const TVectorShape s = VectorShapeOf(op);
      switch (s.kind) {
        case TVectorShape::Rect:
          svg += "<rect x=\"" + Number(s.x0) + "\" y=\"" + Number(s.y0) + "\" width=\"" + Number(s.x1 - s.x0) +
                 "\" height=\"" + Number(s.y1 - s.y0) + "\" fill=\"" + Colour(s.colour) + "\"/>\n";
          break;
        case TVectorShape::Band: {
          svg += "<polygon points=\"";
          for (int i = 0; i < 4; ++i) svg += (i ? " " : "") + Number(s.points[i][0]) + "," + Number(s.points[i][1]);
          svg += "\" fill=\"" + Colour(s.colour) + "\"/>\n";
          break;
        }
        case TVectorShape::Text:
          svg += "<text x=\"" + Number(s.x0) + "\" y=\"" + Number(s.y0) +
                 "\" font-family=\"Liberation Sans\" font-size=\"" + std::to_string(op.pixelHeight) + "px\" fill=\"" +
                 Colour(s.colour) + "\">" + Escaped(op.text) + "</text>\n";
          break;
      }
    }
    svg += "</g>\n</svg>\n";
  }
  svg += "</svg>\n";
  return svg;
}

// Reading a report layout file (our JSON format) into the layout model.
//
//   {
//     "paper": "A4",                      or {"width_mm": 210, "height_mm": 148}; also A5, B5, Letter
//     "orientation": "portrait",          or "landscape"
//     "margins_mm": {"left": 10, "top": 10, "right": 10, "bottom": 10},
//     "font": {"family": "NanumGothic", "size_pt": 10, "bold": false},
//     "title":       {"height_mm": 20, "elements": [...]},     every band is optional
//     "page_header": {...}, "detail": {...}, "summary": {...}
//   }
//
// An element has "type" and its box "x_mm", "y_mm", "width_mm", "height_mm", and optionally
// "font" (what it changes of the layout's font), "align" (left, center, right),
// "line_width_mm" and "only_if" (a list of conditions that must all hold):
//   label     "text"
//   field     "field", optionally "else_field", "bytes": [from, count], "mask", "divide_by"
//   value     "name" (one of the value names the program hands in), optionally "mask"
//   total     "field" (its sum) or "count": true, optionally "mask"
//   line      from (x, y) to (x + width, y + height)
//   box
//   sign_off  optionally "caption" and "title_height_mm"
//   picture   "name" (a picture the job hands in, such as a chart; fitted into the box)
// A condition: {"field": "BHAP", "bytes": [4, 3], <one test>} where the test is "blank": true
// or false, "one_of": [texts], "below": n, "at_least": n or "equals": n.
//
// Anything else (an unknown key, a wrong kind of value, a size that cannot be printed) is
// refused with a Korean message that names the layout, the place in it and the line.
#pragma once

#include "platform/print/layout.h"
#include "platform/print/report_values.h"

#include <string_view>

namespace print {

// `layoutName` names the layout in messages and becomes Layout::name; a value element may name
// only one of `valueNames`. Throws print::Error.
Layout parseLayout(std::string_view json, std::string_view layoutName, const ValueNames& valueNames);

} // namespace print

// The script mode's step `review FROM TO` (dates yyyy.mm.dd), on any station: the period review
// loads the range as leaving its end date box does, and one line gives its totals as the boxes
// show them: "review FROM TO planned P shipped S remaining R rate X". A range the review refuses
// is written as its message and the run ends with 1.
#pragma once

#include "core/session/script_verb.h"
#include "slips/period_review/period_range.h"

#include <optional>
#include <string>

namespace slips {

// The three boxes of a date word "2026.12.31", or nothing when the word is not of that form
// (whether it is a calendar date is the review's to say).
std::optional<DateBoxes> dateWordBoxes(const std::string& word);

core::ScriptVerb reviewVerb();

} // namespace slips

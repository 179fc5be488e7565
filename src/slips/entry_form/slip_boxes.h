// The boxes of the slip entry form: one a field of record 1 of the print buffer SONG3_PRT (the
// shipper box the field 출하자 of HOCHING), with its mask, how it takes input, and the check of
// a typed value before it goes into the record.
#pragma once

#include "platform/dbf/record.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace slips {

// By the names the master forms hand a choice back to (core::SlipBox) and the form's own.
enum class Box {
    Text1, // shipper (HOCHING)
    Text2,
    Text3,
    Text4,
    Text5,
    Text6,
    Text7,
    Text8,
    Text9,
    Text10,
    Text11,
    Text12,
    Text13,
    Text14,
    Text15,
    Text16, // slip form PRT
    Text17, // the slip form's name
    Text18,
    Text19,
    Text20,
    Text21,
    Text22,
    Text23,
    Text24,
    Text25,
    Text26,
    Text27,
    Text28,
};

enum class BoxInput {
    Typed,  // typed, checked by its mask
    Looked, // typed or picked: a code looked up in its master when the focus leaves
    Shown,  // filled by a look-up or a pick only
};

enum class BoxValue { Text, Number, Date, Time, Kind, Form, Shipper, Fixed };

struct BoxSpec {
    Box box;
    const char* name;  // "Text2"
    const char* label; // UTF-8, as the form shows it
    const char* field; // of SONG3_PRT (HOCHING for the shipper); empty: bound to none
    const char* mask;  // "999999"; empty: any text
    BoxInput input;
    BoxValue value;
};

// Every box, in the order the form takes the focus through them (the date box first).
const std::vector<BoxSpec>& slipBoxes();
const BoxSpec& boxSpec(Box box);
std::optional<Box> boxNamed(std::string_view name);

// The box's text (UTF-8) from the record its field is in.
std::string boxText(const BoxSpec& spec, const dbf::Record& record);

// Checks `utf8` as typed into the box against its mask and field, and writes it into `record`
// (the print buffer's record, or HOCHING's for the shipper). Returns the Korean refusal
// (UTF-8), and then `record` is as it was; empty when it was written.
std::string enterTyped(const BoxSpec& spec, const std::string& utf8, dbf::Record& record);

// The text of a box without its blanks (LOOK_CODE of a look-up), code page 949.
std::string withoutBlanks(std::string_view text);

} // namespace slips

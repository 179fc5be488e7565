// What a master-data form hands back to the screen that opened it as a picker: each calling
// screen implements the boxes and grid cells it has, and maps the boxes' numbers below to its
// own fields. A form never looks a control of its caller up by name.
#pragma once

#include <string>

namespace core {

// The slip boxes a pick fills, by the numbers the slip entry form and the mortar add-on dialog
// give them. Which master fills which box:
//   site Text4 code, Text5 name        customer Text2 code, Text3 name
//   mix Text14 code, Text15 spec       mortar mix Text25 code, Text23 spec, Text18 ratio digit
//   truck Text7 number, Text8 driver   aggregate Text12 code, Text13 name
//   cement Text22 code, Text21 name    mortar add-on dialog: Text5 code, Text3 spec, Text2 digit
enum class SlipBox { Text2, Text3, Text4, Text5, Text7, Text8, Text12, Text13, Text14, Text15, Text18, Text21,
                     Text22, Text23, Text25 };

// The columns of the caller's schedule grid that a pick fills.
enum class ScheduleColumn { CustomerCode = 2, CustomerName = 3, SiteCode = 4, SiteName = 5, MixCode = 8, MixSpec = 9 };

class PickTarget {
public:
    virtual ~PickTarget() = default;
    // A value (code page 949, as stored in the master) into one of the caller's slip boxes.
    virtual void putSlipBox(SlipBox box, const std::string& value)
    {
        (void)box;
        (void)value;
    }
    // A value into the cell of the current row of the caller's schedule grid.
    virtual void putScheduleCell(ScheduleColumn column, const std::string& value)
    {
        (void)column;
        (void)value;
    }
    // The picker this caller opened has closed; `chosen` whether it handed a row back.
    virtual void pickEnded(bool chosen) { (void)chosen; }
};

} // namespace core

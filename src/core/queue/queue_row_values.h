// What an operator may type into a load queue row, field by field, checked against the field and
// the masters before anything is written; the queue grids and the script mode both go through
// here. Messages name a column as the queue grids head it ("m3", not LUBE).
//
//     No       entry number 0 to 99 of today's schedule (0 or blank: the row holds no load);
//              an entry completes the row with its customer, site, mix code and spec
//     m3       m3 to batch, 인쇄량 m3 on the slip: 0.00 to 10.00, two decimals at most; a
//              value above the entry's remaining volume (planned minus shipped) is asked for
//     차번     four digits; a truck of the truck master brings its driver, one the master
//              lacks is asked for (Yes takes the number and leaves the driver as it is)
//     기사명   text of 10 bytes
//     시간     HHMM (00 to 23, 00 to 59), or blank or holding a "-" (the clock at the issue)
//     확인     slip kind 1 to 4
//
// Every text must be one that code page 949 can hold. The fields the grids do not show (the
// mortar fields, SLMP, TOT_YE) are checked by their type and width, numbers at 0 or more.
#pragma once

#include "platform/dbf/record.h"
#include "platform/text/decimal.h"

#include <optional>
#include <string>
#include <string_view>

namespace core {

class Session;

// The largest load a queue row takes, in m3 (m3 and 인쇄량). A full truck load is 6.00.
inline const text::Decimal kMaxLoadVolume = text::Decimal(10);

// The queue grids' caption of `field` ("LUBE": "m3"); the field's own name for the fields the
// grids do not show.
std::string queueColumnName(std::string_view field);

// What the checks look up.
class QueueRowLookups {
public:
    virtual ~QueueRowLookups() = default;
    // Today's schedule entry numbered `code`, not marked deleted.
    virtual std::optional<dbf::Record> entry(int code) = 0;
    // The driver (code page 949) of `truck` in the truck master; nothing when it lacks the truck.
    virtual std::optional<std::string> driverOf(std::string_view truck) = 0;
};

// The lookups over a session's open tables: the schedule in work area 10, the truck master in
// area 5 (read afresh).
class SessionQueueLookups final : public QueueRowLookups {
public:
    explicit SessionQueueLookups(Session& session) : session_(session) {}
    std::optional<dbf::Record> entry(int code) override;
    std::optional<std::string> driverOf(std::string_view truck) override;

private:
    Session& session_;
};

struct QueueValueCheck {
    enum class Verdict {
        Taken,   // the row holds the value
        Ask,     // the row holds the value as Yes to `message` takes it
        Refused, // the row is as it was; `message` says why
    };
    Verdict verdict = Verdict::Taken;
    std::string message; // the refusal, or the question (UTF-8)
    std::string refusal; // Ask: what the status line says when the answer is No
};

// Puts what was typed (UTF-8) into `field` of `row`, a queue row of `unit` (1 or 2), as it is to
// be stored. The field is named as the queue layout names it (any letter case).
QueueValueCheck putQueueValue(dbf::Record& row, int unit, std::string_view field, std::string_view typedUtf8,
                              QueueRowLookups& lookups);

// The row takes customer, site, mix code and spec of `entry`, its number, and the unit's
// ordinary slip kind when the row has none.
void completeQueueRow(dbf::Record& row, int unit, const dbf::Record& entry);

// The text as code page 949 bytes, when code page 949 can hold every character of it.
std::optional<std::string> cp949Exactly(std::string_view utf8);

} // namespace core

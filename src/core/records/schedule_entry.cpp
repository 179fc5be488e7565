/*
 * Converts the numeric fields of a schedule record to and from int, and derives the short mix key
 * from BCODE.
 */
#include "core/records/schedule_entry.h"

#include "platform/text/bytes.h"

#include <algorithm>

namespace core {

int ScheduleEntryView::code() const { return static_cast<int>(number("CODE").toInt()); }
int ScheduleEntryView::loads() const { return static_cast<int>(number("NUGE").toInt()); }
int ScheduleEntryView::slipForm() const { return static_cast<int>(number("PRT").toInt()); }

void ScheduleEntry::setCode(int code) { rw_->setNumber("CODE", code); }
void ScheduleEntry::setLoads(int loads) { rw_->setNumber("NUGE", loads); }
void ScheduleEntry::setSlipForm(int prt) { rw_->setNumber("PRT", prt); }

std::string ScheduleEntryView::salesMixKey() const
{
    const std::string code = text::trim(record_->text("BCODE"));
    if (code.empty())
        return {};
    // Leaves the first character out of the tail, so a short code doesn't repeat it: "12" gives
    // "12" and "7" gives "7".
    const std::size_t tail = std::min<std::size_t>(3, code.size() - 1);
    return code.substr(0, 1) + code.substr(code.size() - tail);
}

} // namespace core

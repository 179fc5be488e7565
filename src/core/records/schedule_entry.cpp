#include "core/records/schedule_entry.h"

namespace core {

int ScheduleEntryView::code() const { return static_cast<int>(number("CODE").toInt()); }
int ScheduleEntryView::loads() const { return static_cast<int>(number("NUGE").toInt()); }
int ScheduleEntryView::slipForm() const { return static_cast<int>(number("PRT").toInt()); }

void ScheduleEntry::setCode(int code) { rw_->setNumber("CODE", code); }
void ScheduleEntry::setLoads(int loads) { rw_->setNumber("NUGE", loads); }
void ScheduleEntry::setSlipForm(int prt) { rw_->setNumber("PRT", prt); }

} // namespace core

// The open day of the schedule work: the station's start-up day, and the switch of the
// schedule in area 10 (and the slips in area 4) to another day through openDay.
#pragma once

#include "platform/text/date.h"

namespace core {

class Session;

// The day the station started on (lcymd): today's files were made then, and the rest of the
// program works on them until it restarts. The clock's today when lcymd holds no day.
text::Date startUpDay(const Session& session);

enum class SlipsFollow { No, Yes };

// Opens `day`'s schedule in area 10 and, with SlipsFollow::Yes, first its slips in area 4,
// each made from its template when missing (empty, no first entry). Either every area that
// moves is on the new day afterwards or each keeps its own: when the schedule cannot be
// opened after the slips were, the slip file that was open is opened again. The failure is
// thrown (for the error dialog).
void switchScheduleDay(Session& session, const text::Date& day, SlipsFollow slips);

} // namespace core

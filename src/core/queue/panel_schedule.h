// The panel schedule copy panyejung: today's schedule as the batching panel reads it,
// refreshed after every slip of plant unit 1.
#pragma once

namespace core {

class Session;

// With the marker p:\ws1.bat: p:\dbf\panyejung opened shared, its records marked deleted
// (they stay in the file) and today's entries appended. Without it: the station's
// yedbf\panyejung opened exclusively, emptied, and today's entries appended. The source is
// the schedule in area 10; entries marked deleted are not copied while they are hidden.
// The copy is opened in area 19 and closed again however the copy ends.
void copyPanelSchedule(Session& session);

} // namespace core

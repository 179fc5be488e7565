/*
 * Rebuilds the panel's copy of the schedule in full on each call. The marker decides the file, the
 * file decides the open mode, and the mode decides how the old records go before the new ones are
 * appended.
 */
#include "core/queue/panel_schedule.h"

#include "core/session/session.h"
#include "core/session/work_area_map.h"
#include "platform/dbf/table.h"
#include "platform/dbf/table_ops.h"
#include "platform/dbf/work_areas.h"
#include "platform/files/errors.h"
#include "platform/files/flag_file.h"

namespace core {

namespace {

bool panelMarkerExists(const Session& session)
{
    if (!session.paths().hasDrive('P'))
        return false;
    try {
        return files::markerExists(session.resolve("p:\\ws1.bat"));
    } catch (const files::PathError&) {
        // A path that cannot be resolved counts as no marker, so the station's own file is used.
        return false;
    }
}

} // namespace

void copyPanelSchedule(Session& session)
{
    const area::Slot slot = area::kPanelSchedule;
    dbf::WorkArea& schedule = session.areas.at(area::kSchedule.number);
    // Reread first, so that the copy starts from the schedule as it now is on file.
    schedule.refresh();
    const bool shared = panelMarkerExists(session);
    const std::filesystem::path file =
        session.resolve(shared ? "p:\\dbf\\panyejung.DBF" : "yedbf\\panyejung.DBF");

    dbf::WorkArea& copy = session.areas.openTable(slot.number, file, std::string(slot.alias),
                                                  shared ? dbf::OpenMode::Shared : dbf::OpenMode::Exclusive);
    const dbf::ScopedArea closer(session.areas, slot.number);
    // Zapping needs exclusive use, so records of the shared file can only be marked.
    if (shared) {
        dbf::Table& table = *copy.table();
        for (std::uint32_t recno = 1; recno <= table.recordCount(); ++recno)
            if (!table.isDeleted(recno))
                table.setDeleted(recno, true);
    } else {
        copy.zap();
    }
    dbf::appendFrom(copy.source(), schedule.source(), session.areas.hideDeleted());
}

} // namespace core

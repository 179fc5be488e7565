#include "core/queue/queue_advance.h"

#include "core/queue/plant_unit.h"
#include "core/session/session.h"

namespace core {

void advanceQueue(Session& session, int unit)
{
    const PlantUnit& u = plantUnit(unit);
    const PlantUnitState state = plantUnitState(session.g, unit);
    dbf::WorkArea& queue = session.areas.at(u.queue.number);
    queue.refresh();

    const int from = state.currentRow;
    if (from >= 1 && from < kQueueRows) {
        for (int r = from; r < kQueueRows && static_cast<std::uint32_t>(r + 1) <= queue.recordCount(); ++r) {
            const dbf::Record below = queue.source().read(static_cast<std::uint32_t>(r + 1));
            queue.go(static_cast<std::uint32_t>(r));
            queue.update([&below](dbf::Record& row) {
                for (int f = 0; f < row.structure().fieldCount(); ++f)
                    row.setFieldBytes(f, below.fieldBytes(f));
            });
            state.issued[static_cast<std::size_t>(r - 1)] = state.issued[static_cast<std::size_t>(r)];
        }
    }
    if (from >= 1)
        queue.go(static_cast<std::uint32_t>(from));
}

void clearQueueRow(Session& session, int unit, int row)
{
    const PlantUnit& u = plantUnit(unit);
    dbf::WorkArea& queue = session.areas.at(u.queue.number);
    queue.refresh();
    if (row < 1 || static_cast<std::uint32_t>(row) > queue.recordCount())
        return;
    queue.go(static_cast<std::uint32_t>(row));
    queue.update([](dbf::Record& r) {
        for (int f = 0; f < r.structure().fieldCount(); ++f)
            r.blank(f);
        r.setNumber("CODE", text::Decimal(0));
    });
    plantUnitState(session.g, unit).issued[static_cast<std::size_t>(row - 1)] = false;
}

void up_data(Session& session)
{
    advanceQueue(session, 1);
}

void up2_data(Session& session)
{
    advanceQueue(session, 2);
}

} // namespace core

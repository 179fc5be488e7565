/*
 * Decides where a slip goes and sends it there. One slipOutput overload chooses from three plain
 * values, and the other takes those values from the session. outputSlip asks for that choice, then
 * hands the slip to print_data as a stream or has the report engine render record 1 of the buffer.
 * outputIssuedSlip uses the unit's number as the buffer number.
 */
#include "core/queue/slip_output.h"

#include "core/queue/plant_unit.h"
#include "core/queue/slip_stream.h"
#include "core/records/slip_status.h"
#include "core/session/session.h"
#include "core/startup/settings_record.h"
#include "core/startup/share_connection.h"
#include "core/session/work_area_map.h"

#include <array>
#include <stdexcept>
#include <string>

namespace core {

SlipOutput slipOutput(int printSwitch, bool printsAsText, bool hasTestMarker)
{
    if (printSwitch == 1)
        return printsAsText ? SlipOutput::Stream : SlipOutput::Printer;
    return hasTestMarker ? SlipOutput::Preview : SlipOutput::None;
}

SlipOutput slipOutput(const Session& session)
{
    return slipOutput(session.g.송장인쇄, printsAsText(session.g), hasTestMarker(session));
}

void outputSlip(Session& session, int buffer, int prt)
{
    static constexpr std::array<std::string_view, 3> kStreamArguments = {"", "2", "3"};
    static constexpr std::array<area::Slot, 3> kBuffers = {area::kPrintBuffer1, area::kPrintBuffer2,
                                                           area::kPrintBuffer3};
    // Checked before the output is chosen, so a bad number throws even where nothing would be
    // printed. Both tables above are indexed by buffer - 1: buffer 3 takes index 2, "3" and
    // kPrintBuffer3.
    if (buffer < 1 || buffer > 3)
        throw std::invalid_argument("print buffer " + std::to_string(buffer));
    const auto index = static_cast<std::size_t>(buffer - 1);
    const SlipOutput output = slipOutput(session);
    if (output == SlipOutput::None)
        return;
    if (output == SlipOutput::Stream) {
        print_data(session, kStreamArguments[index]);
        return;
    }
    print::ReportJob job;
    job.layoutName = slipLayoutName(buffer, prt);
    job.target = output == SlipOutput::Printer ? print::ReportTarget::Printer : print::ReportTarget::Preview;
    session.reportEngine.render(job, session.areas.at(kBuffers[index].number), 1);
}

void outputIssuedSlip(Session& session, const PlantUnit& unit, int prt) { outputSlip(session, unit.number, prt); }

} // namespace core

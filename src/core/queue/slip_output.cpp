/*
 * Turns the station's print settings into one destination for an issued slip and acts on it. The
 * session overload gathers the inputs and the plain overload decides. outputIssuedSlip then passes
 * the unit's stream argument to print_data or renders the layout from the unit's print buffer,
 * which must already hold the slip.
 */
#include "core/queue/slip_output.h"

#include "core/queue/plant_unit.h"
#include "core/queue/slip_stream.h"
#include "core/records/slip_status.h"
#include "core/session/session.h"
#include "core/startup/settings_record.h"
#include "core/startup/share_connection.h"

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

void outputIssuedSlip(Session& session, const PlantUnit& unit, int prt)
{
    const SlipOutput output = slipOutput(session);
    if (output == SlipOutput::None)
        return;
    // This path finds its buffer by streamArgument, the report path below by printBuffer.number,
    // so both values of a unit must name the same buffer.
    if (output == SlipOutput::Stream) {
        print_data(session, unit.streamArgument);
        return;
    }
    print::ReportJob job;
    job.layoutName = slipLayoutName(unit.number, prt);
    job.target = output == SlipOutput::Printer ? print::ReportTarget::Printer : print::ReportTarget::Preview;
    session.reportEngine.render(job, session.areas.at(unit.printBuffer.number), 1);
}

} // namespace core

/*
 * Decides what the status console says about the shipping office's program. probeLink() gathers
 * the inputs from the session and the share, and shippingLinkStep() turns them into a colour, a
 * text and the next EXT_CNT without touching anything else.
 */
#include "core/console/shipping_link.h"

#include "core/session/session.h"
#include "platform/files/errors.h"
#include "platform/files/flag_file.h"
#include "platform/os/share_mapper.h"

namespace core {
namespace {

bool isDriveC(std::string_view drive)
{
    return drive.size() == 2 && (drive[0] == 'C' || drive[0] == 'c') && drive[1] == ':';
}

bool fileThere(const Session& session, const std::string& windowsPath)
{
    if (!os::isValidDrive(session.g.SHA_D))
        return false;
    // A path that cannot be resolved counts as a missing file, not as an error.
    try {
        return files::flagExists(session.resolve(windowsPath));
    } catch (const files::PathError&) {
        return false;
    }
}

} // namespace

LinkStep shippingLinkStep(const LinkInputs& in)
{
    LinkStep step;
    if (in.runningFlag) {
        step.colour = kBlue;
        // Only 3 triggers a refresh: 3 becomes 1, while 1 and 0 pass through unchanged.
        if (in.extCnt == 3) {
            step.extCnt = 1;
            step.refreshNow = true;
            step.status = kLinkComingOn;
        } else {
            step.extCnt = in.extCnt;
            step.status = kLinkRunning;
        }
        return step;
    }
    step.extCnt = 3;
    step.colour = kRed;
    step.status = in.rootMarker && !isDriveC(in.shaD) ? kShippingStopped : kLinkOff;
    return step;
}

std::string rootMarkerPath(const Globals& g)
{
    return g.SHA_D + "\\ws1.bat";
}

LinkInputs probeLink(const Session& session)
{
    LinkInputs in;
    in.runningFlag = fileThere(session, runningFlagPath(session.g));
    // The marker counts only when the flag is missing.
    in.rootMarker = !in.runningFlag && fileThere(session, rootMarkerPath(session.g));
    // A view into the session's string: use the inputs before SHA_D changes.
    in.shaD = session.g.SHA_D;
    in.extCnt = session.g.EXT_CNT;
    return in;
}

} // namespace core

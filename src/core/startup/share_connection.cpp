/*
 * Settles which drive and folder the session works on, mapping the share drive where the station
 * asks for it and asking the user when the share's marker cannot be found. Markers are looked up
 * again in every round, so a share that appears while a dialog is open is noticed. Falling back
 * rewrites SHA_D and Def_dir, so this has to run before data paths are built from them. The
 * returned result must be kept, because unmapAtShutdown compares its drive with the current one.
 */
#include "core/startup/share_connection.h"

#include "core/session/session.h"
#include "platform/files/errors.h"
#include "platform/files/flag_file.h"
#include "platform/os/share_mapper.h"
#include "platform/os/share_mapping_rules.h"

#include <stdexcept>

namespace core {
namespace {

constexpr const char* kDialogTitle = "출하실 연결 확인";
constexpr const char* kConnecting = "출하실 연결작업중";

// A path that cannot be resolved counts as a missing marker, so the user gets the connection
// dialog instead of an exception.
bool markerAt(const Session& session, const std::string& windowsPath)
{
    try {
        return files::markerExists(session.resolve(windowsPath));
    } catch (const files::PathError&) {
        return false;
    }
}

// With ram_d "D", SHA_D becomes "D:" and paths then start at D:\VUruzo\. Both parts change
// together because paths join them.
void fallBackToLocalCopy(Globals& g)
{
    g.SHA_D = g.ram_d + ":";
    g.Def_dir = "VUruzo\\";
}

// Maps the share drive; true when the command reported success.
bool mapShare(Session& session)
{
    const Globals& g = session.g;
    // Names are checked before the mapper is called. A refusal here and an invalid_argument from
    // the mapper end alike: a message and false.
    if (const auto refusal = os::mappingRefusal(g.SHA_D, g.ccom_name, g.ssha_name)) {
        session.dialogs.inform(*refusal, kDialogTitle, ui::Icon::Exclamation);
        return false;
    }
    try {
        return session.shareMapper.map(g.SHA_D, g.ccom_name, g.ssha_name);
    } catch (const std::invalid_argument& refused) {
        session.dialogs.inform(refused.what(), kDialogTitle, ui::Icon::Exclamation);
        return false;
    }
}

} // namespace

bool hasTestMarker(const Session& session)
{
    return markerAt(session, "config.etc");
}

bool mapsTheShare(const Session& session)
{
    return markerAt(session, "ws2.bat");
}

bool shareMarkerExists(const Session& session)
{
    const Globals& g = session.g;
    if (!os::isValidDrive(g.SHA_D))
        return false;
    // Def_dir is joined directly to the file name, so it must bring its own trailing backslash.
    return markerAt(session, g.SHA_D + "\\" + g.Def_dir + "ws1.bat");
}

ui::Message connectionDialog()
{
    return {"출하실 연결 안됨\r\r"
            "다시 연결 하겠읍니까?\r\r"
            "      『취소』 출하 현황 프로그램(Ver 1.0)을 종료함.  \r\r"
            "                                『무시』 기존 자료 활용함.",
            kDialogTitle, ui::Buttons::AbortRetryIgnore, ui::Icon::Stop, 1};
}

ui::Message testDialog()
{
    return {"출하실(Test) 연결 안됨\r\r"
            "다시 연결 하고 실행하세요.\r\r"
            "    『예』 출하 현황 프로그램(Ver 1.0)을 종료함.  \r\r"
            "                            『아니요』 기존 자료 활용함.",
            kDialogTitle, ui::Buttons::YesNo, ui::Icon::Stop, 1};
}

ConnectionResult connectToShare(Session& session, const Announce& announce)
{
    ConnectionResult result;
    result.outcome = ConnectionOutcome::Connected;
    while (!hasTestMarker(session)) {
        // A share that is already reachable is not mapped again; mappedDrive then stays empty and
        // shut-down leaves that drive alone.
        if (mapsTheShare(session) && !shareMarkerExists(session)) {
            if (announce)
                announce(kConnecting);
            if (mapShare(session))
                result.mappedDrive = session.g.SHA_D;
        }
        // The marker decides, not the command's result. Stations without ws2.bat also pass here
        // when the share is reachable.
        if (shareMarkerExists(session))
            return result;
        // Retry matches neither test below and falls through to the next round.
        const ui::Answer answer = session.dialogs.ask(connectionDialog());
        if (answer == ui::Answer::Abort) {
            result.outcome = ConnectionOutcome::Quit;
            return result;
        }
        if (answer == ui::Answer::Ignore) {
            fallBackToLocalCopy(session.g);
            result.outcome = ConnectionOutcome::LocalFallback;
            return result;
        }
    }

    result.outcome = ConnectionOutcome::TestInstallation;
    // No mapping is attempted in this branch; the marker is only looked up.
    if (!shareMarkerExists(session)) {
        if (session.dialogs.ask(testDialog()) == ui::Answer::No) {
            fallBackToLocalCopy(session.g);
            result.outcome = ConnectionOutcome::LocalFallback;
        } else {
            result.outcome = ConnectionOutcome::Quit;
        }
    }
    return result;
}

bool unmapAtShutdown(Session& session, const ConnectionResult& connection)
{
    if (!mapsTheShare(session) || hasTestMarker(session))
        return false;
    // Protects drives this run did not map. If S: was mapped and Ignore then moved SHA_D to D:,
    // the names differ and nothing is unmapped.
    if (!connection.mappedByThisRun() || connection.mappedDrive != session.g.SHA_D)
        return false;
    try {
        session.shareMapper.unmap(session.g.SHA_D);
    } catch (const std::invalid_argument&) {
        return false;   // cannot happen: the drive was checked when it was mapped
    }
    return true;
}

} // namespace core

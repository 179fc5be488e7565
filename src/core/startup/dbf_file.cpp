/*
 * Builds start-up's list of table steps and hands it to runSteps. Building the list opens nothing:
 * each step is a closure that reads the session when it runs. The first step sets the paths and
 * today's file names that later steps rely on, so it must stay first, and each day file is made in
 * the step before the one that opens it. The closures refer to the session, which must outlive the
 * list.
 */
#include "core/startup/dbf_file.h"

#include "core/session/work_area_map.h"
#include "core/startup/day_files.h"
#include "platform/dbf/work_areas.h"
#include "platform/text/bytes.h"

#include <string>
#include <utility>

namespace core {
namespace {

constexpr std::string_view kModule = "dbf_file";

// Opens a table of the map shared in its area; `windowsPath` is read when the step runs, so
// that the paths step 1 sets are the ones used.
Step openStep(Session& session, std::string caption, area::Slot slot, std::function<std::string()> windowsPath,
              std::string what)
{
    // The statement is put together now, for the error dialog, while the path is asked for only
    // inside the closure. The area is named by its number from the slot, so caption, alias and
    // table have to be paired correctly by the caller.
    return Step{std::move(caption), what + " 열기 (작업영역 " + std::to_string(slot.number) + ")",
                [&session, slot, windowsPath = std::move(windowsPath)] {
                    session.areas.openTable(slot.number, session.resolve(windowsPath()), std::string(slot.alias),
                                            dbf::OpenMode::Shared);
                }};
}

Step shareTable(Session& session, std::string caption, area::Slot slot, std::string table)
{
    const std::string what = "MADBF\\" + table;
    // PATH_MADBF is read inside the lambda. Joined outside it, the path would keep the value from
    // before the first step ran. With PATH_MADBF "G:\VONTA\MADBF\" the table "CARNO" gives
    // "G:\VONTA\MADBF\CARNO.DBF".
    return openStep(session, std::move(caption), slot,
                    [&session, table] { return session.g.PATH_MADBF + table + ".DBF"; }, what);
}

Step stationTable(Session& session, std::string caption, area::Slot slot, std::string relativePath)
{
    // This path uses none of the PATH_ variables, so the tables opened this way do not move when
    // the share's drive or folder changes.
    return openStep(session, std::move(caption), slot, [relativePath] { return relativePath + ".DBF"; },
                    relativePath);
}

void readDataSourceNames(Session& session)
{
    const area::Slot slot = area::kPlantSettings;
    dbf::WorkArea& pp = session.areas.openTable(slot.number, session.resolve("SUPER1\\SDBF\\PP.DBF"),
                                                std::string(slot.alias), dbf::OpenMode::Shared);
    const dbf::ScopedArea closer(session.areas, slot.number);
    pp.goTop();
    // Both names are read into locals before either global changes, so a failure on the second
    // field leaves the old pair whole. Each value ends in exactly one added blank: "SRV1   "
    // becomes "SRV1 ", and a blank field becomes a single blank, not an empty string.
    std::string first = text::trim(pp.text("gg_drv")) + " ";
    std::string second = text::trim(pp.text("hh_drv")) + " ";
    session.g.Def_drv = std::move(first);
    session.g.Sec_drv = std::move(second);
}

// Today as the clock gives it, fixed for the run: its stamp and its two day files.
void setToday(Session& session)
{
    // The clock is asked once, so the stamp and both file names agree even when midnight passes
    // during this step.
    const text::Date today = session.clock.today();
    session.g.lcymd = dayStamp(today);
    session.g.lcYJfname = dayFileName(DayFileKind::Schedule, today);
    session.g.lcSJfname = dayFileName(DayFileKind::Slips, today);
}

} // namespace

// Works from SHA_D and Def_dir as they stand, so it must run after the share connection, which may
// point both at the local copy. Def_dir has to be empty or end with a backslash, as nothing is put
// between it and "VONTA": "G:" with "" gives "G:\VONTA\MADBF\", and "C:" with "VUruzo\" gives
// "C:\VUruzo\VONTA\MADBF\".
void setDataPaths(Globals& g)
{
    const std::string share = g.SHA_D + "\\" + g.Def_dir + "VONTA\\";
    g.PATH_MADBF = share + "MADBF\\";
    g.PATH_YEDBF = share + "YEDBF\\";
    g.PATH_SODBF = share + "SODBF\\";
}

// A step's place in this list is the line number the error dialog shows, so inserting or removing
// one renumbers those after it.
std::vector<Step> dbfFileSteps(Session& session, std::function<void()> hideMenuBar)
{
    Globals& g = session.g;
    std::vector<Step> steps;

    steps.push_back({"", "자료 경로와 금일 일자 파일 이름 정하기", [&session, hideMenuBar = std::move(hideMenuBar)] {
                         session.g.prt_kind = 1;
                         setDataPaths(session.g);
                         if (hideMenuBar)
                             hideMenuBar();
                         session.g.PANNO = "1";
                         setToday(session);
                     }});

    // The numbered first entry goes only into a file made here; a schedule that already exists
    // keeps its entries. The result is not needed, because the file is there either way.
    steps.push_back({"예정 자료 초기화 작업중", "금일 예정 파일 만들기 (YEJUNG.DBF 복사)", [&session, &g] {
                         ensureDayFile(session, DayFileKind::Schedule, g.lcYJfname, FirstEntry::NumberedOne);
                     }});
    // Making and opening are separate steps, so when the user goes on after a failed making, the
    // opening is still tried and reports its own failure.
    steps.push_back({"금일 예정 자료 초기화 작업중", "금일 예정 파일 열기 (작업영역 10)",
                     [&session, &g] { openScheduleFile(session, g.lcYJfname); }});
    steps.push_back({"송장 자료 초기화 작업중", "금일 송장 파일 만들기 (SONGJANG.DBF 복사)", [&session, &g] {
                         ensureDayFile(session, DayFileKind::Slips, g.lcSJfname, FirstEntry::None);
                     }});
    steps.push_back({"금일 송장 자료 초기화 작업중", "금일 송장 파일 열기 (작업영역 4)",
                     [&session, &g] { openSlipFile(session, g.lcSJfname); }});

    // One step for each table: a table that fails to open is reported by name, and the user can
    // still go on to the others.
    steps.push_back(shareTable(session, "1호기입력 자료 초기화 작업중", area::kQueue1, "CH_IP1"));
    steps.push_back(shareTable(session, "2호기입력 자료 초기화 작업중", area::kQueue2, "CH_IP2"));
    steps.push_back(shareTable(session, "차량 자료 초기화 작업중", area::kTrucks, "CARNO"));
    steps.push_back(shareTable(session, "규격 자료 초기화 작업중", area::kMixes, "BAEHAP"));
    steps.push_back(shareTable(session, "거래처 자료 초기화 작업중", area::kCustomers, "GER"));
    steps.push_back(shareTable(session, "현장 자료 초기화 작업중", area::kSites, "HYUN"));
    steps.push_back(shareTable(session, "기초 자료 초기화 작업중", area::kShipper, "HOCHING"));
    steps.push_back(shareTable(session, "골재 자료 초기화 작업중", area::kAggregates, "GOLJAE"));
    steps.push_back(shareTable(session, "시멘트 자료 초기화 작업중", area::kCements, "SIMENT"));
    steps.push_back(stationTable(session, "그래프 자료 초기화 작업중", area::kChart, "GRDBF\\GRAPH"));
    // The empty captions of this step and the next leave the chart caption standing while all
    // three chart tables open.
    steps.push_back(stationTable(session, "", area::kChart1, "GRDBF\\GRAPH1"));
    steps.push_back(stationTable(session, "", area::kChart2, "GRDBF\\GRAPH2"));
    steps.push_back(stationTable(session, "송장인쇄 자료 초기화 작업중", area::kPrintBuffer3, "SODBF\\SONG3_PRT"));
    // Opens nothing and only changes the caption, yet it counts as step 19, so the MAVE table
    // after it is step 20.
    steps.push_back({"임시 예정 자료 초기화 작업중", "", [] {}});
    steps.push_back(stationTable(session, "현황 자료 초기화 작업중", area::kStationStatus, "YEDBF\\MAVE"));

    steps.push_back({"실행 작업방 확인중", "SUPER1\\SDBF\\PP 읽기 (작업영역 52)",
                     [&session] { readDataSourceNames(session); }});
    return steps;
}

bool dbf_file(Session& session, const Announce& announce, const StepErrorHandler& onError,
              std::function<void()> hideMenuBar)
{
    return runSteps(kModule, dbfFileSteps(session, std::move(hideMenuBar)), announce, onError);
}

} // namespace core

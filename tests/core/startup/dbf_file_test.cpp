/*
 * Runs the whole start-up step that creates today's files and opens the station's tables, then
 * inspects the session it leaves behind. The step announces each caption, does the work for it,
 * and passes a failure to an optional hook whose result decides whether the run goes on. Most
 * tests damage the installation first, by removing a table or holding it exclusively, and then
 * compare captions, failures and open areas. Files outlive a session, so a second session over the
 * same installation plays a later start or another station.
 */
#include "core/startup/dbf_file.h"

#include "core/installation_fixture.h"
#include "core/session/work_area_map.h"
#include "platform/dbf/error.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace core {
namespace {

namespace fs = std::filesystem;

class DbfFile : public testing::InstallationTest {};

// The captions in the order in which they must appear; tests compare the complete list, so adding
// or moving a step means changing it here. Making a day file and opening it are separate entries,
// which lets a failure be tied to one or the other.
const std::vector<std::string> kCaptions = {
    "예정 자료 초기화 작업중",
    "금일 예정 자료 초기화 작업중",
    "송장 자료 초기화 작업중",
    "금일 송장 자료 초기화 작업중",
    "1호기입력 자료 초기화 작업중",
    "2호기입력 자료 초기화 작업중",
    "차량 자료 초기화 작업중",
    "규격 자료 초기화 작업중",
    "거래처 자료 초기화 작업중",
    "현장 자료 초기화 작업중",
    "기초 자료 초기화 작업중",
    "골재 자료 초기화 작업중",
    "시멘트 자료 초기화 작업중",
    "그래프 자료 초기화 작업중",
    "송장인쇄 자료 초기화 작업중",
    "임시 예정 자료 초기화 작업중",
    "현황 자료 초기화 작업중",
    "실행 작업방 확인중",
};

// Every area the step opens and keeps open, with its alias.
const std::vector<area::Slot> kOpenAfterStart = {
    area::kQueue1,     area::kQueue2,   area::kSlips,  area::kTrucks,       area::kMixes,
    area::kCustomers,  area::kSites,    area::kShipper, area::kSchedule,    area::kAggregates,
    area::kCements,    area::kStationStatus, area::kPrintBuffer3, area::kChart, area::kChart1,
    area::kChart2,
};

// The slots are listed by hand in no numeric order, while the result is compared with openAreas()
// as a vector, so the numbers are sorted first.
std::vector<int> numbersOf(const std::vector<area::Slot>& slots)
{
    std::vector<int> numbers;
    for (const area::Slot& slot : slots)
        numbers.push_back(slot.number);
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

TEST_F(DbfFile, FirstStartOfTheDay)
{
    auto session = makeSession();
    bool menuHidden = false;
    std::vector<std::string> captions;
    // The empty third argument is the failure hook. Without it a failing step throws, so reaching
    // the checks already means that no step failed.
    ASSERT_TRUE(dbf_file(
        *session, [&](const std::string& caption) { captions.push_back(caption); }, {},
        [&] { menuHidden = true; }));

    EXPECT_EQ(captions, kCaptions);
    EXPECT_TRUE(menuHidden);

    const Globals& g = session->g;
    EXPECT_EQ(g.prt_kind, 1);
    EXPECT_EQ(g.PANNO, "1");
    // The paths keep their Windows form with a trailing backslash, because file names are appended
    // to them directly. The test installation maps the drive to its share folder.
    EXPECT_EQ(g.PATH_MADBF, "G:\\VONTA\\MADBF\\");
    EXPECT_EQ(g.PATH_YEDBF, "G:\\VONTA\\YEDBF\\");
    EXPECT_EQ(g.PATH_SODBF, "G:\\VONTA\\SODBF\\");
    EXPECT_EQ(g.lcymd, "090305");
    EXPECT_EQ(g.lcYJfname, "YE090305.DBF");
    EXPECT_EQ(g.lcSJfname, "SO090305.DBF");

    // Today's schedule: one blank entry numbered 1; today's slips: none.
    dbf::WorkArea& schedule = session->areas.at("MAVE_YEJUNG");
    EXPECT_EQ(schedule.number(), 10);
    // The schedule gets its first entry at creation but the slips do not, hence 1 record here and
    // 0 there.
    ASSERT_EQ(schedule.recordCount(), 1u);
    EXPECT_EQ(schedule.number("CODE"), text::Decimal(1));
    EXPECT_TRUE(schedule.current().isBlank("SCODE"));
    EXPECT_EQ(schedule.orders().size(), 5u);
    EXPECT_EQ(schedule.activeOrderNumber(), 0);
    dbf::WorkArea& slips = session->areas.at("MAVE_SONG");
    EXPECT_EQ(slips.number(), 4);
    EXPECT_EQ(slips.recordCount(), 0u);
    EXPECT_EQ(g.SO_POS, 1u);

    // Equality of the lists also catches an area that was left open by mistake, which checking the
    // expected ones singly would miss.
    EXPECT_EQ(session->areas.openAreas(), numbersOf(kOpenAfterStart));
    for (const area::Slot& slot : kOpenAfterStart) {
        EXPECT_EQ(session->areas.at(slot.number).alias(), slot.alias) << slot.number;
        EXPECT_FALSE(session->areas.at(slot.number).source().isExclusive()) << slot.number;
    }

    // Area 52 was read and closed again.
    EXPECT_FALSE(session->areas.isOpen(area::kPlantSettings.number));
    // The globals hold CP949 bytes and are converted for comparison. The trailing space belongs to
    // the value and is not trimmed.
    EXPECT_EQ(text::cp949ToUtf8(g.Def_drv), "1호기 자료 ");
    EXPECT_EQ(text::cp949ToUtf8(g.Sec_drv), "판넬 ");
}

TEST_F(DbfFile, SecondStartOfTheDayMakesNothingAndSeesEveryEntry)
{
    {
        // The block ends the first session, so its tables are closed before the file time is taken
        // and the second start begins.
        auto first = makeSession();
        ASSERT_TRUE(dbf_file(*first, {}));
        // The first station adds two entries and three slips during the day.
        dbf::WorkArea& schedule = first->areas.at(area::kSchedule.number);
        // One entry from the creation plus these two makes the 3 records that the second start
        // must find.
        schedule.appendBlank();
        schedule.replace("CODE", text::Decimal(2));
        schedule.appendBlank();
        schedule.replace("CODE", text::Decimal(3));
        dbf::WorkArea& slips = first->areas.at(area::kSlips.number);
        for (int cono = 1; cono <= 3; ++cono) {
            slips.appendBlank();
            slips.replace("CONO", text::Decimal(cono));
        }
    }
    const auto scheduleTime = fs::last_write_time(scheduleFile());

    auto second = makeSession();
    const Run run = runDbfFile(*second);
    EXPECT_TRUE(run.completed);
    EXPECT_TRUE(run.failures.empty());
    EXPECT_EQ(run.captions, kCaptions);

    // An unchanged modification time shows that the second start did not write the schedule again;
    // a record count alone would not reveal a rewrite with equal contents.
    EXPECT_EQ(fs::last_write_time(scheduleFile()), scheduleTime);
    dbf::WorkArea& schedule = second->areas.at(area::kSchedule.number);
    EXPECT_EQ(schedule.recordCount(), 3u);
    // Orders are built when the file is opened, so each must include the entries added after the
    // first start.
    for (const dbf::Order& order : schedule.orders())
        EXPECT_EQ(order.size(), 3u) << order.name();
    EXPECT_EQ(second->g.SO_POS, 3u);
    EXPECT_EQ(second->areas.at(area::kSlips.number).number("CONO"), text::Decimal(3));
    EXPECT_EQ(names(scheduleFile().parent_path()), (std::set<std::string>{"YEJUNG.DBF", "YE090305.DBF"}));
}

TEST_F(DbfFile, MissingTemplateGoesToTheHookAndTheNextStepsRun)
{
    fs::remove(share / "VONTA" / "YEDBF" / "YEJUNG.DBF");
    auto session = makeSession();

    const Run run = runDbfFile(*session);

    EXPECT_TRUE(run.completed);
    EXPECT_EQ(run.captions, kCaptions);
    // The copy fails, and so does opening the file it should have made.
    ASSERT_EQ(run.failures.size(), 2u);
    // The two failures share one cause but belong to two steps: first the copy, then the opening
    // of the file that the copy did not make.
    EXPECT_EQ(run.failures[0].caption, "예정 자료 초기화 작업중");
    EXPECT_EQ(run.failures[0].line, 2);
    EXPECT_EQ(run.failures[1].caption, "금일 예정 자료 초기화 작업중");
    EXPECT_FALSE(session->areas.isOpen(area::kSchedule.number));
    EXPECT_FALSE(fs::exists(scheduleFile()));
    // Everything after it stands.
    EXPECT_TRUE(session->areas.isOpen(area::kSlips.number));
    EXPECT_TRUE(session->areas.isOpen(area::kStationStatus.number));
    EXPECT_EQ(text::cp949ToUtf8(session->g.Sec_drv), "판넬 ");
}

TEST_F(DbfFile, StoppingInTheHookEndsTheRun)
{
    fs::remove(share / "VONTA" / "MADBF" / "CARNO.DBF");
    auto session = makeSession();

    // With false the hook asks to stop, so the run reports itself as not completed.
    const Run run = runDbfFile(*session, false);

    EXPECT_FALSE(run.completed);
    ASSERT_EQ(run.failures.size(), 1u);
    EXPECT_EQ(run.failures[0].caption, "차량 자료 초기화 작업중");
    // The caption is announced before the step's work, so the failing step is the last one listed.
    EXPECT_EQ(run.captions.back(), "차량 자료 초기화 작업중");
    EXPECT_FALSE(session->areas.isOpen(area::kMixes.number));
}

TEST_F(DbfFile, DayFileHeldExclusivelyByAnotherStation)
{
    {
        auto first = makeSession();
        ASSERT_TRUE(dbf_file(*first, {}));
    }
    // This needs the first session to be gone, since a table still open there would prevent the
    // exclusive open.
    auto otherStation = dbf::Table::open(scheduleFile(), dbf::OpenMode::Exclusive);
    auto session = makeSession();

    const Run run = runDbfFile(*session);

    EXPECT_TRUE(run.completed);
    // One failure and not two: the creation step finds the file present and passes, and just the
    // opening is refused.
    ASSERT_EQ(run.failures.size(), 1u);
    EXPECT_EQ(run.failures[0].caption, "금일 예정 자료 초기화 작업중");
    EXPECT_FALSE(session->areas.isOpen(area::kSchedule.number));
    EXPECT_TRUE(session->areas.isOpen(area::kSlips.number));
}

TEST_F(DbfFile, FailureCarriesTheErrorAndTheStep)
{
    // This table lies in the station's own folder and is read by the last step, so the steps
    // before it are unaffected.
    fs::remove(station / "SUPER1" / "SDBF" / "PP.DBF");
    auto session = makeSession();

    std::vector<std::string> seen;
    ASSERT_TRUE(dbf_file(*session, {}, [&](const StepFailure& failure) {
        // The hook receives a reference to a base error type, so the cast is needed to reach the
        // code.
        const auto* error = dynamic_cast<const dbf::Error*>(&failure.error);
        EXPECT_NE(error, nullptr);
        if (error != nullptr) {
            EXPECT_EQ(error->code(), dbf::ErrorCode::FileNotFound);
        }
        EXPECT_EQ(failure.module, "dbf_file");
        EXPECT_FALSE(failure.step.statement.empty());
        seen.push_back(failure.step.caption);
        // True lets the run continue, and dbf_file then returns true although a step has failed.
        // Its result tells whether the run reached the end, not whether every step succeeded.
        return true;
    }));
    EXPECT_EQ(seen, (std::vector<std::string>{"실행 작업방 확인중"}));
    EXPECT_EQ(session->g.Def_drv, "");
    EXPECT_EQ(session->g.Sec_drv, "");
    EXPECT_FALSE(session->areas.isOpen(area::kPlantSettings.number));
}

TEST_F(DbfFile, WithoutAHookTheFirstFailurePropagates)
{
    fs::remove(share / "VONTA" / "MADBF" / "CH_IP2.DBF");
    auto session = makeSession();
    // The exception does not undo earlier steps: the area of the first queue stays open, while the
    // trucks, which come later, are not reached.
    EXPECT_THROW(dbf_file(*session, {}), dbf::Error);
    EXPECT_TRUE(session->areas.isOpen(area::kQueue1.number));
    EXPECT_FALSE(session->areas.isOpen(area::kTrucks.number));
}

TEST_F(DbfFile, LocalFallbackWorksBelowTheLocalDrive)
{
    const fs::path local = folder("local");
    layOutShare(local / "VUruzo" / "VONTA");
    auto session = makeSession({{'D', local}});
    session->g.SHA_D = "D:";
    session->g.Def_dir = "VUruzo\\";

    const Run run = runDbfFile(*session);

    EXPECT_TRUE(run.failures.empty());
    EXPECT_EQ(session->g.PATH_MADBF, "D:\\VUruzo\\VONTA\\MADBF\\");
    EXPECT_EQ(session->g.PATH_YEDBF, "D:\\VUruzo\\VONTA\\YEDBF\\");
    EXPECT_EQ(session->g.PATH_SODBF, "D:\\VUruzo\\VONTA\\SODBF\\");
    EXPECT_TRUE(fs::exists(local / "VUruzo" / "VONTA" / "YEDBF" / "YE090305.DBF"));
    EXPECT_TRUE(fs::exists(local / "VUruzo" / "VONTA" / "SODBF" / "SO090305.DBF"));
    // The day files must go to the local folder alone, so the share gets no schedule.
    EXPECT_FALSE(fs::exists(scheduleFile()));
}

TEST_F(DbfFile, TodayIsTheClocksDay)
{
    // One minute before the year ends, a date taken a little too late or shifted by a time zone
    // would give 110101 instead of 101231.
    clock.set(text::Date(2010, 12, 31), {23, 59, 0});
    auto session = makeSession();
    ASSERT_TRUE(dbf_file(*session, {}));
    EXPECT_EQ(session->g.lcymd, "101231");
    EXPECT_TRUE(fs::exists(scheduleFile("YE101231.DBF")));
    EXPECT_TRUE(fs::exists(slipFile("SO101231.DBF")));
}

} // namespace
} // namespace core

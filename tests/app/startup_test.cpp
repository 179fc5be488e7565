// The start-up sequence over a whole sample installation: captions, the error dialog's two
// answers, and shut-down.
#include "sample_installation.h"

#include "../platform/files/temp_folder.h"
#include "core/session/session.h"
#include "core/session/work_area_map.h"
#include "core/startup/startup.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Keeps the captions in order, but only the last size and menu state. The menu bar starts as
// visible, so a start-up that never hides it is noticed.
class RecordingWindow final : public core::StartupWindow {
public:
    void setCaption(const std::string& utf8) override { captions.push_back(utf8); }
    void setMenuBarVisible(bool visible) override { menuBar = visible; }
    void setSize(int w, int h) override { width = w, height = h; }

    std::vector<std::string> captions;
    bool menuBar = true;
    int width = 0, height = 0;
};

// Gives each test its own sample installation and fakes. The start-up object is declared after the
// session it works on, so it is destroyed first.
class Startup : public files::testing::TempFolderTest {
protected:
    void SetUp() override
    {
        TempFolderTest::SetUp();
        sample::Options options;
        options.dir = root() / "sample";
        // The installation is made for the day of the same fake clock that the session gets, so
        // its day files and the session agree on 5 March 2009.
        options.today = clock.today();
        sample::makeInstallation(options);
        station = options.dir / "station";
    }

    // Each call builds a new session and start-up, so files a test changed beforehand are what
    // this run finds. Nothing is carried over from an earlier session.
    core::StartupOutcome start()
    {
        session = std::make_unique<core::Session>(files::PathResolver::fromStationIni(station),
                                                  core::Services{dialogs, clock, mapper, port, reports});
        startup = std::make_unique<core::Startup>(*session, window);
        return startup->run([this](const std::string& formName) {
            // Stands in for opening the main screen. These two fields are not reset between calls,
            // so a test that starts repeatedly must clear what it checks.
            consoleOpened = true;
            mainScreen = formName;
        });
    }

    fs::path station;
    ui::ScriptedDialogs dialogs;
    os::FakeClock clock{text::Date(2009, 3, 5)};
    os::FakeShareMapper mapper;
    print::RecordingRawPort port;
    print::RecordingReportEngine reports;
    RecordingWindow window;
    std::unique_ptr<core::Session> session;
    std::unique_ptr<core::Startup> startup;
    bool consoleOpened = false;
    std::string mainScreen;
};

TEST_F(Startup, AnOrdinaryStartAnnouncesEveryStepAndOpensTheConsole)
{
    ASSERT_EQ(start(), core::StartupOutcome::Running);
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_TRUE(consoleOpened);
    EXPECT_EQ(window.width, 1024);
    EXPECT_EQ(window.height, 768);
    EXPECT_FALSE(window.menuBar);

    // The whole list is compared, so a missing, extra or reordered step fails. The last caption is
    // the title that stays once start-up is done.
    const std::vector<std::string> expected = {
        "기초 자료 정리중", "출하실 연결작업중", "기초자료 검증중",
        "예정 자료 초기화 작업중", "금일 예정 자료 초기화 작업중", "송장 자료 초기화 작업중",
        "금일 송장 자료 초기화 작업중", "1호기입력 자료 초기화 작업중", "2호기입력 자료 초기화 작업중",
        "차량 자료 초기화 작업중", "규격 자료 초기화 작업중", "거래처 자료 초기화 작업중",
        "현장 자료 초기화 작업중", "기초 자료 초기화 작업중", "골재 자료 초기화 작업중",
        "시멘트 자료 초기화 작업중", "그래프 자료 초기화 작업중", "송장인쇄 자료 초기화 작업중",
        "임시 예정 자료 초기화 작업중", "현황 자료 초기화 작업중", "실행 작업방 확인중",
        "레미콘 출하현황 시스템",
    };
    EXPECT_EQ(window.captions, expected);

    EXPECT_TRUE(session->areas.isOpen(core::area::kSchedule.number));
    EXPECT_TRUE(session->areas.isOpen(core::area::kSlips.number));
    startup->shutDown();
    EXPECT_TRUE(session->areas.openAreas().empty());
    EXPECT_TRUE(mapper.calls.empty());   // no ws2.bat: nothing was mapped, nothing is unmapped
}

// A run starts from a clean state: what an earlier run left is released, then the initial
// values are set; the day-file step sets PANNO and the report kind.
TEST_F(Startup, EveryVariableStartsFromItsInitialValue)
{
    ASSERT_EQ(start(), core::StartupOutcome::Running);
    core::Globals& left = session->g;
    // Each value set here differs from the one checked below, for instance EXT_CNT 0 against 3 and
    // HHON 2 against 1. A variable the second run failed to reset would therefore show.
    left.work = 1, left.EXT_CNT = 0, left.HHON = 2, left.bp1_on = 1, left.MOLTAL_IP = 1, left.MOLTAL1 = 1;
    left.임의발행 = left.수정발행 = left.회차발행 = left.재발행 = 1;
    left.송장인쇄 = 0, left.HOGI = "2", left.amsx[3] = "X", left.isEditing = true;
    left.sj1_prt.fill(true), left.sj2_prt.fill(true), left.bInSong1 = left.bInSong2 = true;
    left.HEAD = 10, left.LOOK_CODE = "0001", left.START_DATE = "2009.03.04", left.old_colm = "SAHO";
    startup->shutDown();
    // Runs the same start-up object again instead of calling start(), which would build a new
    // session and hide any leftovers.
    ASSERT_EQ(startup->run([](const std::string&) {}), core::StartupOutcome::Running);

    const core::Globals& g = session->g;
    EXPECT_EQ(g.work, 0);
    EXPECT_EQ(g.EXT_CNT, 3);
    EXPECT_EQ(g.HHON, 1);
    EXPECT_EQ(g.bp1_on, 0);
    EXPECT_EQ(g.MOLTAL_IP, 0);
    EXPECT_EQ(g.MOLTAL1, 0);
    EXPECT_EQ(g.임의발행 + g.수정발행 + g.회차발행 + g.재발행, 0);
    EXPECT_EQ(g.송장인쇄, 1);
    EXPECT_EQ(g.HOGI, "1");
    const std::array<std::string, 10> digits{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    EXPECT_EQ(g.amsx, digits);
    EXPECT_FALSE(g.isEditing);
    EXPECT_EQ(g.sj1_prt, (std::array<bool, 6>{}));
    EXPECT_EQ(g.sj2_prt, (std::array<bool, 6>{}));
    EXPECT_FALSE(g.bInSong1 || g.bInSong2);
    EXPECT_EQ(g.PANNO, "1");
    EXPECT_EQ(g.prt_kind, 1);
    // Unset until the screen that owns them sets them.
    EXPECT_EQ(g.HEAD, 0);
    EXPECT_EQ(g.LOOK_CODE, "");
    EXPECT_EQ(g.START_DATE, "");
    EXPECT_EQ(g.old_colm, "");
}

TEST_F(Startup, TheInstallationKindNamesTheMainScreen)
{
    const struct {
        const char* kind;
        const char* screen;
    } cases[] = {{"MAVE", "mave"}, {"CHUL", "chul"}, {"chul", "mave"}, {"    ", "mave"}};
    for (const auto& c : cases) {
        std::string config = sample::sampleConfigLis();
        // Four characters replace four at offset 31, so the length of the file and the position of
        // everything after it stay the same.
        config.replace(31, 4, c.kind);
        std::ofstream(station / "config.lis", std::ios::binary) << config;
        // Cleared so that the name from the round before cannot satisfy the check.
        mainScreen.clear();
        ASSERT_EQ(start(), core::StartupOutcome::Running) << c.kind;
        EXPECT_EQ(mainScreen, c.screen) << c.kind;
        EXPECT_EQ(window.captions.back(), "레미콘 출하현황 시스템");
        // Shuts this run down before the next round replaces its session.
        startup->shutDown();
    }
}

TEST_F(Startup, YesInTheErrorDialogGoesOnWithTheNextStep)
{
    // Without this table one step fails, and the scripted Yes lets the run continue to the
    // console.
    fs::remove(station / "madbf" / "etc.dbf");
    dialogs.script({ui::Answer::Yes});
    ASSERT_EQ(start(), core::StartupOutcome::Running);

    ASSERT_EQ(dialogs.shown().size(), 1u);
    const ui::Message& shown = dialogs.shown()[0];
    EXPECT_EQ(shown.title, "에러 발생");
    EXPECT_EQ(shown.buttons, ui::Buttons::YesNo);
    // The "\r" after the 1 belongs to the check: without it a number such as 10 would match as
    // well.
    EXPECT_EQ(shown.text.rfind("이 상  번 호: 1\r", 0), 0u) << shown.text;
    EXPECT_NE(shown.text.find("\r\r계속 하시겠습니까?"), std::string::npos);
    EXPECT_TRUE(consoleOpened);
    EXPECT_TRUE(session->g.YYEJUNG.empty());   // the settings stay unset
}

TEST_F(Startup, NoInTheErrorDialogClosesEverythingAndEnds)
{
    fs::remove(station / "SUPER1" / "SDBF" / "PP.DBF");
    dialogs.script({ui::Answer::No});
    // No in the error dialog gives Abandoned, whereas Abort in the connection dialog gives Ended.
    EXPECT_EQ(start(), core::StartupOutcome::Abandoned);
    EXPECT_FALSE(consoleOpened);
    EXPECT_TRUE(session->areas.openAreas().empty());
    EXPECT_TRUE(window.menuBar);   // the default menu is back
}

TEST_F(Startup, AfterTheLocalFallbackShutDownUnmapsNothing)
{
    // Without ws1.bat the connection dialog appears, and Ignore goes on with the local drive. The
    // ws2.bat written next is there so that shut-down would have something to run if it wrongly
    // took the share as mapped.
    fs::remove(root() / "sample" / "share" / "ws1.bat");
    { std::ofstream(station / "ws2.bat") << "net use\n"; }
    dialogs.script({ui::Answer::Ignore});
    ASSERT_EQ(start(), core::StartupOutcome::Running);

    ASSERT_EQ(mapper.calls.size(), 1u);
    EXPECT_EQ(mapper.calls[0].what, "map");
    // After the fallback the share drive and the table path both lie on the drive named by ram_d.
    EXPECT_EQ(session->g.SHA_D, session->g.ram_d + ":");
    EXPECT_EQ(session->g.PATH_MADBF, session->g.ram_d + ":\\VUruzo\\VONTA\\MADBF\\");
    startup->shutDown();
    // Still the single "map" call from start-up: shut-down added no call of its own.
    EXPECT_EQ(mapper.calls.size(), 1u);
}

TEST_F(Startup, AbortInTheConnectionDialogEndsBeforeAnyTableOpens)
{
    fs::remove(root() / "sample" / "share" / "ws1.bat");
    // Unlike Ignore, Abort stops the run, so no work area may be open afterwards.
    dialogs.script({ui::Answer::Abort});
    EXPECT_EQ(start(), core::StartupOutcome::Ended);
    EXPECT_FALSE(consoleOpened);
    EXPECT_TRUE(session->areas.openAreas().empty());
}

} // namespace

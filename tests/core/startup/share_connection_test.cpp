/*
 * Checks how the program reaches the shipping office's share at start and what it does when it
 * can't. `connectToShare` looks for a marker file on the share, maps the drive if the station has
 * ws2.bat, and otherwise asks the operator, whose answer means retry, quit or go on with local
 * data. The tests play this through with files in the station's folders, a fake mapper and
 * scripted answers. They then compare the dialogs, the mapper's calls, the outcome and the drive
 * and folder left in the session. `unmapAtShutdown` is given the same result, to see when a
 * mapping is undone.
 */
#include "com_ini_test_station.h"

#include "core/startup/share_connection.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using core::ConnectionOutcome;
using ui::Answer;

// The two dialogs as the operators know them, written out here on their own.
ui::Message connectionDialog()
{
    // Not the function of the same name in `core`, which is the one under test. The runs of 6, 2
    // and 32 blanks are part of the expected text.
    return {"출하실 연결 안됨" "\r\r" "다시 연결 하겠읍니까?" "\r\r" + std::string(6, ' ')
                + "『취소』 출하 현황 프로그램(Ver 1.0)을 종료함." + std::string(2, ' ') + "\r\r" + std::string(32, ' ')
                + "『무시』 기존 자료 활용함.",
            "출하실 연결 확인", ui::Buttons::AbortRetryIgnore, ui::Icon::Stop, 1};
}

// Offers no Retry: its text tells the operator to connect and start the program again, so the
// answers are only quit or local data.
ui::Message testDialog()
{
    return {"출하실(Test) 연결 안됨" "\r\r" "다시 연결 하고 실행하세요." "\r\r" + std::string(4, ' ')
                + "『예』 출하 현황 프로그램(Ver 1.0)을 종료함." + std::string(2, ' ') + "\r\r" + std::string(28, ' ')
                + "『아니요』 기존 자료 활용함.",
            "출하실 연결 확인", ui::Buttons::YesNo, ui::Icon::Stop, 1};
}

// Compares field by field, so a failure names the part that differs.
void expectSameMessage(const ui::Message& shown, const ui::Message& expected)
{
    EXPECT_EQ(shown.text, expected.text);
    EXPECT_EQ(shown.title, expected.title);
    EXPECT_EQ(shown.buttons, expected.buttons);
    EXPECT_EQ(shown.icon, expected.icon);
    EXPECT_EQ(shown.defaultButton, expected.defaultButton);
}

// Scripted answers, with something done after each question is answered.
class ActingDialogs final : public ui::Dialogs {
public:
    // Keeps a reference, so the script must outlive this object. Questions and answers stay
    // recorded in the script, where the tests read them.
    explicit ActingDialogs(ui::ScriptedDialogs& script) : script_(script) {}
    Answer ask(const ui::Message& message) override
    {
        // The answer is taken first, then the hook runs, then the caller gets the answer. A change
        // made by the hook is thus in place before the caller looks at the share again.
        const Answer answer = script_.ask(message);
        // Calling an empty std::function would throw, so the hook may be left unset.
        if (afterAsk)
            afterAsk(script_.shown().size());
        return answer;
    }
    // Gets the number of questions so far, counting the one just answered: 1 after the first.
    std::function<void(std::size_t asked)> afterAsk;

private:
    ui::ScriptedDialogs& script_;
};

class ShareConnectionTest : public core::testing::StationTest {
protected:
    // The station's settings as Com_Ini leaves them.
    core::Session& station(ActingDialogs* asked = nullptr)
    {
        // Without an argument the questions go to the fixture's own scripted dialogs.
        auto& s = session(asked);
        s.g.SHA_D = "G:";
        s.g.Def_dir = "VONTA\\";
        // A bare letter without a colon; the local fallback turns it into "L:".
        s.g.ram_d = "L";
        s.g.ccom_name = "CHUL";
        s.g.ssha_name = "C";
        return s;
    }
    // The folder and file differ in case from "VONTA\\" and ws1.bat, so the search must ignore
    // case.
    void putShareMarker() { put("share/vonta/WS1.BAT"); }

    std::vector<std::string> captions;
    // Collects the captions announced while mapping, for comparison with the number of attempts.
    core::Announce announce = [this](const std::string& caption) { captions.push_back(caption); };
};

// Each dialog's text tells what its answers do: the answer it names in 『』 must do that.
TEST_F(ShareConnectionTest, DialogTexts)
{
    // The program's texts are held against the copies above.
    expectSameMessage(core::connectionDialog(), connectionDialog());
    expectSameMessage(core::testDialog(), testDialog());

    const struct {
        bool testInstallation;    // CONFIG.ETC present
        const char* named;        // the answer as the text names it
        Answer answer;
        ConnectionOutcome outcome;
        const char* drive;        // the data the program goes on with
    } cases[] = {
        {false, "『취소』 출하 현황 프로그램(Ver 1.0)을 종료함.", Answer::Abort, ConnectionOutcome::Quit, "G:"},
        {false, "『무시』 기존 자료 활용함.", Answer::Ignore, ConnectionOutcome::LocalFallback, "L:"},
        {true, "『예』 출하 현황 프로그램(Ver 1.0)을 종료함.", Answer::Yes, ConnectionOutcome::Quit, "G:"},
        {true, "『아니요』 기존 자료 활용함.", Answer::No, ConnectionOutcome::LocalFallback, "L:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.named);
        // Rebuilds the fixture by hand, so each case starts as a test of its own would and no
        // CONFIG.ETC remains from the one before.
        TearDown();
        SetUp();
        dialogs.clear();
        if (c.testInstallation)
            put("station/CONFIG.ETC");
        dialogs.script({c.answer});
        auto& s = station();
        // No marker was put on the share and there is no ws2.bat, so the question comes at once,
        // with no mapping.
        const auto result = core::connectToShare(s);
        // Has to stop the test on a mismatch, as the first message is used next.
        ASSERT_EQ(dialogs.shown().size(), 1u);
        const ui::Message& shown = dialogs.shown()[0];
        EXPECT_NE(shown.text.find(c.named), std::string::npos) << shown.text;
        EXPECT_EQ(shown.buttons, c.testInstallation ? ui::Buttons::YesNo : ui::Buttons::AbortRetryIgnore);
        EXPECT_EQ(shown.title, "출하실 연결 확인");
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(s.g.SHA_D, c.drive);
    }
}

// When the marker file turns up: from the start, not at all, or only after a given mapping or
// dialog.
enum class Share { Present, Absent, AfterFirstMap, AfterSecondMap, AfterFirstDialog };

struct Case {
    const char* name;
    bool testMarker;   // config.etc
    bool mapMarker;    // ws2.bat
    Share share;
    // Given in the order of the questions; a row needs one answer for each letter in `dialogs`.
    std::vector<Answer> answers;
    // expected
    std::string dialogs;   // one letter a dialog: C connection, T test
    // Mapping attempts expected, and so also the number of captions.
    int maps;
    ConnectionOutcome outcome;
    const char* drive;
    const char* folder;
    int unmaps;            // at shut-down
};

constexpr auto Connected = ConnectionOutcome::Connected;
constexpr auto Local = ConnectionOutcome::LocalFallback;
constexpr auto Test = ConnectionOutcome::TestInstallation;
constexpr auto Quit = ConnectionOutcome::Quit;

// In the row "mapping, Retry, Ignore" the first mapping finds no marker and asks, Retry maps and
// asks again, and Ignore gives up. That makes 2 maps, "CC", drive "L:" and no unmapping.
const Case kCases[] = {
    // name                          cfg    ws2    share                  answers                    dlg    maps outcome    drive folder       unmaps
    {"reachable, no mapping",        false, false, Share::Present,        {},                        "",    0, Connected, "G:", "VONTA\\",  0},
    {"reachable, mapped earlier",    false, true,  Share::Present,        {},                        "",    0, Connected, "G:", "VONTA\\",  0},
    {"reachable after mapping",      false, true,  Share::AfterFirstMap,  {},                        "",    1, Connected, "G:", "VONTA\\",  1},
    {"mapping, then Abort",          false, true,  Share::Absent,         {Answer::Abort},           "C",   1, Quit,      "G:", "VONTA\\",  0},
    {"mapping, Retry maps again",    false, true,  Share::AfterSecondMap, {Answer::Retry},           "C",   2, Connected, "G:", "VONTA\\",  1},
    {"mapping, Retry, Ignore",       false, true,  Share::Absent,         {Answer::Retry, Answer::Ignore}, "CC", 2, Local, "L:", "VUruzo\\", 0},
    {"no mapping, Retry looks again", false, false, Share::AfterFirstDialog, {Answer::Retry},        "C",   0, Connected, "G:", "VONTA\\",  0},
    {"no mapping, Retry until Abort", false, false, Share::Absent,        {Answer::Retry, Answer::Retry, Answer::Abort}, "CCC", 0, Quit, "G:", "VONTA\\", 0},
    {"no mapping, Ignore",           false, false, Share::Absent,         {Answer::Ignore},          "C",   0, Local,     "L:", "VUruzo\\", 0},
    {"test, reachable",              true,  false, Share::Present,        {},                        "",    0, Test,      "G:", "VONTA\\",  0},
    {"test with ws2, reachable",     true,  true,  Share::Present,        {},                        "",    0, Test,      "G:", "VONTA\\",  0},
    {"test, unreachable, Yes",       true,  true,  Share::Absent,         {Answer::Yes},             "T",   0, Quit,      "G:", "VONTA\\",  0},
    {"test, unreachable, No",        true,  false, Share::Absent,         {Answer::No},              "T",   0, Local,     "L:", "VUruzo\\", 0},
};

TEST_F(ShareConnectionTest, MarkerAndDialogMatrix)
{
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // A new value drops the calls and the hook of the round before.
        mapper = os::FakeShareMapper();
        dialogs.clear();
        captions.clear();
        if (c.testMarker)
            put("station/CONFIG.ETC");
        // The mixed case checks that the station's marker files are found however they are
        // written.
        if (c.mapMarker)
            put("station/Ws2.Bat");
        if (c.share == Share::Present)
            putShareMarker();
        // The call is already recorded when the hook runs, so a size of 1 means the first mapping.
        // The marker appears before the program looks again.
        mapper.afterMap = [&] {
            if ((c.share == Share::AfterFirstMap && mapper.calls.size() == 1)
                || (c.share == Share::AfterSecondMap && mapper.calls.size() == 2))
                putShareMarker();
        };
        ActingDialogs acting(dialogs);
        // Lets the share come back while the question is open, so Retry succeeds without any
        // mapping.
        acting.afterAsk = [&](std::size_t asked) {
            if (c.share == Share::AfterFirstDialog && asked == 1)
                putShareMarker();
        };
        // Each call adds one answer behind those already queued.
        for (const Answer answer : c.answers)
            dialogs.script({answer});

        auto& s = station(&acting);
        const auto result = core::connectToShare(s, announce);

        // The set of buttons tells the two dialogs apart; the letters record their order as well
        // as their number.
        std::string shown;
        for (const auto& message : dialogs.shown()) {
            const bool test = message.buttons == ui::Buttons::YesNo;
            shown += test ? "T" : "C";
            expectSameMessage(message, test ? testDialog() : connectionDialog());
        }
        EXPECT_EQ(shown, c.dialogs);
        ASSERT_EQ(mapper.calls.size(), static_cast<std::size_t>(c.maps));
        for (const auto& call : mapper.calls) {
            EXPECT_EQ(call.what, "map");
            EXPECT_EQ(call.drive, "G:");
            EXPECT_EQ(call.computer, "CHUL");
            EXPECT_EQ(call.share, "C");
        }
        EXPECT_EQ(captions, std::vector<std::string>(c.maps, "출하실 연결작업중"));
        EXPECT_EQ(result.outcome, c.outcome);
        // Stays true after a fallback: the row with two mappings that ends in local data still
        // counts as mapped by this run, although nothing is unmapped at shut-down.
        EXPECT_EQ(result.mappedByThisRun(), c.maps > 0);
        EXPECT_EQ(s.g.SHA_D, c.drive);
        EXPECT_EQ(s.g.Def_dir, c.folder);

        if (c.outcome != Quit) {   // Quit ends the program without the shut-down steps
            // Forgets the mapping calls, so the count below is of unmapping alone.
            mapper.calls.clear();
            EXPECT_EQ(core::unmapAtShutdown(s, result), c.unmaps == 1);
            ASSERT_EQ(mapper.calls.size(), static_cast<std::size_t>(c.unmaps));
            if (c.unmaps == 1) {
                EXPECT_EQ(mapper.calls[0].what, "unmap");
                EXPECT_EQ(mapper.calls[0].drive, "G:");
            }
        }
    }
}

// Both attempts reach the mapper but fail, so the result must not claim a mapping and shut-down
// has nothing to undo.
TEST_F(ShareConnectionTest, AFailedMappingIsNotAMapping)
{
    put("station/ws2.bat");
    mapper.succeed = false;
    dialogs.script({Answer::Retry, Answer::Ignore});
    auto& s = station();
    const auto result = core::connectToShare(s);
    EXPECT_EQ(mapper.calls.size(), 2u);
    EXPECT_EQ(result.outcome, ConnectionOutcome::LocalFallback);
    EXPECT_FALSE(result.mappedByThisRun());
    mapper.calls.clear();
    EXPECT_FALSE(core::unmapAtShutdown(s, result));
    EXPECT_TRUE(mapper.calls.empty());
}

// A name with characters that don't belong in it stops the command before the mapper is called.
// The operator first gets a message naming the bad value, then the usual connection question.
TEST_F(ShareConnectionTest, BadNamesGetAMessageAndNoCommand)
{
    struct Bad {
        const char* drive;
        const char* computer;
        const char* share;
        // Part of the message expected, with the kind of value and the value itself in quotes.
        const char* named;
    };
    const Bad cases[] = {
        {"G:", "a;touch x", "C", "컴퓨터 이름 'a;touch x'"},
        {"G:", "CHUL", "$(rm)", "공유 이름 '$(rm)'"},
        {"G:", "CHUL", "C D", "공유 이름 'C D'"},
        {"1:", "CHUL", "C", "드라이브 '1:'"},   // a digit in byte 37
    };
    put("station/ws2.bat");
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.named);
        dialogs.clear();
        mapper.calls.clear();
        // Ok closes the message about the name; Ignore answers the question that follows it.
        dialogs.script({Answer::Ok, Answer::Ignore});
        // Puts the good settings back first, so only this round's bad value differs.
        auto& s = station();
        s.g.SHA_D = bad.drive;
        s.g.ccom_name = bad.computer;
        s.g.ssha_name = bad.share;
        const auto result = core::connectToShare(s);

        EXPECT_TRUE(mapper.calls.empty());
        ASSERT_EQ(dialogs.shown().size(), 2u);
        const auto& message = dialogs.shown()[0];
        EXPECT_EQ(message.buttons, ui::Buttons::Ok);
        EXPECT_EQ(message.title, "출하실 연결 확인");
        EXPECT_NE(message.text.find("연결 명령을 실행하지 않았습니다"), std::string::npos) << message.text;
        EXPECT_NE(message.text.find(bad.named), std::string::npos) << message.text;
        expectSameMessage(dialogs.shown()[1], connectionDialog());
        EXPECT_EQ(result.outcome, ConnectionOutcome::LocalFallback);
        EXPECT_FALSE(result.mappedByThisRun());
    }
}

// Settings that lead to no usable folder must give "no marker" rather than an error.
TEST_F(ShareConnectionTest, ADriveWithoutAFolderHasNoMarker)
{
    put("share/ws1.bat");
    auto& s = station();
    s.g.Def_dir = "";
    EXPECT_TRUE(core::shareMarkerExists(s));   // G:\ws1.bat, the share's root
    s.g.SHA_D = "H:";                          // not in station.ini
    EXPECT_FALSE(core::shareMarkerExists(s));
    s.g.SHA_D = " :";                          // the local fallback with a blank ram_d
    EXPECT_FALSE(core::shareMarkerExists(s));
    s.g.SHA_D = "G:";
    s.g.Def_dir = "..\\..\\";                  // above the share folder
    EXPECT_FALSE(core::shareMarkerExists(s));

    // With an unknown drive the program behaves as with an unreachable share: it asks once, and
    // Abort quits.
    dialogs.script({Answer::Abort});
    s.g.SHA_D = "H:";
    s.g.Def_dir = "";
    EXPECT_EQ(core::connectToShare(s).outcome, ConnectionOutcome::Quit);
    EXPECT_EQ(dialogs.shown().size(), 1u);
}

// After the fallback the session points at the local folder, so the marker check succeeds there
// too. Only the outcome tells local data from a real connection.
TEST_F(ShareConnectionTest, TheLocalFallbackFindsItsMarkerOnTheLocalDrive)
{
    put("local/VUruzo/ws1.bat");
    put("station/config.etc");
    dialogs.script({Answer::No});
    auto& s = station();
    EXPECT_EQ(core::connectToShare(s).outcome, ConnectionOutcome::LocalFallback);
    EXPECT_EQ(s.g.SHA_D, "L:");
    EXPECT_TRUE(core::shareMarkerExists(s));
    // The marker now found on the local drive brings no second question.
    EXPECT_EQ(dialogs.shown().size(), 1u);
}

} // namespace

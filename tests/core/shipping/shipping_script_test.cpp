// The script of the shipping office's steps: what a line may say, the line numbers of the
// refused ones, and a run on a console with the status line after each step.
#include "core/shipping/shipping_script.h"

#include "shipping_fixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <stdexcept>

namespace core::testing {
namespace {

struct BadLine {
    const char* line;
    const char* message;
};

TEST(ShippingScript, RefusesEveryBadLineWithWhatIsWrong)
{
    // Rows 0 and 6 test both ends of the range 1 to 5. The last entry shows that step words are
    // case-sensitive: QUEUE is unknown although queue is accepted.
    const BadLine cases[] = {
        {"queue 3 1 LUBE=6", "호기는 1 또는 2입니다."},
        {"queue x 1 LUBE=6", "호기는 1 또는 2입니다."},
        {"queue 1 6 LUBE=6", "줄은 1에서 5까지입니다."},
        {"queue 1 0 LUBE=6", "줄은 1에서 5까지입니다."},
        {"queue 1 1", "항목=값 이 하나는 있어야 합니다."},
        {"queue 1 1 LUBE", "항목=값 의 꼴이 아닙니다: LUBE"},
        {"queue 1 1 =6", "항목=값 의 꼴이 아닙니다: =6"},
        {"queue 1 1 FOO=1", "입력 자료에 없는 항목입니다: FOO"},
        {"queue 1 1 NAME=\"김 기사", "따옴표가 닫히지 않았습니다."},
        {"link 1 maybe", "link 호기 on|off 입니다."},
        {"link 1", "link 호기 on|off 입니다."},
        {"event 2 stop", "event 호기 print|next 입니다."},
        {"event 0 print", "호기는 1 또는 2입니다."},
        {"check now", "check 뒤에는 아무것도 없어야 합니다."},
        {"print-switch 2", "print-switch 0|1 입니다."},
        {"print-switch", "print-switch 0|1 입니다."},
        {"print 1", "알 수 없는 단계입니다: print"},
        {"QUEUE 1 1 LUBE=6", "알 수 없는 단계입니다: QUEUE"},
    };
    for (const BadLine& c : cases) {
        SCOPED_TRACE(c.line);
        const ParsedScript parsed = parseShippingScript(c.line);
        // A bad line yields a single error and no step, so one line never reports several faults
        // and never leaves a half-read step behind.
        ASSERT_EQ(parsed.errors.size(), 1u);
        EXPECT_EQ(parsed.errors[0].line, 1);
        EXPECT_EQ(parsed.errors[0].message, c.message);
        EXPECT_TRUE(parsed.steps.empty());
    }
}

TEST(ShippingScript, ReadsEveryKindOfStepWithItsLineNumber)
{
    const ParsedScript parsed = parseShippingScript("# a day\r\n"
                                                    "\r\n"
                                                    "queue 1 2 code=3 NAME=\"김 기사\" TIME=-\r\n"
                                                    "  link 2 on\n"
                                                    "event 1 next\n"
                                                    "check\n"
                                                    "print-switch 0");
    ASSERT_TRUE(parsed.errors.empty()) << parsed.errors[0].message;
    ASSERT_EQ(parsed.steps.size(), 5u);
    const ScriptStep& queue = parsed.steps[0];
    EXPECT_EQ(queue.line, 3);
    EXPECT_EQ(queue.kind, ScriptStep::Kind::Queue);
    EXPECT_EQ(queue.unit, 1);
    EXPECT_EQ(queue.row, 2);
    using Field = std::pair<std::string, std::string>;
    // Field names are raised to upper case (code becomes CODE), the quotes go while the space
    // inside them stays, and "-" is passed on untouched. The vector comparison also pins the
    // fields to the order in which they were typed.
    EXPECT_EQ(queue.fields, (std::vector<Field>{{"CODE", "3"}, {"NAME", "김 기사"}, {"TIME", "-"}}));
    EXPECT_EQ(parsed.steps[1].line, 4);
    EXPECT_TRUE(parsed.steps[1].on);
    EXPECT_EQ(parsed.steps[1].unit, 2);
    EXPECT_FALSE(parsed.steps[2].print);
    EXPECT_EQ(parsed.steps[3].kind, ScriptStep::Kind::Check);
    EXPECT_EQ(parsed.steps[4].value, 0);
    EXPECT_EQ(parsed.steps[4].line, 7);
}

TEST(ShippingScript, NamesEachBadLineOfALongerScript)
{
    const ParsedScript parsed = parseShippingScript("link 1 on\nevent 1 print\nlink 3 on\ncheck\nwait 5\n");
    ASSERT_EQ(parsed.errors.size(), 2u);
    EXPECT_EQ(parsed.errors[0].line, 3);
    EXPECT_EQ(parsed.errors[1].line, 5);
    EXPECT_EQ(parsed.errors[1].message, "알 수 없는 단계입니다: wait");
}

using ShippingScriptRun = ShippingTest;

TEST_F(ShippingScriptRun, RunsTheStepsAndPrintsTheStatusLineAfterEach)
{
    const ParsedScript parsed = parseShippingScript("queue 1 1 CODE=1 LUBE=6 S_LUBE=6 CNO=0101\n"
                                                    "queue 1 2 CODE=2 LUBE=6 S_LUBE=6 CNO=0102 TIME=-\n"
                                                    "event 1 print\n"
                                                    "check\n"
                                                    "link 1 on\n"
                                                    "check\n"
                                                    "print-switch 0\n");
    ASSERT_TRUE(parsed.errors.empty());
    std::ostringstream out;
    ASSERT_TRUE(runShippingScript(*console, parsed.steps, out));
    // Each step writes its line number, a colon, a space and the status text. The status stays
    // empty through this run, which leaves the space at the end of each line.
    EXPECT_EQ(out.str(), "1: \n2: \n3: \n4: \n5: \n6: \n7: \n");
    EXPECT_EQ(queueText(1, 1, "NAME"), "김기사"); // the truck master's driver
    // The print request waited for the link, then issued the slip of row 1.
    EXPECT_EQ(slipCount(), 1u);
    EXPECT_FALSE(console->printRequested(1));
    EXPECT_EQ(session->g.송장인쇄, 0);
}

// One queue step and the status it must leave. An empty status marks a step that is accepted.
struct RefusedStep {
    const char* line;
    bool asks; // a question, answered No as the script mode answers it
    const char* status;
};

TEST_F(ShippingScriptRun, ARefusedValueRefusesItsStepWritesNothingAndEndsTheRun)
{
    // Valid fields stand before most of the bad values, such as CODE=1 and LUBE=6 before
    // S_LUBE=-6, so a row written field by field would show up as changed. Truck 7777 has the
    // right form and is refused only through the question about an unregistered truck.
    const RefusedStep cases[] = {
        {"queue 1 1 CODE=1 LUBE=6 S_LUBE=-6 CNO=0101", false, "인쇄량 칸에는 0에서 10.00까지 입력하세요: -6"},
        {"queue 1 1 CODE=1 LUBE=6 S_LUBE=6 TIME=9999", false,
         "시간 칸에는 시각을 네 자리(시분, 예: 0930)로 입력하세요 (\"-\": 발행 시각): 9999"},
        {"queue 1 1 CODE=1 LUBE=99 S_LUBE=6", false, "m3 칸에는 0에서 10.00까지 입력하세요: 99"},
        {"queue 1 1 CODE=1 S_LUBE=6 NAME=\"김 ☃\"", false, "기사명 칸에는 쓸 수 없는 글자가 있습니다: 김 ☃"},
        {"queue 1 1 CODE=1 S_LUBE=6 SAHO=Zoë", false, "거래처 칸에는 쓸 수 없는 글자가 있습니다: Zoë"},
        {"queue 1 1 CODE=9 S_LUBE=6", false, "예정에 없는 번호입니다: 9"},
        {"queue 1 1 CODE=1 S_LUBE=6 CNO=12345", false, "차번 칸에는 네 자리 숫자를 입력하세요: 12345"},
        {"queue 1 1 CODE=1 S_LUBE=6 BNO=7", false, "확인 칸에는 1에서 4까지의 숫자를 입력하세요: 7"},
        {"queue 1 1 CODE=1 S_LUBE=6 CNO=7777", true, "차량 등록에 없는 차번입니다: 7777"},
        {"queue 1 1 CODE=2 S_LUBE=9 LUBE=9", false, ""}, // 50.00 left: taken, for contrast
    };
    for (const RefusedStep& c : cases) {
        SCOPED_TRACE(c.line);
        session->g.sj1_prt = {};
        console->setStatusText("");
        area(area::kQueue1).go(1);
        // Row 1 becomes a blank record of the same structure, so each case starts from the same
        // row whatever the one before it left there.
        area(area::kQueue1).update([](dbf::Record& r) { r = dbf::Record(r.structurePtr()); });
        const dbf::Record before = queueRow(1, 1);
        const auto slips = slipCount();
        if (c.asks)
            dialogs.script({ui::Answer::No});

        const ParsedScript parsed =
            parseShippingScript(std::string("link 1 on\n") + c.line + "\nevent 1 print\ncheck\n");
        // Reading checks only the form of a line and its field names. Values such as LUBE=99 pass
        // here and are refused when the step runs.
        ASSERT_TRUE(parsed.errors.empty()) << parsed.errors[0].message;
        std::ostringstream out;
        const bool ran = runShippingScript(*console, parsed.steps, out);
        // The accepted step gets its slip from the same surrounding lines, which shows that the
        // refused cases lack one because of the refusal.
        if (*c.status == '\0') {
            EXPECT_TRUE(ran);
            EXPECT_EQ(slipCount(), slips + 1);
            continue;
        }
        EXPECT_FALSE(ran);
        // The refused step still prints its status line, and nothing follows it.
        EXPECT_EQ(out.str(), std::string("1: \n2: ") + c.status + "\n");
        // Comparing the raw bytes covers the whole record, including fields the step did not name.
        EXPECT_EQ(queueRow(1, 1).bytes(), before.bytes());
        EXPECT_EQ(slipCount(), slips);
        EXPECT_FALSE(console->printRequested(1)); // the steps after it did not run
    }
}

TEST(ShippingScript, SkipsAUtf8ByteOrderMarkAtTheStartOnly)
{
    const ParsedScript parsed = parseShippingScript("\xEF\xBB\xBF"
                                                    "link 1 on\ncheck\n");
    ASSERT_TRUE(parsed.errors.empty()) << parsed.errors[0].message;
    ASSERT_EQ(parsed.steps.size(), 2u);
    EXPECT_EQ(parsed.steps[0].line, 1);
    EXPECT_EQ(parsed.steps[0].kind, ScriptStep::Kind::Link);

    // The literal is split after the mark because a hex escape takes in every hex digit that
    // follows, and the c of check is one.
    const ParsedScript inside = parseShippingScript("check\n\xEF\xBB\xBF"
                                                    "check\n");
    ASSERT_EQ(inside.errors.size(), 1u);
    EXPECT_EQ(inside.errors[0].line, 2);
}

TEST_F(ShippingScriptRun, AFailingStepGoesToTheFailureHandlerWithItsLine)
{
    int failedLine = 0;
    console->setFailureHandler([&](const ui::ErrorReport& failure) {
        failedLine = failure.line;
        return false;
    });
    session->areas.close(area::kSchedule.number);   // entry numbers cannot be looked up
    const ParsedScript parsed = parseShippingScript("link 1 on\n\nqueue 1 1 CODE=1\ncheck\n");
    std::ostringstream out;
    EXPECT_FALSE(runShippingScript(*console, parsed.steps, out));
    EXPECT_EQ(failedLine, 3);
    EXPECT_EQ(out.str(), "1: \n");
}

// Steps another subsystem adds: checked when read, run with every question answered Yes, the
// status line after those that run on the console; those that run anywhere write their own.
class AddedVerbs : public ShippingTest {
protected:
    // Each entry gives the word, whether the step runs on the console, a check made at reading and
    // the action. The empty check of count accepts any words, so "count broken" is read without
    // error and fails only when run.
    ScriptVerbs verbs = {
        {"mark", true,
         [](const std::vector<std::string>& w) -> std::optional<std::string> {
             // The words include the verb itself, so "mark 3" has two.
             if (w.size() != 2)
                 return std::string("mark 번호 입니다.");
             return std::nullopt;
         },
         [this](Session&, ui::ScreenHost&, const std::vector<std::string>& w, std::ostream&) {
             // The answer mode is noted while the action runs, which lets a test see that Yes was
             // switched on around it.
             ran.push_back(w[1] + (answeringYes ? " yes" : " no"));
             console->setStatusText("표시 " + w[1]);
             return w[1] != "0";
         }},
        {"count",
         false,
         {},
         [this](Session&, ui::ScreenHost&, const std::vector<std::string>& w, std::ostream& out) {
             if (w.size() > 1 && w[1] == "broken")
                 throw std::runtime_error("셀 수 없습니다.");
             out << "count " << ran.size() << '\n';
             return true;
         }},
    };
    std::vector<std::string> ran;
    bool answeringYes = false;
    ScriptRun run()
    {
        // The runner calls this function to switch the Yes answers on and off; here it only sets
        // the flag that mark reads.
        return ScriptRun{*session, screens, [this](bool yes) { answeringYes = yes; }};
    }
};

TEST_F(AddedVerbs, AreCheckedWhenReadAndUnknownWithoutTheirList)
{
    const ParsedScript parsed = parseShippingScript("mark\nmark 3\ncount\n", verbs);
    ASSERT_EQ(parsed.errors.size(), 1u);
    EXPECT_EQ(parsed.errors[0].line, 1);
    EXPECT_EQ(parsed.errors[0].message, "mark 번호 입니다.");
    // The bad first line does not hold back the others: "mark 3" and count still become steps.
    ASSERT_EQ(parsed.steps.size(), 2u);
    EXPECT_EQ(parsed.steps[0].kind, ScriptStep::Kind::Verb);
    EXPECT_EQ(parsed.steps[0].words, (std::vector<std::string>{"mark", "3"}));

    EXPECT_EQ(parseShippingScript("mark 3\n").errors.at(0).message, "알 수 없는 단계입니다: mark");
}

TEST_F(AddedVerbs, RunOnTheConsoleAnsweringYesAndARefusalEndsTheRun)
{
    const ParsedScript parsed = parseShippingScript("mark 3\ncount\nlink 1 on\nmark 0\ncheck\n", verbs);
    ASSERT_TRUE(parsed.errors.empty());
    EXPECT_TRUE(needsShippingConsole(parsed.steps));
    std::ostringstream out;
    const ScriptRun verbsRun = run();
    EXPECT_FALSE(runShippingScript(*console, parsed.steps, out, &verbsRun));
    // count runs off the console, so its output has no line prefix, and it reports 1 because one
    // mark has run. The link step prints the text mark 3 left, since it sets no status of its own.
    // mark 0 prints its status before its refusal ends the run.
    EXPECT_EQ(out.str(), "1: 표시 3\ncount 1\n3: 표시 3\n4: 표시 0\n");
    EXPECT_EQ(ran, (std::vector<std::string>{"3 yes", "0 yes"}));
    EXPECT_FALSE(answeringYes); // put back after each step

    // Without the subsystems' run a verb's step fails at its line.
    int failedLine = 0;
    console->setFailureHandler([&](const ui::ErrorReport& failure) {
        failedLine = failure.line;
        return false;
    });
    std::ostringstream without;
    EXPECT_FALSE(runShippingScript(*console, parsed.steps, without));
    EXPECT_EQ(failedLine, 1);
}

TEST_F(AddedVerbs, StepsOffTheConsoleRunOnAnyStationAndAFailureEndsTheRun)
{
    const ParsedScript parsed = parseShippingScript("count\ncount broken\ncount\n", verbs);
    ASSERT_TRUE(parsed.errors.empty());
    EXPECT_FALSE(needsShippingConsole(parsed.steps));
    std::ostringstream out, err;
    EXPECT_FALSE(runStationScript(run(), parsed.steps, out, err));
    EXPECT_EQ(out.str(), "count 0\n");
    EXPECT_EQ(err.str(), "2: 셀 수 없습니다.\n");

    // A console's step refuses such a run.
    const ParsedScript mixed = parseShippingScript("count\ncheck\n", verbs);
    EXPECT_TRUE(needsShippingConsole(mixed.steps));
    std::ostringstream out2, err2;
    EXPECT_FALSE(runStationScript(run(), mixed.steps, out2, err2));
    EXPECT_EQ(err2.str(), "2: 출하실 설치에서만 쓸 수 있는 단계입니다.\n");
}

} // namespace
} // namespace core::testing

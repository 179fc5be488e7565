// The controller base: steps whose failures go to the error dialog through the host, the
// change notification, and the handles that empty when a screen is gone.
#include "platform/ui/screen.h"

#include "platform/dbf/error.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

enum class Change { Rows, Caption };

// A controller with one failing and one succeeding step, enough to see whether work goes on after
// a failure.
class Counter final : public ui::ScreenController<Change> {
public:
    using ScreenController::ScreenController;
    std::string_view formName() const override { return "car"; }

    // Two steps: the first fails with the engine's error, the second counts.
    bool twoSteps()
    {
        // step() returns true if its body succeeds or the failure handler answers true, so the &&
        // reaches the second step only in those cases. With no handler the exception leaves step()
        // and ends the chain.
        return step("car.Init", 1, "USE CARNO", [] { throw dbf::Error(dbf::ErrorCode::FileNotFound, "CARNO.DBF"); })
            && step("car.Init", 2, "count", [this] {
                   ++count;
                   notify(Change::Rows);
               });
    }
    int count = 0;
};

// Keeps the notifications in order of arrival, so a test can also prove that none came.
class Changes final : public ui::ChangeListener<Change> {
public:
    void changed(Change change) override { seen.push_back(change); }
    std::vector<Change> seen;
};

// Only the failure routing inherited from ScreenHost matters here, so the screen operations simply
// answer false.
class Host final : public ui::ScreenHost {
public:
    bool open(const std::string&, const std::string&) override { return false; }
    bool isOpen(const std::string&) const override { return false; }
    bool isOpenAs(const std::string&) const override { return false; }
    bool setEnabled(const std::string&, bool) override { return false; }
};

TEST(ScreenSteps, AFailureGoesToTheHostsErrorDialogWithItsPlace)
{
    Host host;
    std::vector<ui::ErrorReport> reports;
    // goOn plays the user's answer. With true, twoSteps() returns true, count is 1 and one Rows
    // change is seen; with false it returns false and both stay empty. There is one report either
    // way, as the second step does not fail.
    for (const bool goOn : {true, false}) {
        reports.clear();
        host.setFailureHandler([&reports, goOn](const ui::ErrorReport& r) {
            reports.push_back(r);
            return goOn;
        });
        Counter screen(host);
        Changes changes;
        screen.setListener(&changes);
        EXPECT_EQ(screen.twoSteps(), goOn);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].statement, "USE CARNO");
        EXPECT_EQ(reports[0].module, "car.Init");
        EXPECT_EQ(reports[0].line, 1);
        // The number follows from the error code, so an error built with a different text serves
        // for the comparison.
        EXPECT_EQ(reports[0].number, dbf::Error(dbf::ErrorCode::FileNotFound, "").number());
        EXPECT_EQ(screen.count, goOn ? 1 : 0);   // Yes goes on with the next step, No stops
        EXPECT_EQ(changes.seen, goOn ? std::vector<Change>{Change::Rows} : std::vector<Change>{});
    }
}

TEST(ScreenSteps, AHandlerRunsUnderTheFormNameAndTheScreensOwnHandlerComesFirst)
{
    Host host;
    int hostCalls = 0;
    // Answers true where the screen's handler answers false, so the result of handle() also tells
    // which of the two was asked.
    host.setFailureHandler([&hostCalls](const ui::ErrorReport&) { return ++hostCalls, true; });
    Counter screen(host);
    std::string where;
    screen.setFailureHandler([&where](const ui::ErrorReport& r) {
        where = r.statement + " @" + r.module + ":" + std::to_string(r.line);
        return false;
    });
    // An action has no step of its own to name, so its name becomes the statement, the form name
    // the module, and the line is 1.
    EXPECT_FALSE(screen.handle("Command1.Click", [] { throw std::runtime_error("x"); }));
    EXPECT_EQ(where, "Command1.Click @car:1");
    EXPECT_EQ(hostCalls, 0);
    EXPECT_TRUE(screen.handle("Command1.Click", [] {}));
}

TEST(ScreenSteps, WithoutAnyHandlerAFailurePropagates)
{
    Host host;
    Counter screen(host);
    EXPECT_FALSE(host.routesFailures());
    EXPECT_THROW(screen.twoSteps(), dbf::Error);
}

TEST(ScreenRef, IsEmptyOnceTheScreenIsGone)
{
    Host host;
    auto screen = std::make_unique<Counter>(host);
    ui::ScreenRef ref = screen.get();
    // Neither handle owns the screen. Both empty when the unique_ptr drops it, even this copy
    // taken while it was alive, and an emptied handle equals a default one.
    const ui::ScreenRef copy = ref;
    EXPECT_EQ(ref.get(), screen.get());
    EXPECT_TRUE(ref == screen.get());
    EXPECT_EQ(copy->formName(), "car");
    screen.reset();
    EXPECT_FALSE(ref);
    EXPECT_EQ(copy.get(), nullptr);
    EXPECT_TRUE(ui::ScreenRef{} == ref);
}

} // namespace

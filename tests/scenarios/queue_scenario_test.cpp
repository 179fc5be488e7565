// The shipping office's unit-1 queue as a clerk fills it: cell by cell, pausing across the
// 2-second re-read (a Korean name left half composed), with values the cells refuse on the way,
// then the plant's print request issues the row's slip.
#include "scenario_fixture.h"

#include "core/session/session.h"
#include "core/session/work_area_map.h"
#include "core/shipping/views/shipping_console_view.h"
#include "platform/dbf/work_area.h"
#include "platform/text/cp949.h"
#include "platform/ui/qt/record_grid.h"

#include <QApplication>
#include <QCheckBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using scenarios::Station;

constexpr int kRereadWait = 2'300; // past one tick of the 2-second re-read

// The queue grid's columns.
constexpr int kNo = 0, kVolume = 5, kPrinted = 6, kTruck = 7, kDriver = 8, kTime = 9;

class QueueScenario : public scenarios::ScenarioTest {
protected:
    void SetUp() override
    {
        ScenarioTest::SetUp();
        start(Station::ShippingOffice);
        console = screen<core::ShippingConsoleView>("chul");
        ASSERT_NE(console, nullptr);
        grid = console->grid(1);
    }

    dbf::Record row(int number)
    {
        dbf::WorkArea& queue = session().areas.at(core::area::kQueue1.number);
        queue.refresh();
        return queue.source().read(static_cast<std::uint32_t>(number));
    }
    std::string rowText(int number, const char* field) { return text::cp949ToUtf8(row(number).trimmed(field)); }
    QString status() const { return console->statusBox()->text(); }
    QString cellText(int r, int c) const { return grid->model()->index(r, c).data().toString().trimmed(); }
    // A cell of row 1 clicked and typed into; slowly: the re-read passes before Enter.
    enum class Pace { Quick, Slow };
    void fill(int column, const QString& typed, Pace pace = Pace::Quick)
    {
        clickCell(grid, 0, column);
        type(typed);
        settle(pace == Pace::Slow ? kRereadWait : 0);
        press(Qt::Key_Return);
        settle();
    }
    std::uint32_t slipCount() { return session().areas.at(core::area::kSlips.number).source().recordCount(); }

    core::ShippingConsoleView* console = nullptr;
    ui::RecordGrid* grid = nullptr;
};

TEST_F(QueueScenario, ARowFilledSlowlyAcrossTheRereadWithRefusalsOnTheWayIssuesItsSlip)
{
    // An entry of today's schedule with room for a full load.
    const int code = entryWithRoomFor(6);
    ASSERT_NE(code, 0);

    fill(kNo, QString::number(code), Pace::Slow);
    EXPECT_EQ(row(1).number("CODE"), text::Decimal(code));
    EXPECT_FALSE(cellText(0, 1).isEmpty()); // the entry's customer

    fill(kVolume, "6", Pace::Slow);
    EXPECT_EQ(row(1).number("LUBE"), text::Decimal(6));
    EXPECT_EQ(cellText(0, kVolume), QStringLiteral("6.00"));

    const dbf::Record beforeRefusals = row(1);
    fill(kPrinted, "-6");
    EXPECT_EQ(status(), QStringLiteral("인쇄량 칸에는 0에서 10.00까지 입력하세요: -6"));
    fill(kTruck, "12345");
    EXPECT_EQ(status(), QStringLiteral("차번 칸에는 네 자리 숫자를 입력하세요: 12345"));
    fill(kTime, "2575");
    EXPECT_TRUE(status().startsWith(QStringLiteral("시간 칸에는 시각"))) << status().toStdString();
    EXPECT_EQ(row(1).bytes(), beforeRefusals.bytes());
    EXPECT_TRUE(dialogs.shown().empty()) << dialogs.shown().front().text;

    fill(kPrinted, "6", Pace::Slow);
    EXPECT_EQ(row(1).number("S_LUBE"), text::Decimal(6));
    EXPECT_TRUE(status().isEmpty()); // the refusal went with the value taken

    // A truck of the master brings its driver.
    const dbf::Record truck = session().areas.at(core::area::kTrucks.number).source().read(1);
    fill(kTruck, QString::fromStdString(truck.trimmed("CNO")));
    EXPECT_EQ(rowText(1, "CNO"), truck.trimmed("CNO"));
    EXPECT_EQ(cellText(0, kDriver).toStdString(), text::cp949ToUtf8(truck.trimmed("NAME")));

    // Another driver's name through the input method, its last syllable still being composed
    // while the re-read passes.
    clickCell(grid, 0, kDriver);
    compose(QStringLiteral("이기"));
    {
        QInputMethodEvent preedit(QStringLiteral("사"), {});
        QApplication::sendEvent(focused(), &preedit);
    }
    settle(kRereadWait);
    {
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("사"));
        QApplication::sendEvent(focused(), &commit);
    }
    press(Qt::Key_Return);
    settle();
    EXPECT_EQ(rowText(1, "NAME"), "이기사");

    fill(kTime, "0930");
    EXPECT_EQ(rowText(1, "TIME"), "0930");

    // The plant asks for the slip of row 1.
    const auto slips = slipCount();
    click(console->linkBox(1), Qt::LeftButton, QPoint(8, console->linkBox(1)->height() / 2)); // on its box
    click(console->printRequestButton(1));
    ASSERT_EQ(slipCount(), slips + 1) << status().toStdString() << " " << session().g.bInSong1 << " "
                                      << session().g.bp1_on;
    const dbf::Record slip = session().areas.at(core::area::kSlips.number).source().read(slips + 1);
    EXPECT_EQ(slip.number("CODE"), text::Decimal(code));
    EXPECT_EQ(slip.number("LUBE"), text::Decimal(6));
    EXPECT_EQ(slip.trimmed("CNO"), truck.trimmed("CNO"));
    EXPECT_EQ(text::cp949ToUtf8(slip.trimmed("NAME")), "이기사");
    EXPECT_EQ(slip.trimmed("TIME"), "0930");
    EXPECT_TRUE(console->flagsLabel(1)->text().startsWith(QStringLiteral("인쇄 요청 없음")));
}

} // namespace

// The slip correction screen as the shipping office's clerk works it: opened by the console's
// "송장관리" button, rows walked by mouse and keys, slips reissued, marked, deleted and restored
// by keys and buttons, the grid sorted by a header, a mix looked up by a double-click, and the
// quit button back to the console; the entries keep counting exactly their valid slips.
#include "scenario_fixture.h"

#include "core/masters/views/master_form_view.h"
#include "core/records/load_booking.h"
#include "core/session/session.h"
#include "core/session/work_area_map.h"
#include "core/shipping/views/shipping_console_view.h"
#include "platform/dbf/table.h"
#include "platform/dbf/work_area.h"
#include "platform/text/cp949.h"
#include "platform/ui/qt/record_grid.h"
#include "slips/correction/views/slip_correction_view.h"

#include <QPushButton>

#include <set>

namespace {

using scenarios::Station;

class SlipCorrection : public scenarios::ScenarioTest {
protected:
    void SetUp() override
    {
        ScenarioTest::SetUp();
        start(Station::ShippingOffice);
        console = screen<core::ShippingConsoleView>("chul");
        ASSERT_NE(console, nullptr);
        click(console->slipCorrectionButton());
        expectInFront("sujung", {false, false, true});
        window = screen<slips::SlipCorrectionView>("sujung");
        ASSERT_NE(window, nullptr);
        grid = window->grid();
        model = window->model();
    }

    dbf::Record daySlip(std::uint32_t recno)
    {
        const auto table = dbf::Table::open(slipTable(), dbf::OpenMode::ReadOnly);
        return table->read(recno);
    }
    std::filesystem::path slipTable() { return session().areas.at(core::area::kSlips.number).table()->path(); }
    int status(std::uint32_t recno) { return static_cast<int>(daySlip(recno).number("CHEK").toInt()); }
    // Every live entry's CH and NUGE are those of its valid slips in the day file.
    void expectEntriesCountTheirValidSlips()
    {
        const auto slips = dbf::Table::open(slipTable(), dbf::OpenMode::ReadOnly);
        const auto schedule =
            dbf::Table::open(session().areas.at(core::area::kSchedule.number).table()->path(), dbf::OpenMode::ReadOnly);
        for (std::uint32_t r = 1; r <= schedule->recordCount(); ++r) {
            const dbf::Record e = schedule->read(r);
            const int code = static_cast<int>(e.number("CODE").toInt());
            if (e.deleted() || code == 0)
                continue;
            const core::EntryTally valid = core::tallyEntrySlips(*slips, code);
            EXPECT_EQ(e.number("CH"), valid.volume) << "entry " << code;
            EXPECT_EQ(e.number("NUGE"), text::Decimal(valid.loads)) << "entry " << code;
        }
    }
    // The first rows of issued slips (status 0) of the grid, up to `count`.
    std::vector<int> issuedRows(std::size_t count)
    {
        std::vector<int> rows;
        for (int row = 0; row < model->rowCount() && rows.size() < count; ++row)
            if (model->recordAt(row).number("CHEK").isZero())
                rows.push_back(row);
        return rows;
    }

    core::ShippingConsoleView* console = nullptr;
    slips::SlipCorrectionView* window = nullptr;
    ui::RecordGrid* grid = nullptr;
    ui::RecordTableModel* model = nullptr;
};

TEST_F(SlipCorrection, RowsWalkedByMouseAndKeysGetTheirActions)
{
    ASSERT_EQ(model->rowCount(), static_cast<int>(session().areas.at(core::area::kSlips.number).recordCount()));
    EXPECT_EQ(model->currentRow(), model->rowCount() - 1) << "the last slip is current";
    const std::vector<int> rows = issuedRows(6);
    ASSERT_EQ(rows.size(), 6u);

    // F3 (reissue) on three rows clicked in other columns, answered Yes.
    std::set<std::uint32_t> reissued;
    for (std::size_t i = 0; i < 3; ++i) {
        clickCell(grid, rows[i], 5);
        ASSERT_EQ(grid->currentIndex().column(), 0) << "the cursor goes back into the slip-number cell";
        ASSERT_EQ(model->currentRow(), rows[i]);
        dialogs.script({ui::Answer::Yes});
        press(Qt::Key_F3);
        reissued.insert(model->recnoAt(rows[i]));
    }
    for (const std::uint32_t recno : reissued)
        EXPECT_EQ(status(recno), 2) << recno;

    // F6 by Down from the third row; No leaves the slip as it was.
    clickCell(grid, rows[3], 0);
    dialogs.script({ui::Answer::No});
    press(Qt::Key_F6);
    EXPECT_EQ(status(model->recnoAt(rows[3])), 0);
    dialogs.script({ui::Answer::Yes});
    press(Qt::Key_F6);
    EXPECT_EQ(status(model->recnoAt(rows[3])), 6);

    // Delete by the button, restore by Ins, delete another by Del.
    clickCell(grid, rows[4], 3);
    const std::uint32_t deleted = model->recnoAt(rows[4]);
    dialogs.script({ui::Answer::Yes});
    click(window->actionButton(slips::slip_key::Delete));
    EXPECT_EQ(status(deleted), 1);
    expectEntriesCountTheirValidSlips();
    clickCell(grid, model->rowOf(deleted), 0);
    dialogs.script({ui::Answer::Yes});
    press(Qt::Key_Insert);
    EXPECT_EQ(status(deleted), 0);
    EXPECT_EQ(model->displayText(model->rowOf(deleted), 21), "복구");
    clickCell(grid, rows[5], 0);
    dialogs.script({ui::Answer::Yes});
    press(Qt::Key_Delete);
    EXPECT_EQ(status(model->recnoAt(rows[5])), 1);
    expectEntriesCountTheirValidSlips();

    // Sorted by time: the first row is current; a mix looked up by a double-click.
    clickHeader(grid, 10);
    EXPECT_EQ(model->sortColumn(), 10);
    EXPECT_EQ(model->currentRow(), 0);
    doubleClickCell(grid, 2, 6);
    expectInFront("bhap", {true, true, true});
    auto* mixes = screen<core::MasterFormView>("bhap");
    ASSERT_NE(mixes, nullptr);
    click(mixes->chooseButton());
    settle();
    EXPECT_FALSE(screens().isOpen("bhap"));
    EXPECT_TRUE(screens().isOpen("sujung"));
    EXPECT_EQ(model->sortColumn(), 10) << "the look-up leaves the grid's sort";

    const auto asked = dialogs.shown().size();
    click(window->quitButton());
    expectBackToMainScreen("sujung");
    EXPECT_EQ(dialogs.shown().size(), asked) << "quit asks nothing";
    EXPECT_FALSE(session().g.bInSong1 || session().g.bInSong2);
    expectEntriesCountTheirValidSlips();
}

} // namespace

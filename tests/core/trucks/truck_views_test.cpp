// The two truck views over a station whose start-up has run: what each lists, counts and
// totals for the edge cases of the day's slips, the flag file of the schedule-entry view, and
// which slip file the lists read.
#include "core/console/console_fixture.h"

#include "core/startup/day_files.h"
#include "core/records/slip_status.h"
#include "core/trucks/schedule_truck_view.h"
#include "core/trucks/truck_load_view.h"
#include "core/trucks/truck_loads.h"
#include "platform/dbf/table.h"
#include "platform/text/bytes.h"
#include "platform/text/cp949.h"
#include "platform/text/number_format.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

namespace core::testing {
namespace {

namespace fs = std::filesystem;

struct Load {
    const char* truck;
    const char* time;
    const char* volume;
    SlipStatus status;
    int entry = 2;
};

class TruckViews : public ConsoleTest {
protected:
    // A slip of entry `load.entry` in the slips of area 4 (the day file on show).
    void addLoad(const Load& load)
    {
        dbf::WorkArea& slips = area(area::kSlips);
        dbf::Record r(slips.source().structure());
        r.setNumber("CODE", load.entry);
        r.setText("CNO", load.truck);
        r.setText("NAME", text::utf8ToCp949("홍길동"));
        r.setText("TIME", load.time);
        r.setNumber("LUBE", *text::Decimal::parse(load.volume));
        r.setText("SAHO", text::utf8ToCp949("대한건설"));
        r.setText("BNO", "1");
        writeSlipStatus(r, load.status);
        slips.append(r);
    }

    // A column of the list, trimmed, as UTF-8.
    static std::vector<std::string> column(const dbf::MemTable* list, const char* field)
    {
        std::vector<std::string> values;
        for (std::uint32_t recno = 1; list && recno <= list->recordCount(); ++recno) {
            const dbf::Record load = list->read(recno);
            values.push_back(std::string(field) == kLoadNumberField ? std::to_string(load.number(field).toInt())
                                                                     : text::cp949ToUtf8(load.trimmed(field)));
        }
        return values;
    }

    // The console opens the truck load view for `truck` from its trip grid.
    std::unique_ptr<TruckLoadView> openTruckView(const char* truck)
    {
        StatusConsole& console = openConsole();
        const auto rows = console.trips().rows();
        std::uint32_t recno = 0;
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (text::trim(rows[i].truck) == truck)
                recno = static_cast<std::uint32_t>(i) + 1;
        EXPECT_NE(recno, 0u) << truck;
        console.tripCellRightClicked(recno, static_cast<int>(TripColumn::Truck));
        auto view = std::make_unique<TruckLoadView>(*session, screens);
        EXPECT_TRUE(view->open());
        return view;
    }

    fs::path flag() const { return station / kScheduleTruckViewFlag; }

    // A new installation and session for the next case of a table.
    void freshInstallation()
    {
        opened.reset();
        screens.opened.clear();
        session.reset();
        TearDown();
        SetUp();
    }
};

// The edge cases of the day, each seen from the view that shows it.
TEST_F(TruckViews, EdgeCasesOfTheDay)
{
    using S = SlipStatus;
    struct Case {
        const char* name;
        std::vector<Load> loads;
        const char* shipped;        // CH of entry 2
        const char* truck;          // empty: the schedule-entry view of entry 2
        bool previousDay;           // the loads are yesterday's, shown after the day arrow
        bool opens;
        std::vector<std::string> times, statuses;
        const char* total;
        int trips;                  // the truck view's trip count
    };
    const Case cases[] = {
        {"three loads, the second deleted",
         {{"1001", "1010", "6.00", S::Normal}, {"1002", "0810", "5.50", S::Normal}, {"1003", "0905", "7.00", S::Deleted},
          {"1004", "0700", "9.00", S::Normal, 3}},
         "18.50", "", false, true, {"0810", "0905", "1010"}, {"", "삭제", ""}, "       11.50", 0},
        {"a return load alone",
         {{"2001", "0930", "6.00", S::ReturnLoad}},
         "0", "2001", false, true, {"0930"}, {"회차"}, "        0.00", 0},
        {"an earliest slip without volume",
         {{"3001", "1100", "6.00", S::Normal}, {"3001", "0800", "0", S::Normal}, {"3001", "0900", "5.00", S::Reissued}},
         "0", "3001", false, true, {"0800", "0900", "1100"}, {"", "재발", ""}, "       11.00", 2},
        {"an entry without shipped volume",
         {{"4001", "0800", "6.00", S::Normal}},
         "0", "", false, false, {}, {}, "", 0},
        {"the previous day, schedule entry",
         {{"5001", "0815", "6.00", S::Normal}, {"5002", "0915", "4.00", S::Normal}},
         "10", "", true, true, {"0815", "0915"}, {"", ""}, "       10.00", 0},
        {"the previous day, truck",
         {{"5001", "0815", "6.00", S::Normal}, {"5001", "0915", "4.00", S::Deleted}},
         "0", "5001", true, true, {"0815", "0915"}, {"", "삭제"}, "        6.00", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshInstallation();
        if (c.previousDay) {
            // Today's file holds a decoy that the views must not show.
            addLoad({"5001", "0700", "9.00", S::Normal});
            openDay(*session, DayFileKind::Schedule, text::Date(2009, 3, 4));
            openDay(*session, DayFileKind::Slips, text::Date(2009, 3, 4));
            addEntry("0", "0", 0);   // entry 1 of that day
        }
        addEntry("20", c.shipped, static_cast<int>(c.loads.size()));   // entry 2
        for (const Load& load : c.loads)
            addLoad(load);

        const dbf::MemTable* list = nullptr;
        std::unique_ptr<ScheduleTruckView> entryView;
        std::unique_ptr<TruckLoadView> truckView;
        if (*c.truck == '\0') {
            StatusConsole& console = openConsole();
            console.openScheduleTruckView(2);
            const bool didOpen = !screens.opened.empty() && screens.opened.back().screen == "car_disp";
            ASSERT_EQ(didOpen, c.opens);
            if (!didOpen)
                continue;
            EXPECT_EQ(screens.opened.back().opener, "vonta");
            entryView = std::make_unique<ScheduleTruckView>(*session, screens);
            ASSERT_TRUE(entryView->open());
            EXPECT_EQ(entryView->entry().code, " 2");
            list = entryView->loads();
            EXPECT_EQ(entryView->totalText(), c.total);
            std::vector<std::string> numbers;
            for (std::size_t i = 1; i <= c.times.size(); ++i)
                numbers.push_back(std::to_string(i));
            EXPECT_EQ(column(list, kLoadNumberField), numbers);
        } else {
            truckView = openTruckView(c.truck);
            ASSERT_EQ(screens.opened.back().screen, "car_disp1");
            list = truckView->loads();
            EXPECT_TRUE(truckView->hasLoads());
            EXPECT_EQ(truckView->trips(), c.trips);
            EXPECT_EQ(truckView->tripText(), "총 " + std::to_string(c.trips) + " 회");
            EXPECT_EQ(truckView->truckText(), std::string(c.truck) + "호(홍길동    )");
            EXPECT_EQ(truckView->totalText(), c.total);
        }
        EXPECT_EQ(column(list, "TIME"), c.times);
        EXPECT_EQ(column(list, "CHEK_CONT"), c.statuses);
        EXPECT_EQ(text::formatMask(session->g.LUBE_TOTAL, kTruckViewTotalMask), c.total);
    }
}

TEST_F(TruckViews, FlagFileLivesWithTheScheduleEntryView)
{
    addEntry("10", "6", 1);
    addLoad({"1001", "0800", "6.00", SlipStatus::Normal});
    area(area::kSchedule).go(2);
    {
        ScheduleTruckView view(*session, screens);
        ASSERT_TRUE(view.open());
        std::ifstream in(flag(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(bytes, "Ye_R");
    }
    EXPECT_FALSE(fs::exists(flag()));
}

// A failing step goes to the error dialog; the flag is not made when the list cannot be read.
TEST_F(TruckViews, UnreadableSlipFileIsReportedAndMakesNoFlag)
{
    addEntry("10", "6", 1);
    area(area::kSchedule).go(2);
    session->g.lcSJfname = "SO000000.DBF";
    ScheduleTruckView view(*session, screens);
    std::vector<ui::ErrorReport> failures;
    view.setFailureHandler([&failures](const ui::ErrorReport& r) {
        failures.push_back(r);
        return false;
    });
    EXPECT_FALSE(view.open());
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].line, 3);
    EXPECT_FALSE(fs::exists(flag()));
}

TEST_F(TruckViews, TruckLoadViewWithoutATruckFromTheConsoleFails)
{
    TruckLoadView view(*session, screens);
    bool failed = false;
    view.setFailureHandler([&failed](const ui::ErrorReport&) {
        failed = true;
        return true;
    });
    view.open();
    EXPECT_TRUE(failed);
    EXPECT_FALSE(view.hasLoads());
    EXPECT_TRUE(session->g.CDIS_name == &view);
}

TEST_F(TruckViews, RowChangeSetsNowRecno)
{
    addLoad({"1001", "0800", "6.00", SlipStatus::Normal});
    addLoad({"1001", "0900", "6.00", SlipStatus::Normal});
    auto view = openTruckView("1001");
    view->rowChanged(2);
    EXPECT_EQ(session->g.NOW_RECNO, 2u);
}

// The shipping-office installation reads the slip file by its bare name: the station folder's
// when there is one, else the day file of the share.
TEST_F(TruckViews, ShippingOfficeReadsTheBareFileName)
{
    session->g.ch_mave = "CHUL";
    EXPECT_EQ(fs::canonical(listedSlipFile(*session)), fs::canonical(slipFile()));
    fs::copy_file(slipFile(), station / "SO090305.DBF");
    EXPECT_EQ(listedSlipFile(*session), station / "SO090305.DBF");
    session->g.ch_mave = "MAVE";
    EXPECT_EQ(fs::canonical(listedSlipFile(*session)), fs::canonical(slipFile()));
}

} // namespace
} // namespace core::testing

/*
 * Checks how booking a load changes a schedule entry and what the slip made from it then holds.
 * The fixture keeps an entry and a queue row in memory; bookLoad updates the entry's totals and
 * returns the slip time and the previous truck, and newIssuedSlip builds the slip from the updated
 * entry, the row, that result and a date. The booking has to come first, since the slip's load
 * count and running volume are the totals after it. Within a test the entry is shared state, so a
 * further booking adds to what earlier ones left.
 */
#include "core/records/load_booking.h"

#include "core/records/day_file_layouts.h"
#include "core/records/delivery_slip.h"
#include "core/records/schedule_entry.h"
#include "platform/dbf/error.h"
#include "platform/text/cp949.h"

#include <gtest/gtest.h>

#include <memory>

namespace core {
namespace {

using text::Decimal;

// Takes only text that parses as a number, since the result is dereferenced unchecked.
Decimal dec(const char* s) { return *Decimal::parse(s); }

// A field's bytes as stored in the record.
std::string stored(const dbf::Record& r, std::string_view field)
{
    // Padding blanks are kept, so a test can pin the exact alignment of a number in its field.
    return std::string(r.fieldBytes(r.structure().require(field)));
}

// The load-queue layout (CH_IP1, CH_IP2) as far as slip issue reads it.
std::vector<dbf::FieldDef> queueLayout()
{
    using namespace dbf;
    // The third argument of N is the number of decimals: S_LUBE has seven bytes with two of them,
    // enough for 9999.99.
    return {C("BNO", 1),     N("CODE", 2),    C("SAHO", 30),   C("HYUN", 40),     C("BCODE", 6),
            C("TYPE", 12),   N("LUBE", 7, 2), N("S_LUBE", 7, 2), C("CNO", 4),     C("NAME", 10),
            C("TIME", 4),    C("MOLTAL", 1),  C("M_BCODE", 6), C("M_BHAP", 12),   N("MOLLUBE", 4, 2)};
}

// gtest builds a new fixture for each test, so each starts with 30.00 ordered and no load booked.
class LoadBooking : public ::testing::Test {
protected:
    LoadBooking()
    {
        ScheduleEntry e(entry);
        e.setCode(3);
        e.setCustomerCode("200017");
        // Field widths count bytes, so names go in as CP949: these four syllables take 8 bytes
        // there against 12 in UTF-8.
        e.setCustomerName(text::utf8ToCp949("서울시청"));
        e.setSiteCode("0042");
        e.setSiteName(text::utf8ToCp949("한강교 보수"));
        e.setAggregateCode("1");
        e.setAggregateName(text::utf8ToCp949("쇄석"));
        e.setCementCode("2");
        e.setCementName(text::utf8ToCp949("보통"));
        e.setMixCode("2-101");
        e.setMixSpec("25-240-15AE1");
        e.setAdmixture(text::utf8ToCp949("AE감수제"));
        e.setOrdered(dec("30.00"));
        e.setSlipForm(1);
        e.setCustomerPhone("02-123-4567");
        e.setSitePhone("010-1111-2222");
        e.setCustomerRemark(text::utf8ToCp949("관급"));
        e.setSiteRemark(text::utf8ToCp949("후문"));

        row.setText("BNO", "1");
        row.setNumber("CODE", 3);
        row.setText("BCODE", "9-999");   // the queue's own mix fields are not the slip's
        row.setText("TYPE", "99-999-99XXX");
        row.setNumber("LUBE", dec("6.00"));
        // A booking ships this volume, not LUBE: the tests change S_LUBE alone and the totals
        // follow it.
        row.setNumber("S_LUBE", dec("6.00"));
        row.setText("CNO", "1234");
        row.setText("NAME", text::utf8ToCp949("김기사"));
        row.setText("TIME", "0930");
        row.setText("MOLTAL", "9");
    }

    // Each call books another load into the entry, so the slip may be dropped where only the
    // totals matter.
    dbf::Record issue(std::string_view clock = "1015")
    {
        const BookedLoad booked = bookLoad(entry, row, clock);
        return newIssuedSlip(slipLayout, entry, row, booked, text::Date(2009, 3, 5));
    }

    // Members are initialised in the order declared, so the layout must stand before the entry
    // built on it.
    dbf::StructurePtr scheduleLayout_ = std::make_shared<const dbf::Structure>(scheduleLayout());
    // Inside the class the plain name finds this member, so the function needs its namespace.
    dbf::StructurePtr slipLayout = std::make_shared<const dbf::Structure>(core::slipLayout());
    dbf::Record entry{scheduleLayout_};
    dbf::Record row{std::make_shared<const dbf::Structure>(queueLayout())};
};

// The row's 0930 wins over the clock's 1015, and one load of 6.00 leaves 30.00 - 6.00 = 24.00 to
// ship.
TEST_F(LoadBooking, TheFirstLoadOfAnEntry)
{
    const BookedLoad booked = bookLoad(entry, row, "1015");
    EXPECT_EQ(booked.slipTime, "0930");
    EXPECT_EQ(booked.previousTruck, "    ");   // blank: no load before

    const ScheduleEntryView e(entry);
    EXPECT_EQ(e.loads(), 1);
    EXPECT_EQ(e.shipped(), dec("6"));
    EXPECT_EQ(e.remaining(), dec("24"));
    EXPECT_EQ(e.lastLoadTime(), "0930");
    EXPECT_EQ(e.lastTruck(), "1234");

    const dbf::Record slip = newIssuedSlip(slipLayout, entry, row, booked, text::Date(2009, 3, 5));
    const DeliverySlipView s(slip);
    EXPECT_EQ(s.loadCount(), 1);
    EXPECT_EQ(s.cumulativeVolume(), s.volume());   // its own volume
    EXPECT_EQ(s.volume(), dec("6"));
}

TEST_F(LoadBooking, TheSlipTakesEntryQueueRowAndToday)
{
    // Books 6.00 for truck 1234 first, so the second booking has a previous truck to report and
    // totals to build on: 6.00 + 5.50 = 11.50 over two loads.
    issue();
    row.setText("CNO", "0077");
    row.setText("BNO", "3");
    row.setText("MOLTAL", "3");
    row.setText("M_BCODE", "5-003");
    // Twelve bytes, the full width of the field; the leading blanks are part of the text and must
    // reach the slip.
    row.setText("M_BHAP", "  -1:3-  MOR");
    row.setNumber("MOLLUBE", dec("1.5"));
    row.setNumber("S_LUBE", dec("5.5"));
    const BookedLoad booked = bookLoad(entry, row, "1015");
    EXPECT_EQ(booked.previousTruck, "1234");

    const dbf::Record slip = newIssuedSlip(slipLayout, entry, row, booked, text::Date(2009, 3, 5));
    const DeliverySlipView s(slip);
    const ScheduleEntryView e(entry);
    EXPECT_EQ(s.entryCode(), 3);
    EXPECT_EQ(s.customerCode(), e.customerCode());
    EXPECT_EQ(s.customerName(), e.customerName());
    EXPECT_EQ(s.siteCode(), e.siteCode());
    EXPECT_EQ(s.siteName(), e.siteName());
    EXPECT_EQ(s.mixCode(), e.mixCode());   // the entry's mix, not the row's
    EXPECT_EQ(s.mixSpec(), "25-240-15AE1");
    EXPECT_EQ(s.admixture(), e.admixture());
    EXPECT_EQ(s.issueDate(), text::Date(2009, 3, 5));
    EXPECT_EQ(s.loadTime(), "0930");
    EXPECT_EQ(s.truck(), "0077");
    EXPECT_EQ(s.driver(), row.text("NAME"));
    EXPECT_EQ(s.loadCount(), 2);
    EXPECT_EQ(s.cumulativeVolume(), dec("11.5"));
    EXPECT_EQ(s.volume(), dec("5.5"));
    EXPECT_EQ(s.mortarRatio(), "3");
    EXPECT_EQ(s.mortarMixCode(), text::fitBytes("5-003", 6));
    EXPECT_EQ(s.mortarMixSpec(), "  -1:3-  MOR");
    EXPECT_EQ(s.mortarVolume(), dec("1.5"));
    EXPECT_EQ(s.kind(), "3");
    EXPECT_EQ(s.aggregateName(), e.aggregateName());
    EXPECT_EQ(s.cementName(), e.cementName());
    EXPECT_EQ(s.slipForm(), 1);
    EXPECT_EQ(s.customerPhone(), e.customerPhone());
    EXPECT_EQ(s.sitePhone(), e.sitePhone());
    EXPECT_EQ(s.customerRemark(), e.customerRemark());
    EXPECT_EQ(s.siteRemark(), e.siteRemark());
    // The bytes are compared because a blank number reads 0 too, and here a written 0 is wanted.
    EXPECT_EQ(stored(slip, "CHEK"), "0");
    EXPECT_TRUE(slip.isBlank("CHEK_CONT"));
    EXPECT_TRUE(slip.isBlank("CONO"));   // given when it is appended
}

// Shipped is 6.00 + 3 x 0.50 = 7.50 of the 10.00 ordered, which leaves 2.50; the fifth load makes
// it 8.00.
TEST_F(LoadBooking, VolumesAddUpExactly)
{
    ScheduleEntry(entry).setOrdered(dec("10.00"));
    row.setNumber("S_LUBE", dec("6.00"));
    issue();
    row.setNumber("S_LUBE", dec("0.50"));
    for (int i = 0; i < 3; ++i)
        issue();
    const ScheduleEntryView e(entry);
    EXPECT_EQ(e.shipped(), dec("7.5"));
    EXPECT_EQ(stored(entry, "CH"), "   7.50");
    // One byte wider than CH, which leaves room for the sign of a negative remainder.
    EXPECT_EQ(stored(entry, "JAN"), "    2.50");
    EXPECT_EQ(e.loads(), 4);

    const dbf::Record last = issue();
    EXPECT_EQ(stored(last, "NUGE2"), "   8.00");
    EXPECT_EQ(DeliverySlipView(last).loadCount(), 5);
}

// The 1.00 of mortar is not added to the shipped volume, yet the trip still counts as a load.
TEST_F(LoadBooking, ARowWithOnlyMortarAddsALoadButNoVolume)
{
    row.setNumber("S_LUBE", 0);
    row.setNumber("MOLLUBE", dec("1.00"));
    const dbf::Record slip = issue();
    EXPECT_EQ(ScheduleEntryView(entry).loads(), 1);
    EXPECT_TRUE(ScheduleEntryView(entry).shipped().isZero());
    EXPECT_TRUE(DeliverySlipView(slip).volume().isZero());
}

// A hyphen rules the time out even between digits, as in 09-3, while a single trailing blank does
// not: "930 " is kept as it stands.
TEST(SlipTime, TheRowsTimeUnlessBlankOrHoldingAHyphen)
{
    struct Case {
        const char* row;
        const char* slip;
    };
    const Case cases[] = {
        {"0930", "0930"}, {"    ", "1015"}, {"", "1015"}, {"-", "1015"}, {"09-3", "1015"}, {"--  ", "1015"},
        {"930 ", "930 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(slipTime(c.row, "1015"), c.slip);
    }
}

TEST_F(LoadBooking, ClockTimeGoesIntoSlipAndEntry)
{
    // Blanks around a hyphen still count as no time, so the clock's value is used, and both
    // records must get the same one.
    row.setText("TIME", "  - ");
    const dbf::Record slip = issue("0705");
    EXPECT_EQ(DeliverySlipView(slip).loadTime(), "0705");
    EXPECT_EQ(ScheduleEntryView(entry).lastLoadTime(), "0705");
}

TEST_F(LoadBooking, ABookingThatDoesNotFitChangesNothing)
{
    // 9999.00 + 6.00 = 10005.00 needs eight characters, and the shipped field has seven.
    ScheduleEntry(entry).setShipped(dec("9999.00"));
    // Comparing the whole record catches a booking that throws after it has already written some
    // other field.
    const dbf::Record before = entry;
    EXPECT_THROW(bookLoad(entry, row, "1015"), dbf::Error);
    EXPECT_EQ(entry.bytes(), before.bytes());
}

TEST_F(LoadBooking, AnIssuedSlipLeavesTheBuffersOwnFieldsAlone)
{
    const BookedLoad booked = bookLoad(entry, row, "1015");
    dbf::Record buffer(std::make_shared<const dbf::Structure>(printBufferLayout(1)));
    DeliverySlip b(buffer);
    b.setSlipNumber(17);
    b.setStatus(2);
    b.setPreviousTruck("0001");
    // The booking carries a blank previous truck, yet the buffer's 0001 must survive, as must its
    // number and status.
    writeIssuedSlip(buffer, entry, row, booked, text::Date(2009, 3, 5));
    EXPECT_EQ(b.slipNumber(), 17);
    EXPECT_EQ(b.status(), 2);
    EXPECT_EQ(b.previousTruck(), "0001");
    EXPECT_EQ(b.truck(), "1234");
}

// Two loads make 12.00 shipped; withdrawing one leaves 6.00 and one load, while the remainder
// stays at 30.00 - 12.00 = 18.00.
TEST_F(LoadBooking, DeleteThenRestoreGivesTheEntryBackItsTotals)
{
    issue();
    issue();
    const dbf::Record booked = entry;
    withdrawLoad(entry, dec("6.00"));
    EXPECT_EQ(ScheduleEntryView(entry).shipped(), dec("6"));
    EXPECT_EQ(ScheduleEntryView(entry).loads(), 1);
    EXPECT_EQ(stored(entry, "JAN"), stored(booked, "JAN"));   // stays until next recomputed
    restoreLoad(entry, dec("6.00"));
    // restoreLoad is given only the volume, so equal bytes also show that withdrawLoad left the
    // last truck and load time alone.
    EXPECT_EQ(entry.bytes(), booked.bytes());
}

} // namespace
} // namespace core

/*
 * Checks that the layouts of the schedule, the day's slips and the three print buffers fit
 * together, and that the typed views read and write their fields. A layout becomes a structure, a
 * record is built on it, and ScheduleEntry or DeliverySlip then changes that record's bytes in
 * place. Because widths and whole field definitions are compared between layouts, changing a
 * shared field in one of them alone fails here. One test writes the layouts to table files and
 * reads them back; the others work in memory.
 */
#include "core/records/day_file_layouts.h"
#include "core/records/delivery_slip.h"
#include "core/records/schedule_entry.h"

#include "platform/files/temp_folder.h"
#include "platform/dbf/error.h"
#include "platform/dbf/table.h"
#include "platform/dbf/table_ops.h"
#include "platform/text/cp949.h"

#include <gtest/gtest.h>

#include <memory>

namespace core {
namespace {

using text::Decimal;

// A field's bytes as stored in the record.
std::string stored(const dbf::Record& r, std::string_view field)
{
    return std::string(r.fieldBytes(r.structure().require(field)));
}

dbf::StructurePtr structureOf(std::vector<dbf::FieldDef> fields)
{
    return std::make_shared<const dbf::Structure>(std::move(fields));
}

// The reference points into the structure, which therefore has to outlive it.
const dbf::FieldDef& fieldOf(const dbf::Structure& s, std::string_view name)
{
    return s.field(s.require(name));
}

// The slip takes these values over from the entry, so a narrower field in the slip could not hold
// what the entry does.
TEST(DayFileLayouts, FieldsASlipTakesFromItsEntryAreAsWideAsThere)
{
    const auto schedule = structureOf(scheduleLayout());
    const auto slip = structureOf(slipLayout());
    for (const char* name : {"CODE", "SCODE", "SAHO", "HCODE", "HYUN", "BCODE", "BHAP", "HONHWA", "GOL", "SIMEN",
                             "PRT", "S_TEL", "H_TEL", "S_GER", "S_HYUN"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(fieldOf(*slip, name), fieldOf(*schedule, name));
    }
    // The slip's running volume is the entry's shipped volume.
    EXPECT_EQ(fieldOf(*slip, "NUGE2").width, fieldOf(*schedule, "CH").width);
    // These pairs have different names in the two layouts, so only their widths are compared.
    EXPECT_EQ(fieldOf(*slip, "NUGE1").width, fieldOf(*schedule, "NUGE").width);
}

TEST(DayFileLayouts, HoldWhatTheScreensAndTheSlipStreamPutInThem)
{
    dbf::Record entry(structureOf(scheduleLayout()));
    ScheduleEntry e(entry);
    e.setCode(99);
    e.setMixSpec("25-240-15AE1");
    // The second argument is the number of decimals: 999999 with two is 9999.99, which fills seven
    // characters.
    e.setOrdered(Decimal::fromMantissa(999999, 2));
    e.setShipped(Decimal::fromMantissa(999999, 2));
    // -9999.99 takes eight characters, so the remaining field must be one wider than the shipped
    // one to hold the sign.
    e.setRemaining(-e.shipped());   // nothing ordered, everything shipped
    e.setLoads(9999);
    EXPECT_EQ(e.code(), 99);
    EXPECT_EQ(e.mixSpec(), "25-240-15AE1");
    EXPECT_EQ(e.remaining(), Decimal::fromMantissa(-999999, 2));
    // The field has two digits; a number too wide for it must raise an error and not be cut short.
    EXPECT_THROW(e.setCode(100), dbf::Error);

    dbf::Record slip(structureOf(slipLayout()));
    DeliverySlip s(slip);
    // Two syllables make four bytes in CP949, against six in UTF-8.
    s.setStatusText(text::utf8ToCp949("삭제"));
    s.setSlipNumber(999999);
    // This is 9.99, four characters with the point.
    s.setMortarVolume(Decimal::fromMantissa(999, 2));
    EXPECT_EQ(s.statusText(), text::utf8ToCp949("삭제"));
    EXPECT_EQ(s.slipNumber(), 999999);
    EXPECT_EQ(s.mortarVolume(), Decimal::fromMantissa(999, 2));
}

TEST(DayFileLayouts, PrintBuffersAddTheirOwnFields)
{
    const auto slip = structureOf(slipLayout());
    EXPECT_FALSE(slip->has("F_CARNO"));
    EXPECT_FALSE(slip->has("GNO"));
    EXPECT_FALSE(slip->has("SNO"));
    for (int buffer : {1, 2, 3}) {
        SCOPED_TRACE(buffer);
        const auto layout = structureOf(printBufferLayout(buffer));
        // Every slip field must be in the buffer with the same definition, which is what lets a
        // slip be copied across by name.
        for (const dbf::FieldDef& f : slip->fields())
            EXPECT_EQ(fieldOf(*layout, f.name), f);
        EXPECT_EQ(fieldOf(*layout, "F_CARNO").width, 4);
        // GNO and SNO are in buffer 3 alone, so code that handles the other two cannot use them.
        EXPECT_EQ(layout->has("GNO"), buffer == 3);
        EXPECT_EQ(layout->has("SNO"), buffer == 3);
    }
    // Buffers are numbered 1 to 3; the values just outside are refused.
    EXPECT_THROW(printBufferLayout(0), std::invalid_argument);
    EXPECT_THROW(printBufferLayout(4), std::invalid_argument);
}

TEST(DayFileLayouts, AReissueIntoSong3KeepsTheBuffersOwnFields)
{
    dbf::Record daySlip(structureOf(slipLayout()));
    DeliverySlip(daySlip).setTruck("1234");
    dbf::Record buffer(structureOf(printBufferLayout(3)));
    DeliverySlip b(buffer);
    b.setPreviousTruck("0007");
    b.setAggregateCode("2");
    b.setCementCode("1");

    // Only fields found in both records can be copied. The day slip lacks the buffer's own ones,
    // so the previous truck and the two codes set above stay, while the truck changes to 1234.
    dbf::copyFieldsByName(daySlip, buffer);
    EXPECT_EQ(b.truck(), "1234");
    EXPECT_EQ(b.previousTruck(), "0007");
    EXPECT_EQ(b.aggregateCode(), "2");
    EXPECT_EQ(b.cementCode(), "1");
}

using DayFileTables = files::testing::TempFolderTest;

TEST_F(DayFileTables, EveryLayoutMakesATableThatReadsBackTheSame)
{
    const std::pair<const char*, std::vector<dbf::FieldDef>> layouts[] = {
        {"YEJUNG.DBF", scheduleLayout()},       {"SONGJANG.DBF", slipLayout()},
        {"SONG_PRT.DBF", printBufferLayout(1)}, {"SONG2_PRT.DBF", printBufferLayout(2)},
        {"SONG3_PRT.DBF", printBufferLayout(3)},
    };
    for (const auto& [name, fields] : layouts) {
        SCOPED_TRACE(name);
        // Creating and then opening makes the definitions pass through the file's header, so
        // names, types, widths and decimals must all survive it.
        dbf::Table::create(root() / name, fields);
        auto table = dbf::Table::open(root() / name);
        EXPECT_EQ(table->structure()->fields(), fields);
        EXPECT_EQ(table->recordCount(), 0u);
    }
}

// Every accessor names a field of its layout: a misspelt name would throw here.
TEST(RecordViews, EveryAccessorFindsItsField)
{
    dbf::Record entry(structureOf(scheduleLayout()));
    ScheduleEntry e(entry);
    // Each line writes back what it has just read, so getter and setter both look up their field.
    // The record is blank, so blank values must be readable and writable as well.
    EXPECT_NO_THROW({
        e.setCode(e.code());
        e.setCustomerCode(e.customerCode());
        e.setCustomerName(e.customerName());
        e.setSiteCode(e.siteCode());
        e.setSiteName(e.siteName());
        e.setAggregateCode(e.aggregateCode());
        e.setAggregateName(e.aggregateName());
        e.setCementCode(e.cementCode());
        e.setCementName(e.cementName());
        e.setMixCode(e.mixCode());
        e.setMixSpec(e.mixSpec());
        e.setAdmixture(e.admixture());
        e.setOrdered(e.ordered());
        e.setShipped(e.shipped());
        e.setRemaining(e.remaining());
        e.setLoads(e.loads());
        e.setLastLoadTime(e.lastLoadTime());
        e.setLastTruck(e.lastTruck());
        e.setInterval(e.interval());
        e.setSlipForm(e.slipForm());
        e.setRemark(e.remark());
        e.setCustomerPhone(e.customerPhone());
        e.setCustomerRemark(e.customerRemark());
        e.setSitePhone(e.sitePhone());
        e.setSiteRemark(e.siteRemark());
    });

    // Buffer 3 is the layout that also has GNO and SNO; with another one some of these accessors
    // would find no field.
    dbf::Record buffer(structureOf(printBufferLayout(3)));
    DeliverySlip s(buffer);
    EXPECT_NO_THROW({
        s.setEntryCode(s.entryCode());
        s.setCustomerCode(s.customerCode());
        s.setCustomerName(s.customerName());
        s.setSiteCode(s.siteCode());
        s.setSiteName(s.siteName());
        s.setMixCode(s.mixCode());
        s.setMixSpec(s.mixSpec());
        s.setAdmixture(s.admixture());
        s.setIssueDate(s.issueDate());
        s.setLoadTime(s.loadTime());
        s.setSlipNumber(s.slipNumber());
        s.setTruck(s.truck());
        s.setDriver(s.driver());
        s.setLoadCount(s.loadCount());
        s.setCumulativeVolume(s.cumulativeVolume());
        s.setVolume(s.volume());
        s.setMortarRatio(s.mortarRatio());
        s.setMortarMixCode(s.mortarMixCode());
        s.setMortarMixSpec(s.mortarMixSpec());
        s.setMortarVolume(s.mortarVolume());
        s.setKind(s.kind());
        s.setAggregateName(s.aggregateName());
        s.setCementName(s.cementName());
        s.setSlipForm(s.slipForm());
        s.setCustomerPhone(s.customerPhone());
        s.setSitePhone(s.sitePhone());
        s.setCustomerRemark(s.customerRemark());
        s.setSiteRemark(s.siteRemark());
        s.setStatus(s.status());
        s.setStatusText(s.statusText());
        s.setPreviousTruck(s.previousTruck());
        s.setAggregateCode(s.aggregateCode());
        s.setCementCode(s.cementCode());
    });

    dbf::Record daySlip(structureOf(slipLayout()));
    // A view can be put on a record that lacks some of its fields; the error comes only when such
    // a field is used.
    EXPECT_THROW(DeliverySlipView(daySlip).previousTruck(), dbf::Error);
}

TEST(RecordViews, ReadWhatTheFieldsHold)
{
    dbf::Record entry(structureOf(scheduleLayout()));
    // Twelve bytes in CP949, so the 30-byte field pads it with 18 blanks, and the getter returns
    // those too.
    const std::string name = text::utf8ToCp949("대한건설(주)");
    entry.setText("SAHO", name);
    entry.setText("HCODE", "0042");
    // Numbers may be given as text: 30.5 is read back with the field's two decimals as 30.50,
    // mantissa 3050.
    entry.setValue("YE", dbf::Value(std::string("30.5")));
    entry.setValue("NUGE", dbf::Value(std::string("3")));

    const ScheduleEntryView e(entry);
    EXPECT_EQ(e.customerName(), text::fitBytes(name, 30));   // stored bytes, blanks kept
    EXPECT_EQ(e.siteCode(), "0042");
    EXPECT_EQ(e.ordered(), Decimal::fromMantissa(3050, 2));
    EXPECT_EQ(e.loads(), 3);
    EXPECT_TRUE(e.shipped().isZero());   // a blank number reads 0

    ScheduleEntry w(entry);
    w.setShipped(Decimal::fromMantissa(650, 2));
    // Numbers are stored right-aligned with all their decimals: 6.50 behind three blanks fills the
    // seven bytes.
    EXPECT_EQ(stored(entry, "CH"), "   6.50");
}

} // namespace
} // namespace core

// The panel day file read line by line into fields by width, a line that does not fit refused
// with its batch, and the kept lines written byte for byte into the unit's panel day table.
#include "plant/panel_import/panel_day_file.h"
#include "plant/panel_import/panel_day_table.h"
#include "plant/plant_fixture.h"
#include "plant/unit/plant_tables.h"

#include "core/session/work_area_map.h"
#include "platform/dbf/table.h"

#include <filesystem>
#include <map>

namespace plant::testing {
namespace {

using text::Decimal;

// A day file line: each field of the layout right-aligned in its width from `values`, blank
// where none is given; `extra` follows the last field.
std::string line(const std::map<std::string, std::string>& values, const std::string& extra = {})
{
    std::string out;
    for (const dbf::FieldDef& field : panelDayLayout()) {
        const auto v = values.find(field.name);
        const std::string value = v == values.end() ? std::string() : v->second;
        // The unsigned subtraction needs every value to fit its field; a longer one would wrap the
        // count and make std::string throw.
        out += std::string(static_cast<std::size_t>(field.width) - value.size(), ' ') + value;
    }
    return out + extra;
}

std::string setLine(const std::string& s1)
{
    return line({{"S1", s1},
                 {"S2", "640"},
                 {"G1", "520"},
                 {"G2", "480"},
                 {"C1", "310"},
                 {"C2", "20.5"},
                 {"W1", "165"},
                 {"AD1", "3.10"},
                 {"PS1", "4.5"},
                 {"PG1", "1.0"},
                 {"S1G1", "12.5"},
                 {"G1S1", "90.0"}});
}

std::string actualLine(const std::string& bno, const std::string& m3, const std::string& s1)
{
    return line({{"BNO", bno},
                 {"CNO", "0012"},
                 {"TYPE", "25 240 15"},
                 {"SNO", "5"},
                 {"M3", m3},
                 {"TIME", "0930"},
                 {"S1", s1},
                 {"S2", "642"},
                 {"G1", "519"},
                 {"G2", "481"},
                 {"C1", "311"},
                 {"C2", "20.4"},
                 {"W1", "166"},
                 {"AD1", "3.12"}});
}

// Letters stand in both BNO and S1. S1 is checked as a number in the set and actual records, so a
// batch kept with this line shows that the middle record is not checked.
const std::string kUnread = line({{"BNO", "XX"}, {"S1", "abc"}});

// Batches 1 and 4 good, batch 2 with a short line, batch 3 with letters where S1 stands, and
// the set line of a fifth batch alone at the end.
std::string dayFile()
{
    return setLine("700") + "\r\n" + kUnread + "\r\n" + actualLine("1", "6.00", "707") + "   past the end\r\n" //
        + setLine("710") + "\r\n" + "short line\r\n" + actualLine("2", "6.00", "712") + "\r\n"                 //
        + setLine("720") + "\r\n" + kUnread + "\r\n" + actualLine("3", "6.00", "7Z0") + "\r\n"                 //
        + setLine("730") + "\n" + kUnread + "\n" + actualLine("4", "3.50", "728") + "\n"                       //
        + setLine("740") + "\n";
}

TEST(PanelDayFile, KeepsWholeBatchesByteForByteAndRefusesTheLinesThatDoNotFit)
{
    const PanelDay day = parsePanelDay(dayFile(), panelDayLayout());

    std::vector<std::size_t> kept;
    std::string joined;
    for (const PanelLine& row : day.rows) {
        kept.push_back(row.line);
        std::string bytes;
        for (const std::string& f : row.fields)
            bytes += f;
        // The bar marks where each row ends, so bytes that slipped from one row to the next would
        // show in the comparison.
        joined += bytes + "|";
    }
    // Rows carry their line number in the file, counted from 1 with refused lines included, so the
    // numbers jump from 3 to 10.
    EXPECT_EQ(kept, (std::vector<std::size_t>{1, 2, 3, 10, 11, 12, 13}));
    // The panel's text as written, letters of the unread record too, the bytes past the last
    // field dropped.
    EXPECT_EQ(joined,
              setLine("700") + "|" + kUnread + "|" + actualLine("1", "6.00", "707") + "|" + setLine("730") + "|"
                  + kUnread + "|" + actualLine("4", "3.50", "728") + "|" + setLine("740") + "|");

    const std::string batchOf5 = "같은 배치의 5번째 줄이 잘못되어 함께 건너뜁니다";
    const std::string batchOf9 = "같은 배치의 9번째 줄이 잘못되어 함께 건너뜁니다";
    EXPECT_EQ(day.refused,
              (std::vector<RefusedLine>{{4, batchOf5},
                                        {5, "줄이 짧습니다 (10바이트, 179바이트 필요)"},
                                        {6, batchOf5},
                                        {7, batchOf9},
                                        {8, batchOf9},
                                        {9, "S1 칸에 숫자가 아닌 글자가 있습니다"}}));
}

TEST(PanelDayFile, ALineIsRefusedOnlyWhereItsRoleReadsANumber)
{
    const std::string set = setLine("700");
    const std::string actual = actualLine("1", "6.00", "707");
    // Overwrites a field in a copy of the line; its byte offset is the sum of the widths before
    // it. The value goes in from the field's left edge at its own length, so a shorter one leaves
    // the rest of the old bytes, and a longer one would run into the next field.
    const auto with = [](std::string text, const char* field, const std::string& value) {
        int at = 0;
        for (const dbf::FieldDef& f : panelDayLayout()) {
            if (f.name == field)
                return text.replace(static_cast<std::size_t>(at), value.size(), value);
            at += f.width;
        }
        // A fatal assertion needs a function returning void, so an unknown field name is recorded
        // as a failure and the text goes back unchanged.
        ADD_FAILURE() << field;
        return text;
    };
    struct Case {
        std::string file;
        std::string reason; // empty: all lines kept
    };
    // Each file holds at most one batch, so a single refused line must leave no rows at all. A
    // lone dot has no digit and is refused, while a minus sign is accepted. In the last case the
    // empty line counts as the batch's first record and pushes the set line into second place.
    const Case cases[] = {
        {with(set, "PS1", " 4,5 "), "PS1 칸에 숫자가 아닌 글자가 있습니다"},
        {with(set, "G2S2", "  .  "), "G2S2 칸에 숫자가 아닌 글자가 있습니다"},
        {with(set, "BNO", "ABCD") + "\n" + kUnread, ""}, // a set record's BNO is not read
        {set + "\n" + kUnread + "\n" + with(actual, "TIME", "9:30"), "TIME 칸에 숫자가 아닌 글자가 있습니다"},
        {set + "\n" + kUnread + "\n" + with(actual, "M3", "6.0.0"), "M3 칸에 숫자가 아닌 글자가 있습니다"},
        {set + "\n" + kUnread + "\n" + with(actual, "AD4", "-1.5"), ""},
        {set + "\n" + kUnread + "\n" + with(actual, "CNO", "AB12"), ""}, // the truck number is text
        {set + "\n" + kUnread + "\n" + with(actual, "BNO", "    "), ""}, // blank reads as 0
        {set.substr(0, set.size() - 1), "줄이 짧습니다 (178바이트, 179바이트 필요)"},
        {"\n" + set, "줄이 짧습니다 (0바이트, 179바이트 필요)"},
    };
    for (const Case& c : cases) {
        const PanelDay day = parsePanelDay(c.file, panelDayLayout());
        if (c.reason.empty()) {
            // The streamed text is evaluated on failure alone, so front() is not called on an
            // empty list.
            EXPECT_TRUE(day.refused.empty()) << c.file << ": " << day.refused.front().reason;
            continue;
        }
        ASSERT_FALSE(day.refused.empty()) << c.file;
        EXPECT_TRUE(day.rows.empty()) << c.file;
        // The reason is looked for among all refused lines, since the others of the batch carry a
        // text that names the faulty line instead.
        bool found = false;
        for (const RefusedLine& r : day.refused)
            found = found || r.reason == c.reason;
        EXPECT_TRUE(found) << c.file << " gave " << day.refused.front().reason;
    }
}

TEST(PanelDayFile, EmptyAndNothingButLineEnds)
{
    EXPECT_TRUE(parsePanelDay("", panelDayLayout()).rows.empty());
    EXPECT_TRUE(parsePanelDay("", panelDayLayout()).refused.empty());
    // Each line end closes an empty line, refused as too short, and nothing after the last one
    // counts as a third. The empty text above has no line at all, so it has nothing to refuse.
    const PanelDay blank = parsePanelDay("\r\n\r\n", panelDayLayout());
    EXPECT_TRUE(blank.rows.empty());
    EXPECT_EQ(blank.refused.size(), 2u);
}

TEST(PanelDayFile, TheDayTotalSumsTheActualRecordsOfTheKeptBatches)
{
    const PanelDayTotal total = panelDayTotal(parsePanelDay(dayFile(), panelDayLayout()), panelDayLayout());
    // The fifth batch has a set record but no actual one, so it is not counted. M3 is then 6.00 +
    // 3.50 from batches 1 and 4.
    EXPECT_EQ(total.batches, 2u);
    EXPECT_EQ(total.m3, Decimal::parse("9.50").value());
    std::map<std::string_view, Decimal> sums;
    // Weights and names run in parallel, so the sum at an index belongs to the name at that index.
    for (std::size_t w = 0; w < kPanelWeights.size(); ++w)
        sums[kPanelWeights[w]] = total.weights[w];
    EXPECT_EQ(sums["S1"], Decimal(707 + 728)); // the set records' 700 and 730 are not summed
    EXPECT_EQ(sums["C2"], Decimal::parse("40.8").value());
    EXPECT_EQ(sums["AD1"], Decimal::parse("6.24").value());
    // S3 is blank in every actual line, and blanks add as 0.
    EXPECT_TRUE(sums["S3"].isZero());
}

// Adds nothing to the plant fixture; it gives the table tests a suite name of their own. The path
// test below needs no session and does without it.
class PanelDayTableTest : public PlantTest {};

TEST(PanelDayPaths, TheUnitsPdataFolder)
{
    const text::Date date(2003, 5, 20);
    // The date goes into the name as yymmdd, so 20 May 2003 gives 030520; the template has zeros
    // in its place.
    EXPECT_EQ(localPanelCopy(PlantUnit::first(), date), "SUPER1\\pdata\\da030520.dat");
    EXPECT_EQ(panelDayTable(PlantUnit::first(), date), "SUPER1\\pdata\\dS030520.DBF");
    EXPECT_EQ(panelDayTemplate(PlantUnit::second()), "SUPER2\\pdata\\dS000000.DBF");
}

TEST_F(PanelDayTableTest, TheKeptLinesBecomeTheRecordsOfAFreshCopyOfTheTemplate)
{
    const text::Date date(2009, 3, 4);
    const std::size_t written =
        fillPanelDayTable(*session, PlantUnit::first(), date, parsePanelDay(dayFile(), panelDayLayout()));
    // Seven lines are three each from batches 1 and 4 and the lone set line of the fifth.
    EXPECT_EQ(written, 7u);
    dbf::WorkArea& panel = session->areas.at(core::area::kPlantPanelDay.number);
    ASSERT_EQ(panel.source().recordCount(), 7u);
    EXPECT_TRUE(panel.source().isExclusive());
    const std::string golden[] = {setLine("700"), kUnread, actualLine("1", "6.00", "707"),
                                  setLine("730"), kUnread, actualLine("4", "3.50", "728"),
                                  setLine("740")};
    // Records count from 1 and the array from 0. The raw field bytes are joined and compared, so
    // padding and the letters of the unread record must come through unchanged.
    for (std::uint32_t r = 1; r <= 7; ++r) {
        const dbf::Record record = panel.source().read(r);
        std::string bytes;
        for (int f = 0; f < record.structure().fieldCount(); ++f)
            bytes += record.fieldBytes(f);
        EXPECT_EQ(bytes, golden[r - 1]) << "record " << r;
    }
    // The blank that right-aligns the value stays in the text.
    EXPECT_EQ(panel.source().read(3).text("M3"), " 6.00");

    // A second import of the day, the table still open, replaces it.
    EXPECT_EQ(fillPanelDayTable(*session, PlantUnit::first(), date, parsePanelDay(setLine("1"), panelDayLayout())), 1u);
    // One record and not eight: the second import starts from a fresh copy instead of adding to
    // the first.
    EXPECT_EQ(session->areas.at(core::area::kPlantPanelDay.number).source().recordCount(), 1u);
    session->areas.close(core::area::kPlantPanelDay.number);
    // The records went into the day's copy, so the template stays empty for the next day.
    EXPECT_EQ(dbf::Table::open(session->resolve(panelDayTemplate(PlantUnit::first())))->recordCount(), 0u);
}

} // namespace
} // namespace plant::testing

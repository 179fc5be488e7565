/*
 * Turns table records into the plain structures the batch computation works on. Fields are looked
 * up by name through the record's structure, except in mixFieldsOf, which keeps a mix design by
 * position. The print conditions have to be read before the unit settings, because unitSettingsOf
 * copies the dilution ratios out of them. It is also the one function here that moves a record
 * pointer, that of the BATCH area, and it puts it back afterwards.
 */
#include "plant/batch_sheet/sheet_inputs.h"

#include "platform/dbf/record.h"
#include "platform/dbf/work_area.h"
#include "platform/text/bytes.h"

#include <cctype>
#include <string_view>

namespace plant {

using text::Decimal;

namespace {

// The number a text begins with, as the old VAL() read it: blanks, a sign, digits and one
// point; "" and text without a leading number are 0.
Decimal textValue(std::string_view s)
{
    // Scans to the end of the leading number and parses just that part: "  -12.5kg" gives -12.5
    // and "1.2.3" gives 1.2, since a second point ends the scan. Only spaces are skipped in front,
    // not tabs.
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ')
        ++i;
    std::size_t end = i;
    if (end < s.size() && (s[end] == '-' || s[end] == '+'))
        ++end;
    bool point = false, digits = false;
    for (; end < s.size(); ++end) {
        if (std::isdigit(static_cast<unsigned char>(s[end])))
            digits = true;
        else if (s[end] == '.' && !point)
            point = true;
        else
            break;
    }
    // A lone sign or point reaches this line without a digit and counts as zero, like text with no
    // number.
    if (!digits)
        return Decimal();
    // A point with nothing after it is dropped, so "12." is parsed as "12".
    std::string number(s.substr(i, end - i));
    if (number.back() == '.')
        number.pop_back();
    return Decimal::parse(number).value_or(Decimal());
}

// Decides which mix-design fields are read as numbers; mixFieldsOf enters a zero for every other
// type.
bool isNumber(dbf::FieldType type)
{
    using T = dbf::FieldType;
    return type == T::Numeric || type == T::Float || type == T::Integer || type == T::Currency || type == T::Double;
}

} // namespace

LoadRow loadRowOf(const dbf::Record& row)
{
    const dbf::Structure& s = row.structure();
    const auto n = [&](const std::string& field) { return row.number(s.require(field)); };
    LoadRow load;
    load.time = row.text(s.require("TIME"));
    load.truck = row.text(s.require("CNO"));
    load.bcode = row.text(s.require("BCODE"));
    load.lube = n("LUBE");
    for (int g = 1; g <= 4; ++g)
        load.moistureGravel[static_cast<std::size_t>(g - 1)] = n("MOISG" + std::to_string(g));
    for (int x = 1; x <= 3; ++x)
        load.moistureSand[static_cast<std::size_t>(x - 1)] = n("MOISS" + std::to_string(x));
    for (int x = 1; x <= 3; ++x)
        for (int g = 1; g <= 4; ++g) {
            // The two grids are indexed the opposite way round: for x = 2 and g = 3, JANS2G3 goes
            // to sandInGravelSize[1][2] and GULG3S2 to gravelInSandSize[2][1]. The field names are
            // put together here, so a search for a full name will not find this place.
            const auto xs = static_cast<std::size_t>(x - 1), gs = static_cast<std::size_t>(g - 1);
            load.sandInGravelSize[xs][gs] = n("JANS" + std::to_string(x) + "G" + std::to_string(g));
            load.gravelInSandSize[gs][xs] = n("GULG" + std::to_string(g) + "S" + std::to_string(x));
        }
    load.recycled1 = n("HOY1");
    load.recycled2 = n("HOY2");
    return load;
}

std::array<Decimal, 5> printedMoistures(const dbf::Record& row)
{
    const dbf::Structure& s = row.structure();
    std::array<Decimal, 5> m;
    // The order must match the first five printed weight columns, S1 S2 S3 G1 G2, because the
    // sheet sets these values under them by position alone.
    const char* fields[] = {"MOISS1", "MOISS2", "MOISS3", "MOISG1", "MOISG2"};
    for (std::size_t i = 0; i < m.size(); ++i)
        m[i] = row.number(s.require(fields[i]));
    return m;
}

MixDesignFields mixFieldsOf(const dbf::Record& mix)
{
    MixDesignFields fields;
    const dbf::Structure& s = mix.structure();
    // Every field adds one entry, so an entry's index stays equal to its field number. A number 5,
    // a text and a number 7 become 5, 0, 7.
    for (int f = 0; f < s.fieldCount(); ++f)
        fields.push_back(isNumber(s.fields()[static_cast<std::size_t>(f)].type) ? mix.number(f) : Decimal());
    return fields;
}

PrintConditions printConditionsOf(const dbf::Record& etc)
{
    const dbf::Structure& s = etc.structure();
    PrintConditions c;
    c.startTime = etc.text(s.require("stime"));
    c.endTime = etc.text(s.require("etime"));
    // The two dilution ratios are stored as text, hence textValue; the start page is a numeric
    // field.
    c.dilution1 = textValue(etc.text(s.require("admult")));
    c.dilution2 = textValue(etc.text(s.require("admult1")));
    c.startPage = static_cast<int>(etc.number(s.require("pg")).toInt());
    return c;
}

UnitSettings unitSettingsOf(const dbf::Record& pp, const dbf::Record& rand, const PrintConditions& conditions,
                            dbf::WorkArea& batch, int moistureMethod)
{
    // Both name lists run in material order, G1..G5 S1..S3 C1..C3 W1 W2 A1..A4, and are read with
    // the same index. The numbering in the names is uneven: A1 is "adm" here and "ead1" below.
    static constexpr const char* kMap[kMaterialCount] = {"g1",     "g2",    "g3",     "g4",      "g5",      "sand",
                                                         "sand2",  "sand3", "cement", "cement2", "cement3", "water",
                                                         "water2", "adm",   "adm1",   "adm2",    "adm3"};
    static constexpr const char* kUnits[kMaterialCount] = {"eg1", "eg2",  "eg3",  "eg4",  "eg5", "es1",
                                                           "es2", "es3",  "ec1",  "ec2",  "ec3", "ew1",
                                                           "ew2", "ead1", "ead2", "ead3", "ead4"};
    const dbf::Structure& p = pp.structure();
    UnitSettings s;
    for (std::size_t i = 0; i < kMaterialCount; ++i) {
        s.columnMap[i] = static_cast<int>(pp.number(p.require(kMap[i])).toInt());
        s.roundingUnits[i] = rand.number(rand.structure().require(kUnits[i]));
    }
    s.waterFromQc = text::trim(pp.text(p.require("wqc"))) == "QC";
    // Kept as stored, without trimming, unlike wqc just above.
    s.waterMode = pp.text(p.require("W1W2"));
    s.split1 = pp.number(p.require("lq1"));
    s.split2 = pp.number(p.require("lq2"));
    s.intervalSeconds = static_cast<int>(pp.number(p.require("spc_time")).toInt());
    s.moistureMethod = moistureMethod;
    s.dilution1 = conditions.dilution1;
    s.dilution2 = conditions.dilution2;
    // Record numbers start at 1, so 0 can stand for "was at the end". In that case nothing is
    // restored, as the loop itself finishes at the end.
    const std::uint32_t at = batch.eof() ? 0 : batch.recno();
    // Follows the order active in the area; openUnitTables selects the one on bm3.
    for (batch.goTop(); !batch.eof(); batch.skip()) {
        BatchSplitRow row;
        row.volume = batch.number("bm3");
        for (std::size_t b = 0; b < row.sizes.size(); ++b)
            row.sizes[b] = batch.number("bno" + std::to_string(b + 1));
        s.batchRows.push_back(row);
    }
    if (at != 0)
        batch.go(at);
    return s;
}

} // namespace plant

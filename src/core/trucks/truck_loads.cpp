/*
 * Picks slips by schedule entry or by truck and turns them into a volume total or an in-memory
 * list. The LoadPick predicates are handed to validVolume() and listLoads(), so both can apply the
 * same choice to the source they are given. tripCount() then runs over a finished list and judges
 * by the status text, whereas the total judges by the numeric status.
 */
#include "core/trucks/truck_loads.h"

#include "core/records/slip_status.h"
#include "core/session/session.h"
#include "platform/files/flag_file.h"
#include "platform/text/cp949.h"

#include <algorithm>
#include <vector>

namespace core {
namespace {

// The slip fields the lists show, after the running number.
constexpr const char* kListedFields[] = {"CODE", "CNO", "NAME", "TIME", "LUBE", "CHEK", "CHEK_CONT",
                                         "SAHO", "HYUN", "BHAP", "BNO"};

// NUL bytes count as padding too. The result points into the caller's bytes and is valid no longer
// than they are.
std::string_view trimRight(std::string_view s)
{
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0'))
        s.remove_suffix(1);
    return s;
}

} // namespace

LoadPick loadsOfEntry(int code)
{
    return [code](const dbf::Record& slip) { return slip.number("CODE") == text::Decimal(code); };
}

LoadPick loadsOfTruck(std::string truck)
{
    return [truck = std::move(truck)](const dbf::Record& slip) {
        const dbf::Structure& s = slip.structure();
        // Trimming both sides makes "1234  " match "1234"; leading blanks still tell two values
        // apart.
        return trimRight(slip.fieldBytes(s.require("CNO"))) == trimRight(truck);
    };
}

std::filesystem::path listedSlipFile(const Session& session)
{
    const Globals& g = session.g;
    // A prefix test: rfind from position 0 can match only at the start, so "CHUL" and "CHUL2" both
    // pass.
    if (g.ch_mave.rfind("CHUL", 0) == 0) {
        const auto here = session.stationFolder() / g.lcSJfname;
        if (files::flagExists(here))
            return here;
    }
    return session.resolve(g.PATH_SODBF + g.lcSJfname);
}

text::Decimal validVolume(const dbf::RecordSource& slips, bool hideDeleted, const LoadPick& pick)
{
    const dbf::Structure& s = *slips.structure();
    const int chek = s.require("CHEK");
    const int lube = s.require("LUBE");
    text::Decimal total;
    dbf::forEachRecord(slips, hideDeleted, [&](std::uint32_t, const dbf::Record& slip) {
        if (pick(slip) && isValidSlip(static_cast<int>(slip.number(chek).toInt())))
            total = total + slip.number(lube);
    });
    return total;
}

std::unique_ptr<dbf::MemTable> listLoads(const dbf::RecordSource& slips, bool hideDeleted, const LoadPick& pick)
{
    const dbf::Structure& s = *slips.structure();
    std::vector<dbf::FieldDef> fields{dbf::N(kLoadNumberField, 4)};
    std::vector<int> from;
    for (const char* name : kListedFields) {
        const int at = s.require(name);
        dbf::FieldDef field = s.field(at);
        field.flags = 0;
        fields.push_back(field);
        from.push_back(at);
    }
    const int time = s.require("TIME");

    std::vector<dbf::Record> picked;
    dbf::forEachRecord(slips, hideDeleted, [&](std::uint32_t, const dbf::Record& slip) {
        if (pick(slip))
            picked.push_back(slip); // a copy owns its bytes
    });
    // TIME is compared as bytes, so "09:50" comes before "10:05" but "9:50" would come after it.
    // The sort has to be stable to keep equal times in record order.
    std::stable_sort(picked.begin(), picked.end(), [time](const dbf::Record& a, const dbf::Record& b) {
        return a.fieldBytes(time) < b.fieldBytes(time);
    });

    auto list = std::make_unique<dbf::MemTable>(std::move(fields), "car_disp");
    dbf::Record row(list->structure());
    int number = 0;
    for (const dbf::Record& slip : picked) {
        row.setNumber(0, ++number);
        // Field 0 is the running number, so slip field from[i] lands in list field i + 1: CODE,
        // the first, in field 1.
        for (std::size_t i = 0; i < from.size(); ++i)
            row.setFieldBytes(static_cast<int>(i) + 1, slip.fieldBytes(from[i]));
        list->append(row);
    }
    return list;
}

int tripCount(const dbf::RecordSource& loads)
{
    const dbf::Structure& s = *loads.structure();
    const int lube = s.require("LUBE");
    const int status = s.require("CHEK_CONT");
    // The status field is compared as stored bytes, so the words are converted to code page 949
    // once, before the loop.
    const std::string deleted = text::utf8ToCp949("삭제");
    const std::string returned = text::utf8ToCp949("회차");
    int trips = 0;
    dbf::forEachRecord(loads, false, [&](std::uint32_t, const dbf::Record& load) {
        const std::string_view text = trimRight(load.fieldBytes(status));
        // A load of 6.00 marked "회차" adds nothing, nor does one of 0.00; 6.00 with another status
        // adds one trip.
        if (load.number(lube) > text::Decimal() && text != deleted && text != returned)
            ++trips;
    });
    return trips;
}

} // namespace core

/*
 * Creates the phone book tables of a station and fills them with fixed rows. kEntries feeds the
 * phone book itself, and the call log and the first speed-dial group take their names from it, so
 * these tables agree with each other. New rows go through append, which opens a table for one row
 * at a time, while the group tables have their existing first record rewritten. Korean text passes
 * through k, and plain digits go in as they are.
 */
#include "sample_phone_book.h"

#include "table_writer.h"

#include "phonebook/phone_book_tables.h"

#include "platform/dbf/table.h"

#include <functional>
#include <string>

namespace sample {

namespace {

struct SampleEntry {
    const char* name;
    const char* company;
    const char* tel;
    const char* cellular;
    const char* pager;
    int pagervms;
    const char* fax;
    const char* address;
    const char* zipcode;
};

// Calls refer to these rows by index and group 1 takes the first five in order, so moving a row
// changes those tables too.
const SampleEntry kEntries[] = {
    {"김영수", "대성건설", "02-555-1234", "010-2345-6789", "", 0, "02-555-1235", "서울 강남구 테헤란로 12", "06134"},
    {"이민정", "한빛레미콘", "031-222-3344,031-222-3345+21", "010-3456-7890", "", 0, "031-222-3399",
     "경기 수원시 팔달구 3", "16489"},
    {"박철호", "", "032-777-8899", "010-4567-8901", "012-345-6789", 1, "", "인천 남동구 논현로 7", "21600"},
    {"정수진", "동아산업", "02-333-4455", "", "015-234-5678", 0, "", "서울 구로구 디지털로 5", "08390"},
    {"최현우", "서울중기", "02-888-1212", "011-234-5678", "", 0, "02-888-1213", "서울 금천구 가산로 9", "08502"},
    {"Kim Logistics", "KL Trans", "051-600-7000", "", "", 0, "", "부산 강서구 녹산로 1", "46752"},
};

// The table is held exclusively only until return, which lets the next call open the same file
// again.
void append(const std::filesystem::path& file, const std::function<void(dbf::Record&)>& fill)
{
    auto table = dbf::Table::open(file, dbf::OpenMode::Exclusive);
    dbf::Record r(table->structure());
    fill(r);
    table->append(r);
}

} // namespace

void writePhoneBook(const std::filesystem::path& station, text::Date today)
{
    // Must come first, since everything below opens tables that already exist.
    phonebook::createTables(station);
    const auto tables = station / "tables";
    for (const SampleEntry& e : kEntries)
        append(station / "hlmphone.dbf", [&](dbf::Record& r) {
            r.setText("name", k(e.name));
            r.setText("company", k(e.company));
            r.setText("tel", e.tel);
            r.setText("cellular", e.cellular);
            r.setText("pager", e.pager);
            r.setNumber("pagervms", e.pagervms);
            r.setText("fax", e.fax);
            r.setText("address", k(e.address));
            r.setText("zipcode", e.zipcode);
        });
    struct Call {
        int entry;
        const char* othertel;
        const char* mytel;
        int minutes;   // after 08:00
    };
    // Each othertel repeats a number of its entry: the tel of 0, the cellular of 1 and the pager
    // of 2.
    const Call calls[] = {{0, "02-555-1234", "", 15}, {1, "010-3456-7890", "", 42}, {2, "012-345-6789", "031-444-5566", 75}};
    for (const Call& c : calls)
        append(tables / "dxnrec.dbf", [&](dbf::Record& r) {
            r.setText("name", k(kEntries[c.entry].name));
            r.setText("company", k(kEntries[c.entry].company));
            r.setText("othertel", c.othertel);
            r.setText("mytel", c.mytel);
            // The entry's pagervms counts only for a call with an own number, so the third call
            // gets 1 and the others 0.
            r.setNumber("vms", *c.mytel ? kEntries[c.entry].pagervms : 0);
            // The time is in milliseconds since midnight: 15 minutes gives 495 minutes, or
            // 29700000.
            r.setValue("nalja", dbf::DateTime{today, (8 * 60 + c.minutes) * 60 * 1000});
        });
    for (const char* own : {"031-444-5566", "031-444-5567"})
        append(tables / "dxnphone.dbf", [&](dbf::Record& r) { r.setText("phone", own); });
    for (const char* group : {"거래처", "협력업체", "기사"})
        append(tables / "gr_code.dbf", [&](dbf::Record& r) { r.setText("name", k(group)); });

    // Group 1: the firms' people; group 2: one name; group 3 unused.
    auto group1 = dbf::Table::open(tables / "grphone1.dbf", dbf::OpenMode::Exclusive);
    // Record 1 is read, changed and written back, so fields not set here keep their values.
    dbf::Record g = group1->read(1);
    g.setText("gr_code", k("거래처"));
    for (int n = 0; n < 5; ++n)
        g.setText("name" + std::to_string(n + 1), k(kEntries[n].name));
    group1->write(1, g);
    auto group2 = dbf::Table::open(tables / "grphone2.dbf", dbf::OpenMode::Exclusive);
    g = group2->read(1);
    g.setText("gr_code", k("협력업체"));
    g.setText("name1", k("박"));
    group2->write(1, g);
}

} // namespace sample

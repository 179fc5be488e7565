/*
 * Defines the phone book's table files and layouts, opens them in work areas and adds seeking and
 * text formatting on top. One list of files drives both opening and creation, so a table's area,
 * alias and path are stated once. Opening a work area goes through reopen, which adds the orders
 * each time, because seek works on the order active in the area. The table settings are kept here
 * and read at each seek and date text, so a change takes effect at the next call.
 */
#include "phone_book_tables.h"

#include "platform/dbf/error.h"
#include "platform/dbf/order.h"
#include "platform/dbf/record.h"
#include "platform/dbf/table.h"
#include "platform/text/decimal.h"
#include "platform/text/number_format.h"
#include "platform/text/bytes.h"

#include <cstdio>

namespace phonebook {

using namespace dbf;

std::vector<FieldDef> entriesLayout()
{
    return {C("name", 20),     C("company", 30), C("tel", 40),     C("cellular", 20),
            C("pager", 20),    N("pagervms", 1), C("fax", 20),     C("address", 80),
            C("zipcode", 7),   M("comment")};
}

std::vector<FieldDef> callLogLayout()
{
    return {C("name", 20), C("company", 30), C("othertel", 40), C("mytel", 20), N("vms", 1), T("nalja")};
}

std::vector<FieldDef> settingsLayout()
{
    return {N("back", 1),     C("backcolor", 10), C("backimage", 120), C("line1", 1),      C("line2", 1),
            N("tone", 1),     N("portno", 1),     C("defwav", 120),    C("startwav", 120), C("endwav", 120),
            C("pagewav", 120)};
}

std::vector<FieldDef> ownNumbersLayout()
{
    return {C("phone", 20)};
}

std::vector<FieldDef> groupNamesLayout()
{
    return {C("name", 20)};
}

std::vector<FieldDef> groupLayout()
{
    // The group code comes first, then name1 to name12, one field for each speed-dial button of
    // the group.
    std::vector<FieldDef> fields{C("gr_code", 20)};
    for (int n = 1; n <= 12; ++n)
        fields.push_back(C("name" + std::to_string(n), 20));
    return fields;
}

HeaderType entriesHeaderType()
{
    return HeaderType::PlainMemo;
}

HeaderType callLogHeaderType()
{
    return HeaderType::Later;   // the date-and-time field needs it
}

// The entries table must stay in this list, since isOpen() looks at its area alone. The second and
// third groups have no enumerator of their own, hence the casts from kGroup1 + 1 and kGroup1 + 2.
const std::vector<TableFile>& tableFiles()
{
    static const std::vector<TableFile> files{
        {kEntries, "hlmphone", "hlmphone.dbf"},
        {kCallLog, "dxnrec", "tables\\dxnrec.dbf"},
        {kSettings, "dxnconf", "tables\\dxnconf.dbf"},
        {kOwnNumbers, "dxnphone", "tables\\dxnphone.dbf"},
        {kGroupNames, "gr_code", "tables\\gr_code.dbf"},
        {static_cast<Area>(kGroup1), "grphone1", "tables\\grphone1.dbf"},
        {static_cast<Area>(kGroup1 + 1), "grphone2", "tables\\grphone2.dbf"},
        {static_cast<Area>(kGroup1 + 2), "grphone3", "tables\\grphone3.dbf"},
    };
    return files;
}

namespace {

const TableFile& fileOf(Area area)
{
    for (const TableFile& f : tableFiles())
        if (f.area == area)
            return f;
    throw Error(ErrorCode::InvalidValue, "phone book area " + std::to_string(area));
}

// Builds a key of fixed width so that comparing text also compares time: eight date digits, then
// the milliseconds of the day padded to nine. One second past midnight on 9 March 2024 gives
// "20240309000001000". A blank date becomes 17 spaces, which sort before any digit.
std::string dateTimeKey(const Record& record, std::string_view field)
{
    const Value v = record.value(field);
    const auto* when = std::get_if<DateTime>(&v);
    if (!when || when->date.isBlank())
        return std::string(17, ' ');
    char ms[10];
    std::snprintf(ms, sizeof ms, "%09d", when->milliseconds);
    return when->date.ymd() + ms;
}

void addOrders(Area area, WorkArea& opened)
{
    if (area == kEntries) {
        opened.addOrder(std::string(kByName), [](const Record& r) { return keys::field(r, "name"); });
        opened.addOrder(std::string(kByCompany), [](const Record& r) { return keys::field(r, "company"); });
    } else if (area == kCallLog) {
        // The lambda keeps a copy of the pointer f, which stays valid because it points to a
        // string literal. The order takes the field's name as its own.
        for (const char* f : {"name", "company", "othertel"})
            opened.addOrder(f, [f](const Record& r) { return keys::field(r, f); });
        opened.addOrder("nalja", [](const Record& r) { return dateTimeKey(r, "nalja"); });
    }
}

} // namespace

PhoneBookTables::PhoneBookTables(files::PathResolver paths) : paths_(std::move(paths)) {}

PhoneBookTables::~PhoneBookTables() = default;

std::filesystem::path PhoneBookTables::pathOf(Area area) const
{
    return paths_.resolve(fileOf(area).windowsPath);
}

// Closes the area first, so the same call serves a first opening and a change of mode. The alias
// comes from the file list even when another path is given.
WorkArea& PhoneBookTables::reopen(Area area, OpenMode mode, const std::filesystem::path& path)
{
    areas_.close(area);
    WorkArea& opened = areas_.openTable(area, path.empty() ? pathOf(area) : path, fileOf(area).alias, mode);
    addOrders(area, opened);
    return opened;
}

void PhoneBookTables::open()
{
    try {
        for (const TableFile& f : tableFiles())
            reopen(f.area, OpenMode::Shared);
    } catch (...) {
        // The entries are opened first, so without this a failure at a later table would leave
        // isOpen() answering true for a partly opened set.
        areas_.closeAll();
        throw;
    }
}

void PhoneBookTables::close()
{
    areas_.closeAll();
}

// Only the hiding of deleted records is handed to the work areas; near seek and the date form are
// applied by seek() and dateText() themselves.
void PhoneBookTables::applySettings(const TableSettings& settings)
{
    settings_ = settings;
    areas_.setHideDeleted(settings.hideDeleted);
}

// The result says whether a key starting with the given text was found, not whether the cursor
// rests on a record: a near seek moves it and still returns false. An order must be active when
// near seek is on, as the pointer to it is used unchecked.
bool PhoneBookTables::seek(WorkArea& area, std::string_view key)
{
    if (area.seek(key, SeekMode::Prefix) || !settings_.nearSeek)
        return area.found();
    const Order* order = area.activeOrder();
    // Starts at the first key not below the one sought and walks forward. Among "Kim", "Lee" and
    // "Park", a seek for "Lim" stops on "Park".
    for (std::size_t at = order->lowerBound(key); at < order->size(); ++at) {
        const std::uint32_t recno = order->recnoAt(at);
        // The order can still list deleted records, so while they are hidden the walk must pass
        // over them or the cursor would land on one.
        if (areas_.hideDeleted() && area.source().isDeleted(recno))
            continue;
        area.go(recno);
        return false;
    }
    return false;   // nothing after the key: eof, where the missed seek left the cursor
}

std::string PhoneBookTables::dateText(const DateTime& when) const
{
    if (when.date.isBlank())
        return {};
    const std::string day = settings_.ansiDates ? when.date.dotted()
                                                : when.date.ymd().substr(4, 2) + "/" + when.date.ymd().substr(6, 2) +
                                                      "/" + when.date.ymd().substr(0, 4);
    // Fractions of a second are cut off, not rounded: 45,296,789 ms becomes 45,296 s, written as
    // 12:34:56.
    const int s = when.milliseconds / 1000;
    char time[16];
    std::snprintf(time, sizeof time, " %02d:%02d:%02d", s / 3600, s / 60 % 60, s % 60);
    return day + time;
}

void createTables(const std::filesystem::path& station)
{
    const auto fileOf = [&](const TableFile& f) {
        std::string relative = f.windowsPath;
        // Turns the stored "tables\dxnrec.dbf" into "tables/dxnrec.dbf", so that the folder and
        // the file are separate path parts on systems where a backslash is an ordinary character.
        for (char& c : relative)
            if (c == '\\')
                c = '/';
        return station / relative;
    };
    for (const TableFile& f : tableFiles())
        if (std::filesystem::exists(fileOf(f)))
            throw Error(ErrorCode::FileExists, fileOf(f).string());
    std::filesystem::create_directories(station / "tables");
    for (const TableFile& f : tableFiles()) {
        const std::filesystem::path path = fileOf(f);
        switch (f.area) {
        case kEntries: Table::create(path, entriesLayout(), entriesHeaderType()); break;
        case kCallLog: Table::create(path, callLogLayout(), callLogHeaderType()); break;
        case kOwnNumbers: Table::create(path, ownNumbersLayout()); break;
        case kGroupNames: Table::create(path, groupNamesLayout()); break;
        case kSettings: {
            Table::create(path, settingsLayout());
            // The new file is opened again to append its single record; fields not set below keep
            // what a new Record holds.
            auto table = Table::open(path, OpenMode::Exclusive);
            Record r(table->structure());
            r.setNumber("back", 1);
            r.setText("backcolor", "16777215");
            r.setNumber("tone", 2);
            r.setNumber("portno", 1);
            table->append(r);
            break;
        }
        // Serves the three group areas. An area added to tableFiles() without a case of its own
        // would also land here and get the group layout.
        default: {
            Table::create(path, groupLayout());
            auto table = Table::open(path, OpenMode::Exclusive);
            table->append(Record(table->structure()));
            break;
        }
        }
    }
}

std::string countLine(std::uint32_t count)
{
    // The trim removes the padding the mask leaves before a number shorter than its width.
    const std::string number = text::trim(text::formatMask(text::Decimal(static_cast<std::int64_t>(count)), "999,999"));
    return "총 " + number + " 건";
}

} // namespace phonebook

/*
 * Books truckloads on schedule entries and carries the booked figures into the slip.
 * tallyEntrySlips sums the slips an entry has on file, bookLoad or settleEntry puts such sums on
 * the entry, and writeIssuedSlip reads the entry afterwards, so booking has to come first for the
 * slip to show the new count and running volume. Entry changes are made on a copy that is moved
 * back as the last step, so an exception on the way leaves the caller's entry untouched. Records
 * change in memory only; storing them is the caller's task.
 */
#include "core/records/load_booking.h"

#include "core/records/delivery_slip.h"
#include "core/records/number_check.h"
#include "core/records/schedule_entry.h"
#include "core/records/slip_status.h"
#include "platform/dbf/table.h"

namespace core {

std::string slipTime(std::string_view rowTime, std::string_view clockHhmm)
{
    // An empty text counts as blank too, since the search finds nothing in it either. "0930" is
    // kept, while "    " and "09-3" give way to the clock.
    const bool blank = rowTime.find_first_not_of(' ') == std::string_view::npos;
    if (blank || rowTime.find('-') != std::string_view::npos)
        return std::string(clockHhmm);
    return std::string(rowTime);
}

std::string tableFileName(const dbf::RecordSource& source)
{
    // The pointer form of dynamic_cast yields null for a source that is no table, which leads to
    // the fallback below.
    if (const auto* table = dynamic_cast<const dbf::Table*>(&source))
        return table->path().filename().string();
    return source.name();
}

EntryTally tallyEntrySlips(const dbf::RecordSource& slips, int code)
{
    const std::string table = tableFileName(slips);
    EntryTally tally;
    for (std::uint32_t recno = 1; recno <= slips.recordCount(); ++recno) {
        if (slips.isDeleted(recno))
            continue;
        const dbf::Record slip = slips.read(recno);
        // CODE is checked on every undeleted slip, because a damaged one could belong to this
        // entry. CHEK and LUBE are checked only after the match, so damage there in another
        // entry's slip does not stop the tally.
        if (checkedNumber(slip, "CODE", table, recno) != text::Decimal(code))
            continue;
        if (!isValidSlip(static_cast<int>(checkedNumber(slip, "CHEK", table, recno).toInt())))
            continue;
        tally.volume = tally.volume + checkedNumber(slip, "LUBE", table, recno);
        ++tally.loads;
        // Record numbers rise through the loop, so the last assignment leaves the highest match.
        tally.lastRecno = recno;
    }
    return tally;
}

namespace {

// The entry's numbers that booking reads or writes over, each a number or refused.
void checkBookingFields(const dbf::Record& entry, const RecordPlace& place)
{
    // The values are dropped; the call matters for its exception, raised before anything is
    // changed. YE is included because JAN is computed from it.
    for (const char* field : {"YE", "CH", "JAN", "NUGE"})
        checkedNumber(entry, field, place.table, place.recno);
}

} // namespace

BookedLoad bookLoad(dbf::Record& entry, const dbf::Record& queueRow, std::string_view clockHhmm,
                    const EntryTally& filed, const RecordPlace& place)
{
    checkBookingFields(entry, place);
    dbf::Record booked = entry;   // written back only when every field took its value
    ScheduleEntry e(booked);
    // Taken before setLastTruck below overwrites F_CARNO, otherwise the load would report its own
    // truck as the previous one.
    BookedLoad load{slipTime(queueRow.text("TIME"), clockHhmm), e.lastTruck()};

    e.setLoads(filed.loads + 1);
    e.setShipped(filed.volume + queueRow.number("S_LUBE"));
    // Uses the CH just set. With YE 30, two filed loads of 12 in total and S_LUBE 6, NUGE becomes
    // 3, CH 18 and JAN 12.
    e.setRemaining(e.ordered() - e.shipped());
    e.setLastLoadTime(load.slipTime);
    e.setLastTruck(queueRow.text("CNO"));

    entry = std::move(booked);
    return load;
}

BookedLoad bookLoad(dbf::Record& entry, const dbf::Record& queueRow, std::string_view clockHhmm)
{
    const RecordPlace place{"", 0};
    // Has to run before the view reads CH and NUGE: a damaged field would read as 0 and enter the
    // tally as a real figure. With no table known here, the error carries an empty name and record
    // 0.
    checkBookingFields(entry, place);
    const ScheduleEntryView e(entry);
    return bookLoad(entry, queueRow, clockHhmm, EntryTally{e.shipped(), e.loads(), 0}, place);
}

void settleEntry(dbf::Record& entry, const EntryTally& filed, const RecordPlace& place)
{
    checkBookingFields(entry, place);
    dbf::Record settled = entry;
    ScheduleEntry e(settled);
    // Adds no new load, unlike bookLoad: an empty tally sets NUGE and CH to 0 and JAN back to YE.
    e.setLoads(filed.loads);
    e.setShipped(filed.volume);
    e.setRemaining(e.ordered() - e.shipped());
    entry = std::move(settled);
}

void writeIssuedSlip(dbf::Record& slip, const dbf::Record& bookedEntry, const dbf::Record& queueRow,
                     const BookedLoad& booked, const text::Date& today)
{
    const ScheduleEntryView e(bookedEntry);
    DeliverySlip s(slip);

    s.setEntryCode(static_cast<int>(queueRow.number("CODE").toInt()));
    s.setCustomerCode(e.customerCode());
    s.setCustomerName(e.customerName());
    s.setSiteCode(e.siteCode());
    s.setSiteName(e.siteName());
    s.setMixCode(e.mixCode());
    s.setMixSpec(e.mixSpec());
    s.setAdmixture(e.admixture());
    s.setIssueDate(today);
    s.setLoadTime(booked.slipTime);
    s.setTruck(queueRow.text("CNO"));
    s.setDriver(queueRow.text("NAME"));
    // The entry already includes this load, so its count is this load's own number and its CH the
    // running volume with this load in it.
    s.setLoadCount(e.loads());
    s.setCumulativeVolume(e.shipped());
    s.setVolume(queueRow.number("S_LUBE"));
    s.setMortarRatio(queueRow.text("MOLTAL"));
    s.setMortarMixCode(queueRow.text("M_BCODE"));
    s.setMortarMixSpec(queueRow.text("M_BHAP"));
    s.setMortarVolume(queueRow.number("MOLLUBE"));
    s.setKind(queueRow.text("BNO"));
    s.setAggregateName(e.aggregateName());
    s.setCementName(e.cementName());
    s.setSlipForm(e.slipForm());
    s.setCustomerPhone(e.customerPhone());
    s.setSitePhone(e.sitePhone());
    s.setCustomerRemark(e.customerRemark());
    s.setSiteRemark(e.siteRemark());
}

dbf::Record newIssuedSlip(const dbf::StructurePtr& slipLayout, const dbf::Record& bookedEntry,
                          const dbf::Record& queueRow, const BookedLoad& booked, const text::Date& today)
{
    dbf::Record slip(slipLayout);
    writeIssuedSlip(slip, bookedEntry, queueRow, booked, today);
    // Set here because writeIssuedSlip leaves the status fields alone.
    writeSlipStatus(slip, SlipStatus::Normal);
    return slip;
}

namespace {

// `loads` is 1 or -1 and gives the sign to both changes, so `volume` is passed as the slip holds
// it. Withdrawing 6 from CH 18 and NUGE 3 leaves 12 and 2. Working on a copy keeps the two in step
// when the second setter throws.
void moveLoad(dbf::Record& entry, const text::Decimal& volume, int loads)
{
    dbf::Record changed = entry;
    ScheduleEntry e(changed);
    e.setShipped(e.shipped() + volume * loads);
    e.setLoads(e.loads() + loads);
    entry = std::move(changed);
}

} // namespace

void withdrawLoad(dbf::Record& entry, const text::Decimal& volume)
{
    moveLoad(entry, volume, -1);
}

void restoreLoad(dbf::Record& entry, const text::Decimal& volume)
{
    moveLoad(entry, volume, 1);
}

} // namespace core

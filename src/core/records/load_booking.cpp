/*
 * Books loads on a schedule entry in memory and fills slips from the result. bookLoad runs first;
 * writeIssuedSlip or newIssuedSlip then reads the booked entry, so its totals include the load.
 * withdrawLoad and restoreLoad later move the same two totals through moveLoad. Entry changes are
 * made on a copy and assigned back last, so an exception leaves the entry untouched.
 */
#include "core/records/load_booking.h"

#include "core/records/delivery_slip.h"
#include "core/records/schedule_entry.h"
#include "core/records/slip_status.h"

namespace core {

std::string slipTime(std::string_view rowTime, std::string_view clockHhmm)
{
    // An empty text counts as blank too. A row time of "0930" is kept, while "09-3" gives way to
    // the clock.
    const bool blank = rowTime.find_first_not_of(' ') == std::string_view::npos;
    if (blank || rowTime.find('-') != std::string_view::npos)
        return std::string(clockHhmm);
    return std::string(rowTime);
}

BookedLoad bookLoad(dbf::Record& entry, const dbf::Record& queueRow, std::string_view clockHhmm)
{
    dbf::Record booked = entry;   // written back only when every field took its value
    ScheduleEntry e(booked);
    // The last truck is read here because setLastTruck below replaces it; read later, it would be
    // this load's own truck.
    BookedLoad load{slipTime(queueRow.text("TIME"), clockHhmm), e.lastTruck()};

    e.setLoads(e.loads() + 1);
    e.setShipped(e.shipped() + queueRow.number("S_LUBE"));
    // Needs the new shipped total, so it follows setShipped. With 30.00 ordered and 24.00 shipped,
    // a load of 6.00 leaves 0.00, and one more leaves -6.00.
    e.setRemaining(e.ordered() - e.shipped());
    e.setLastLoadTime(load.slipTime);
    e.setLastTruck(queueRow.text("CNO"));

    entry = std::move(booked);
    return load;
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
    // NUGE and CH are as wide as NUGE1 and NUGE2, so totals that the entry accepted also fit the
    // slip.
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
    writeSlipStatus(slip, SlipStatus::Normal);
    return slip;
}

namespace {

void moveLoad(dbf::Record& entry, const text::Decimal& volume, int loads)
{
    dbf::Record changed = entry;
    ScheduleEntry e(changed);
    // `loads` is 1 or -1 and gives both changes their sign: withdrawing 6.00 from 30.00 in 5 loads
    // leaves 24.00 in 4. Restoring the same volume brings both numbers back.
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

// The shipping office with today's slips: entry 1 (customer 100001, site 0001, mix 3-001) with
// slips 1 and 2 of 6 m3, entry 2 (100002, 0002, 1-008) with slip 3 of 5 m3, the slip work copy
// aligned with the day file in area 13, and the masters the slip entry form looks codes up in.
#pragma once

#include "core/shipping/shipping_fixture.h"

#include "core/queue/slip_stream.h"
#include "core/records/load_booking.h"
#include "core/records/numbering.h"
#include "core/records/slip_status.h"
#include "slips/entry_form/slip_entry_form.h"

#include <gtest/gtest.h>

#include <memory>

namespace slips::testing {

namespace area = core::area;

// The helpers build on one another: addSlip() copies the codes that setCodes() put into the entry,
// settleEntries() counts the slips added so far, and openWorkCopy() copies the day file as it
// stands. SetUp() therefore calls them in that order, and a test that changes slips by hand has to
// settle the entries again.
class SlipEntryTest : public core::testing::ShippingTest {
protected:
    void SetUp() override
    {
        ShippingTest::SetUp();
        session->g.ch_mave = "CHUL";
        setCodes(1, "100001", "0001", "3-001");
        setCodes(2, "100002", "0002", "1-008");
        addSlip(1, "0101", "6");
        addSlip(1, "0102", "6");
        addSlip(2, "0201", "5");
        // Entry 1 now holds 6 + 6 = 12 m3 in 2 slips and entry 2 holds 5 m3 in 1 slip. The figures
        // expected by the tests start from these.
        settleEntries();
        addCustomer("100001", "(주)금강산업", "031-111");
        addCustomer("100002", "청구건설", "031-222");
        addCustomer("100003", "대한건설", "031-333");
        addSite("0001", "수원 영통 현장");
        addSite("0002", "용인 수지 교량");
        addMix("3-001", "25-240-15", "240");
        addMix("2-130", "  -000-00", "1:3");
        addMix("1-008", "25-210-18", "210");
        openWorkCopy();
        dbf::WorkArea& shipper = area(area::kShipper);
        // The shipper's name is read from record 1, so the table needs at least one record.
        if (shipper.recordCount() == 0)
            shipper.appendBlank();
        shipper.go(1);
        shipper.replace("출하자", dbf::Value(text::utf8ToCp949("홍출하")));
    }
    void TearDown() override
    {
        // The form was built on the session, so it goes before the base tears the session down.
        form.reset();
        ShippingTest::TearDown();
    }

    void setCodes(int code, const char* customer, const char* site, const char* mix)
    {
        dbf::WorkArea& schedule = area(area::kSchedule);
        // The entry's number serves as its record number, which holds for entries 1 and 2 of this
        // fixture.
        schedule.go(static_cast<std::uint32_t>(code));
        schedule.update([&](dbf::Record& r) {
            r.setText("SCODE", customer);
            r.setText("HCODE", site);
            r.setText("BCODE", mix);
        });
    }
    void addSlip(int code, const char* truck, const char* volume)
    {
        dbf::WorkArea& schedule = area(area::kSchedule);
        const dbf::Record entry = schedule.source().read(static_cast<std::uint32_t>(code));
        dbf::WorkArea& slips = area(area::kSlips);
        dbf::Record r(slips.source().structure());
        r.setNumber("CODE", code);
        // Codes and names come from the entry, so the slip agrees with the entry it is counted
        // under.
        for (const char* f : {"SCODE", "SAHO", "HCODE", "HYUN", "BCODE", "BHAP"})
            r.setText(f, entry.text(f));
        r.setDate("DATE", clock.today());
        r.setText("TIME", "0930");
        r.setText("CNO", truck);
        // parse() returns an optional that is dereferenced at once, so volume has to be a valid
        // decimal such as "6" or "7.5".
        r.setNumber("LUBE", *text::Decimal::parse(volume));
        r.setText("BNO", "1");
        // A slip with CHEK 0 is counted by the tally, unlike one with the status Deleted.
        r.setNumber("CHEK", 0);
        core::appendSlip(slips, r);
    }
    void settleEntries()
    {
        dbf::WorkArea& schedule = area(area::kSchedule);
        for (std::uint32_t recno = 1; recno <= schedule.recordCount(); ++recno) {
            schedule.go(recno);
            // Slips belong to an entry by its CODE and not by its record number; the two differ
            // once a test renumbers an entry.
            const int code = static_cast<int>(schedule.number("CODE").toInt());
            schedule.update([&](dbf::Record& e) {
                core::settleEntry(e, core::tallyEntrySlips(area(area::kSlips).source(), code), {"YE.DBF", recno});
            });
        }
    }
    void addCustomer(const char* code, const char* name, const char* tel)
    {
        dbf::WorkArea& customers = area(area::kCustomers);
        dbf::Record r(customers.source().structure());
        r.setText("GCODE", code);
        // The tables hold CP949, so Korean names are converted; the codes and phone numbers are
        // plain ASCII and go in as they are.
        r.setText("GERAE", text::utf8ToCp949(name));
        r.setText("TEL", tel);
        customers.append(r);
    }
    void addSite(const char* code, const char* name)
    {
        dbf::WorkArea& sites = area(area::kSites);
        dbf::Record r(sites.source().structure());
        r.setText("HCODE", code);
        r.setText("HYUNJANG", text::utf8ToCp949(name));
        sites.append(r);
    }
    void addMix(const char* code, const char* spec, const char* strength)
    {
        dbf::WorkArea& mixes = area(area::kMixes);
        dbf::Record r(mixes.source().structure());
        r.setText("BCODE", code);
        r.setText("TYPE", spec);
        // For a mortar mix this field holds the ratio: "1:3" is what typing 3 into the mortar
        // ratio box finds.
        r.setText("BHCGD", strength);
        mixes.append(r);
    }
    // The work copy as the slip correction screen fills it: the day file record for record.
    void openWorkCopy()
    {
        const auto file = station / "SODBF" / "IM_SONG.DBF";
        dbf::WorkArea& copy =
            session->areas.openTable(area::kSlipWorkCopy.number, file, "IM_SONG", dbf::OpenMode::Exclusive);
        // The table is emptied first, and then each record is appended in order, so record n of
        // the copy is record n of the day file. correct() relies on this when it goes to the same
        // number in both tables.
        copy.zap();
        const dbf::RecordSource& slips = area(area::kSlips).source();
        for (std::uint32_t recno = 1; recno <= slips.recordCount(); ++recno)
            copy.append(slips.read(recno));
    }

    // The work copy as the last session left it.
    void openWorkCopyFromFile()
    {
        // Nothing is emptied or copied here, so what an interrupted issue wrote, or failed to
        // write, in the copy stays visible to the test.
        session->areas.openTable(area::kSlipWorkCopy.number, station / "SODBF" / "IM_SONG.DBF", "IM_SONG",
                                 dbf::OpenMode::Exclusive);
    }

    // What slip action -3 leaves for the form: the slip "수정" in both tables, in the buffer.
    void correct(std::uint32_t recno)
    {
        for (const area::Slot& slot : {area::kSlips, area::kSlipWorkCopy}) {
            dbf::WorkArea& a = area(slot);
            a.go(recno);
            a.update([](dbf::Record& r) { core::writeSlipStatus(r, core::SlipStatus::Corrected); });
        }
        // Read after the update above, so that the buffer carries the Corrected status too.
        const dbf::Record slip = area(area::kSlips).source().read(recno);
        dbf::WorkArea& buffer = area(area::kPrintBuffer3);
        if (buffer.recordCount() == 0)
            buffer.appendBlank();
        buffer.go(1);
        buffer.update([&](dbf::Record& r) {
            // Fields are matched by name, so the buffer's field order need not be that of the slip
            // table.
            for (int f = 0; f < slip.structure().fieldCount(); ++f)
                r.setValue(slip.structure().field(f).name, slip.value(f));
        });
        // Tells the form which record to write back. Of the two mode flags below exactly one is
        // set; adHoc() sets them the other way round.
        session->g.SO_POS = recno;
        session->g.수정발행 = 1;
        session->g.임의발행 = 0;
    }
    void adHoc()
    {
        session->g.임의발행 = 1;
        session->g.수정발행 = 0;
        // Fills the buffer from slip 1 without marking it as corrected in either table.
        correctFrom(1);
    }
    // The buffer holding slip `recno` as the last slip printed from it.
    void correctFrom(std::uint32_t recno)
    {
        const dbf::Record slip = area(area::kSlips).source().read(recno);
        dbf::WorkArea& buffer = area(area::kPrintBuffer3);
        if (buffer.recordCount() == 0)
            buffer.appendBlank();
        buffer.go(1);
        buffer.update([&](dbf::Record& r) {
            for (int f = 0; f < slip.structure().fieldCount(); ++f)
                r.setValue(slip.structure().field(f).name, slip.value(f));
        });
    }

    SlipEntryForm& openForm()
    {
        // The new form is constructed before the assignment destroys an earlier one. A test that
        // needs the old form gone first resets it itself.
        form = std::make_unique<SlipEntryForm>(*session, screens);
        EXPECT_TRUE(form->open());
        return *form;
    }
    // Typed into a box and left, as the clerk does it.
    void type(Box box, const char* utf8) { ASSERT_TRUE(form->left(box, utf8)) << boxSpec(box).name; }

    dbf::Record bufferRecord()
    {
        // Returns a copy, so a record taken before print() can be compared with the buffer
        // afterwards. The call leaves the buffer area at record 1.
        area(area::kPrintBuffer3).go(1);
        return area(area::kPrintBuffer3).current();
    }
    dbf::Record slipAt(const area::Slot& slot, std::uint32_t recno)
    {
        // Refreshed first, so that the check sees the table as it is now, after the form's writes.
        area(slot).refresh();
        return area(slot).source().read(recno);
    }
    dbf::Record entryAt(std::uint32_t recno) { return slipAt(area::kSchedule, recno); }
    std::string expectedStream()
    {
        // Built from the buffer at the time of the call, so tests take it after the last typed box
        // and before print().
        return core::slipStream(bufferRecord(), area(area::kShipper).source().read(1).text("출하자"));
    }
    // Every live entry's CH and NUGE are the volume and count of its valid slips.
    void expectEntriesCountTheirSlips()
    {
        dbf::WorkArea& schedule = area(area::kSchedule);
        schedule.refresh();
        area(area::kSlips).refresh();
        for (std::uint32_t recno = 1; recno <= schedule.recordCount(); ++recno) {
            const dbf::Record e = schedule.source().read(recno);
            // Deleted entries are skipped, since their figures need not match any slips.
            if (e.deleted())
                continue;
            const core::EntryTally t =
                core::tallyEntrySlips(area(area::kSlips).source(), static_cast<int>(e.number("CODE").toInt()));
            EXPECT_EQ(e.number("CH"), t.volume) << "entry record " << recno;
            EXPECT_EQ(e.number("NUGE"), text::Decimal(t.loads)) << "entry record " << recno;
        }
    }

    std::unique_ptr<SlipEntryForm> form;
};

// For literals in the tests only: text that does not parse would leave an empty optional to be
// dereferenced.
inline text::Decimal dec(const char* s) { return *text::Decimal::parse(s); }

} // namespace slips::testing

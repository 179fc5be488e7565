// The slip entry form in the shipping office, opened through the screen host from the console's
// session as its openers open it: a corrected slip typed and printed through the slip printer
// stream, and ad-hoc slips, one with its customer picked, printed while the day stays as it was.
#include "scenario_fixture.h"

#include "core/masters/views/master_form_view.h"
#include "core/queue/slip_stream.h"
#include "core/records/load_booking.h"
#include "core/records/slip_status.h"
#include "core/screens/screen_names.h"
#include "core/session/session.h"
#include "core/session/work_area_map.h"
#include "platform/dbf/work_area.h"
#include "platform/ui/qt/record_grid.h"
#include "slips/entry_form/views/slip_entry_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <fstream>
#include <sstream>

namespace {

using scenarios::Station;
namespace area = core::area;

// Staging and checking helpers for the form. A test copies a slip into record 1 of the print
// buffer, sets the session's globals for the kind of issue, and only then opens the form. The
// expected print is built from that same buffer record, so it must be taken after the last box is
// typed and before the print button is clicked.
class SlipEntryScenario : public scenarios::ScenarioTest {
protected:
    void SetUp() override
    {
        ScenarioTest::SetUp();
        start(Station::ShippingOffice);
        // Set before a form opens, because both tests look for the printed slip in port.sent.
        session().g.prt_use = "DOS";
    }

    dbf::WorkArea& at(const area::Slot& slot) { return session().areas.at(slot.number); }

    // The first valid slip of today whose entry is in the schedule.
    std::uint32_t slipOfAnEntry()
    {
        // Record numbers start at 1, which leaves 0 free to mean that no slip qualifies; the
        // caller asserts on it.
        const dbf::RecordSource& slips = at(area::kSlips).source();
        dbf::WorkArea& schedule = at(area::kSchedule);
        for (std::uint32_t r = 1; r <= slips.recordCount(); ++r) {
            const dbf::Record slip = slips.read(r);
            const auto code = slip.number("CODE");
            // A slip with code 0 is passed over before the search, as it could otherwise match a
            // schedule record whose code is also 0.
            if (!core::isValidSlip(static_cast<int>(slip.number("CHEK").toInt())) || code.isZero())
                continue;
            if (schedule.locate([&](const dbf::Record& e) { return !e.deleted() && e.number("CODE") == code; }))
                return r;
        }
        return 0;
    }
    // What the buffer holds once slip `recno` is copied into it, field by field.
    void intoBuffer(std::uint32_t recno)
    {
        const dbf::Record slip = at(area::kSlips).source().read(recno);
        dbf::WorkArea& buffer = at(area::kPrintBuffer3);
        // go(1) needs a record to stand on, so an empty buffer first gets a blank one.
        if (buffer.recordCount() == 0)
            buffer.appendBlank();
        buffer.go(1);
        buffer.update([&](dbf::Record& r) {
            // The value is taken by position in the slip but stored by field name, so the two
            // tables need not list their fields in the same order.
            for (int f = 0; f < slip.structure().fieldCount(); ++f)
                r.setValue(slip.structure().field(f).name, slip.value(f));
        });
    }
    slips::SlipEntryWindow* openForm()
    {
        // EXPECT rather than ASSERT, since a fatal gtest assertion cannot be used in a function
        // that returns a value; callers check the pointer for null instead.
        EXPECT_TRUE(screens().open(core::kSlipEntryForm, core::kMainScreenReferenceName));
        settle();
        expectInFront(core::kSlipEntryForm, {false, false, true});
        return screen<slips::SlipEntryWindow>(core::kSlipEntryForm);
    }
    void typeInto(QLineEdit* box, const QString& text)
    {
        click(box);
        // With the old text selected, typing replaces it instead of adding to it. The Tab then
        // takes the focus out of the box, after which a typed 3.5 reads 3.50.
        box->selectAll();
        type(text);
        press(Qt::Key_Tab);
    }
    std::string stream()
    {
        dbf::WorkArea& buffer = at(area::kPrintBuffer3);
        buffer.go(1);
        return core::slipStream(buffer.current(), at(area::kShipper).source().read(1).text("출하자"));
    }
    std::string reportFile()
    {
        // Binary mode keeps line ends and control bytes as they were written, so the text can be
        // compared byte for byte with the stream. A file that cannot be opened gives an empty
        // string.
        std::ifstream in(stationFolder(Station::ShippingOffice) / core::kReportFile, std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        return all.str();
    }
};

TEST_F(SlipEntryScenario, ACorrectedSlipTypedAndPrintedMovesItsVolumeAndPrintsTheStream)
{
    const std::uint32_t recno = slipOfAnEntry();
    ASSERT_NE(recno, 0u);
    // As slip action -3 leaves it: the slip "수정", in the buffer, SO_POS, the corrected issue.
    at(area::kSlips).go(recno);
    // The status goes in before the copy, so the buffer's record carries the corrected status too.
    at(area::kSlips).update([](dbf::Record& r) { core::writeSlipStatus(r, core::SlipStatus::Corrected); });
    intoBuffer(recno);
    session().g.SO_POS = recno;
    session().g.수정발행 = 1;
    const int code = static_cast<int>(at(area::kSlips).source().read(recno).number("CODE").toInt());

    slips::SlipEntryWindow* form = openForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->modeLabel()->text(), QString::fromUtf8("수정발행"));
    typeInto(form->box(slips::Box::Text10), "3.5");
    EXPECT_EQ(form->box(slips::Box::Text10)->text(), QStringLiteral("3.50"));
    // Taken here, the stream holds the typed 3.50 and does not depend on what printing does to the
    // buffer.
    const std::string expected = stream();
    // The answer is queued ahead of the click, because the question comes up while the click is
    // being handled.
    dialogs.script({ui::Answer::Yes});
    click(form->printButton());
    expectBackToMainScreen(core::kSlipEntryForm);

    at(area::kSlips).refresh();
    const dbf::Record slip = at(area::kSlips).source().read(recno);
    EXPECT_EQ(slip.number("LUBE"), *text::Decimal::parse("3.5"));
    EXPECT_EQ(slip.number("CHEK"), text::Decimal(3));
    EXPECT_EQ(slip.number("CODE"), text::Decimal(code));
    dbf::WorkArea& schedule = at(area::kSchedule);
    schedule.refresh();
    // Besides finding the entry, this leaves the schedule standing on it, which the CH and NUGE
    // reads below rely on.
    ASSERT_TRUE(schedule.locate([&](const dbf::Record& e) { return !e.deleted() && e.number("CODE") == code; }));
    // Tallied afresh from the slips, so the check needs no fixed totals and includes the volume
    // just changed to 3.5.
    const core::EntryTally tally = core::tallyEntrySlips(at(area::kSlips).source(), code);
    EXPECT_EQ(schedule.number("CH"), tally.volume);
    EXPECT_EQ(schedule.number("NUGE"), text::Decimal(tally.loads));
    ASSERT_FALSE(port.sent.empty());
    EXPECT_EQ(port.sent.back(), expected);
    EXPECT_EQ(reportFile(), expected);
    EXPECT_EQ(session().g.수정발행, 0);
}

TEST_F(SlipEntryScenario, AdHocSlipsArePrintedWithACustomerPickedAndTheDayStaysAsItWas)
{
    intoBuffer(1);
    session().g.임의발행 = 1;
    // Counted before any printing, to show at the end that ad-hoc slips added no record to the
    // day.
    const std::uint32_t slips = at(area::kSlips).source().recordCount();
    slips::SlipEntryWindow* form = openForm();
    ASSERT_NE(form, nullptr);

    // A customer code that begins no customer: the customer picker, a row clicked and chosen.
    typeInto(form->box(slips::Box::Text2), "99999");
    expectInFront(core::kCustomerFormName, {false, true, true});
    auto* customers = screen<core::MasterFormView>(core::kCustomerFormName);
    ASSERT_NE(customers, nullptr);
    // The name comes from the second row, as rows count from 0, and is read while the picker is
    // still open.
    const QString name = customers->model()->index(1, 1).data().toString().trimmed();
    clickCell(customers->grid(), 1, 0);
    click(customers->chooseButton());
    settle();
    ASSERT_FALSE(screens().isOpen(core::kCustomerFormName));
    EXPECT_EQ(form->box(slips::Box::Text3)->text().trimmed(), name);

    // Both slips go through the one open form, with the stream rebuilt for each volume.
    for (const char* volume : {"2", "4.25"}) {
        typeInto(form->box(slips::Box::Text10), volume);
        const std::string expected = stream();
        dialogs.script({ui::Answer::Yes});
        click(form->printButton());
        ASSERT_TRUE(screens().isOpen(core::kSlipEntryForm)) << "the form stays for the next slip";
        ASSERT_FALSE(port.sent.empty());
        EXPECT_EQ(port.sent.back(), expected);
    }
    // Exactly one stream per volume, so picking the customer sent nothing to the port.
    EXPECT_EQ(port.sent.size(), 2u);
    at(area::kSlips).refresh();
    EXPECT_EQ(at(area::kSlips).source().recordCount(), slips);
    click(form->quitButton());
    expectBackToMainScreen(core::kSlipEntryForm);
    EXPECT_EQ(session().g.임의발행, 0);
}

} // namespace

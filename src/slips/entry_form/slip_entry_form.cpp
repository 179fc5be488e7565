/*
 * Runs one delivery slip through record 1 of the print buffer. A box that loses the focus is
 * checked on a copy of the record, stored, and, when it holds a code, looked up in a master area
 * that fills the neighbouring boxes or opens as a picker; the picker answers through putSlipBox.
 * The view redraws on notify. Mode and hand-over flags live in the session's globals, so the order
 * in which print, quit, release and unload set and clear them matters. open disables the calling
 * screen and unload enables it again.
 */
#include "slips/entry_form/slip_entry_form.h"

#include "core/masters/master_form_opener.h"
#include "core/queue/slip_stream.h"
#include "core/records/slip_status.h"
#include "core/session/session.h"
#include "core/session/work_area_map.h"
#include "core/startup/settings_record.h"
#include "platform/dbf/work_area.h"
#include "platform/print/report_engine.h"
#include "platform/text/cp949.h"
#include "slips/entry_form/corrected_issue.h"

#include <stdexcept>

namespace slips {

namespace {

namespace area = core::area;

const char* kModule = "mave_song";

// A master table a code box looks its code up in.
struct CodeMaster {
    Box codeBox, nameBox;
    area::Slot table;
    const char* codeField; // of the master
    const char* nameField;
    const char* form;
};

// These rows let five masters share lookUpCode. Trucks (Text7) and mortar (Text18) are absent
// because they match by other rules, in methods of their own.
const CodeMaster kCodeMasters[] = {
    {Box::Text2, Box::Text3, area::kCustomers, "GCODE", "GERAE", core::kCustomerFormName},
    {Box::Text4, Box::Text5, area::kSites, "HCODE", "HYUNJANG", core::kSiteFormName},
    {Box::Text12, Box::Text13, area::kAggregates, "GNO", "GOL", core::kAggregateFormName},
    {Box::Text22, Box::Text21, area::kCements, "SNO", "SIMENT", core::kCementFormName},
    {Box::Text14, Box::Text15, area::kMixes, "BCODE", "TYPE", core::kMixFormName},
};

// Null tells left and doubleClicked that the box has no such look-up. lookUpCode dereferences the
// result, so it may be called only for a box that has a row.
const CodeMaster* codeMaster(Box box)
{
    for (const CodeMaster& m : kCodeMasters)
        if (m.codeBox == box)
            return &m;
    return nullptr;
}

// Only the boxes a master form can fill are mapped; there is no default, so any other value
// reaches the throw.
Box boxOf(core::SlipBox box)
{
    using core::SlipBox;
    switch (box) {
    case SlipBox::Text2: return Box::Text2;
    case SlipBox::Text3: return Box::Text3;
    case SlipBox::Text4: return Box::Text4;
    case SlipBox::Text5: return Box::Text5;
    case SlipBox::Text7: return Box::Text7;
    case SlipBox::Text8: return Box::Text8;
    case SlipBox::Text12: return Box::Text12;
    case SlipBox::Text13: return Box::Text13;
    case SlipBox::Text14: return Box::Text14;
    case SlipBox::Text15: return Box::Text15;
    case SlipBox::Text18: return Box::Text18;
    case SlipBox::Text21: return Box::Text21;
    case SlipBox::Text22: return Box::Text22;
    case SlipBox::Text23: return Box::Text23;
    case SlipBox::Text25: return Box::Text25;
    }
    throw std::invalid_argument("slip box");
}

// An empty prefix matches everything, which is why the look-ups test for an empty code apart from
// the match.
bool beginsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

bool endsWith(std::string_view text, std::string_view suffix)
{
    // The length test must come first, since the subtraction would wrap round for a text shorter
    // than the suffix.
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// The first row from the top of the area in its current order that `matches`; false: none.
bool firstRow(dbf::WorkArea& area, const std::function<bool(const dbf::Record&)>& matches)
{
    // Starting from the top keeps the result independent of where an earlier look-up left the
    // cursor. On success the area stays on the row found, which callers then read with current().
    area.goTop();
    return area.locate(matches);
}

// '3' gives "1:3", the beginning looked for in BHCGD.
std::string mortarPrefix(char digit) { return std::string("1:") + digit; }

} // namespace

SlipEntryForm::SlipEntryForm(core::Session& session, ui::ScreenHost& screens)
    : ScreenController(screens), session_(session)
{
    session_.g.lsong_name = this;
    // The mode is fixed here for the form's lifetime, because print and release reset the global
    // while the form still has to know how it was opened.
    corrected_ = session_.g.수정발행 == 1;
}

SlipEntryForm::~SlipEntryForm() = default;

dbf::WorkArea& SlipEntryForm::buffer() const { return session_.areas.at(area::kPrintBuffer3.number); }
dbf::WorkArea& SlipEntryForm::shipper() const { return session_.areas.at(area::kShipper.number); }

// Decides which screen open disables and unload enables: the main or correction screen when true,
// the period review when false.
bool SlipEntryForm::shippingOffice() const { return session_.g.ch_mave == "CHUL"; }

bool SlipEntryForm::open()
{
    // The steps are joined by &&, so the buffer is left alone if the first returns false; boxes
    // and label are announced either way.
    const bool opened =
        step(kModule, 1, "Load",
             [this] {
                 if (shippingOffice())
                     screens().setEnabled(
                         corrected_ ? core::kSlipCorrectionReferenceName : core::kMainScreenReferenceName, false);
                 else
                     screens().setEnabled(core::kPeriodReviewReferenceName, false);
             })
        && step(kModule, 2, "SELECT 18 / GO 1", [this] {
               dbf::WorkArea& slip = buffer();
               // Record 1 must exist before go(1), as every box bound to the buffer reads and
               // writes that record.
               if (slip.recordCount() == 0)
                   slip.appendBlank();
               slip.go(1);
               // The slip form shows as own-company (0) or other-company (1).
               if (!slip.number("PRT").isZero() && slip.number("PRT") != text::Decimal(1))
                   slip.replace("PRT", dbf::Value(text::Decimal(1)));
               if (dbf::WorkArea* hoching = session_.areas.find(area::kShipper.number); hoching && hoching->eof())
                   hoching->go(1);
           });
    notify(SlipEntryChange::Boxes);
    notify(SlipEntryChange::ModeLabel);
    return opened;
}

std::string SlipEntryForm::modeLabel() const
{
    // Until the date box has had the focus once, the label is the spaced ad-hoc text in both
    // modes. Nothing resets dateFocused_ afterwards.
    if (!dateFocused_)
        return "임 의 발 행";
    return corrected_ ? "수정발행" : "임의발행";
}

std::string SlipEntryForm::text(Box box) const
{
    const BoxSpec& spec = boxSpec(box);
    // Text24 is the constant left side of the mortar ratio and Text18 its right side: "1" and "3"
    // read as 1:3.
    if (box == Box::Text24)
        return "1";
    if (box == Box::Text17)
        return slipFormName();
    if (spec.value == BoxValue::Shipper) {
        // The shipper sits in an area of its own. find gives a null pointer when that area is not
        // there, and the box then shows empty.
        const dbf::WorkArea* hoching = session_.areas.find(area::kShipper.number);
        return hoching && !hoching->eof() ? boxText(spec, hoching->current()) : std::string();
    }
    const dbf::WorkArea& slip = buffer();
    return slip.eof() ? std::string() : boxText(spec, slip.current());
}

std::string SlipEntryForm::slipFormName() const
{
    const dbf::WorkArea& slip = buffer();
    return !slip.eof() && slip.number("PRT").isZero() ? "자사송장" : "타사송장";
}

void SlipEntryForm::write(const char* field, const std::string& cp949)
{
    // The cursor is put back on record 1 first, so the write cannot land on another record.
    buffer().go(1);
    buffer().update([&](dbf::Record& r) { r.setText(field, cp949); });
}

void SlipEntryForm::focusEntered(Box box)
{
    handle("GotFocus " + std::string(boxSpec(box).name), [&] {
        core::Globals& g = session_.g;
        // The mix master serves both the mix code and the mortar ratio, and MOLTAL1 goes with
        // that: 1 from the ratio box, 0 from the mortar volume box. lookUpCode (for Text14) and
        // lookUpMortar set it again before they open the picker.
        switch (box) {
        case Box::Text20:
            dateFocused_ = true;
            notify(SlipEntryChange::ModeLabel);
            break;
        case Box::Text18: g.MOLTAL1 = 1; break;
        case Box::Text26: g.MOLTAL1 = 0; break;
        default: break;
        }
    });
}

bool SlipEntryForm::left(Box box, const std::string& utf8)
{
    const BoxSpec& spec = boxSpec(box);
    // True lets the view release the focus: a Shown box has nothing to check, and a closed form
    // must not write any more.
    if (spec.input == BoxInput::Shown || closed_)
        return true;
    bool accepted = true;
    handle("LostFocus " + std::string(spec.name), [&] {
        dbf::WorkArea& target = spec.value == BoxValue::Shipper ? shipper() : buffer();
        if (target.eof())
            target.go(1);
        // enterTyped works on this copy, and once it passes only this box's field is carried over,
        // so the update cannot touch the rest of the record.
        dbf::Record record = target.current();
        const std::string refusal = enterTyped(spec, utf8, record);
        if (!refusal.empty()) {
            accepted = false;
            session_.dialogs.inform(refusal, kSlipEntryCaption, ui::Icon::Exclamation);
            // The redraw replaces the refused text with the stored one.
            notify(SlipEntryChange::Boxes);
            return;
        }
        if (spec.value != BoxValue::Fixed && *spec.field)
            target.update([&](dbf::Record& r) { r.setValue(spec.field, record.value(spec.field)); });
        // The look-ups run after the update because they read the code from the buffer, not from
        // `utf8`. The date has no look-up; leaving it marks this form in form_chk.
        if (box == Box::Text20)
            session_.g.form_chk = core::FormCheck::of(this);
        else if (box == Box::Text7)
            lookUpTruck(false);
        else if (box == Box::Text18)
            lookUpMortar(false);
        else if (codeMaster(box))
            lookUpCode(box, false);
        // A look-up may have changed other boxes, such as the name beside a code.
        notify(SlipEntryChange::Boxes);
    });
    return accepted;
}

void SlipEntryForm::doubleClicked(Box box)
{
    // The look-ups here start from the code already in the buffer, as the text in the box is not
    // passed in.
    handle("DblClick " + std::string(boxSpec(box).name), [&] {
        if (box == Box::Text6)
            write("TIME", session_.clock.hhmm());
        else if (box == Box::Text7)
            lookUpTruck(true);
        else if (box == Box::Text18)
            lookUpMortar(true);
        else if (codeMaster(box))
            lookUpCode(box, true);
        notify(SlipEntryChange::Boxes);
    });
}

void SlipEntryForm::openPicker(const char* form, const std::string& lookCode, bool editing)
{
    core::MasterFormCall call;
    call.head = 1;
    call.lookCode = lookCode;
    call.editing = editing;
    // Passing *this as the target is what brings the choice back through putSlipBox and pickEnded.
    core::openMasterForm(session_.g, *this, form, core::kSlipEntryReferenceName, call);
}

// A code box left (or double-clicked, `positionOnly`): a code that begins a master row fills
// code and name; an empty one, or one that begins none, opens the master as picker.
void SlipEntryForm::lookUpCode(Box box, bool positionOnly)
{
    const CodeMaster& m = *codeMaster(box);
    const BoxSpec& code = boxSpec(m.codeBox);
    const BoxSpec& name = boxSpec(m.nameBox);
    if (box == Box::Text14)
        session_.g.MOLTAL1 = 0;
    buffer().go(1);
    const std::string typed = buffer().text(code.field);
    // `look` is what the picker receives and `prefix` what the rows are compared with; only
    // `prefix` is free of blanks in both cases.
    const std::string look = positionOnly ? typed : withoutBlanks(typed);
    dbf::WorkArea& master = session_.areas.at(m.table.number);
    const std::string prefix = withoutBlanks(look);
    // The search runs for a double-click too, for its side effect: the master is left on the first
    // match before the picker opens.
    const bool found = firstRow(master, [&](const dbf::Record& r) { return beginsWith(r.text(m.codeField), prefix); });
    // With "12" typed and "1203" the first matching row, the slip receives the full code "1203"
    // and its name. An empty prefix would match the first row, so it is excluded here and goes to
    // the picker.
    if (!positionOnly && found && !prefix.empty()) {
        const dbf::Record row = master.current();
        buffer().update([&](dbf::Record& r) {
            r.setText(name.field, row.text(m.nameField));
            r.setText(code.field, row.trimmed(m.codeField));
        });
        return;
    }
    openPicker(m.form, look, session_.g.isEditing);
}

// On leaving the box, a truck is found by the end of its number, and the count of matches decides:
// one fills number and driver, several open the picker. A double-click writes nothing to the slip;
// it moves the truck area to a matching row and opens the picker.
void SlipEntryForm::lookUpTruck(bool positionOnly)
{
    core::Globals& g = session_.g;
    buffer().go(1);
    const std::string look = withoutBlanks(buffer().text("CNO"));
    dbf::WorkArea& trucks = session_.areas.at(area::kTrucks.number);
    if (positionOnly) {
        firstRow(trucks, [&](const dbf::Record& r) { return beginsWith(withoutBlanks(r.text("CNO")), look); });
        openPicker(core::kTruckFormName, look, g.isEditing);
        return;
    }
    int ending = 0;
    std::uint32_t only = 0;
    const dbf::RecordSource& table = trucks.source();
    // Reading the source by record number counts matches over the whole table without moving the
    // area's cursor. Numbers start at 1, and deleted rows have to be skipped by hand. `only` holds
    // the last match, so it is meaningful just when `ending` is 1.
    for (std::uint32_t recno = 1; recno <= table.recordCount(); ++recno)
        if (!table.isDeleted(recno) && endsWith(withoutBlanks(table.read(recno).text("CNO")), look)) {
            ++ending;
            only = recno;
        }
    if (ending == 0 && look.size() == 4) { // a truck outside the master stands, without a driver
        write("NAME", "");
        return;
    }
    // "34" with trucks ending in 1234 and 5634 counts 2 and falls through to the picker. An empty
    // `look` ends every number, so in a table of one truck it would count as a single match
    // without the empty test.
    if (!look.empty() && ending == 1) {
        const dbf::Record truck = trucks.source().read(only);
        buffer().update([&](dbf::Record& r) {
            r.setText("CNO", truck.trimmed("CNO"));
            r.setText("NAME", truck.text("NAME"));
        });
        return;
    }
    // Until the picker puts in something else, the slip holds the first truck in the area's
    // current order; with no truck there it keeps what was typed.
    trucks.goTop();
    if (!trucks.eof()) {
        g.NOW_RECNO = trucks.recno();
        const dbf::Record first = trucks.current();
        buffer().update([&](dbf::Record& r) {
            r.setText("CNO", first.trimmed("CNO"));
            r.setText("NAME", first.text("NAME"));
        });
    }
    openPicker(core::kTruckFormName, look, false);
}

// The digit selects a mix whose BHCGD starts with "1:" and that digit, so "3" takes the first
// "1:3" row. "0" empties the mortar fields, "9" leaves them as they are, and an empty or unmatched
// digit opens the mix master.
void SlipEntryForm::lookUpMortar(bool positionOnly)
{
    core::Globals& g = session_.g;
    buffer().go(1);
    const std::string digit = buffer().trimmed("MOLTAL");
    dbf::WorkArea& mixes = session_.areas.at(area::kMixes.number);
    const auto mortarMix = [&](char n) {
        return firstRow(mixes, [&](const dbf::Record& r) { return beginsWith(r.text("BHCGD"), mortarPrefix(n)); });
    };
    if (positionOnly) {
        // Called only to place the mix area on the row, so the result is dropped. digit[0] needs
        // the test for empty.
        if (!digit.empty())
            mortarMix(digit[0]);
        g.MOLTAL1 = 1;
        openPicker(core::kMixFormName, digit, g.isEditing);
        return;
    }
    if (digit == "0") { // no mortar
        // The volume goes to zero along with name and code, so none stays behind from an earlier
        // ratio.
        buffer().update([](dbf::Record& r) {
            r.blank("M_BHAP");
            r.blank("M_BCODE");
            r.setNumber("MOLLUBE", text::Decimal(0));
        });
        g.MOLTAL1 = 0;
        return;
    }
    if (digit == "9") // ordinary concrete
        return;
    if (!digit.empty() && mortarMix(digit[0])) {
        const dbf::Record mix = mixes.current();
        // The mortar volume is not filled here; it is typed in Text26.
        buffer().update([&](dbf::Record& r) {
            r.setText("M_BHAP", mix.text("TYPE"));
            r.setText("M_BCODE", mix.trimmed("BCODE"));
        });
        return;
    }
    g.MOLTAL1 = 1;
    openPicker(core::kMixFormName, digit, g.isEditing);
}

// The value goes into a text field as it stands, with no mask check or conversion, so it must
// already be code page 949 like the field; boxText converts it when the box is drawn.
void SlipEntryForm::putSlipBox(core::SlipBox box, const std::string& value)
{
    const BoxSpec& spec = boxSpec(boxOf(box));
    buffer().go(1);
    buffer().update([&](dbf::Record& r) {
        if (spec.value == BoxValue::Number)
            r.setNumber(spec.field, text::Decimal::parse(value).value_or(text::Decimal(0)));
        else
            r.setText(spec.field, value);
    });
    notify(SlipEntryChange::Boxes);
}

// A look-up may have altered the buffer before the picker opened, as lookUpTruck does, so the
// boxes are redrawn even when nothing was chosen.
void SlipEntryForm::pickEnded(bool) { notify(SlipEntryChange::Boxes); }

// Text printing and the report engine are alternatives: the text path returns before a job is
// built. For a report only 송장인쇄 equal to 1 goes to the printer; any other value gives a preview.
void SlipEntryForm::output(int form)
{
    if (core::printsAsText(session_.g)) {
        core::print_data(session_, "3");
        return;
    }
    print::ReportJob job;
    job.layoutName = core::slipLayoutName(3, form);
    job.target = session_.g.송장인쇄 == 1 ? print::ReportTarget::Printer : print::ReportTarget::Preview;
    session_.reportEngine.render(job, buffer(), 1);
}

void SlipEntryForm::print()
{
    if (closed_)
        return;
    const char* m = "mave_song.Command2.Click";
    if (!session_.dialogs.confirm("송장 인쇄 하시겠습니까?", "종료 확인")) {
        notify(SlipEntryChange::Boxes);
        return;
    }
    int form = 0;
    // The slip form is read first and kept in `form` for the status text and the layout. The
    // write-back comes before the output, so that a failed one prints nothing.
    const bool ready = step(m, 2, "GO 1",
                            [&] {
                                buffer().go(1);
                                form = static_cast<int>(buffer().number("PRT").toInt());
                            })
        && (!corrected_ || step(m, 4, "수정발행 (송장 파일, 예정)", [&] {
                           writeBackCorrectedIssue(session_, rewriteHook_);
                           // Cleared only once the write-back has returned, so a flag still at 1
                           // marks a write-back that did not finish.
                           session_.g.수정발행 = 0;
                           session_.g.form_chk = core::FormCheck::corrected();
                           if (core::MainConsole* console = session_.g.mave.get())
                               console->refreshSchedule();
                       }));
    // step can return true after a failure that was not answered with ending the program, so
    // `ready` alone is not enough; the flag still at 1 shows that the slip was not rewritten.
    if (!ready || (corrected_ && session_.g.수정발행 == 1)) {
        notify(SlipEntryChange::Boxes); // nothing printed; the slip stays "수정" as it was
        return;
    }
    step(m, 3, "송장 인쇄완료", [&] {
        if (core::MainConsole* console = session_.g.mave.get())
            console->setStatusText(std::string(form == 0 ? "자사" : "타사") + "송장 인쇄완료");
    });
    step(m, 5, "송장 인쇄", [&] { output(form); });
    // The member is tested because the global 수정발행 is already 0 by now.
    if (corrected_) {
        release();
        return;
    }
    step(m, 6, "GO 1", [this] {
        if (dbf::WorkArea* hoching = session_.areas.find(area::kShipper.number))
            hoching->go(1);
        buffer().go(1);
    });
    notify(SlipEntryChange::Boxes);
}

void SlipEntryForm::quit()
{
    if (closed_)
        return;
    handle("Command1.Click", [this] {
        core::Globals& g = session_.g;
        // form_chk has to be set before release, which zeroes both flags; unload reads it to find
        // the caller. With both flags at 1 the ad-hoc tag, written last, stands.
        if (g.수정발행 == 1)
            g.form_chk = core::FormCheck::corrected();
        if (g.임의발행 == 1)
            g.form_chk = core::FormCheck::adHoc();
        release();
    });
}

void SlipEntryForm::release()
{
    session_.g.임의발행 = 0;
    session_.g.수정발행 = 0;
    // Set before the notify, because the view closes its window on Closed, and the focus changes
    // that follow must already find the form closed.
    closed_ = true;
    notify(SlipEntryChange::Closed);
}

void SlipEntryForm::unload()
{
    if (unloaded_)
        return;
    // Set before the work, so a second close during it does nothing.
    unloaded_ = true;
    core::Globals& g = session_.g;
    // Repeats what release does, as a window can also close without going through it.
    g.임의발행 = 0;
    g.수정발행 = 0;
    handle("Unload", [&] {
        if (!shippingOffice()) {
            screens().setEnabled(core::kPeriodReviewReferenceName, true);
            return;
        }
        // The caller by the issue-mode tag; a form closed another way by its own mode.
        bool correctedCaller = corrected_;
        if (g.form_chk.kind == core::FormCheck::Kind::Corrected)
            correctedCaller = true;
        else if (g.form_chk.kind == core::FormCheck::Kind::AdHoc)
            correctedCaller = false;
        screens().setEnabled(correctedCaller ? core::kSlipCorrectionReferenceName : core::kMainScreenReferenceName,
                             true);
    });
}

} // namespace slips

#include "core/masters/master_form.h"

#include "core/masters/grid_color.h"
#include "core/session/session.h"
#include "platform/dbf/order.h"
#include "platform/dbf/work_area.h"
#include "platform/files/flag_file.h"
#include "platform/text/bytes.h"
#include "platform/text/cp949.h"

namespace core {
namespace {

// Past the last row: no row is current.
void goPastEnd(dbf::WorkArea& area)
{
    area.go(area.recordCount() + 1);
}

} // namespace

MasterForm::MasterForm(Session& session, ui::ScreenHost& screens, MasterFormSpec spec)
    : ScreenController(screens), session_(session), spec_(std::move(spec))
{
}

MasterForm::~MasterForm()
{
    // A form taken away without its release (the program ending) leaves no flag file and
    // gives the hiding of deleted rows back.
    if (deletedView_)
        session_.areas.setHideDeleted(hidBefore_);
}

dbf::WorkArea* MasterForm::table() const
{
    return session_.areas.find(spec_.area.number);
}

bool MasterForm::shippingOffice() const
{
    return session_.g.ch_mave == "CHUL";
}

bool MasterForm::open()
{
    session_.g.ED_name = this;
    openedAsPicker_ = !session_.g.isEditing && session_.g.form_chk.isScreen();
    const std::string m = spec_.formName;
    if (!step(m.c_str(), 1, "Grid1.RecordSource", [&] {
            dbf::WorkArea& area = session_.areas.at(spec_.area.number);
            const std::string code = spec_.codeField, name = spec_.nameField;
            area.keepOrder(spec_.codeTag, [code](const dbf::Record& r) { return dbf::keys::field(r, code); });
            if (!spec_.nameTag.empty())
                area.keepOrder(spec_.nameTag, [name](const dbf::Record& r) { return dbf::keys::field(r, name); });
            if (!editing())
                area.goTop();
            notify(MasterChange::Title);
            notify(MasterChange::Mode);
        }))
        return false;
    // A flag file that cannot be written is reported; the form still opens on its row.
    const bool flagged = shippingOffice() && !spec_.flagFile.empty();
    if (flagged && !step(m.c_str(), 2, "STRTOFILE(\"Ye_R\", " + spec_.flagFile + ")", [&] {
            flag_ = std::make_unique<files::FlagFileGuard>(session_.stationFolder() / spec_.flagFile,
                                                           kFormOpenFlagContent);
        }))
        return false;
    if (!step(m.c_str(), 3, "Init", [&] {
            position();
            notify(MasterChange::Rows);
            notify(MasterChange::CurrentRow);
        }))
        return false;
    return true;
}

void MasterForm::position()
{
    dbf::WorkArea& area = session_.areas.at(spec_.area.number);
    area.setOrder(spec_.codeTag);
    area.goTop();
    const std::string look = text::trim(session_.g.LOOK_CODE);
    if (look.empty()) {
        goPastEnd(area);
        return;
    }
    const std::string field = spec_.codeField;
    area.locate([&look, &field](const dbf::Record& r) { return r.text(field).find(look) != std::string::npos; });
}

void MasterForm::rowChanged(std::uint32_t recno)
{
    dbf::WorkArea* area = table();
    // A number outside 1 to recordCount is ignored, so NOW_RECNO keeps the last real row and a
    // later choose still hands that one back.
    if (!area || recno == 0 || recno > area->recordCount())
        return;
    if (area->recno() != recno || area->eof())
        area->go(recno);
    session_.g.NOW_RECNO = recno;
    hasCurrent_ = true;
}

void MasterForm::headerClicked(int column)
{
    std::string tag;
    if (column == spec_.codeColumn)
        tag = spec_.codeTag;
    else if (column == spec_.nameColumn)
        tag = spec_.nameTag;
    // A column that is neither code nor name, or a name column of a form without a name order,
    // leaves the sort and its mark as they were.
    if (tag.empty())
        return;
    sortBy(tag);
    sortColumn_ = column;
    notify(MasterChange::SortMark);
}

void MasterForm::sortBy(const std::string& tag)
{
    dbf::WorkArea& area = session_.areas.at(spec_.area.number);
    // The cursor is put back by record number, so the same row stays current at its new place in
    // the order. A cursor past the end has no row to return to and goes past the end again.
    const bool wasEof = area.eof();
    const std::uint32_t at = area.recno();
    area.setOrder(tag);
    if (wasEof)
        goPastEnd(area);
    else
        area.go(at);
    notify(MasterChange::Rows);
    notify(MasterChange::CurrentRow);
}

bool MasterForm::editing() const
{
    return session_.g.isEditing;
}

void MasterForm::setEditing(bool editing)
{
    // The flag is set before grid_color, whose Mode notice makes the view take the looks of the
    // new mode.
    session_.g.isEditing = editing;
    grid_color(spec_.colourColumns);
    notify(MasterChange::Title);
}

void MasterForm::grid_color(int columns)
{
    (void)columns;   // the view takes the looks of the form's colour columns
    // With the cursor past the end NOW_RECNO is left alone, so changing mode never makes it point
    // at a row that does not exist.
    if (dbf::WorkArea* area = table(); area && !area->eof() && area->recno() <= area->recordCount()) {
        session_.g.NOW_RECNO = area->recno();
        hasCurrent_ = true;
    }
    notify(MasterChange::Mode);
}

std::string MasterForm::title() const
{
    return editing() ? spec_.editTitle : spec_.selectTitle;
}

void MasterForm::codeSearch(const std::string& utf8)
{
    search(spec_.codeTag, spec_.codeField, utf8);
}

void MasterForm::nameSearch(const std::string& utf8)
{
    search(spec_.nameTag, spec_.nameField, utf8);
}

// The typed text is a key prefix, compared byte for byte: no character in it means more.
void MasterForm::search(const std::string& tag, const std::string& field, const std::string& utf8)
{
    (void)field;
    dbf::WorkArea& area = session_.areas.at(spec_.area.number);
    area.setOrder(tag);
    area.goTop();
    const std::string typed = text::trim(text::utf8ToCp949(utf8));
    if (!typed.empty())
        area.seek(typed, dbf::SeekMode::Prefix);
    notify(MasterChange::Rows);
    notify(MasterChange::CurrentRow);
    notify(MasterChange::FocusGrid);
}

void MasterForm::appendRow()
{
    // Edit mode comes first: grid_color records the old row in NOW_RECNO, and rowChanged below
    // then replaces it with the new one.
    if (!editing())
        setEditing(true);
    dbf::WorkArea& area = session_.areas.at(spec_.area.number);
    const std::uint32_t recno = area.appendBlank();
    // Remembered so that the release can delete the row if its code is still blank by then.
    noteOwnRow(recno);
    rowChanged(recno);
    notify(MasterChange::Title);
    notify(MasterChange::Rows);
    notify(MasterChange::CurrentRow);
    notify(MasterChange::FocusNameCell);
}

void MasterForm::deleteRow()
{
    dbf::WorkArea& area = session_.areas.at(spec_.area.number);
    if (!session_.dialogs.confirm("자료를 지움니까?", "삭제", ui::Icon::Stop))
        return;
    if (area.eof())
        return;
    area.deleteCurrent();
    notify(MasterChange::Rows);
    notify(MasterChange::CurrentRow);
}

void MasterForm::toggleDeletedView()
{
    // Read only when the view is being switched on; reading it on the way back would save the
    // form's own setting instead of the one found before.
    if (!deletedView_)
        hidBefore_ = session_.areas.hideDeleted();
    deletedView_ = !deletedView_;
    session_.areas.setHideDeleted(!deletedView_);
    notify(MasterChange::DeletedView);
    notify(MasterChange::Rows);
}

void MasterForm::setRowDeleted(std::uint32_t recno, bool deleted)
{
    dbf::WorkArea& area = session_.areas.at(spec_.area.number);
    // The cursor moves to the row and stays there; a number without a row ends past the end and
    // changes nothing.
    area.go(recno);
    if (area.eof())
        return;
    if (deleted)
        area.deleteCurrent();
    else
        area.recallCurrent();
    notify(MasterChange::Rows);
}

void MasterForm::setCellText(int column, std::string utf8)
{
    cellColumn_ = column;
    cellText_ = std::move(utf8);
}

void MasterForm::keyPress(int key, int shift, int column)
{
    (void)shift;
    (void)column;
    if (key == key::Enter && !editing()) {
        // The focus moves before choose(), which may close the form.
        show(MasterChange::FocusChoose);
        choose();
    }
}

bool MasterForm::choose()
{
    Globals& g = session_.g;
    bool handedBack = false;
    if (!step(spec_.formName.c_str(), 4, "Command1.Click", [&] {
            if (g.HEAD == 10) {
                g.isEditing = false;
                g.HEAD = 0;
                handedBack = true;
                return;
            }
            dbf::WorkArea& area = session_.areas.at(spec_.area.number);
            // A pick with no row ever current hands nothing back: the form stays to be chosen in.
            if (!hasCurrent_ || g.NOW_RECNO == 0 || g.NOW_RECNO > area.recordCount())
                return;
            // A search that found nothing leaves no row to hand back.
            if (area.eof()) {
                session_.dialogs.inform(kNothingChosen);
                return;
            }
            area.go(g.NOW_RECNO);
            handBack(area);
            g.isEditing = false;
            handedBack = true;
            handedBack_ = true;
        }))
        return false;
    if (!handedBack)
        return false;
    release();
    return true;
}

bool MasterForm::escape()
{
    bool closes = false;
    if (!step(spec_.formName.c_str(), 5, "KeyPress 27", [&] {
            escapeReached();
            dbf::WorkArea& area = session_.areas.at(spec_.area.number);
            const std::string look = text::trim(session_.g.LOOK_CODE);
            const bool wasEof = area.eof();
            const std::uint32_t at = area.recno();
            const std::string field = spec_.codeField;
            area.goTop();
            // An empty LOOK_CODE, or a table without rows, lets the form go: nothing could be chosen.
            if (look.empty() || area.eof()) {
                closes = true;
                return;
            }
            closes = area.locate([&look, &field](const dbf::Record& r) { return r.text(field).rfind(look, 0) == 0; });
            if (closes)
                return;
            if (wasEof)
                goPastEnd(area);
            else
                area.go(at);
            notify(MasterChange::CurrentRow);
        }))
        return false;
    if (closes)
        release();
    return closes;
}

} // namespace core

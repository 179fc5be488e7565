/*
 * Sets up the truck master's form and the steps in which it departs from MasterForm: where it
 * starts, how it chooses, what it appends and where a pick goes. A pick is worked out by
 * decideTruckPick() from the session's flags, written to the tables by writeTruckPick(), and for a
 * slip also put in the caller's boxes. Changes to the table are followed by show() calls, which
 * bring the screen in line with it.
 */
#include "core/masters/truck_form.h"

#include "core/masters/gkey_chk.h"
#include "core/masters/truck_choice.h"
#include "core/masters/truck_pick.h"
#include "core/masters/truck_search.h"
#include "core/session/session.h"
#include "platform/dbf/work_area.h"
#include "platform/text/bytes.h"
#include "platform/text/cp949.h"

#include <algorithm>

#include <stdexcept>

namespace core {

MasterFormSpec truckFormSpec()
{
    MasterFormSpec s;
    s.formName = kTruckFormName;
    s.caption = "차량관리";
    s.area = area::kTrucks;
    s.table = "CARNO";
    s.codeField = "CNO";
    s.nameField = "NAME";
    s.codeWidth = 4;
    s.codeTag = std::string(kTruckNumberOrder);
    s.nameTag = std::string(kDriverOrder);
    s.columns = {
        {"코드", "CNO", 50, "9999", false},
        {"기 사 명", "NAME", 120, "", true},
    };
    s.selectTitle = "차량 관리";
    s.editTitle = "차량 관리";
    s.chooseTooltip = "출하관리 프로그램을 끝냄니다.";
    s.codeSearch = MasterSearch{
        kCodeSearchLabel, "찾는번호의 일부 또는 전부를 입력 하고 엔터를 치십시오!!!", "9999", false, false, {}};
    s.nameSearch = MasterSearch{"찾는이름?", "", "", true, true, {}};
    s.codeCellTooltip = "추가 하려면 오른쪽 마우스를 클릭하세요";
    s.flagFile = "CAR.$$$";
    s.deletesBlankCodes = true;
    s.runsPlantEvents = true;
    s.colourColumns = 2;
    return s;
}

TruckForm::TruckForm(Session& session, ui::ScreenHost& screens) : MasterForm(session, screens, truckFormSpec())
{
    // Noted at construction for position() to fall back on. At the table's end it stays 0, which
    // position() takes as no row.
    if (const dbf::WorkArea* trucks = session.areas.find(area::kTrucks.number); trucks && !trucks->eof())
        callersRow_ = trucks->recno();
}

void TruckForm::position()
{
    // The start row the caller gave (else the row where the caller left the table); LOOK_CODE
    // positions nothing here.
    const Globals& g = session().g;
    dbf::WorkArea& trucks = *table();
    if (editing())
        return;
    // With 50 records, a NO_RECNO of 0 or 51 is out of range and the caller's row is used; if that
    // is 0 too, the table stays where it stands.
    if (g.NO_RECNO >= 1 && g.NO_RECNO <= trucks.recordCount())
        trucks.go(g.NO_RECNO);
    else if (callersRow_ != 0)
        trucks.go(callersRow_);
}

bool TruckForm::key_chk(int key)
{
    if (session().g.HEAD != 10 && key != key::Enter)
        return false;
    return choose();
}

void TruckForm::handBack(dbf::WorkArea& master)
{
    Globals& g = session().g;
    // Thrown before the first write, so a caller that has closed leaves queue and slip buffer as
    // they were.
    if (g.form_chk.isScreen() && !g.form_chk.screen)
        throw std::runtime_error("선택한 자료를 받을 화면이 닫혔습니다.");
    const TruckChoice choice{master.text("CNO"), master.text("NAME")};
    TruckPickState state;
    state.shippingOffice = shippingOffice();
    state.임의발행 = g.임의발행;
    state.수정발행 = g.수정발행;
    state.회차발행 = g.회차발행;
    state.재발행 = g.재발행;
    state.BP1_SELE = g.plant.BP1_SELE;
    state.BP2_SELE = g.plant.BP2_SELE;
    state.HEAD1 = g.plant.HEAD1;
    const TruckPick pick = decideTruckPick(state);
    writeTruckPick(session().areas, pick, choice);
    if (pick.target == TruckPickTarget::Slip)
        if (PickTarget* caller = pickTarget()) {
            caller->putSlipBox(SlipBox::Text7, choice.number);
            caller->putSlipBox(SlipBox::Text8, choice.driver);
        }
}

void TruckForm::keyPress(int key, int shift, int column)
{
    (void)shift;
    (void)column;
    switch (key) {
    case key::Enter:
        if (!editing()) {
            show(MasterChange::FocusChoose);
            key_chk(key::Enter);
        }
        break;
    case key::F2:
        setEditing(!editing());
        break;
    case key::Ins:
        // Edit mode goes on before the row is added; a right-click shares appendTruck() but leaves
        // the mode alone.
        setEditing(true);
        appendTruck();
        break;
    case key::F3:
        show(MasterChange::FocusCodeSearch);
        break;
    case key::F4:
        show(MasterChange::FocusNameSearch);
        break;
    case key::Del:
        deleteRow();
        break;
    default:
        break;
    }
}

std::string TruckForm::codeRefusal(const std::string& utf8) const
{
    const std::string code = text::trim(utf8);
    // An empty result means accepted: "1234" passes with blanks around it, while "123" and "12a4"
    // are refused.
    if (code.empty()
        || (code.size() == 4 && std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; })))
        return {};
    return kTruckNumberRefused;
}

void TruckForm::cellLeft(int column)
{
    if (column == 1 && editing())
        duplicateCodeCheck(*this);
}

void TruckForm::cellRightClicked(std::uint32_t recno, int column)
{
    (void)recno;
    (void)column;
    appendTruck();
}

void TruckForm::appendTruck()
{
    dbf::WorkArea& trucks = *table();
    const std::uint32_t recno = trucks.appendBlank();
    noteOwnRow(recno);
    rowChanged(recno);
    // Rows comes before CurrentRow: the view must have reloaded the new record before it can
    // follow the table to it.
    show(MasterChange::Rows);
    show(MasterChange::CurrentRow);
}

void TruckForm::truckNumberSearch(const std::string& utf8)
{
    // The search compares bytes, so the typed UTF-8 is turned into CP949 first. The result is not
    // tested here: on a miss the table is at its end, and the view then shows no current row.
    findTruckByNumberEnd(*table(), text::utf8ToCp949(utf8));
    show(MasterChange::Rows);
    show(MasterChange::CurrentRow);
    show(MasterChange::FocusGrid);
}

} // namespace core

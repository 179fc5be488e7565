/*
 * Sets up the shared master form for the mix table and adds what is particular to mixes: key
 * handling, the duplicate check after a cell is left, the spec search and the delivery of a pick.
 * A pick runs in a fixed order: the check for a closed caller, the rebuild of the row, the choice
 * of a target from the session's globals, the table write and last the caller's boxes or grid
 * cells. Tables and screen are fed from the same MixChoice, so both get the same text.
 */
#include "core/masters/mix_form.h"

#include "core/masters/gkey_chk.h"
#include "core/masters/mix_choice.h"
#include "core/masters/mix_duplicates.h"
#include "core/masters/mix_pick.h"
#include "core/session/session.h"
#include "platform/dbf/work_area.h"
#include "platform/text/cp949.h"

#include <stdexcept>

namespace core {

namespace {
constexpr int kClassColumn = 6;   // 구분: passes no keys
constexpr const char* kSearchTooltip = "찾는번호의 일부 또는 전부를 입력 하고 엔터를 치십시오!!!";
} // namespace

MasterFormSpec mixFormSpec()
{
    MasterFormSpec s;
    s.formName = kMixFormName;
    s.caption = "배합관리";
    s.area = area::kMixes;
    s.table = "BHAP";
    s.codeField = "BCODE";
    s.nameField = "TYPE";
    // Matches the length of the "9-999" mask used by the code column and its search box.
    s.codeWidth = 5;
    s.codeTag = "T_CODE";
    s.nameTag = "T_SAHO";
    s.columns = {
        {"코드", "BCODE", 50, "9-999", false},   {"골재", "BGMAX", 40, "99", false},
        {"강도", "BHCGD", 40, "999", false},     {"슬럼프", "BSLMP", 50, "99", false},
        {"혼 화 제", "HONH", 120, "", true},     {"구분", "REMK", 60, "", false},
    };
    s.codeColumn = 0;
    s.nameColumn = 1;   // the size header sorts by the spec string
    s.selectTitle = "배  합 선택";
    s.editTitle = "배  합 관리";
    s.chooseTooltip = "출하관리 프로그램을 끝냄니다.";
    s.codeSearch = MasterSearch{kCodeSearchLabel, kSearchTooltip, "9-999", false, false, "(F3)"};
    s.nameSearch = MasterSearch{"찾는규격?", kSearchTooltip, "99-999-99", false, false, "(F4)"};
    s.flagFile = "BAEHAP.$$$";
    s.deletesBlankCodes = true;
    s.runsPlantEvents = true;
    s.colourColumns = 5;
    s.maximisable = true;
    return s;
}

MixForm::MixForm(Session& session, ui::ScreenHost& screens) : MasterForm(session, screens, mixFormSpec()) {}

void MixForm::keyPress(int key, int shift, int column)
{
    if (column == kClassColumn)
        return;
    gkey_chk(key, shift, "BHAP", column, *this);
}

void MixForm::cellLeft(int column)
{
    dbf::WorkArea* mixes = table();
    if (column != 1 || !mixes || mixes->eof())
        return;
    Session& s = session();
    checkDuplicateMixCode(s.areas, *mixes, s.dialogs, mixes->text("BCODE"));
    // The check may have deleted rows and changes the hiding of deleted ones, so both the rows and
    // the current row are shown again.
    show(MasterChange::Rows);
    show(MasterChange::CurrentRow);
}

void MixForm::specSearch(const std::string& utf8)
{
    dbf::WorkArea& mixes = *table();
    // The seek below follows the active order, so the spec order has to be set before it.
    mixes.setOrder(spec().nameTag);
    mixes.goTop();
    std::string typed = text::utf8ToCp949(utf8);
    // With no blank in the text, find returns npos and the whole text is kept. Empty text, or text
    // that starts with a blank, leaves no key: the seek is skipped and the cursor stays at the top
    // of the spec order.
    typed = typed.substr(0, typed.find(' '));
    if (!typed.empty())
        mixes.seek(typed, dbf::SeekMode::Prefix);
    show(MasterChange::Rows);
    show(MasterChange::CurrentRow);
    show(MasterChange::FocusGrid);
}

void MixForm::handBack(dbf::WorkArea& master)
{
    Globals& g = session().g;
    // Tested before chooseMix because that call already writes to the mix row; a pick whose
    // calling screen has closed thus changes no table.
    if (g.form_chk.isScreen() && !g.form_chk.screen)
        throw std::runtime_error("선택한 자료를 받을 화면이 닫혔습니다.");
    const MixChoice choice = chooseMix(master, master.recno());
    MixPickState state;
    state.shippingOffice = shippingOffice();
    state.HEAD = g.HEAD;
    state.임의발행 = g.임의발행;
    state.수정발행 = g.수정발행;
    state.MOLTAL1 = g.MOLTAL1;
    state.MOLTAL_IP = g.MOLTAL_IP;
    state.BP1_SELE = g.plant.BP1_SELE;
    state.BP2_SELE = g.plant.BP2_SELE;
    // The first matching case wins. In the shipping office, with both issue flags and MOLTAL1 at 0
    // and MOLTAL_IP at 1, BP2_SELE at 1 selects queue 2 even when BP1_SELE is 1 as well.
    const MixPick pick = decideMixPick(state);
    // RECPOS matters only for the schedule target. If that record is missing this throws before a
    // box or cell of the caller is filled.
    writeMixPick(session().areas, pick, choice, g.RECPOS);

    // The table side is complete by now; without a pick target just the screen side is left out.
    PickTarget* caller = pickTarget();
    if (!caller)
        return;
    switch (pick.target) {
    case MixPickTarget::SlipMortar:
        caller->putSlipBox(SlipBox::Text23, choice.spec);
        caller->putSlipBox(SlipBox::Text25, choice.code);
        caller->putSlipBox(SlipBox::Text18, choice.ratioDigit);
        break;
    case MixPickTarget::Slip:
        caller->putSlipBox(SlipBox::Text14, choice.code);
        caller->putSlipBox(SlipBox::Text15, choice.spec);
        break;
    case MixPickTarget::MortarDialog:
        caller->putSlipBox(SlipBox::Text3, choice.spec);
        caller->putSlipBox(SlipBox::Text5, choice.code);
        caller->putSlipBox(SlipBox::Text2, choice.ratioDigit);
        break;
    case MixPickTarget::Schedule:
        caller->putScheduleCell(ScheduleColumn::MixCode, choice.code);
        caller->putScheduleCell(ScheduleColumn::MixSpec, choice.spec);
        break;
    case MixPickTarget::QueueRowMortar:
    case MixPickTarget::Nothing:
        break;
    }
}

} // namespace core

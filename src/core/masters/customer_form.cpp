#include "core/masters/customer_form.h"

#include "core/masters/gkey_chk.h"
#include "core/session/session.h"

namespace core {

MasterFormSpec customerFormSpec()
{
    MasterFormSpec s;
    s.formName = kCustomerFormName;
    s.caption = "거래처관리";
    s.area = area::kCustomers;
    s.table = "GER";
    s.codeField = "GCODE";
    s.nameField = "GERAE";
    s.codeWidth = 6;
    s.codeTag = "T_CODE";
    s.nameTag = "T_SAHO";
    s.columns = {
        {"코 드", "GCODE", 60, "999999", false},
        {"거 래 처 명", "GERAE", 260, "", true},
        {"전화번호", "TEL", 110, "", false},
        {"비고", "REMK", 200, "", false},
    };
    s.selectTitle = "거래처 선택";
    s.editTitle = "거래처 관리";
    s.chooseTooltip = "거래처 관리 나가기";
    s.codeSearch =
        MasterSearch{kCodeSearchLabel, "찾는번호의 일부 또는 전부를 입력 하십시오!!!", "999999", false, false, {}};
    s.nameSearch = MasterSearch{"찾는업체?", "찾는거래처명의 일부 또는 전부를 입력 하십시오!!!", "", true, true, {}};
    s.flagFile = "GER.$$$";
    s.deletesBlankCodes = true;
    s.runsPlantEvents = true;
    s.colourColumns = 4;
    s.targets.slip = {{"SCODE", "GCODE"}, {"SAHO", "GERAE"}, {"S_TEL", "TEL"}, {"S_GER", "REMK"}};
    s.targets.codeBox = SlipBox::Text2;
    s.targets.nameBox = SlipBox::Text3;
    s.targets.schedule = {{"SCODE", "GCODE"}, {"SAHO", "GERAE"}};
    s.targets.scheduleShipping = {{"S_TEL", "TEL"}, {"S_GER", "REMK"}};
    s.targets.codeColumn = ScheduleColumn::CustomerCode;
    s.targets.nameColumn = ScheduleColumn::CustomerName;
    return s;
}

CustomerForm::CustomerForm(Session& session, ui::ScreenHost& screens)
    : MasterForm(session, screens, customerFormSpec())
{
}

void CustomerForm::keyPress(int key, int shift, int column)
{
    gkey_chk(key, shift, "GER", column, *this);
}

void CustomerForm::cellLeft(int column)
{
    // Column 1 is the code. Outside edit mode it cannot have been changed, so the table is not
    // reread.
    if (column == 1 && editing())
        duplicateCodeCheck(*this);
}

void CustomerForm::escapeReached()
{
    // The flag is shared through the session, so the title and the mode display are told to
    // redraw.
    session().g.isEditing = false;
    notify(MasterChange::Title);
    notify(MasterChange::Mode);
}

} // namespace core

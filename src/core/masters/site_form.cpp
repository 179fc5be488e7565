/*
 * Describes the site master to the shared MasterForm and adds what differs from it. The spec built
 * here goes to the base constructor, keys pass to gkey_chk with the table name, and leaving the
 * first column in edit mode runs the duplicate code check.
 */
#include "core/masters/site_form.h"

#include "core/masters/gkey_chk.h"

namespace core {

MasterFormSpec siteFormSpec()
{
    MasterFormSpec s;
    s.formName = kSiteFormName;
    s.caption = "현장관리";
    s.area = area::kSites;
    s.table = "HYUN";
    s.codeField = "HCODE";
    s.nameField = "HYUNJANG";
    s.codeWidth = 4;
    s.codeTag = "T_HCODE";
    s.nameTag = "T_HSAHO";
    s.columns = {
        {"코드", "HCODE", 50, "9999", false},
        {"현 장  명", "HYUNJANG", 280, "", true},
        {"전화번호", "TEL", 110, "", false},
        {"비고", "REMK", 200, "", false},
    };
    s.selectTitle = "현  장 선택";
    s.editTitle = "현  장 관리";
    s.chooseTooltip = "현장 관리 나가기";
    s.codeSearch =
        MasterSearch{kCodeSearchLabel, "찾는번호의 일부 또는 전부를 입력 하십시오!!!", "9999", false, false, {}};
    s.nameSearch = MasterSearch{"찾는업체?", "찾는현장명의 일부 또는 전부를 입력 하십시오!!!", "", true, true, {}};
    s.flagFile = "HYUN.$$$";
    s.deletesBlankCodes = true;
    s.runsPlantEvents = true;
    s.colourColumns = 4;
    // The second name of each pair is a HYUN field from the columns above, so H_TEL pairs with TEL
    // and S_HYUN with REMK.
    s.targets.slip = {{"HCODE", "HCODE"}, {"HYUN", "HYUNJANG"}, {"H_TEL", "TEL"}, {"S_HYUN", "REMK"}};
    s.targets.codeBox = SlipBox::Text4;
    s.targets.nameBox = SlipBox::Text5;
    s.targets.schedule = {{"HCODE", "HCODE"}, {"HYUN", "HYUNJANG"}};
    s.targets.scheduleShipping = {{"H_TEL", "TEL"}, {"S_HYUN", "REMK"}};
    s.targets.codeColumn = ScheduleColumn::SiteCode;
    s.targets.nameColumn = ScheduleColumn::SiteName;
    return s;
}

SiteForm::SiteForm(Session& session, ui::ScreenHost& screens) : MasterForm(session, screens, siteFormSpec()) {}

void SiteForm::keyPress(int key, int shift, int column)
{
    gkey_chk(key, shift, "HYUN", column, *this);
}

void SiteForm::cellLeft(int column)
{
    // Columns count from 1 here, so 1 is the code cell HCODE.
    if (column == 1 && editing())
        duplicateCodeCheck(*this);
}

} // namespace core

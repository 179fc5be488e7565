/*
 * Builds the parameter set for one of two small code lists and handles their keys directly instead
 * of through gkey_chk. The spec is computed once, in the constructor, and handed to MasterForm;
 * after that material_ is what tells the two forms apart here. Key handling works through the
 * session's edit flag and the form's choose, setEditing, rowChanged and deleteRow, with show
 * reporting what has to be refreshed.
 */
#include "core/masters/material_form.h"

#include "core/session/session.h"
#include "platform/dbf/work_area.h"

namespace core {

MasterFormSpec materialFormSpec(Material material)
{
    const bool cement = material == Material::Cement;
    MasterFormSpec s;
    s.formName = cement ? kCementFormName : kAggregateFormName;
    s.caption = cement ? "시멘트관리" : "골재관리";
    s.area = cement ? area::kCements : area::kAggregates;
    s.table = cement ? "SIMENT" : "GOLJAE";
    s.codeField = cement ? "SNO" : "GNO";
    // For cement the table and its name field share the name "SIMENT", so the two assignments are
    // not a slip of copying.
    s.nameField = cement ? "SIMENT" : "GOL";
    s.codeWidth = 1;
    s.codeTag = "T_CODE";
    s.nameTag = "T_SAHO";
    s.columns = {
        {"코드", s.codeField, 40, "9", false},
        {cement ? "시멘트종류" : "골 재 종 류", s.nameField, 160, "", true},
    };
    s.selectTitle = s.caption;
    s.editTitle = s.caption;
    s.chooseTooltip = "출하관리 프로그램을 끝냄니다.";
    s.runsPlantEvents = cement;
    s.colourColumns = 2;
    if (cement) {
        // In each pair the second name is a field of this master and the first its name on the
        // receiving side, which can differ: SIMEN is paired with SIMENT. The slip list carries the
        // name alone, the schedule list both code and name.
        s.targets.slip = {{"SIMEN", "SIMENT"}};
        s.targets.codeBox = SlipBox::Text22;
        s.targets.nameBox = SlipBox::Text21;
        s.targets.schedule = {{"SNO", "SNO"}, {"SIMEN", "SIMENT"}};
    } else {
        s.targets.slip = {{"GOL", "GOL"}};
        s.targets.codeBox = SlipBox::Text12;
        s.targets.nameBox = SlipBox::Text13;
        s.targets.schedule = {{"GNO", "GNO"}, {"GOL", "GOL"}};
    }
    return s;
}

MaterialForm::MaterialForm(Session& session, ui::ScreenHost& screens, Material material)
    : MasterForm(session, screens, materialFormSpec(material)), material_(material)
{
}

void MaterialForm::keyPress(int key, int shift, int column)
{
    (void)shift;
    (void)column;
    switch (key) {
    case key::Enter:
        // Enter is ignored while editing, so finishing a cell cannot pick the row.
        if (!editing()) {
            show(MasterChange::FocusChoose);
            choose();
        }
        break;
    case key::F2:
        setEditing(!editing());
        break;
    case key::Ins: {
        // Edit mode begins without grid_color: the grid keeps its looks until the next F2.
        session().g.isEditing = true;
        dbf::WorkArea& rows = *table();
        // appendBlank returns the new record's number, and rowChanged needs it to know which row
        // was touched.
        rowChanged(rows.appendBlank());
        show(MasterChange::Rows);
        show(MasterChange::CurrentRow);
        break;
    }
    case key::Del:
        deleteRow();
        break;
    default:
        break;
    }
}

void MaterialForm::codeCellDoubleClicked()
{
    if (material_ == Material::Cement)
        choose();
}

} // namespace core

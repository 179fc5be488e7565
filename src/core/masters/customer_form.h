// The customer form `ger` over GER (area 7): the customer master's maintenance screen and the
// customer picker of the schedule and the slip screens. Keys go to gkey_chk; Esc also leaves
// edit mode; entering the code or the name cell selects its text.
#pragma once

#include "core/masters/master_form.h"
#include "core/screens/screen_names.h"

namespace core {

MasterFormSpec customerFormSpec();

class CustomerForm final : public MasterForm {
public:
    CustomerForm(Session& session, ui::ScreenHost& screens);

    void keyPress(int key, int shift, int column) override;
    void cellLeft(int column) override;
    void titleDoubleClicked() override { toggleDeletedView(); }
    bool selectsCellText(int column) const override { return column == 1 || column == 2; }

protected:
    void escapeReached() override;
};

} // namespace core

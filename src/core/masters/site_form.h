// The site form `hyun` over HYUN (area 8): the site master's maintenance screen and the site
// picker of the schedule and the slip screens. Keys go to gkey_chk.
#pragma once

#include "core/masters/master_form.h"
#include "core/screens/screen_names.h"

namespace core {

MasterFormSpec siteFormSpec();

class SiteForm final : public MasterForm {
public:
    SiteForm(Session& session, ui::ScreenHost& screens);

    void keyPress(int key, int shift, int column) override;
    void cellLeft(int column) override;
    void titleDoubleClicked() override { toggleDeletedView(); }
};

} // namespace core

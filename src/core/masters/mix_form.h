// The mix form `bhap` over BAEHAP (area 6): the mix master's maintenance screen and the picker
// of concrete and mortar mixes for the schedule, the slip screens, the mortar add-on dialog and
// the load queues. Keys go to gkey_chk ("BHAP"); every pick rebuilds the row's spec string.
#pragma once

#include "core/masters/master_form.h"
#include "core/screens/screen_names.h"

namespace core {

// Grid columns (0-based) whose headers sort by the spec string besides the size header.
inline constexpr int kMixStrengthColumn = 2;
inline constexpr int kMixSlumpColumn = 3;
MasterFormSpec mixFormSpec();

class MixForm final : public MasterForm {
public:
    MixForm(Session& session, ui::ScreenHost& screens);

    void keyPress(int key, int shift, int column) override;
    void cellLeft(int column) override;

    // Text2 left: spec string order, the first spec string that begins with the box text up to
    // its first blank ("25-240-  " looks for "25-240-").
    void specSearch(const std::string& utf8);

protected:
    void handBack(dbf::WorkArea& master) override;
};

} // namespace core

// Where a pick on the mix form goes: the first case that holds, by installation kind, the
// issue-mode flags, the mortar flags and HEAD.
#pragma once

namespace core {

struct MixPickState {
    bool shippingOffice = false;   // ch_mave "CHUL"; otherwise a status station
    int HEAD = 0;
    int 임의발행 = 0;
    int 수정발행 = 0;
    int MOLTAL1 = 0;
    int MOLTAL_IP = 0;
    int BP1_SELE = 0;
    int BP2_SELE = 0;
};

enum class MixPickTarget {
    SlipMortar,      // the slip's mortar: M_BCODE, M_BHAP, MOLTAL; boxes Text23, Text25, Text18
    Slip,            // the slip's mix: BCODE, BHAP, HONHWA; boxes Text14, Text15
    MortarDialog,    // the mortar add-on dialog's boxes Text3, Text5, Text2
    QueueRowMortar,  // the current row of load queue `queueUnit`: M_BCODE, M_BHAP
    Schedule,        // schedule entry RECPOS: BCODE, BHAP, HONHWA; the caller's grid columns 8 and 9
    Nothing,
};

struct MixPick {
    MixPickTarget target = MixPickTarget::Nothing;
    bool slipBuffer = false;   // SONG3_PRT record 1 is written too (shipping office only)
    int queueUnit = 0;         // 1 or 2 for QueueRowMortar
};

inline MixPick decideMixPick(const MixPickState& s)
{
    const bool issuing = s.임의발행 == 1 || s.수정발행 == 1;
    if (issuing && s.MOLTAL1 == 1)
        return {MixPickTarget::SlipMortar, s.shippingOffice, 0};
    if (issuing)
        return {MixPickTarget::Slip, s.shippingOffice, 0};
    if (!s.shippingOffice)
        return {MixPickTarget::Schedule, false, 0};
    if (s.MOLTAL1 == 1)
        return {MixPickTarget::MortarDialog, false, 0};
    if (s.MOLTAL_IP == 1) {
        const int unit = s.BP2_SELE == 1 ? 2 : s.BP1_SELE == 1 ? 1 : 0;
        return unit == 0 ? MixPick{} : MixPick{MixPickTarget::QueueRowMortar, false, unit};
    }
    if (s.HEAD == 0)
        return {MixPickTarget::Schedule, false, 0};
    return {};
}

} // namespace core

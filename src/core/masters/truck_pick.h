// Where a pick on the truck form goes (key_chk with Enter), by installation kind, the four
// issue-mode flags, the queue being filled and HEAD1. The truck form writes no schedule entry.
#pragma once

namespace core {

struct TruckPickState {
    bool shippingOffice = false;   // ch_mave "CHUL"; otherwise a status station
    int 임의발행 = 0;
    int 수정발행 = 0;
    int 회차발행 = 0;
    int 재발행 = 0;
    int BP1_SELE = 0;
    int BP2_SELE = 0;
    int HEAD1 = 0;
};

enum class TruckPickTarget {
    QueueRow,   // the current row of load queue `queueUnit`: CNO, NAME
    Slip,       // the caller's boxes Text7 (number) and Text8 (driver); SONG3_PRT too when slipBuffer
    Nothing,
};

struct TruckPick {
    TruckPickTarget target = TruckPickTarget::Nothing;
    bool slipBuffer = false;
    int queueUnit = 0;
};

inline TruckPick decideTruckPick(const TruckPickState& s)
{
    if (!s.shippingOffice)
        return {TruckPickTarget::Slip, false, 0};
    if (s.회차발행 == 0 && s.재발행 == 0 && s.수정발행 == 0 && s.임의발행 == 0) {
        const int unit = s.BP2_SELE == 1 ? 2 : s.BP1_SELE == 1 ? 1 : 0;
        if (unit == 0 || s.HEAD1 != 0)
            return {};
        return {TruckPickTarget::QueueRow, false, unit};
    }
    if (s.임의발행 == 1 || s.수정발행 == 1)
        return {TruckPickTarget::Slip, true, 0};
    return {};
}

} // namespace core

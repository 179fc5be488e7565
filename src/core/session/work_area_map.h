// The fixed work areas every screen shares: number and alias of each, in one place.
// A screen addresses a shared table through these, never by a number of its own.
// Areas this map does not name are free; a screen's own tables take the lowest free ones.
#pragma once

#include <array>
#include <string_view>

namespace core::area {

struct Slot {
    int number;
    std::string_view alias; // empty where the screens that use the area choose the alias
};

// Opened at start-up
inline constexpr Slot kQueue1{1, "CH_IP1"};           // share MADBF\CH_IP1, unit-1 load queue
inline constexpr Slot kQueue2{2, "CH_IP2"};           // share MADBF\CH_IP2, unit-2 load queue
inline constexpr Slot kSlips{4, "MAVE_SONG"};         // slip day file in use
inline constexpr Slot kTrucks{5, "IM_CAR"};           // CARNO
inline constexpr Slot kMixes{6, "IM_BAEHAP"};         // BAEHAP
inline constexpr Slot kCustomers{7, "IM_GER"};        // GER
inline constexpr Slot kSites{8, "IM_HYUN"};           // HYUN
inline constexpr Slot kShipper{9, "HOCHING"};         // HOCHING, the shipper's name
inline constexpr Slot kSchedule{10, "MAVE_YEJUNG"};   // schedule day file in use
inline constexpr Slot kAggregates{11, "GOL"};         // GOLJAE
inline constexpr Slot kCements{12, "SIMENT"};         // SIMENT
inline constexpr Slot kStationStatus{15, "im_mave"};  // station YEDBF\MAVE
inline constexpr Slot kPrintBuffer3{18, "song3_prt"}; // station SODBF\SONG3_PRT
inline constexpr Slot kChart{20, "MAVE_GR"};          // station GRDBF\GRAPH
inline constexpr Slot kChart1{21, "MAVE_GR1"};        // station GRDBF\GRAPH1, trips per truck
inline constexpr Slot kChart2{23, "MAVE_GR2"};        // station GRDBF\GRAPH2, volume per mix

// Opened by the screens that need them
inline constexpr Slot kSlipWorkCopy{13, "IM_SONG"};       // station SODBF\IM_SONG
inline constexpr Slot kPrintBuffer1{14, "SONG_PRT"};      // station SODBF\SONG_PRT
inline constexpr Slot kScheduleWorkCopy{16, "IM_YEJUNG"}; // station YEDBF\IM_YEJUNG
inline constexpr Slot kScheduleWorkCopy2{16, "o_YEJUNG"}; // YEDBF\o_YEJUNG, second period review
inline constexpr Slot kPrintBuffer2{17, "SONG2_PRT"};     // station SODBF\SONG2_PRT
inline constexpr Slot kPanelSchedule{19, "panyejung"};    // panel schedule copy
inline constexpr Slot kPeriodSlips{33, ""};               // SODBF\O_SONGJANG (second period review)
inline constexpr Slot kSignOff{40, "CHUL_SEO"};           // station TDBF\SEO
inline constexpr Slot kMonthSlips{60, ""};                // SODBF\O_SONGJANG (daily report screen)
inline constexpr Slot kSlipCopy{61, ""};                  // a plant-unit slip copy
inline constexpr Slot kMaintenance{62, ""};               // the maintenance access's table

// The sales procedures (each closes its area again before it returns)
inline constexpr Slot kSalesReceivables{60, "MISU_NUGE"}; // the receivables result
inline constexpr Slot kSalesCarriedOver{61, "iwol"};      // station DAT\BELN<yyyy>
inline constexpr Slot kSalesDrive{70, "DRIVE"};           // the sales program's drive table

// Plant-unit batch records (SUPER<n>\SDBF and friends)
inline constexpr Slot kPlantRev{33, "REV"};
inline constexpr Slot kPlantHab{35, "HAB"};
inline constexpr Slot kPlantBatch{38, "BATCH"};
inline constexpr Slot kPlantEtc{41, "ETC"};
inline constexpr Slot kPlantDayHab{43, "DAYHAB"};
inline constexpr Slot kPlantMonHab{44, "MONHAB"};
inline constexpr Slot kPlantRand{51, "RAND1"};
inline constexpr Slot kPlantSettings{52, "PP"}; // also read and closed at start-up
inline constexpr Slot kPlantMixDesign{53, "MDESIGN"};
inline constexpr Slot kPlantDaySlips{54, "SONG_DATA"};
inline constexpr Slot kPlantStaging{60, "SUPPAN"};
inline constexpr Slot kPlantPanelDay{90, ""};

// Every slot above by its name, for the check that two slots share an area only where the
// screens that use them are never open together.
struct NamedSlot {
    std::string_view name;
    Slot slot;
};
inline constexpr std::array kAllSlots{
    NamedSlot{"kQueue1", kQueue1},
    NamedSlot{"kQueue2", kQueue2},
    NamedSlot{"kSlips", kSlips},
    NamedSlot{"kTrucks", kTrucks},
    NamedSlot{"kMixes", kMixes},
    NamedSlot{"kCustomers", kCustomers},
    NamedSlot{"kSites", kSites},
    NamedSlot{"kShipper", kShipper},
    NamedSlot{"kSchedule", kSchedule},
    NamedSlot{"kAggregates", kAggregates},
    NamedSlot{"kCements", kCements},
    NamedSlot{"kStationStatus", kStationStatus},
    NamedSlot{"kPrintBuffer3", kPrintBuffer3},
    NamedSlot{"kChart", kChart},
    NamedSlot{"kChart1", kChart1},
    NamedSlot{"kChart2", kChart2},
    NamedSlot{"kSlipWorkCopy", kSlipWorkCopy},
    NamedSlot{"kPrintBuffer1", kPrintBuffer1},
    NamedSlot{"kScheduleWorkCopy", kScheduleWorkCopy},
    NamedSlot{"kScheduleWorkCopy2", kScheduleWorkCopy2},
    NamedSlot{"kPrintBuffer2", kPrintBuffer2},
    NamedSlot{"kPanelSchedule", kPanelSchedule},
    NamedSlot{"kPeriodSlips", kPeriodSlips},
    NamedSlot{"kSignOff", kSignOff},
    NamedSlot{"kMonthSlips", kMonthSlips},
    NamedSlot{"kSlipCopy", kSlipCopy},
    NamedSlot{"kMaintenance", kMaintenance},
    NamedSlot{"kSalesReceivables", kSalesReceivables},
    NamedSlot{"kSalesCarriedOver", kSalesCarriedOver},
    NamedSlot{"kSalesDrive", kSalesDrive},
    NamedSlot{"kPlantRev", kPlantRev},
    NamedSlot{"kPlantHab", kPlantHab},
    NamedSlot{"kPlantBatch", kPlantBatch},
    NamedSlot{"kPlantEtc", kPlantEtc},
    NamedSlot{"kPlantDayHab", kPlantDayHab},
    NamedSlot{"kPlantMonHab", kPlantMonHab},
    NamedSlot{"kPlantRand", kPlantRand},
    NamedSlot{"kPlantSettings", kPlantSettings},
    NamedSlot{"kPlantMixDesign", kPlantMixDesign},
    NamedSlot{"kPlantDaySlips", kPlantDaySlips},
    NamedSlot{"kPlantStaging", kPlantStaging},
    NamedSlot{"kPlantPanelDay", kPlantPanelDay},
};

} // namespace core::area

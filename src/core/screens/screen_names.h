// The form names the screens of the program are declared and opened by, and the reference
// names an open screen is known by as an opener. Declarations and openers use these, never a
// name of their own.
#pragma once

namespace core {

// The two main screens, both known as "vonta" to the screens they open.
inline constexpr const char* kStatusConsoleScreen = "mave";
inline constexpr const char* kShippingConsoleScreen = "chul";
inline constexpr const char* kMainScreenReferenceName = "vonta";

// The master forms.
inline constexpr const char* kCustomerFormName = "ger";
inline constexpr const char* kSiteFormName = "hyun";
inline constexpr const char* kMixFormName = "bhap";
inline constexpr const char* kTruckFormName = "car";
inline constexpr const char* kAggregateFormName = "gol";
inline constexpr const char* kCementFormName = "siment";

// The screens the status console opens.
inline constexpr const char* kPeriodReviewScreen = "o_mave";
inline constexpr const char* kTruckLoadViewForm = "car_disp1";
inline constexpr const char* kScheduleTruckViewForm = "car_disp";
inline constexpr const char* kPhoneBookScreen = "zgotel";

// The screens of the delivery slips and daily reports, and the reference names they are
// held under.
inline constexpr const char* kPeriodReviewReferenceName = "omave_name";
inline constexpr const char* kSlipCorrectionScreen = "sujung";
inline constexpr const char* kSlipCorrectionReferenceName = "sujung_name";
inline constexpr const char* kSlipEntryForm = "mave_song";
inline constexpr const char* kSlipEntryReferenceName = "lsong_name";
inline constexpr const char* kReturnLoadDialog = "hoycar";
inline constexpr const char* kReturnedVolumeDialog = "hoy";
inline constexpr const char* kMortarAddOnDialog = "mol";
inline constexpr const char* kMortarAddOnReferenceName = "MOL_name";
inline constexpr const char* kSlipPeriodReviewScreen = "o_chul";
inline constexpr const char* kSlipPeriodReviewReferenceName = "o_chul";
inline constexpr const char* kDailyReportScreen = "rview";
inline constexpr const char* kDailyReportReferenceName = "Rview_name";
inline constexpr const char* kSignOffDialog = "gul";

// The batch-record settings forms of the two plant units.
inline constexpr const char* kPlantUnit1SettingsForm = "SUPER";
inline constexpr const char* kPlantUnit2SettingsForm = "SUPER2";
inline constexpr const char* kPlantSettingsReferenceName = "super_name";
// The screens the settings form opens, and the reference names they are held under.
inline constexpr const char* kPlantDataConditionsForm = "ss";
inline constexpr const char* kPlantDataReadingForm = "read_day";
inline constexpr const char* kPlantDataReadingReferenceName = "read_day";
inline constexpr const char* kPlantUnit1DaySlipListForm = "SUP_SONG";
inline constexpr const char* kPlantUnit2DaySlipListForm = "SUP_SONG2";
inline constexpr const char* kPlantDaySlipListReferenceName = "SSONG_name";
// The direct mix entry of the day slip list, and the mix-design file dialog.
inline constexpr const char* kPlantMixEntryForm = "MIXBROW";
inline constexpr const char* kPlantMixDesignFilesForm = "mdesign_files";
inline constexpr const char* kPlantMixDesignFilesReferenceName = "FORM_NAME";

} // namespace core

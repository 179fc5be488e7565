// The form names the screens of subsystem 1 are declared and opened by, and the reference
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

} // namespace core

// The question of the row copy that the slip correction screen and the period reviews share.
#pragma once

namespace slips {

inline constexpr const char* kRowCopyQuestion = "현재 자료를 복사합니다. 진행할까요 ?";
inline constexpr const char* kRowCopyTitle = "레코드추가";

} // namespace slips

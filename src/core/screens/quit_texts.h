// The questions a main screen asks before it ends the program (title "종료 확인", Yes/No,
// question icon, Yes the default).
#pragma once

namespace core {

inline constexpr const char* kQuitTitle = "종료 확인";
inline constexpr const char* kQuitButtonQuestion = "레미콘 출하 관리 프로그램 1.0\r종료하시겠습니까?";
inline constexpr const char* kQuitEscQuestion = " 종료하시겠습니까?";

} // namespace core

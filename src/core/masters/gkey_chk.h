// gkey_chk, the key routine of the site, customer and mix grids: choose, modes, append,
// search boxes, delete, and the next free code of a customer or a site; and the duplicate-code
// check of the site and customer forms.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dbf {
class WorkArea;
} // namespace dbf

namespace core {

class MasterForm;

inline constexpr const char* kDeleteQuestion = "자료를 지움니까?";
inline constexpr const char* kDeleteTitle = "삭제";
inline constexpr const char* kDuplicateCode = "이미존재";
inline constexpr const char* kNoFreeCode = "더 이상 줄 번호가 없습니다.";

// `key` as the key events give it, `table` "HYUN", "GER" or "BHAP", `column` 1 to 5 the cell's
// column. Every key keeps its usual effect in the cell afterwards.
void gkey_chk(int key, int shift, std::string_view table, int column, MasterForm& form);

// The next free code from what the cell holds (`typed`, trimmed: fewer digits than a code):
// a base code from its first digits followed by zeros (an empty cell: 100000 for customers,
// 0001 for sites); when the base is taken, one past the run of consecutive codes from it.
// Nothing when that run reaches the last code. Reads the table as it is on disk now, in
// code order (`codeTag`); the cursor comes back where it was.
std::optional<std::string> nextFreeCode(dbf::WorkArea& master, std::string_view codeTag, std::string_view codeField,
                                        int width, std::string_view typed);

// Leaving the code cell in edit mode: when another row (as the table is on disk now) holds the
// current row's code, "이미존재" and the row's code is emptied (it stays the form's own
// unnumbered row).
void duplicateCodeCheck(MasterForm& form);

} // namespace core

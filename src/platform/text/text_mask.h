// Text shown in a display mask.
#pragma once

#include <string>
#include <string_view>

namespace text {

// `bytes` (code page 949) laid over `mask` place by place: where the mask has '9' or 'X' the byte
// at that place is shown (a blank past the end of `bytes`); any other mask character is shown as
// it stands, in place of the byte there. Values hold their separators in those places, so
// "1-0005" in "9-9999" shows "1-0005" and "2009.03.05" in "9999.99.99" shows "2009.03.05".
// The result is as wide as the mask; a double-byte character that a mask character or the end
// would split is shown as blanks.
std::string formatTextMask(std::string_view bytes, std::string_view mask);

} // namespace text

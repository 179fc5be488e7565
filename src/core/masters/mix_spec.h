// The mix spec string of a mix master row (BAEHAP.TYPE), its admixture text (HONHWA) and the
// mortar ratio digit read from a spec string.
//
// Spec string: size, "-", strength, "-", slump, then the first three bytes of the class
// followed by the admixture: "25-240-15보 " is 12 bytes, as the schedule grid's mask
// "99-999-99XXX" shows it. A mortar mix has blank size and slump and "1:n" as its strength.
// Every path that writes a TYPE or a BHAP builds it here, so none writes a shorter string.
#pragma once

#include "platform/dbf/record.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace core {

inline constexpr std::size_t kMixSpecBytes = 12;
inline constexpr std::size_t kMixSpecClassBytes = 3;

// Every part cut at a character boundary and padded with blanks to its width, so the string
// is always 12 bytes and never ends in half a double-byte character.
std::string mixSpecString(std::string_view size, std::string_view strength, std::string_view slump,
                          std::string_view mixClass, std::string_view admixture);
// Of a BAEHAP row: BGMAX, BHCGD, BSLMP, REMK, HONH as stored.
std::string mixSpecString(const dbf::Record& mix);

// REMK followed by HONH, as stored, cut at a character boundary to `width` bytes.
std::string admixtureText(const dbf::Record& mix, std::size_t width);

// The byte right after the first ":" ("3" of "  -1:3-  보 "), or "9" (ordinary concrete) when
// the string holds no ":".
std::string mortarRatioDigit(std::string_view spec);

} // namespace core

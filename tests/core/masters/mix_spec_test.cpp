/*
 * Checks the texts derived from a mix record: the 12-byte spec string, the mortar ratio digit read
 * from it, and the combined class and admixture text. Records are built in memory with the real
 * mix layout, so field widths and blank padding take part in the results. Lengths are counted in
 * code page 949 bytes, where a Korean character takes two, and a cut must never split one.
 */
#include "core/masters/mix_spec.h"

#include "core/records/master_layouts.h"
#include "platform/dbf/structure.h"
#include "platform/text/cp949.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace core {
namespace {

using text::utf8ToCp949;

dbf::Record mixRow(const std::string& size, const std::string& strength, const std::string& slump,
                   const std::string& mixClass, const std::string& admixture)
{
    // Built once and shared by the records, which hold it through the shared pointer.
    static const auto structure = std::make_shared<const dbf::Structure>(mixLayout());
    dbf::Record r(structure);
    r.setText("BCODE", "1-001");
    r.setText("BGMAX", size);
    r.setText("BHCGD", strength);
    r.setText("BSLMP", slump);
    r.setText("REMK", utf8ToCp949(mixClass));
    r.setText("HONH", utf8ToCp949(admixture));
    return r;
}

// One row of field texts with the spec and digit expected from them; name becomes the suffix of
// the test's name.
struct SpecCase {
    const char* name;
    const char* size;
    const char* strength;
    const char* slump;
    const char* mixClass;   // UTF-8
    const char* admixture;  // UTF-8
    const char* spec;       // UTF-8, 12 bytes once in code page 949
    // The digit after the colon, or 9 when the spec has no colon.
    const char* ratioDigit;
};

// Korean class texts are 2 bytes a character: a third byte would be half of the second one.
const SpecCase kSpecCases[] = {
    {"concrete_ascii_class", "25", "240", "15", "ABC", "AE", "25-240-15ABC", "9"},
    {"concrete_korean_class_cut_before_half", "25", "240", "15", "보통", "AE", "25-240-15보 ", "9"},
    {"concrete_one_korean_char", "25", "210", "12", "고", "감수제", "25-210-12고 ", "9"},
    {"short_class_padded_alone", "25", "240", "08", "A", "", "25-240-08A  ", "9"},
    {"blank_class_and_admixture", "25", "180", "08", "", "", "25-180-08   ", "9"},
    {"mortar_1_to_3", "", "1:3", "", "몰탈", "", "  -1:3-  몰 ", "3"},
    {"mortar_1_to_0_cancels", "", "1:0", "", "", "", "  -1:0-     ", "0"},
};

class MixSpecTable : public ::testing::TestWithParam<SpecCase> {};

// The parts take 2, 3, 2 and 3 bytes plus two hyphens, which makes 12. A blank size keeps its two
// places, so 1:3 always starts at the fourth byte.
TEST_P(MixSpecTable, BuildsTwelveBytesAndItsRatioDigit)
{
    const SpecCase& c = GetParam();
    const std::string spec = mixSpecString(mixRow(c.size, c.strength, c.slump, c.mixClass, c.admixture));
    EXPECT_EQ(spec.size(), kMixSpecBytes);
    EXPECT_EQ(spec, utf8ToCp949(c.spec));
    // These bytes are U+FFFD in UTF-8, the replacement character for text that cannot be decoded.
    EXPECT_EQ(text::cp949ToUtf8(spec).find("\xEF\xBF\xBD"), std::string::npos) << "half a character";
    EXPECT_EQ(mortarRatioDigit(spec), c.ratioDigit);
}

INSTANTIATE_TEST_SUITE_P(Cases, MixSpecTable, ::testing::ValuesIn(kSpecCases),
                         [](const auto& named) { return std::string(named.param.name); });

TEST(MixSpec, AdmixtureTextIsClassThenAdmixtureAsStored)
{
    const dbf::Record r = mixRow("25", "240", "15", "보통", "AE감수제");
    const std::string text = admixtureText(r, 20);
    // The class fills 6 bytes with its padding and the admixture 8, so 6 blanks complete the 20.
    EXPECT_EQ(text, utf8ToCp949("보통  AE감수제") + std::string(6, ' '));
}

TEST(MixSpec, AdmixtureTextNeverEndsInHalfACharacter)
{
    const dbf::Record r = mixRow("25", "240", "15", "보통", "가나다라마바사");   // 6 + 14 bytes
    // The full text needs 20 bytes. At 19 the last character would be halved, so it is dropped and
    // one blank fills its place.
    EXPECT_EQ(admixtureText(r, 19), utf8ToCp949("보통  가나다라마바") + " ");
}

TEST(MixSpec, RatioDigitOfTheFirstColon)
{
    EXPECT_EQ(mortarRatioDigit("25-240-15ABC"), "9");
    // The 7 after the second colon is ignored.
    EXPECT_EQ(mortarRatioDigit("  -1:4-  A:7"), "4");
    EXPECT_EQ(mortarRatioDigit(""), "9");
}

} // namespace
} // namespace core

// The slip printer stream, byte for byte, and print_data's REPORT.txt and port.
#include "queue_fixture.h"

#include "core/queue/slip_stream.h"

#include <gtest/gtest.h>

namespace core::testing {
namespace {

// Building blocks of the expected stream. In streamOf a text opened with W1 or Y1 is closed with
// W0 or Y0.
const std::string W0 = "\x1bW0", W1 = "\x1bW1", Y0 = "\x1by0", Y1 = "\x1by1";
const std::string CR = "\r", LF = "\n";

std::string sp(std::size_t n)
{
    return std::string(n, ' ');
}
std::string rep(const std::string& s, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

// The texts a slip shows, as the stream's table lays them out; every one given as it must
// be printed, widths included.
struct Printed {
    std::string bks, saho22, code2, nuge1_3, year, month, day, site, cno, name, hour, minute;
    std::string lube, nuge2, aggregate, strength, slump, size, simen, mortar, admixture, shipper;
    std::string previousTruck, phone;
};

// Puts the expected stream together without calling the code under test. It pads and cuts nothing:
// a text of the wrong width in Printed shifts all that follows and the comparison fails.
std::string streamOf(const Printed& p)
{
    // The literal is split after \x1b because C is a hex digit and would otherwise be read as part
    // of the escape.
    std::string s = std::string("\x1b" "C" "\x42", 3) + rep(CR, 6);
    // The mark bks appears in three places, at the ends of this line and the next two.
    s += W0 + sp(27) + Y1 + sp(1) + p.bks + Y0 + CR;
    s += W0 + Y1 + sp(5) + p.saho22 + sp(1) + p.bks + Y0 + CR;
    s += W0 + sp(9) + Y1 + p.code2 + "-" + p.nuge1_3 + sp(13) + p.bks + Y0 + CR;
    s += W0 + sp(1) + W1 + p.year + W0 + sp(1) + W1 + p.month + W0 + sp(2) + W1 + p.day + W0 + LF + LF;
    s += W0 + Y1 + sp(25) + p.site + Y0 + LF;
    s += W0 + sp(25) + W1 + p.cno + W0 + sp(6) + W1 + p.name + W0 + LF + LF;
    s += W0 + sp(33) + W1 + p.hour + W0 + sp(11) + W1 + p.minute + W0 + rep(LF, 4);
    s += W0 + sp(21) + W1 + p.lube + W0 + sp(12) + W1 + p.nuge2 + W0 + LF + rep(CR, 5);
    s += W0 + sp(7) + p.aggregate + W0 + sp(6) + p.strength + W0 + W0 + sp(6) + p.slump + W0 + W0 + sp(6) + p.size +
         W0 + W0 + sp(6) + p.simen + W0 + rep(LF, 3);
    // The codes and blanks of the mortar line are sent even when its text is empty, so slips of
    // every kind keep the same line count.
    s += W0 + W1 + W0 + sp(13) + W1 + p.mortar + W0 + LF;
    s += W0 + sp(13) + W1 + p.admixture + W0 + rep(CR, 7);
    s += W0 + sp(47) + W1 + p.shipper + W0 + rep(LF, 10);
    s += W0 + sp(3) + "(" + p.previousTruck + k("호 다음)") + W1 + p.phone + W0 + rep(LF, 3);
    s += std::string("\x1b" "C" "\x01", 3) + LF;
    return s;
}

class SlipStream : public QueueTest {
protected:
    // Builds a slip record on the structure of a print buffer. The given fields replace the
    // defaults by name or add to them, so a test names only what it changes.
    dbf::Record slip(const Fields& fields, const area::Slot& buffer = area::kPrintBuffer1)
    {
        dbf::Record r(area(buffer).source().structure());
        Fields all{{"CODE", "2"}, {"SAHO", k("대한건설")}, {"HYUN", k("강남 현장")}, {"S_HYUN", k("정문 진입")},
                   {"BHAP", "25-240-15WRA"}, {"HONHWA", k("AE감수제")}, {"DATE", "20240305"}, {"TIME", "1005"},
                   {"CNO", "1234"}, {"NAME", k("김기사")}, {"NUGE1", "3"}, {"NUGE2", "18"}, {"LUBE", "6"},
                   {"BNO", "1"}, {"GOL", k("쇄석")}, {"SIMEN", k("보통")}, {"S_TEL", "02-555-1234"},
                   {"F_CARNO", "5678"}};
        for (const auto& [name, value] : fields)
            all[name] = value;
        setFields(r, all);
        return r;
    }
    // What the default slip must print; the tests copy it and alter the texts their own fields
    // affect.
    static Printed concrete()
    {
        Printed p;
        p.bks = sp(8);
        p.saho22 = k("대한건설") + sp(14);
        p.code2 = " 2";
        p.nuge1_3 = "  3";
        p.year = "2024";
        p.month = " 3";
        p.day = " 5";
        p.site = k("강남 현장") + "-" + k("정문 진입") + sp(12);   // 30 - 9 bytes of the remark field
        p.cno = "1234";
        p.name = k("김기사") + sp(4);
        p.hour = "10";
        p.minute = "05";
        // Volumes are right-aligned in seven places with one decimal. 1,234.5 with its comma fills
        // the seven exactly.
        p.lube = "    6.0";
        p.nuge2 = "   18.0";
        p.aggregate = k("쇄석") + sp(2);
        // Size, strength and slump come from the mix 25-240-15WRA. The strength is followed by a
        // tenth of itself in brackets: 240 gives 24.0.
        p.strength = "240(24.0)";
        p.slump = "15";
        p.size = "25";
        p.simen = k("보통") + sp(16);
        p.mortar = "";
        // The stored text is 8 bytes long and its first 4 fall away, which leaves the last two
        // syllables, 4 bytes, and 12 blanks.
        p.admixture = k("혼화제:") + k("수제") + sp(12);   // the last 16 bytes of the 20-byte field
        p.shipper = k("홍길동") + sp(4);
        p.previousTruck = "5678";
        p.phone = "02-555-1234" + sp(4);
        return p;
    }
};

TEST_F(SlipStream, ConcreteSlip)
{
    EXPECT_EQ(slipStream(slip({}), k("홍길동") + sp(4)), streamOf(concrete()));
}

TEST_F(SlipStream, MortarSlip)
{
    // Kinds 3 and 4 are mortar slips and carry the mortar line; 1 and 2 carry nothing there.
    const struct {
        const char* kind;
        bool mortarLine;
    } cases[] = {{"3", true}, {"4", true}, {"1", false}, {"2", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // Besides the mortar values this record tests several fallbacks: H_TEL is printed in place
        // of S_TEL, a missing previous truck becomes four blanks, and an empty HONHWA drops its
        // label as well.
        const dbf::Record r = slip({{"BNO", c.kind}, {"MOLTAL", "3"}, {"MOLLUBE", "1.5"}, {"BHAP", "  -150-10   "},
                                    {"HONHWA", ""}, {"H_TEL", "031-777-8888"}, {"F_CARNO", ""}, {"LUBE", "1234.5"},
                                    {"NUGE2", "1234.5"}});
        Printed p = concrete();
        p.bks = "XXXXXXXX";
        // The aggregate text follows from the two blanks at the start of BHAP, not from the kind,
        // so kinds 1 and 2 print it as well.
        p.aggregate = k("몰  탈");
        p.strength = "150(15.0)";
        p.slump = "10";
        p.size = "  ";
        // The ratio from MOLTAL, a blank, then the volume in five places with two decimals: 1.5
        // becomes " 1.50".
        p.mortar = c.mortarLine ? k("몰탈 1:") + "3" + " " + " 1.50" + k("㎥") : "";
        p.admixture = "";
        p.phone = "031-777-8888" + sp(3);
        p.previousTruck = sp(4);
        p.lube = "1,234.5";
        p.nuge2 = "1,234.5";
        EXPECT_EQ(slipStream(r, k("홍길동") + sp(4)), streamOf(p));
    }
}

TEST_F(SlipStream, SiteTextFillsThirtyBytesWithTheRemark)
{
    // The site name trimmed at both ends, "-", then 30 minus its length bytes of the remark.
    const struct {
        std::string hyun, printed;
    } cases[] = {
        {"  " + k("강남") + "  ", k("강남") + "-" + k("정문 진입") + sp(17)},
        {std::string(28, 'A'), std::string(28, 'A') + "-" + k("정")},
        {std::string(29, 'A'), std::string(29, 'A') + "-" + " "},
        {std::string(30, 'A'), std::string(30, 'A') + "-"},
        {"", "-" + k("정문 진입") + sp(21)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hyun);
        Printed p = concrete();
        p.site = c.printed;
        EXPECT_EQ(slipStream(slip({{"HYUN", c.hyun}}), k("홍길동") + sp(4)), streamOf(p));
    }
}

TEST_F(SlipStream, AFieldHoldingOnlyHalfACharacterIsNotBlank)
{
    // The tests for a blank field look at the stored bytes; the half character prints as a blank.
    const std::string lead = k("가").substr(0, 1);
    // Writes the first byte of a two-byte character and blanks straight into the field. The record
    // is taken by value, so the caller's own stays unchanged.
    const auto withHalf = [&](dbf::Record r, const char* name) {
        const int f = r.structure().require(name);
        r.setFieldBytes(f, lead + sp(r.text(f).size() - 1));
        return r;
    };
    {
        Printed p = concrete();
        // The label is printed because the field is not blank. The half character itself lies in
        // the first 4 bytes, which are not printed, so 16 blanks follow.
        p.admixture = k("혼화제:") + sp(16);
        EXPECT_EQ(slipStream(withHalf(slip({}), "HONHWA"), k("홍길동") + sp(4)), streamOf(p));
    }
    {
        const dbf::Record r = withHalf(slip({}), "H_TEL");
        Printed p = concrete();
        // H_TEL still takes precedence over S_TEL, although all it prints is blanks.
        p.phone = sp(r.text("H_TEL").size());
        EXPECT_EQ(slipStream(r, k("홍길동") + sp(4)), streamOf(p));
    }
    {
        const dbf::Record r = withHalf(slip({{"BNO", "3"}, {"MOLLUBE", "1.5"}}), "MOLTAL");
        Printed p = concrete();
        p.mortar = k("몰탈 1:") + " " + " " + " 1.50" + k("㎥");
        EXPECT_EQ(slipStream(r, k("홍길동") + sp(4)), streamOf(p));
    }
}

TEST_F(SlipStream, ASiteNameEndingInHalfACharacterKeepsItsBlankBeforeTheHyphen)
{
    dbf::Record r = slip({});
    const int f = r.structure().require("HYUN");
    // The name is 5 bytes long with its half character. Trimming stops at that byte, so it counts
    // towards the length and leaves 25 bytes for the remark: 9 of text and 16 blanks.
    const std::string stored = k("강남") + k("가").substr(0, 1);
    r.setFieldBytes(f, stored + sp(r.text(f).size() - stored.size()));
    Printed p = concrete();
    p.site = k("강남") + " " + "-" + k("정문 진입") + sp(16);   // 30 - 5 bytes of the remark
    EXPECT_EQ(slipStream(r, k("홍길동") + sp(4)), streamOf(p));
}

TEST_F(SlipStream, OnlyTwoStoredBlanksMakeTheMortarAggregateText)
{
    // Bytes 1 to 2 are a blank and the first half of a Korean letter: not two blanks.
    Printed p = concrete();
    // The size prints as two blanks, since the half character is blanked, yet the aggregate keeps
    // its own text. Strength and slump are unaffected because they are taken from fixed places in
    // BHAP.
    p.size = "  ";
    EXPECT_EQ(slipStream(slip({{"BHAP", " " + k("가") + "240-15"}}), k("홍길동") + sp(4)), streamOf(p));
}

TEST_F(SlipStream, LongKoreanSiteName)
{
    // 32 bytes of site name: the site text is the name and "-" only.
    const std::string longSite = k("서울특별시 강남구 역삼동 신축현장");
    // At 30 bytes or more, 30 minus the length is zero or negative, and the remark must then add
    // nothing.
    ASSERT_GE(longSite.size(), 30u);
    Printed p = concrete();
    p.site = longSite + "-";   // and nothing of the remark
    EXPECT_EQ(slipStream(slip({{"HYUN", longSite}}), k("홍길동") + sp(4)), streamOf(p));
}

TEST_F(SlipStream, ACutNeverLeavesHalfAKoreanCharacterBeforeAControlCode)
{
    // 29 bytes of site name leave room for 1 byte of a remark that begins with a Korean
    // letter; 23 bytes of customer cut at 22; an aggregate of 7 bytes cut at 6.
    const std::string site = k("가나다라마바사아자차카타파하") + "A";
    // Each of the three fields is built so that its cut falls inside a syllable. The customer, for
    // one, is "A" and eleven syllables: 22 bytes hold "A", ten syllables and half of the next,
    // which becomes a blank.
    ASSERT_EQ(site.size(), 29u);
    const dbf::Record r = slip({{"HYUN", site}, {"S_HYUN", k("정문")}, {"SAHO", "A" + k("가나다라마바사아자차카")},
                                {"GOL", "A" + k("가나다")}});
    Printed p = concrete();
    p.site = site + "-" + " ";
    p.saho22 = "A" + k("가나다라마바사아자차") + " ";
    p.aggregate = "A" + k("가나") + " ";
    const std::string stream = slipStream(r, k("홍길동") + sp(4));
    EXPECT_EQ(stream, streamOf(p));
    // However the fields are cut, every double-byte character in the stream is whole.
    for (std::size_t i = 0; i < stream.size(); ++i) {
        if (text::isLeadByte(static_cast<unsigned char>(stream[i]))) {
            ASSERT_LT(i + 1, stream.size());
            // An escape right after a first byte would be taken as the second half of the
            // character, and the control code would be lost.
            ASSERT_NE(stream[i + 1], '\x1b') << "at byte " << i;
            ++i;
        }
    }
}

TEST_F(SlipStream, AStoredFieldEndingInHalfACharacterPrintsABlankThere)
{
    // A driver's name written by another program, cut after the first byte of its last letter.
    dbf::Record r = slip({});
    const std::string cut = k("김기사") + k("님").substr(0, 1);
    // The field is 10 bytes: three syllables, the half one and 3 blanks. The half prints as a
    // blank, so 4 blanks follow the name.
    r.setFieldBytes(r.structure().require("NAME"), cut + sp(10 - cut.size()));
    const std::string stream = slipStream(r, k("홍길동") + sp(4));
    EXPECT_NE(stream.find(W1 + k("김기사") + sp(4) + W0), std::string::npos);
}

TEST_F(SlipStream, NonStandardMarkFromStrengthAndSlump)
{
    // In these cases a strength below 160 is marked, with 159 and 160 as the two sides of the
    // limit, and a blank strength is marked too. A slump of 10 is marked, while 08 and "1 " are
    // not.
    const struct {
        const char* bhap;
        bool marked;
    } cases[] = {{"25-240-15WRA", false}, {"25-150-15", true}, {"25-240-10", true}, {"25-160-12", false},
                 {"25-159-12", true},     {"25-   -15", true}, {"25-300-08", false}, {"25-210-1 ", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bhap);
        const std::string stream = slipStream(slip({{"BHAP", c.bhap}}), "");
        const std::string mark = c.marked ? "XXXXXXXX" : sp(8);
        // The first place is found by its whole line. The third has no such line of its own, so it
        // is found by the start of the date line that follows it.
        EXPECT_NE(stream.find(W0 + sp(27) + Y1 + sp(1) + mark + Y0 + CR), std::string::npos);
        EXPECT_NE(stream.find("  " + mark + Y0 + CR + W0 + sp(1) + W1), std::string::npos) << "the third place";
    }
}

TEST_F(SlipStream, DatePartAsTheExampleGivesIt)
{
    // The bytes in decimal, 27 being escape and 10 line feed. Month and day are two wide with a
    // leading blank, not a zero: " 3" and " 5".
    const std::string part4 = {27, 87, 48, 32, 27, 87, 49, 50, 48, 50, 52, 27, 87, 48, 32, 27, 87, 49, 32, 51,
                               27, 87, 48, 32, 32, 27, 87, 49, 32, 53, 27, 87, 48, 10, 10};
    EXPECT_NE(slipStream(slip({}), "").find(part4), std::string::npos);
}

TEST_F(SlipStream, PrintDataWritesReportTxtThenTheSameBytesToThePort)
{
    // The old file is longer than a slip, so text left over from it would show if the new one did
    // not replace it entirely.
    put("station/REPORT.txt", std::string(5000, 'x'));
    const struct {
        const char* argument;
        area::Slot buffer;
    } cases[] = {{"", area::kPrintBuffer1}, {"2", area::kPrintBuffer2}, {"3", area::kPrintBuffer3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.argument);
        port.sent.clear();
        dbf::WorkArea& buffer = area(c.buffer);
        // The truck number starts with the argument, which gives 999, 2999 and 3999: a slip taken
        // from the wrong buffer would differ. The appended record is the current one, and that is
        // the record print_data prints.
        buffer.append(slip({{"CNO", std::string(c.argument) + "999"}}, c.buffer));
        print_data(*session, c.argument);
        const std::string expected = slipStream(buffer.current(), k("홍길동") + sp(4));
        EXPECT_EQ(read(station / "REPORT.txt"), expected);
        ASSERT_EQ(port.sent.size(), 1u);
        EXPECT_EQ(port.sent[0], expected);
    }
    // An argument that names no print buffer is refused with an exception, not printed from a
    // default buffer.
    EXPECT_THROW(print_data(*session, "4"), std::invalid_argument);
}

} // namespace
} // namespace core::testing

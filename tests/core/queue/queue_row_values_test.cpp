// What a queue row takes when it is typed: each field against its rules and the masters, the
// Korean message naming the grid's column, and a refused value leaving the row as it was.
#include "core/queue/queue_row_values.h"

#include "core/records/day_file_layouts.h"
#include "core/records/master_layouts.h"
#include "platform/text/cp949.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace core {
namespace {

using Verdict = QueueValueCheck::Verdict;

// Stands in for the schedule and the truck master with two in-memory maps, so putQueueValue can be
// tested on single records without opening tables. A number or truck that is not in its map gives
// nullopt, which the checks turn into a refusal for an entry and a question for a truck. The tests
// type values into a queue record through these lookups, then compare the verdict, the message and
// the stored bytes.
class FakeLookups final : public QueueRowLookups {
public:
    std::optional<dbf::Record> entry(int code) override
    {
        const auto it = entries.find(code);
        return it == entries.end() ? std::nullopt : std::optional<dbf::Record>(it->second);
    }
    std::optional<std::string> driverOf(std::string_view truck) override
    {
        const auto it = trucks.find(std::string(truck));
        return it == trucks.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    std::map<int, dbf::Record> entries;
    // Driver names are held as code page 949 bytes, the form in which the NAME field stores them.
    std::map<std::string, std::string> trucks;
};

// The two layouts are member initializers, so they exist before SetUp builds entries from the
// schedule's structure.
class QueueRowValues : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Entry 1: 48.00 planned, 42.00 shipped, 6.00 left. Entry 2 has no planned volume.
        addEntry(1, "청구건설", "용인 수지 교량", "1-008", "25-210-18보 ", "48", "42");
        // The leading blanks of this spec are deliberate input: shown() strips the outer blanks
        // and keeps the inner ones, so it reads back as "-1:3-  몰".
        addEntry(2, "(주)금강산업", "수원 영통 현장", "9-002", "  -1:3-  몰", "0", "0");
        lookups.trucks["1000"] = text::utf8ToCp949("박기사");
    }
    // Text goes through the code page conversion except the mix code, which is plain ASCII here.
    // emplace keeps the first record if a code is added twice.
    void addEntry(int code, const char* customer, const char* site, const char* mixCode, const char* spec,
                  const char* ordered, const char* shipped)
    {
        dbf::Record e(schedule);
        e.setNumber("CODE", code);
        e.setText("SAHO", text::utf8ToCp949(customer));
        e.setText("HYUN", text::utf8ToCp949(site));
        e.setText("BCODE", mixCode);
        e.setText("BHAP", text::utf8ToCp949(spec));
        e.setNumber("YE", *text::Decimal::parse(ordered));
        e.setNumber("CH", *text::Decimal::parse(shipped));
        lookups.entries.emplace(code, e);
    }
    // A row holding a load of entry `code`, driver 김기사.
    dbf::Record row(int code) const
    {
        dbf::Record r(queue);
        r.setNumber("CODE", code);
        r.setText("NAME", text::utf8ToCp949("김기사"));
        return r;
    }
    // A field's bytes without the blanks around them, as UTF-8.
    static std::string shown(const dbf::Record& r, const std::string& field)
    {
        const std::string_view bytes = r.fieldBytes(r.structure().require(field));
        const auto first = bytes.find_first_not_of(' ');
        // An all-blank field has no first character to cut from; substr with npos would throw.
        if (first == std::string_view::npos)
            return {};
        return text::cp949ToUtf8(bytes.substr(first, bytes.find_last_not_of(' ') - first + 1));
    }

    dbf::StructurePtr queue = std::make_shared<dbf::Structure>(loadQueueLayout());
    dbf::StructurePtr schedule = std::make_shared<dbf::Structure>(scheduleLayout());
    FakeLookups lookups;
};

struct ValueCase {
    int code; // the row's entry before
    const char* field;
    // Passed on as UTF-8, while the width rules count code page 949 bytes: "가나다라마바" is 12 bytes
    // there and too long for the ten of NAME, "이 기사" is 7 and fits.
    const char* typed;
    Verdict verdict;
    // Empty for a value taken without remark, otherwise the exact text.
    const char* message;
    const char* stored; // the field afterwards (trimmed); for a refusal the row is unchanged
};

TEST_F(QueueRowValues, EachFieldTakesWhatItsColumnHoldsAndNamesTheColumnWhenItRefuses)
{
    constexpr Verdict T = Verdict::Taken, A = Verdict::Ask, R = Verdict::Refused;
    // The range is checked before the remaining volume: 99 is also more than the 6.00 left, but it
    // is refused and not asked about. Exactly 6 passes, 6.5 asks, and 10.01 is refused. An empty
    // value is accepted as 0.00 for a volume and as blank for a truck or time, but not for the
    // slip kind.
    const ValueCase cases[] = {
        // m3 and 인쇄량: 0 to 10.00, two decimals; above the entry's 6.00 left a question
        {1, "LUBE", "6", T, "", "6.00"},
        {1, "LUBE", " 5.5 ", T, "", "5.50"},
        {1, "LUBE", "", T, "", "0.00"},
        {1, "LUBE", "6.5", A, "m3 6.50: 예정 잔량 6.00보다 많습니다.\r그대로 입력하시겠습니까?", "6.50"},
        {2, "LUBE", "9", T, "", "9.00"}, // an entry without planned volume: nothing to compare
        {0, "LUBE", "9", T, "", "9.00"},
        {1, "LUBE", "여섯", R, "m3 칸에는 숫자를 입력하세요: 여섯", ""},
        {1, "LUBE", "99", R, "m3 칸에는 0에서 10.00까지 입력하세요: 99", ""},
        {1, "LUBE", "10.01", R, "m3 칸에는 0에서 10.00까지 입력하세요: 10.01", ""},
        {1, "LUBE", "-1", R, "m3 칸에는 0에서 10.00까지 입력하세요: -1", ""},
        {1, "LUBE", "5.555", R, "m3 칸에는 소수 둘째 자리까지 입력하세요: 5.555", ""},
        {1, "S_LUBE", "-6", R, "인쇄량 칸에는 0에서 10.00까지 입력하세요: -6", ""},
        {1, "S_LUBE", "10", A, "인쇄량 10.00: 예정 잔량 6.00보다 많습니다.\r그대로 입력하시겠습니까?", "10.00"},
        {1, "s_lube", "6", T, "", "6.00"},
        // 차번: four digits; one the master lacks is asked for
        {1, "CNO", "1000", T, "", "1000"},
        {1, "CNO", "0999", A, "차량 등록에 없는 차번입니다: 0999\r그대로 입력하시겠습니까?", "0999"},
        {1, "CNO", "", T, "", ""},
        {1, "CNO", "ab12", R, "차번 칸에는 네 자리 숫자를 입력하세요: ab12", ""},
        {1, "CNO", "12345", R, "차번 칸에는 네 자리 숫자를 입력하세요: 12345", ""},
        {1, "CNO", "101", R, "차번 칸에는 네 자리 숫자를 입력하세요: 101", ""},
        // 시간: HHMM, blank or "-"
        {1, "TIME", "0930", T, "", "0930"},
        {1, "TIME", "2359", T, "", "2359"},
        {1, "TIME", "-", T, "", "-"},
        {1, "TIME", "", T, "", ""},
        {1, "TIME", "2575", R, "시간 칸에는 시각을 네 자리(시분, 예: 0930)로 입력하세요 (\"-\": 발행 시각): 2575", ""},
        {1, "TIME", "9999", R, "시간 칸에는 시각을 네 자리(시분, 예: 0930)로 입력하세요 (\"-\": 발행 시각): 9999", ""},
        {1, "TIME", "2400", R, "시간 칸에는 시각을 네 자리(시분, 예: 0930)로 입력하세요 (\"-\": 발행 시각): 2400", ""},
        {1, "TIME", "930", R, "시간 칸에는 시각을 네 자리(시분, 예: 0930)로 입력하세요 (\"-\": 발행 시각): 930", ""},
        {1, "TIME", "9:30", R, "시간 칸에는 시각을 네 자리(시분, 예: 0930)로 입력하세요 (\"-\": 발행 시각): 9:30", ""},
        {1, "TIME", "--:--", R, "시간 칸에는 시각을 네 자리(시분, 예: 0930)로 입력하세요 (\"-\": 발행 시각): --:--",
         ""},
        // 확인: the slip kind 1 to 4
        {1, "BNO", "3", T, "", "3"},
        {1, "BNO", "7", R, "확인 칸에는 1에서 4까지의 숫자를 입력하세요: 7", ""},
        {1, "BNO", "0", R, "확인 칸에는 1에서 4까지의 숫자를 입력하세요: 0", ""},
        {1, "BNO", "", R, "확인 칸에는 1에서 4까지의 숫자를 입력하세요: ", ""},
        // 기사명: ten bytes of code page 949
        {1, "NAME", "이 기사", T, "", "이 기사"},
        {1, "NAME", "가나다라마바", R, "기사명 칸은 10바이트까지입니다: 가나다라마바", ""},
        {1, "NAME", "김☃", R, "기사명 칸에는 쓸 수 없는 글자가 있습니다: 김☃", ""},
        {1, "NAME", "Zoë", R, "기사명 칸에는 쓸 수 없는 글자가 있습니다: Zoë", ""},
        // No: an entry of the schedule, 0 for none
        {1, "CODE", "0", T, "", "0"},
        {1, "CODE", "9", R, "예정에 없는 번호입니다: 9", ""},
        {1, "CODE", "1.5", R, "예정에 없는 번호입니다: 1.5", ""},
        {1, "CODE", "-1", R, "예정에 없는 번호입니다: -1", ""},
        {1, "CODE", "ab", R, "No 칸에는 숫자를 입력하세요: ab", ""},
        // fields the grids do not show: by their type
        {1, "MOLLUBE", "2.5", T, "", "2.50"},
        {1, "MOLLUBE", "-1", R, "MOLLUBE 칸에는 0 이상의 수를 입력하세요: -1", ""},
        {1, "MOLLUBE", "100", R, "MOLLUBE 칸에 맞지 않는 값입니다: 100", ""},
        {1, "M_BHAP", "1:3 몰탈", T, "", "1:3 몰탈"},
        {1, "SLMP", "☃", R, "SLMP 칸에는 쓸 수 없는 글자가 있습니다: ☃", ""},
        {1, "SLMP", "123", R, "SLMP 칸은 2바이트까지입니다: 123", ""},
        {1, "XYZ", "1", R, "입력 자료에 없는 항목입니다: XYZ", ""},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(std::string(c.field) + "=" + c.typed);
        // A fresh row for each case, so a value taken earlier cannot influence a later one.
        dbf::Record r = row(c.code);
        const dbf::Record before = r;
        const QueueValueCheck check = putQueueValue(r, 1, c.field, c.typed, lookups);
        EXPECT_EQ(check.verdict, c.verdict);
        EXPECT_EQ(check.message, c.message);
        if (c.verdict == Verdict::Refused) {
            // The whole record is compared, so a refused value may not have changed a neighbouring
            // field either.
            EXPECT_EQ(r.bytes(), before.bytes());
            // A refused case has no stored value to compare, and its field may not exist in the
            // layout at all, as with XYZ.
            continue;
        }
        // The name is taken from the layout because the typed one may differ in case: "s_lube" has
        // to find S_LUBE.
        EXPECT_EQ(shown(r, r.structure().field(r.structure().indexOf(c.field)).name), c.stored);
        // By this point the value is already in the row, so Ask differs from Taken only in what
        // the caller is told. The message is the refusal text with the question added after a
        // carriage return.
        if (c.verdict == Verdict::Ask) {
            EXPECT_EQ(check.message, check.refusal + "\r그대로 입력하시겠습니까?");
        }
    }
}

// The row starts with 김기사, so the first step shows the master's driver replacing a name already
// there. Truck 0999 has no driver to bring, and the name from truck 1000 stays beside the new
// number.
TEST_F(QueueRowValues, AMasterTruckBringsItsDriverAndOneItLacksLeavesTheDriver)
{
    dbf::Record r = row(1);
    ASSERT_EQ(putQueueValue(r, 1, "CNO", "1000", lookups).verdict, Verdict::Taken);
    EXPECT_EQ(shown(r, "NAME"), "박기사");
    ASSERT_EQ(putQueueValue(r, 1, "CNO", "0999", lookups).verdict, Verdict::Ask);
    EXPECT_EQ(shown(r, "CNO"), "0999");
    EXPECT_EQ(shown(r, "NAME"), "박기사");
}

// The entry's BHAP goes into the row's TYPE, and customer, site and mix code come with it. A blank
// BNO becomes the unit's number, 1 or 2.
TEST_F(QueueRowValues, AnEntryNumberCompletesTheRowWithTheUnitsOrdinaryKindWhereItHasNone)
{
    for (const int unit : {1, 2}) {
        SCOPED_TRACE(unit);
        dbf::Record r(queue);
        ASSERT_EQ(putQueueValue(r, unit, "CODE", "2", lookups).verdict, Verdict::Taken);
        EXPECT_EQ(r.number("CODE"), text::Decimal(2));
        EXPECT_EQ(shown(r, "SAHO"), "(주)금강산업");
        EXPECT_EQ(shown(r, "HYUN"), "수원 영통 현장");
        EXPECT_EQ(shown(r, "BCODE"), "9-002");
        EXPECT_EQ(shown(r, "TYPE"), "-1:3-  몰");
        EXPECT_EQ(shown(r, "BNO"), std::to_string(unit));
    }
    // Unit 1 would fill in kind 1, so the 3 that remains shows that a kind already in the row is
    // kept.
    dbf::Record mortar(queue);
    mortar.setText("BNO", "3");
    ASSERT_EQ(putQueueValue(mortar, 1, "CODE", "1", lookups).verdict, Verdict::Taken);
    EXPECT_EQ(shown(mortar, "BNO"), "3");
    EXPECT_EQ(shown(mortar, "SAHO"), "청구건설");
}

// Entry 1 has 48.00 - 42.00 = 6.00 left, so 6 is taken and 6.01 asks. After the change to entry 2,
// which has no planned volume, 8 is taken without a question.
TEST_F(QueueRowValues, TheVolumeQuestionComparesWithTheEntryTheRowHoldsNow)
{
    // The entry typed into the row first: its remaining volume is the one compared.
    dbf::Record r(queue);
    ASSERT_EQ(putQueueValue(r, 1, "CODE", "1", lookups).verdict, Verdict::Taken);
    EXPECT_EQ(putQueueValue(r, 1, "S_LUBE", "6", lookups).verdict, Verdict::Taken);
    EXPECT_EQ(putQueueValue(r, 1, "S_LUBE", "6.01", lookups).verdict, Verdict::Ask);
    ASSERT_EQ(putQueueValue(r, 1, "CODE", "2", lookups).verdict, Verdict::Taken);
    EXPECT_EQ(putQueueValue(r, 1, "S_LUBE", "8", lookups).verdict, Verdict::Taken);
}

// The refusal messages name their column the same way, so a field the grids do not show, such as
// MOLLUBE, appears there under its field name.
TEST(QueueColumnNames, AreTheGridsCaptionsAndTheFieldNameElsewhere)
{
    EXPECT_EQ(queueColumnName("LUBE"), "m3");
    EXPECT_EQ(queueColumnName("S_LUBE"), "인쇄량");
    EXPECT_EQ(queueColumnName("CNO"), "차번");
    EXPECT_EQ(queueColumnName("BNO"), "확인");
    EXPECT_EQ(queueColumnName("MOLLUBE"), "MOLLUBE");
}

} // namespace
} // namespace core

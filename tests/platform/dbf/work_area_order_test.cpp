/*
 * Checks how a work area behaves once orders, which are sorted lists of keys made from its
 * records, steer the cursor. Activating an order changes what the walks, skips, seeks, locates and
 * scans treat as next, while the record numbers stay those of the table. Entries for delete-marked
 * records remain in an order and are passed over at move time, so the shared switch takes effect
 * without a rebuild. Writes made through the area also update its orders; those made directly on
 * its source do not reach them.
 */
#include "platform/dbf/work_area.h"

#include "platform/dbf/error.h"

#include "cursor_fixtures.h"

#include <gtest/gtest.h>

namespace dbf {
namespace {

using testing::backward;
using testing::byCode;
using testing::byName;
using testing::forward;
using testing::memTable;
using testing::nameOf;
using Recnos = std::vector<std::uint32_t>;
using text::Decimal;

// Name keys hold code page 949 bytes, so a Korean search key has to be converted from the source
// file's UTF-8 before it can match.
std::string cp(const char* utf8)
{
    return text::utf8ToCp949(utf8);
}

// Builds a key in the form the CODE order is searched with. The parse result is dereferenced
// unchecked, so pass well-formed numbers only.
std::string numberKey(const char* value)
{
    return keys::number(*Decimal::parse(value));
}

//  recno  CODE  NAME
//  1      10    나
//  2     -12    KIM     (deleted)
//  3      2.5   가
//  4      -5    KIM
//  5      0     KIMBAP
//  6      10    ABC
class Ordered : public ::testing::Test {
protected:
    // The sequence matters: CODE becomes order 1 and NAME order 2, and several tests select them
    // by those numbers.
    Ordered()
    {
        area.addOrder("CODE", byCode());
        area.addOrder("NAME", byName());
    }
    bool hide = true;
    WorkArea area{1, "T",
                  memTable({{"10", "나"}, {"-12", "KIM", true}, {"2.5", "가"}, {"-5", "KIM"}, {"0", "KIMBAP"}, {"10", "ABC"}}),
                  &hide};
};

TEST_F(Ordered, NoOrderIsActiveAfterAdding)
{
    // Number 0 means plain record order, so adding an order does not change the walk until one is
    // set.
    EXPECT_EQ(area.activeOrderNumber(), 0);
    EXPECT_EQ(area.activeOrder(), nullptr);
    EXPECT_EQ(forward(area), (Recnos{1, 3, 4, 5, 6}));
}

TEST_F(Ordered, WalksFollowTheActiveOrder)
{
    // Order names match without regard to case.
    area.setOrder("code");
    // The codes run -5, 0, 2.5, 10, 10. Records 1 and 6 share 10 and stand in record order, and
    // the backward walk is the exact mirror, ties included.
    EXPECT_EQ(forward(area), (Recnos{4, 5, 3, 1, 6}));
    EXPECT_EQ(backward(area), (Recnos{6, 1, 3, 5, 4}));
    area.setOrder(2);
    EXPECT_EQ(forward(area), (Recnos{6, 4, 5, 3, 1}));   // ASCII before code page 949
    // Record 2 appears at once beside record 4, with the same key KIM and the lower number first:
    // its entry was in the order all along.
    hide = false;
    EXPECT_EQ(forward(area), (Recnos{6, 2, 4, 5, 3, 1}));
    area.setOrder("CODE");
    EXPECT_EQ(forward(area), (Recnos{2, 4, 5, 3, 1, 6}));
    area.setOrder("");
    EXPECT_EQ(forward(area), (Recnos{1, 2, 3, 4, 5, 6}));
}

TEST_F(Ordered, EofInAnOrderIsAfterTheLastEntry)
{
    area.setOrder("NAME");
    area.goBottom();
    EXPECT_EQ(nameOf(area), "나");
    area.skip();
    EXPECT_TRUE(area.eof());
    EXPECT_EQ(area.recno(), 7u);
    // Backing off eof gives the last entry of the order, record 1, and not the highest record
    // number, 6.
    area.skip(-1);
    EXPECT_EQ(area.recno(), 1u);
    area.goTop();
    area.skip(-1);
    EXPECT_TRUE(area.bof());
    EXPECT_EQ(area.recno(), 6u);
}

TEST_F(Ordered, SettingAnOrderKeepsTheRecord)
{
    // The cursor is set in record order and the order is activated afterwards; the record must
    // stay, with the next skip following its neighbours in the new order.
    area.go(3);
    area.setOrder("NAME");
    EXPECT_EQ(area.recno(), 3u);
    area.skip();
    EXPECT_EQ(area.recno(), 1u);   // 가 then 나
    // Order 0 switches back to record order, again without leaving the record.
    area.setOrder(0);
    EXPECT_EQ(area.recno(), 1u);
    area.skip();
    EXPECT_EQ(area.recno(), 3u);   // record order again, 2 hidden
    area.setOrder(1);
    area.skip(-1);
    EXPECT_EQ(area.recno(), 5u);   // 2.5 comes after 0
}

TEST_F(Ordered, UnknownOrdersAreRefused)
{
    for (auto set : {+[](WorkArea& a) { a.setOrder("NOPE"); }, +[](WorkArea& a) { a.setOrder(3); },
                     +[](WorkArea& a) { a.setOrder(-1); }}) {
        // With two orders, 3 is one too many; a negative number and an unknown name are refused
        // with the same code.
        try {
            set(area);
            FAIL();
        } catch (const Error& e) {
            EXPECT_EQ(e.code(), ErrorCode::InvalidValue);
        }
    }
    EXPECT_EQ(area.activeOrderNumber(), 0);
    EXPECT_THROW(area.seek("KIM"), Error);   // no active order
}

// Record numbers start at 1, which leaves 0 free to stand for a miss.
struct SeekCase {
    std::string key;
    SeekMode mode;
    bool hide;
    std::uint32_t recno;   // 0: a miss
};

TEST_F(Ordered, SeekByName)
{
    area.setOrder("NAME");
    // Exact disregards trailing blanks, so the padded KIM still finds record 4, but it wants the
    // whole value: KIMB misses although KIMBAP begins with it. Prefix accepts that. When several
    // entries match, the first visible one in the order wins.
    const std::vector<SeekCase> cases = {
        {"KIM", SeekMode::Prefix, true, 4},     // the deleted KIM before it is skipped
        {"KIM", SeekMode::Prefix, false, 2},
        {"KIM", SeekMode::Exact, true, 4},
        {"KIM", SeekMode::Exact, false, 2},
        {"KIM       ", SeekMode::Exact, true, 4},
        {"KIMB", SeekMode::Prefix, true, 5},
        {"KIMB", SeekMode::Exact, true, 0},
        {"KI", SeekMode::Exact, true, 0},
        {"", SeekMode::Prefix, true, 6},
        {cp("가"), SeekMode::Prefix, true, 3},
        {cp("나"), SeekMode::Exact, true, 1},
        {cp("다"), SeekMode::Prefix, true, 0},
        {"kim", SeekMode::Prefix, true, 0},     // the key is the stored bytes
        {"ZZZ", SeekMode::Prefix, true, 0},
        {"A", SeekMode::Prefix, true, 6},
        {"AB", SeekMode::Exact, true, 0},
    };
    for (const SeekCase& c : cases) {
        hide = c.hide;
        // Starting from a real record shows that a miss itself takes the cursor to eof rather than
        // leaving it where it was.
        area.go(3);
        const bool found = area.seek(c.key, c.mode);
        // The key goes back to UTF-8 so that a failure message is readable.
        const std::string what = "'" + text::cp949ToUtf8(c.key) + "' " + (c.mode == SeekMode::Exact ? "exact" : "prefix") +
                                 (c.hide ? " hiding" : " showing");
        EXPECT_EQ(found, c.recno != 0) << what;
        EXPECT_EQ(area.found(), found) << what;
        if (c.recno) {
            EXPECT_EQ(area.recno(), c.recno) << what;
            EXPECT_FALSE(area.eof()) << what;
        } else {
            EXPECT_TRUE(area.eof()) << what;
            // A miss ends at the same eof position as any other move: six records, so 7.
            EXPECT_EQ(area.recno(), 7u) << what;
        }
    }
}

TEST_F(Ordered, SeekByNumberAndSkipOnInTheOrder)
{
    area.setOrder("CODE");
    EXPECT_TRUE(area.seek(numberKey("-5"), SeekMode::Exact));
    EXPECT_EQ(area.recno(), 4u);
    // Trailing zeros do not count: 2.50 gives a key that matches the stored 2.5.
    EXPECT_TRUE(area.seek(numberKey("2.50")));
    EXPECT_EQ(area.recno(), 3u);
    // A successful seek leaves the cursor inside the order, so the skip goes on to the next higher
    // code, 10, and its first record.
    area.skip();
    EXPECT_EQ(area.recno(), 1u);
    EXPECT_FALSE(area.seek(numberKey("-12")));   // deleted and hidden
    EXPECT_FALSE(area.seek(numberKey("3")));
    EXPECT_TRUE(area.eof());
    EXPECT_TRUE(area.seek(numberKey("10")));
    EXPECT_EQ(area.recno(), 1u);   // equal keys in record order
    hide = false;
    // The same key that missed above is found once the switch is off, though nothing was written
    // or rebuilt in between.
    EXPECT_TRUE(area.seek(numberKey("-12")));
    EXPECT_EQ(area.recno(), 2u);
}

TEST_F(Ordered, SeekFindsAnEntryThatSortsAfterItsDeletedTwins)
{
    // Three records with the same key, the first two deleted.
    WorkArea twins(2, "U", memTable({{"1", "SAME", true}, {"2", "SAME", true}, {"3", "SAME"}, {"4", "OTHER"}}), &hide);
    twins.addOrder("NAME", byName());
    twins.setOrder(1);
    // The search may not stop at the first equal entry: records 1 and 2 match but are hidden, so
    // it has to go on to 3.
    EXPECT_TRUE(twins.seek("SAME", SeekMode::Exact));
    EXPECT_EQ(twins.recno(), 3u);
    twins.deleteCurrent();
    // With the third one deleted too, every equal entry is hidden and the seek is a miss; it does
    // not settle for another key.
    EXPECT_FALSE(twins.seek("SAME"));
    EXPECT_TRUE(twins.eof());
}

TEST_F(Ordered, WritesKeepTheOrdersCurrent)
{
    area.setOrder("NAME");
    ASSERT_TRUE(area.seek("ABC"));
    // The new name moves the record's entry within the active order, while the cursor stays on
    // record 6.
    area.replace("NAME", Value(std::string("ZZZ")));
    EXPECT_EQ(area.recno(), 6u);
    // The skip starts from the entry's new place. From the old one, at the front, it would have
    // gone to 4.
    area.skip();
    EXPECT_EQ(area.recno(), 3u);   // ZZZ sorts before 가
    EXPECT_FALSE(area.seek("ABC"));
    EXPECT_TRUE(area.seek("ZZZ"));
    EXPECT_EQ(forward(area), (Recnos{4, 5, 6, 3, 1}));

    area.setOrder("CODE");
    EXPECT_EQ(forward(area), (Recnos{4, 5, 3, 1, 6}));   // untouched key, same order

    EXPECT_EQ(area.appendBlank(), 7u);
    EXPECT_EQ(area.recno(), 7u);
    // The appended record is already in the orders, so this write moves its CODE entry to the
    // front, before -5.
    area.replace("CODE", Value(Decimal(-99)));
    EXPECT_EQ(forward(area), (Recnos{7, 4, 5, 3, 1, 6}));
    area.setOrder("NAME");
    EXPECT_EQ(forward(area), (Recnos{7, 4, 5, 6, 3, 1}));   // a blank name first
}

TEST_F(Ordered, ARecordTheOrderLacksSkipsFromWhereItsKeyWouldBe)
{
    // Appended past the area, as another station's append shows after a refresh.
    area.source().append(testing::rowRecord(area.source().structure(), {"1", "KIMCHI"}));
    area.setOrder("NAME");
    // The source counts seven records but the order got no entry for the seventh, so an ordered
    // walk does not show it.
    EXPECT_EQ(forward(area), (Recnos{6, 4, 5, 3, 1}));
    area.go(7);
    EXPECT_EQ(nameOf(area), "KIMCHI");
    // KIMCHI would stand between KIMBAP and 가. The skip uses that place, so it goes forward to 3
    // and, further down, back to 5, instead of failing for want of an entry.
    area.skip();
    EXPECT_EQ(area.recno(), 3u);
    area.go(7);
    area.skip(-1);
    EXPECT_EQ(area.recno(), 5u);
    area.setOrder(0);
    // Record order needs no entries, so the seventh record shows up here.
    EXPECT_EQ(forward(area), (Recnos{1, 3, 4, 5, 6, 7}));
}

TEST_F(Ordered, AddingAnOrderOfTheSameNameReplacesIt)
{
    // The name matches CODE despite its case, so the count stays 2 and the new order takes over
    // number 1, now sorted by name.
    area.addOrder("code", [](const Record& r) { return keys::field(r, "NAME"); });
    ASSERT_EQ(area.orders().size(), 2u);
    area.setOrder(1);
    EXPECT_EQ(forward(area), (Recnos{6, 4, 5, 3, 1}));
    // Callers may hold on to this reference while further orders are added, so adding one must not
    // relocate those already there.
    Order& third = area.addOrder("THIRD", byCode());
    area.addOrder("FOURTH", byCode());
    EXPECT_EQ(third.name(), "THIRD");   // still valid
    EXPECT_EQ(area.orders().size(), 4u);
}

TEST_F(Ordered, PackRebuildsTheOrders)
{
    area.setOrder("NAME");
    // Dropping record 2 shifts 3, 4, 5 and 6 down by one. Entries still holding the old numbers
    // would lead to the wrong records, so the orders have to be made anew.
    area.pack();
    EXPECT_EQ(area.recordCount(), 5u);
    EXPECT_EQ(forward(area), (Recnos{5, 3, 4, 2, 1}));   // ABC KIM KIMBAP 가 나, renumbered
    hide = false;
    EXPECT_EQ(forward(area), (Recnos{5, 3, 4, 2, 1}));
}

TEST_F(Ordered, LocateAndContinueInTheCurrentOrder)
{
    // Zero does not count as positive, so in record order the hits are 1, 3 and 6.
    const auto positive = [](const Record& r) { return r.number("CODE") > Decimal(0); };
    EXPECT_TRUE(area.locate(positive));
    EXPECT_EQ(area.recno(), 1u);
    EXPECT_TRUE(area.found());
    // Continuing resumes after the current hit with the condition given to locate; it does not
    // test the same record again.
    EXPECT_TRUE(area.continueLocate());
    EXPECT_EQ(area.recno(), 3u);
    EXPECT_TRUE(area.continueLocate());
    EXPECT_EQ(area.recno(), 6u);
    EXPECT_FALSE(area.continueLocate());
    EXPECT_FALSE(area.found());
    EXPECT_TRUE(area.eof());
    // Once the search has run out, another continue just reports false again; the condition is
    // still remembered, so this is no error.
    EXPECT_FALSE(area.continueLocate());

    area.setOrder("CODE");
    Recnos seen;
    // A new locate starts from the top of the active order even though the cursor was at eof, so
    // the hits now come by rising code.
    for (bool hit = area.locate(positive); hit; hit = area.continueLocate())
        seen.push_back(area.recno());
    EXPECT_EQ(seen, (Recnos{3, 1, 6}));

    EXPECT_FALSE(area.locate([](const Record& r) { return r.trimmed("NAME") == "NONE"; }));
    EXPECT_TRUE(area.eof());
}

TEST_F(Ordered, LocateSkipsHiddenRecords)
{
    const auto kim = [](const Record& r) { return r.trimmed("NAME") == "KIM"; };
    EXPECT_TRUE(area.locate(kim));
    EXPECT_EQ(area.recno(), 4u);
    hide = false;
    EXPECT_TRUE(area.locate(kim));
    // With hiding off the deleted KIM, record 2, is the first hit, and record 4 is left for the
    // continue.
    EXPECT_EQ(area.recno(), 2u);
    EXPECT_TRUE(area.continueLocate());
    EXPECT_EQ(area.recno(), 4u);
}

TEST(WorkAreaLocate, ContinueWithoutLocateIsRefused)
{
    bool hide = true;
    WorkArea area(1, "T", memTable({{"1", "A"}}), &hide);
    // No condition has been given yet, so there is nothing to continue, and this throws instead of
    // returning false.
    EXPECT_THROW(area.continueLocate(), Error);
}

TEST_F(Ordered, ScanVisitsVisibleRecordsAndEndsAtEof)
{
    std::vector<std::int64_t> seen;
    area.scan([&](const Record& r) { seen.push_back(r.number("CODE").toInt()); });
    // Converting to an integer turns 2.5 into 2, and the hidden -12 is absent.
    EXPECT_EQ(seen, (std::vector<std::int64_t>{10, 2, -5, 0, 10}));
    EXPECT_TRUE(area.eof());

    area.setOrder("CODE");
    std::vector<std::string> names;
    // The first function picks the records and the second handles them: -5 is filtered out and the
    // rest arrive in code order.
    area.scan([](const Record& r) { return r.number("CODE") >= Decimal(0); },
              [&](const Record& r) { names.push_back(text::cp949ToUtf8(r.trimmed("NAME"))); });
    EXPECT_EQ(names, (std::vector<std::string>{"KIMBAP", "가", "나", "ABC"}));
    EXPECT_TRUE(area.eof());
}

TEST_F(Ordered, ScanBodyMayWriteTheRecordItStandsOn)
{
    area.scan([&](const Record& r) {
        // Compared before the write, while the record handed to the body and the area's current
        // one are still the same.
        EXPECT_EQ(area.current().bytes(), r.bytes());
        area.replace("CODE", Value(r.number("CODE") * Decimal(2)));
    });
    EXPECT_TRUE(area.eof());
    // Showing deleted records again reveals that the first scan left record 2 alone: it still
    // holds -12 while the others are doubled.
    hide = false;
    std::vector<std::string> codes;
    // Scale 0 drops the decimals, so 2.5 doubled reads as a plain 5.
    area.scan([&](const Record& r) { codes.push_back(r.number("CODE").withScale(0).toString()); });
    EXPECT_EQ(codes, (std::vector<std::string>{"20", "-12", "5", "-10", "0", "20"}));
}

} // namespace
} // namespace dbf

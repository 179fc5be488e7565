/*
 * Checks the byte strings that index orders sort by, and the sorted Order built from them. The
 * first tests show that keys made from numbers, dates and text compare as bytes in the same
 * sequence as the values themselves. The next ones build small orders and check positions, updates
 * and seeks by hand. The last group fills a table with thousands of keys and compares the order
 * with a plain sort of (key, record number) pairs, after a build as well as during a long run of
 * updates.
 */
#include "platform/dbf/order.h"

#include "platform/dbf/error.h"

#include "cursor_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <utility>

namespace dbf {
namespace {

using testing::Row;
using text::Decimal;

Decimal dec(const char* s)
{
    return *Decimal::parse(s);
}

TEST(OrderKeys, NumbersSortByValueNegativesFirst)
{
    // Ascending by value; equal values (1.5 and 1.50) give equal keys.
    const std::vector<Decimal> ascending = {
        Decimal::fromMantissa(-999999999999999999, 0), dec("-100000"), dec("-12.5"), dec("-12.25"), dec("-2"),
        dec("-1.99999999999999999"), dec("-0.01"), dec("0"), dec("0.000000000000000001"), dec("0.5"),
        dec("1.5"), dec("2"), dec("9.99"), dec("10"), dec("99999999999999"), Decimal::fromMantissa(999999999999999999, 0)};
    // Checking neighbours is enough, as a strict order carries over to the pairs further apart.
    // The equal sizes matter too: with one length for all numbers, no key can be a mere prefix of
    // another.
    for (std::size_t i = 0; i + 1 < ascending.size(); ++i) {
        const std::string a = keys::number(ascending[i]);
        const std::string b = keys::number(ascending[i + 1]);
        EXPECT_LT(a, b) << ascending[i].toString() << " vs " << ascending[i + 1].toString();
        EXPECT_EQ(a.size(), b.size());
    }
    EXPECT_EQ(keys::number(dec("1.5")), keys::number(dec("1.50")));
    // A negative zero must not get a key of its own, or a seek for 0 would miss records holding
    // -0.
    EXPECT_EQ(keys::number(dec("-0")), keys::number(dec("0")));
}

TEST(OrderKeys, NumberKeysAgreeWithDecimalOrderOnRandomValues)
{
    // A fixed seed and the plain remainder, rather than a library distribution, give the same
    // values on every platform, so a failure can be repeated.
    std::mt19937_64 random(7);
    std::vector<Decimal> values;
    for (int i = 0; i < 500; ++i) {
        const auto mantissa = static_cast<std::int64_t>(random() % 2000001) - 1000000;
        // Mantissas from -1000000 to 1000000 with 0 to 4 decimals mix scales, so values of
        // different digit counts meet: 25 with one decimal is 2.5, with four it is 0.0025.
        values.push_back(Decimal::fromMantissa(mantissa, static_cast<int>(random() % 5)));
    }
    for (std::size_t i = 0; i + 1 < values.size(); ++i) {
        const auto byValue = values[i] <=> values[i + 1];
        const int byKey = keys::number(values[i]).compare(keys::number(values[i + 1]));
        EXPECT_EQ(byValue < 0, byKey < 0) << values[i].toString() << " " << values[i + 1].toString();
        EXPECT_EQ(byValue == 0, byKey == 0) << values[i].toString() << " " << values[i + 1].toString();
    }
}

TEST(OrderKeys, DatesSortWithBlankFirst)
{
    EXPECT_EQ(keys::date(text::Date(2009, 3, 5)), "20090305");
    EXPECT_LT(keys::date(text::Date()), keys::date(text::Date(1, 1, 1)));
    EXPECT_LT(keys::date(text::Date(2008, 12, 31)), keys::date(text::Date(2009, 1, 1)));

    auto structure = std::make_shared<const Structure>(std::vector<FieldDef>{D("DAY")});
    Record r(structure);
    // A blank date gives eight blanks. A blank (0x20) is below the digit '0' (0x30), so blank
    // dates come before all written ones.
    EXPECT_EQ(keys::dateField(r, "DAY"), "        ");
    r.setDate("DAY", text::Date(2024, 2, 29));
    // The field is found although its name is given in lower case.
    EXPECT_EQ(keys::dateField(r, "day"), "20240229");
}

TEST(OrderKeys, UpperLeavesDoubleByteCharactersAlone)
{
    auto structure = std::make_shared<const Structure>(std::vector<FieldDef>{C("NAME", 12)});
    Record r(structure);
    // Trail bytes of code page 949 include the ASCII letter range.
    const std::string korean = text::utf8ToCp949("갂a똠z");
    // Two Korean characters of two bytes and two ASCII letters: the letters sit at offsets 2 and
    // 5, which are the ones changed below. The trail byte of 똠 is 0x63, an ASCII 'c', so
    // upper-casing byte by byte would turn it into another character.
    ASSERT_EQ(korean.size(), 6u);
    r.setText("NAME", korean);
    std::string expected = korean;
    expected[2] = 'A';
    expected[5] = 'Z';
    // The key keeps the field's full width: 6 bytes of text and 6 blanks make 12.
    EXPECT_EQ(keys::upper(r, "NAME"), expected + "      ");
    EXPECT_EQ(keys::field(r, "NAME"), korean + "      ");
    EXPECT_THROW(keys::field(r, "NOPE"), Error);
}

TEST(Order, KeysCompareAsUnsignedBytes)
{
    auto table = testing::memTable({{"1", "가"}, {"2", "Zebra"}, {"3", "abc"}, {"4", "나"}, {"5", "ABC"}});
    Order order("NAME", testing::byName());
    order.build(*table);
    std::vector<std::uint32_t> recnos;
    for (std::size_t p = 0; p < order.size(); ++p)
        recnos.push_back(order.recnoAt(p));
    // ABC starts with 0x41, Zebra with 0x5A, abc with 0x61, and the Korean names with bytes above
    // 0x7F. Compared as signed chars, those last two would be negative and come first.
    EXPECT_EQ(recnos, (std::vector<std::uint32_t>{5, 2, 3, 1, 4}));
}

TEST(Order, UpdateKeepsEntriesSortedAndPositionsCurrent)
{
    auto table = testing::memTable({{"5", "E"}, {"3", "C"}, {"3", "C2"}, {"1", "A"}, {"4", "D"}});
    Order order("CODE", testing::byCode());
    order.build(*table);

    // Checks both directions, position to record and record to position, since an update that
    // moves an entry also shifts the positions of those it passes.
    const auto check = [&](const std::vector<std::uint32_t>& expected) {
        ASSERT_EQ(order.size(), expected.size());
        for (std::size_t p = 0; p < expected.size(); ++p) {
            EXPECT_EQ(order.recnoAt(p), expected[p]) << "position " << p;
            EXPECT_EQ(order.positionOf(expected[p]), p);
            if (p > 0) {
                EXPECT_LE(order.keyAt(p - 1), order.keyAt(p));
            }
        }
    };
    check({4, 2, 3, 5, 1});   // equal keys in record order

    Record r = table->read(4);
    r.setNumber("CODE", 9);
    // The order takes the new key from the record handed to it. The table is not changed in this
    // test, so r is the sole source of the new value.
    order.update(4, r);       // first to last
    check({2, 3, 5, 1, 4});

    r = table->read(1);
    r.setNumber("CODE", -1);
    order.update(1, r);       // to the front
    check({1, 2, 3, 5, 4});

    order.update(6, testing::rowRecord(table->structure(), {"3.5", "N"}));   // an appended record
    // 3.5 falls between the two records with code 3 and record 5 with code 4.
    check({1, 2, 3, 6, 5, 4});
    // A record number the order does not hold gives size(), one past the last position. Record
    // numbers start at 1, so 0 is treated the same way.
    EXPECT_EQ(order.positionOf(7), order.size());
    EXPECT_EQ(order.positionOf(0), order.size());
}

TEST(Order, LowerBoundAndMatching)
{
    auto table = testing::memTable({{"1", "KIM"}, {"2", "KIMBAP"}, {"3", "LEE"}});
    Order order("NAME", testing::byName());
    order.build(*table);
    EXPECT_EQ(order.lowerBound("KIM"), 0u);
    // Gives the first position whose key is not below the text. The key of record 1 has a blank
    // where KIMA has its A, so it is below; KIMBAP is above, hence position 1. Past all keys the
    // answer is size(), here 3.
    EXPECT_EQ(order.lowerBound("KIMA"), 1u);
    EXPECT_EQ(order.lowerBound("Z"), 3u);
    EXPECT_TRUE(order.matches(0, "KI", SeekMode::Prefix));
    EXPECT_FALSE(order.matches(0, "KI", SeekMode::Exact));
    EXPECT_TRUE(order.matches(0, "KIM", SeekMode::Exact));
    // An exact match disregards trailing blanks, so the text may come trimmed or padded. KIMBAP
    // still fails against KIM because what follows is not blank.
    EXPECT_TRUE(order.matches(0, "KIM      ", SeekMode::Exact));
    EXPECT_FALSE(order.matches(1, "KIM", SeekMode::Exact));
    EXPECT_TRUE(order.matches(1, "KIM", SeekMode::Prefix));
}

// Orders over many records, checked against a plain sort of (key, record number): keys in
// every arrangement the sort treats apart (at random, nearly in order, all equal, sharing long
// prefixes, of unequal lengths with zero bytes), then kept current over changes of length.
class OrderAgainstModel : public ::testing::Test {
protected:
    using Entry = std::pair<std::string, std::uint32_t>;

    // TEXT C(40): the key is the field's bytes up to the first blank, so keys differ in length.
    void fill(const std::vector<std::string>& keys)
    {
        // Replaces the table, so an Order built over the earlier one has to be built again.
        // recordOf() and expectAsModel() use this table and need a fill() first.
        table_ = std::make_unique<MemTable>(std::vector<FieldDef>{C("TEXT", 40)}, "keys");
        for (const std::string& k : keys)
            table_->append(recordOf(k));
    }
    Record recordOf(const std::string& key) const
    {
        Record r(table_->structure());
        r.setText("TEXT", key);
        return r;
    }
    static std::string keyOf(const Record& r)
    {
        const std::string bytes(r.fieldBytes(0));
        // A field without a blank makes find return npos, and substr then takes all 40 bytes.
        return bytes.substr(0, bytes.find(' '));
    }
    void expectAsModel(const Order& order, const char* what)
    {
        std::vector<Entry> model;
        for (std::uint32_t recno = 1; recno <= table_->recordCount(); ++recno)
            model.emplace_back(keyOf(table_->read(recno)), recno);
        // Pairs compare by key and then by record number. std::string compares its chars as
        // unsigned bytes, which is the order the keys must follow.
        std::sort(model.begin(), model.end());
        ASSERT_EQ(order.size(), model.size()) << what;
        for (std::size_t p = 0; p < model.size(); ++p) {
            // ASSERT leaves this helper at the first difference; one misplaced entry would
            // otherwise report thousands of shifted ones.
            ASSERT_EQ(order.recnoAt(p), model[p].second) << what << " at " << p;
            ASSERT_EQ(order.keyAt(p), model[p].first) << what << " at " << p;
            ASSERT_EQ(order.positionOf(model[p].second), p) << what;
        }
    }
    std::unique_ptr<MemTable> table_;
};

TEST_F(OrderAgainstModel, BuildsSortAsStringsThenRecordNumbers)
{
    std::mt19937 random(11);
    const auto word = [&random](std::size_t length) {
        std::string w;
        // Six possible bytes make shared beginnings frequent, and they reach from 0x01 to 0xFF.
        // None is a blank, because keyOf() would cut the key there.
        for (std::size_t i = 0; i < length; ++i)
            w += static_cast<char>("AB\x01\xB0\xFFz"[random() % 6]);
        return w;
    };
    constexpr std::size_t kCount = 5000;
    struct Case {
        const char* what;
        std::function<std::string(std::size_t)> key;
    };
    // Some cases aim at ties. In "nearly in order", record 1 (i = 0) gets K100050, the same as
    // record 51 (i = 50), so the record number must decide. The zero-byte keys run from empty to
    // an A with eight zero bytes, so they differ by length alone and must not be treated as C
    // strings.
    const Case cases[] = {
        {"at random", [&](std::size_t) { return word(1 + random() % 30); }},
        {"digits at random", [&](std::size_t) { return "D" + std::to_string(10000 + random() % 90000); }},
        {"nearly in order", [](std::size_t i) { return "K" + std::to_string(100000 + i + (i % 7 == 0 ? 50 : 0)); }},
        {"all equal", [](std::size_t) { return std::string("SAME"); }},
        {"long shared prefixes", [&](std::size_t) { return std::string(20, 'P') + word(random() % 12); }},
        {"few values, zero bytes", [&](std::size_t i) { return std::string("A\0\0\0\0\0\0\0\0", i % 10); }},
        {"short, in blocks", [](std::size_t i) { return std::string(1, static_cast<char>('a' + (i / 300) % 26)); }},
    };
    for (const Case& c : cases) {
        std::vector<std::string> keys;
        for (std::size_t i = 0; i < kCount; ++i)
            keys.push_back(c.key(i));
        fill(keys);
        Order order("TEXT", [](const Record& r) { return keyOf(r); });
        order.build(*table_);
        expectAsModel(order, c.what);
    }
}

TEST_F(OrderAgainstModel, UpdatesOfEveryLengthKeepItSortedAndItsKeysWhole)
{
    std::mt19937 random(5);
    std::vector<std::string> keys;
    for (int i = 0; i < 300; ++i)
        keys.push_back("N" + std::to_string(random() % 1000));
    fill(keys);
    Order order("TEXT", [](const Record& r) { return keyOf(r); });
    order.build(*table_);
    // Enough keys of a new length that the order copies its keys to a fresh buffer more
    // than once; some of the same length (written in place); appended records.
    for (int step = 0; step < 3000; ++step) {
        // Between 1 and 31 bytes long, so it fits the field of 40 and leaves a blank for keyOf()
        // to find.
        const std::string key = std::string(random() % 30, 'x') + std::to_string(random() % 100);
        // One step in a hundred appends, so the order also has to grow: 30 records on top of the
        // first 300.
        if (step % 100 == 99) {
            const std::uint32_t recno = table_->append(recordOf(key));
            order.update(recno, table_->read(recno));
        } else {
            const auto recno = static_cast<std::uint32_t>(1 + random() % table_->recordCount());
            // The table changes first and the record is read back for the order. expectAsModel()
            // computes its keys from the table, so both must see the same stored bytes.
            table_->update(recno, [&](Record& r) { r.setText("TEXT", key); });
            order.update(recno, table_->read(recno));
        }
        if (step % 250 == 0)
            expectAsModel(order, "after updates");
    }
    expectAsModel(order, "at the end");
    order.build(*table_); // and a rebuild agrees
    expectAsModel(order, "rebuilt");
}

} // namespace
} // namespace dbf

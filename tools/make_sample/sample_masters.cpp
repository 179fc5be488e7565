/*
 * Makes the sample master data and writes it, one table per call. Everything is worked out from
 * list indexes, without random numbers, so the same count gives the same masters. makeMasters
 * fills the lists in memory, and writeMaster picks the one that a table's file name stands for.
 * specString and admixtureText serve both the mix table and the day files, which keeps a mix's
 * text the same in both.
 */
#include "sample_masters.h"

#include "core/records/master_layouts.h"
#include "platform/text/bytes.h"
#include "platform/text/cp949.h"
#include "table_writer.h"

#include <array>
#include <cstdio>
#include <stdexcept>

namespace sample {
namespace {

// The name lists are walked by index, so their order and length decide which name each code gets;
// the combination counts below are taken from their sizes.
constexpr std::array kFirms = {"대한", "한양", "동아", "금강", "태영", "신성", "우림", "성원", "한라", "서해",
                               "동부", "남광", "보성", "한신", "청구", "일신", "영진", "대림", "삼우", "경남"};
constexpr std::array kFirmKinds = {"건설", "산업", "개발", "종합건설", "토건", "건영"};
constexpr std::array kOffices = {"경기도청",       "수원시청",       "화성시청",     "평택시청",
                                 "오산시청",       "용인시 수지구청", "한국도로공사", "한국토지주택공사",
                                 "한국수자원공사", "국방시설본부"};
constexpr std::array kPlaces = {"수원 영통", "화성 동탄", "평택 고덕", "용인 수지", "오산 세교", "안성 공도",
                                "성남 판교", "광주 오포", "이천 마장", "안산 고잔", "시흥 배곧", "의왕 내손"};
constexpr std::array kWorks = {"아파트 신축공사", "물류센터 신축", "도로 확장공사", "교량 보수공사",
                               "상가 신축공사",   "초등학교 증축", "공장 신축공사", "하수관로 정비",
                               "주택 신축",       "오피스텔 신축"};
constexpr std::array kSurnames = {"김", "이", "박", "최", "정", "강", "조", "윤", "장", "임"};
constexpr std::array kGivenNames = {"영수", "철호", "민수", "동욱", "대호", "성민", "현우", "재석",
                                    "길수", "병철", "상훈", "준호", "정민", "동현", "혁진"};

template <std::size_t N>
const char* pick(const std::array<const char*, N>& list, std::size_t i)
{
    // Wraps round, so the index may go past the end of the list.
    return list[i % N];
}

// Fills with zeros on the left: 7 at width 3 gives "007". The width is a minimum, and a longer
// number is not cut.
std::string digits(int value, int width)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%0*d", width, value);
    return buffer;
}

std::string phone(int i)
{
    // The middle part runs from 200 to 899. 7919 shares no factor with 10000, so the last four
    // digits repeat only after 10000 numbers: index 1 gives 031-201-7919.
    return "031-" + digits(200 + i % 700, 3) + "-" + digits((i * 7919) % 10000, 4);
}

// A name made unique by a number once the combinations run out.
std::string numbered(std::string name, std::size_t i, std::size_t combinations)
{
    // With 120 combinations, indexes 0 to 119 keep the plain name, 120 to 239 get " 2" and 240
    // starts " 3".
    if (i >= combinations)
        name += " " + std::to_string(i / combinations + 1);
    return name;
}

std::vector<Customer> makeCustomers(int count)
{
    std::vector<Customer> customers;
    const std::size_t firms = kFirms.size() * kFirmKinds.size();
    // Counted apart, so that each kind has its own run of codes and names without gaps.
    int government = 0, privately = 0;
    for (int i = 0; i < count; ++i) {
        Customer c;
        if (i % 5 == 4) {   // every fifth a public office: government supply
            ++government;
            c.code = "2" + digits(government, 5);
            c.name = numbered(pick(kOffices, static_cast<std::size_t>(government - 1)),
                              static_cast<std::size_t>(government - 1), kOffices.size());
            c.remark = government % 3 == 0 ? "관급 계약" : "";
        } else {
            ++privately;
            const auto n = static_cast<std::size_t>(privately - 1);
            // The first digit tells private customers (1) from public offices (2), so the two runs
            // cannot meet; five digits hold either count up to 100000 customers.
            c.code = "1" + digits(privately, 5);
            // The kind moves on only after a full round of the 20 firms: 0 to 19 share the first
            // kind, and 20 is the first firm with the second kind. That makes 120 different names
            // before numbering starts.
            c.name = numbered(std::string("(주)") + pick(kFirms, n) + pick(kFirmKinds, n / kFirms.size()), n, firms);
            c.remark = privately % 4 == 0 ? "월말 결제" : "";
        }
        c.tel = phone(i);
        customers.push_back(c);
    }
    return customers;
}

std::vector<Site> makeSites(int count)
{
    std::vector<Site> sites;
    const std::size_t combinations = kPlaces.size() * kWorks.size();
    // Stops at 9999 whatever the count, because the code has four digits.
    for (int i = 0; i < count && i < 9999; ++i) {
        const auto n = static_cast<std::size_t>(i);
        Site s;
        s.code = digits(i + 1, 4);
        // Goes through the 12 places for one kind of work before taking the next, so 120 names
        // differ before a number is added.
        s.name = numbered(std::string(pick(kPlaces, n)) + " " + pick(kWorks, n / kPlaces.size()), n, combinations);
        s.tel = "010-" + digits(3000 + (i * 37) % 7000, 4) + "-" + digits((i * 4391) % 10000, 4);
        s.remark = i % 3 == 0 ? "야간 타설 있음" : "";
        sites.push_back(s);
    }
    return sites;
}

std::vector<Mix> makeMixes()
{
    std::vector<Mix> mixes;
    struct Series {
        char digit;
        const char* size;
        const char* kind;
        const char* admixture;
    };
    const Series series[] = {
        {'1', "25", "보통", "AE감수제"},
        {'2', "25", "고강도", "고성능감수제"},
        {'3', "19", "보통", "AE감수제"},
        {'4', "40", "포장", "AE제"},
    };
    const char* strengths[] = {"180", "210", "240", "270", "300"};
    const char* slumps[] = {"08", "12", "15", "18"};
    for (const Series& s : series) {
        // Starts again in each series and also counts the combinations left out. The codes
        // therefore have gaps, but a number means the same strength and slump in every series.
        int number = 0;
        for (const char* strength : strengths)
            for (const char* slump : slumps) {
                // s.digit is a character, so its character code goes into the sum and the gaps
                // differ between series: '1' is 49, which leaves out 1-003, 1-006 and so on, while
                // '2' leaves out 2-002 and 2-005. The test for number > 0 keeps the first
                // combination, which series 3 would otherwise lose.
                if ((number + s.digit) % 3 == 0 && number > 0) {   // not every combination is made
                    ++number;
                    continue;
                }
                ++number;
                mixes.push_back({std::string(1, s.digit) + "-" + digits(number, 3), s.size, strength, slump, s.kind,
                                 s.admixture});
            }
    }
    // The mortar mixes 1:2, 1:3 and 1:4 as 9-001 to 9-003. Their empty size is what writeDay goes
    // by to leave them out.
    for (int ratio = 2; ratio <= 4; ++ratio)
        mixes.push_back({"9-" + digits(ratio - 1, 3), "", "1:" + std::to_string(ratio), "", "몰탈", ""});
    return mixes;
}

std::vector<Truck> makeTrucks()
{
    std::vector<Truck> trucks;
    // 347 shares no factor with 9000, so no truck number comes twice. Surnames repeat every ten
    // trucks, but the given name has moved on by then, so the thirty drivers all differ: trucks 0,
    // 10 and 20 share a surname and take given names 0, 11 and 7.
    for (std::size_t i = 0; i < 30; ++i)
        trucks.push_back({digits(static_cast<int>(1000 + (i * 347) % 9000), 4),
                          std::string(pick(kSurnames, i)) + pick(kGivenNames, i * 7 + i / kSurnames.size())});
    return trucks;
}

int widthOf(const std::vector<dbf::FieldDef>& fields, std::string_view name)
{
    for (const dbf::FieldDef& f : fields)
        if (f.name == name)
            return f.width;
    // A missing field is a mismatch between this code and the layout, not bad input, hence
    // logic_error.
    throw std::logic_error("no field " + std::string(name));
}

std::string padded(std::string_view utf8, std::size_t width)
{
    return text::fitBytes(k(utf8), width);
}

void writeQueue(const std::filesystem::path& file, const char* unit)
{
    TableWriter queue(file, core::loadQueueLayout());
    // Both units get the same six rows, which differ only in BNO and do not depend on the masters.
    for (int row = 1; row <= 6; ++row) {
        dbf::Record r = queue.row();
        r.setText("BNO", unit);
        r.setNumber("CODE", 0);
        queue.add(r);
    }
}

} // namespace

// The count sets customers and sites alike, the sites only up to their own limit; the other lists
// are fixed. It has to be at least 1 if days are to be written, since writeDay draws from both
// lists.
Masters makeMasters(int count)
{
    Masters m;
    m.customers = makeCustomers(count);
    m.sites = makeSites(count);
    m.mixes = makeMixes();
    m.trucks = makeTrucks();
    m.aggregates = {{"1", "쇄석 25mm"}, {"2", "쇄석 19mm"}, {"3", "자갈 25mm"}, {"4", "순환골재"}};
    m.cements = {{"1", "보통포틀랜드"}, {"2", "고로슬래그"}, {"3", "조강포틀랜드"}};
    m.shipper = "박정호";
    return m;
}

std::string specString(const Mix& mix)
{
    // Widths of 2, 3 and 2 with two dashes make nine bytes, such as 25-210-12; a mortar mix has
    // blanks for size and slump.
    const std::string measures = padded(mix.size, 2) + "-" + padded(mix.strength, 3) + "-" + padded(mix.slump, 2);
    const std::string kindAndAdmixture = admixtureText(mix);
    // Three more bytes come from the start of the kind and admixture text. They are cut first and
    // then fitted, so the part keeps its width of 3 if the cut comes out shorter.
    return measures + text::fitBytes(text::cutBytes(kindAndAdmixture, 3), 3);
}

std::string admixtureText(const Mix& mix)
{
    // The width is taken from the mix table's own layout, so the admixture starts at the same byte
    // in each text and follows if that field changes.
    const auto kindWidth = static_cast<std::size_t>(widthOf(core::mixLayout(), "REMK"));
    return padded(mix.kind, kindWidth) + k(mix.admixture);
}

// The name is compared exactly, capitals and extension included.
void writeMaster(const Masters& m, std::string_view name, const std::filesystem::path& file)
{
    const auto writeCodes = [&file](const std::vector<dbf::FieldDef>& layout, const std::vector<Code>& codes) {
        TableWriter table(file, layout);
        for (const Code& c : codes) {
            dbf::Record r = table.row();
            // Set by position, so that one function serves both layouts: each needs the code as
            // its first field and the name as its second.
            r.setText(0, c.code);
            r.setText(1, k(c.name));
            table.add(r);
        }
    };
    if (name == "GER.DBF") {
        TableWriter table(file, core::customerLayout());
        for (const Customer& c : m.customers) {
            dbf::Record r = table.row();
            r.setText("GCODE", c.code);
            r.setText("GERAE", k(c.name));
            r.setText("TEL", c.tel);
            r.setText("REMK", k(c.remark));
            table.add(r);
        }
    } else if (name == "HYUN.DBF") {
        TableWriter table(file, core::siteLayout());
        for (const Site& s : m.sites) {
            dbf::Record r = table.row();
            r.setText("HCODE", s.code);
            r.setText("HYUNJANG", k(s.name));
            r.setText("TEL", s.tel);
            r.setText("REMK", k(s.remark));
            table.add(r);
        }
    } else if (name == "BAEHAP.DBF") {
        TableWriter table(file, core::mixLayout());
        for (const Mix& mix : m.mixes) {
            dbf::Record r = table.row();
            r.setText("BCODE", mix.code);
            r.setText("BGMAX", mix.size);
            r.setText("BHCGD", mix.strength);
            r.setText("BSLMP", mix.slump);
            r.setText("REMK", k(mix.kind));
            r.setText("HONH", k(mix.admixture));
            r.setText("TYPE", specString(mix));
            r.setText("HONHWA", admixtureText(mix));
            table.add(r);
        }
    } else if (name == "CARNO.DBF") {
        TableWriter table(file, core::truckLayout());
        for (const Truck& t : m.trucks) {
            dbf::Record r = table.row();
            r.setText("CNO", t.code);
            r.setText("NAME", k(t.driver));
            table.add(r);
        }
    } else if (name == "GOLJAE.DBF") {
        writeCodes(core::aggregateLayout(), m.aggregates);
    } else if (name == "SIMENT.DBF") {
        writeCodes(core::cementLayout(), m.cements);
    } else if (name == "HOCHING.DBF") {
        TableWriter table(file, core::shipperLayout());
        dbf::Record r = table.row();
        r.setText("출하자", k(m.shipper));
        table.add(r);
    } else if (name == "CH_IP1.DBF") {
        writeQueue(file, "1");
    } else if (name == "CH_IP2.DBF") {
        writeQueue(file, "2");
    } else {
        // Names come from the core's table list, so a table marked as Data there needs a branch
        // here; without one the whole run stops.
        throw std::logic_error("no sample data for " + std::string(name));
    }
}

} // namespace sample

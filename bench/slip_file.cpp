/*
 * Makes slip records from a fixed pseudo-random sequence and writes them by hand as a complete DBF
 * file: header, field descriptors, records, end mark. The header and SlipMaker both take their
 * widths from slipFields(), so they agree on the record length. writeSlipFile() adds up the valid
 * LUBE as it goes, which gives readers of the file a known answer to check against.
 */
#include "slip_file.h"

#include "platform/text/cp949.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>

namespace bench {

namespace {

const std::array<const char*, 8> kCustomers = {"대한건설(주)", "한빛종합건설", "똠방건설", "서해개발(주)",
                                               "남양토건", "푸른산업개발", "동부레미콘상사", "(주)가람"};
const std::array<const char*, 6> kSites = {"해안로 물류창고 신축공사", "시청 앞 도로 확장", "한빛아파트 2단지",
                                           "농협 창고 증축", "초등학교 체육관", "공단 3로 배수로"};
const std::array<const char*, 5> kMixes = {"25-210-12", "25-240-15", "25-180-08", "40-180-08", "25-300-18"};
const std::array<const char*, 4> kDrivers = {"김철수", "이영희", "박민수", "최정훈"};
// Status codes by weight: mostly issued, some deleted (1) and returned (5).
const std::array<int, 20> kStatus = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 3, 4, 6, 1, 1, 5};

std::string cp(const char* utf8) { return text::utf8ToCp949(utf8); }

// Right-aligns `units`, scaled by `decimals`, in a field of `width` characters: number(7, 0, 4)
// gives three blanks and a 7. A value that does not fit throws, since cutting it would store a
// different number.
std::string number(long long units, int decimals, int width)
{
    std::string s = text::Decimal::fromMantissa(units, decimals).toString();
    if (s.size() > static_cast<size_t>(width))
        throw std::logic_error("slip number too wide");
    return std::string(static_cast<size_t>(width) - s.size(), ' ') + s;
}

// Low byte first: a count of 100,000 stored in 4 bytes becomes A0 86 01 00.
void storeLe(std::string& out, std::uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xff);
}

} // namespace

// The order is a contract with the values listed in SlipMaker::next(), which are matched to these
// fields by position.
std::vector<dbf::FieldDef> slipFields()
{
    using namespace dbf;
    return {N("CODE", 2),      C("SCODE", 6),    C("SAHO", 30),     C("HCODE", 4),    C("HYUN", 40),
            C("BCODE", 6),     C("BHAP", 12),    C("HONHWA", 20),   D("DATE"),        C("TIME", 4),
            N("CONO", 6),      C("CNO", 4),      C("NAME", 10),     N("NUGE1", 4),    N("NUGE2", 7, 2),
            N("LUBE", 7, 2),   C("MOLTAL", 1),   C("M_BCODE", 5),   C("M_BHAP", 12),  N("MOLLUBE", 4, 2),
            C("BNO", 1),       C("GOL", 20),     C("SIMEN", 20),    N("PRT", 1),      C("S_TEL", 14),
            C("H_TEL", 14),    C("S_GER", 30),   C("S_HYUN", 30),   N("CHEK", 1),     C("CHEK_CONT", 4)};
}

SlipMaker::SlipMaker()
{
    for (const auto& f : slipFields())
        widths_.push_back(f.width);
}

// One step of a linear congruential generator, wrapping modulo 2^64. The high bits are used
// because the low ones repeat with short periods. `below` must not be zero.
std::uint32_t SlipMaker::random(std::uint32_t below)
{
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<std::uint32_t>(state_ >> 33) % below;
}

// Every draw advances the same state, so adding, dropping or moving a random() call changes the
// slips that follow and their total. The calls inside the braces below run left to right.
SlipRecord SlipMaker::next()
{
    ++cono_;
    const std::uint32_t customer = random(kCustomers.size());
    const std::uint32_t site = random(kSites.size());
    const long long lube = 50 + random(1151);   // 0.50 .. 12.00 m3
    const int chek = kStatus[random(kStatus.size())];
    static const std::array<const char*, 7> kStatusText = {"", "삭제", "재발", "수정", "호기", "회차", "탕수"};
    char scode[8], hcode[8], bcode[8], time[8], cno[8], tel[16];
    std::snprintf(scode, sizeof scode, "%06u", 100000 + customer * 37);
    std::snprintf(hcode, sizeof hcode, "%04u", site + 1);
    std::snprintf(bcode, sizeof bcode, "1-%04u", 2000 + customer);
    // Times advance a minute per slip from 06:01 to 19:59, then start over at 06:00: slip 60 gets
    // 0700 and slip 840 gets 0600.
    std::snprintf(time, sizeof time, "%02u%02u", 6 + (cono_ / 60) % 14, cono_ % 60);
    std::snprintf(cno, sizeof cno, "%04u", 1000 + random(40));
    std::snprintf(tel, sizeof tel, "031-%03u-%04u", 200 + customer, 1000 + site);

    const std::vector<std::string> values = {
        number(1 + customer, 0, 2), scode, cp(kCustomers[customer]), hcode, cp(kSites[site]),
        bcode, std::string(kMixes[customer % kMixes.size()]) + "AE1",
        cp("AE제 0.3%"), "20090305", time, number(cono_, 0, 6), cno, cp(kDrivers[random(kDrivers.size())]),
        number(1 + cono_ % 40, 0, 4), number(lube * (1 + cono_ % 40), 2, 7), number(lube, 2, 7), "9", "", "",
        number(0, 2, 4), std::to_string(1 + random(2)), cp("25mm 쇄석"), cp("보통 포틀랜드"), number(random(2), 0, 1),
        tel, tel, cp("현금"), cp("정문으로 진입"), number(chek, 0, 1), cp(kStatusText[static_cast<size_t>(chek)])};

    SlipRecord r;
    r.bytes.reserve(512);
    r.bytes.push_back(' ');
    for (size_t i = 0; i < values.size(); ++i) {
        const std::string field = text::fitBytes(values[i], static_cast<size_t>(widths_[i]));
        r.bytes.append(field.data(), field.size());
    }
    r.lube = text::Decimal::fromMantissa(lube, 2);
    r.chek = chek;
    return r;
}

SlipFile writeSlipFile(const std::filesystem::path& path, std::uint32_t count)
{
    const auto fields = slipFields();
    // Starts at 1 for the delete mark; the 30 field widths bring it to 328.
    std::uint32_t recordLength = 1;
    for (const auto& f : fields)
        recordLength += static_cast<std::uint32_t>(f.width);
    // A 32-byte start, 32 bytes per field and the closing 0x0D: 993 bytes for 30 fields.
    const std::uint32_t headerLength = 32 + 32 * static_cast<std::uint32_t>(fields.size()) + 1;

    std::string header;
    header += '\x03';
    header += static_cast<char>(109), header += static_cast<char>(3), header += static_cast<char>(5);
    storeLe(header, count, 4);
    storeLe(header, headerLength, 2);
    storeLe(header, recordLength, 2);
    header.append(17, '\0');
    header += '\x79';
    header.append(2, '\0');
    for (const auto& f : fields) {
        std::string name = f.name;
        // Names take exactly 11 bytes, padded with NUL; with the parts below each descriptor comes
        // to 32 bytes.
        name.resize(11, '\0');
        header += name;
        header += static_cast<char>(f.type);
        header.append(4, '\0');
        header += static_cast<char>(f.width);
        header += static_cast<char>(f.decimals);
        header.append(14, '\0');
    }
    header += '\x0D';

    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(header.data(), static_cast<std::streamsize>(header.size()));
    SlipFile file{path, count, {}, 0};
    SlipMaker maker;
    std::string chunk;
    for (std::uint32_t i = 0; i < count; ++i) {
        const SlipRecord r = maker.next();
        if (r.chek != 1 && r.chek != 5)
            file.validLube += r.lube;
        chunk += r.bytes;
        // Written out in pieces of a little over 1 MiB, so memory stays flat for large counts;
        // what is left goes out after the loop with the end mark.
        if (chunk.size() > (1u << 20)) {
            out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
            chunk.clear();
        }
    }
    chunk += '\x1A';
    out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    out.close();
    // Tested after close() so that a failure while flushing is caught as well as an earlier one.
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
    file.bytes = std::filesystem::file_size(path);
    return file;
}

} // namespace bench

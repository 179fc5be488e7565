/*
 * Turns a slip record into one string of text and printer control codes and sends it to the raw
 * port. print_data selects the buffer, takes its current record and the shipper text, and passes
 * both to slipStream, which needs no session. The helpers before it each make one piece of a
 * printed line, counting widths in bytes. Field text is cleaned of half characters before it is
 * joined to a control code.
 */
#include "core/queue/slip_stream.h"

#include "core/session/session.h"
#include "core/session/work_area_map.h"
#include "platform/files/replacement_file.h"
#include "platform/text/bytes.h"
#include "platform/text/cp949.h"
#include "platform/text/number_format.h"
#include "platform/text/number_value.h"

#include <stdexcept>

namespace core {

namespace {

using namespace printer;

std::string sp(std::size_t n)
{
    return std::string(n, ' ');
}

std::string times(char c, std::size_t n)
{
    return std::string(n, c);
}

const std::string kCR = "\r";
const std::string kLF = "\n";

// A lead byte without its trail byte (a field another program cut badly) would take the next
// byte, a control code's ESC, as its second half: it is printed as a blank.
std::string wholeCharacters(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t len = text::charBytesAt(bytes, i);
        // One blank replaces the one stray byte, so the text keeps its byte length and the rest of
        // the printed line does not shift.
        if (len == 1 && text::isLeadByte(static_cast<unsigned char>(bytes[i])))
            out += ' ';
        else
            out.append(bytes.substr(i, len));
        i += len;
    }
    return out;
}

std::string field(const dbf::Record& slip, std::string_view name)
{
    return wholeCharacters(slip.text(name));
}

// Tested on the stored bytes: a field holding only half a character is not blank.
bool blank(const dbf::Record& slip, std::string_view name)
{
    const std::string bytes = slip.text(name);
    return bytes.find_first_not_of(' ') == std::string::npos;
}

// Bytes `from` to `to` (counted from 1) of a field.
std::string bytesOf(std::string_view field, std::size_t from, std::size_t to)
{
    // Both ends are included: 4 to 6 becomes offset 3, length 3. `from` must be at least 1, as 0
    // would wrap around in the unsigned subtraction.
    return text::substrBytes(field, from - 1, to - from + 1);
}

// The last `n` bytes, without half a character at the front.
std::string lastBytes(std::string_view field, std::size_t n)
{
    // A short text comes back whole and unpadded; this test also keeps the subtraction below from
    // wrapping.
    if (field.size() <= n)
        return std::string(field);
    return text::substrBytes(field, field.size() - n, n);
}

std::string inWidth(const text::Decimal& n, int width)
{
    return text::str(n, width);
}

struct MixSpec {
    std::string size, strength, slump;   // BHAP bytes 1-2, 4-6, 8-9
};

MixSpec mixSpecOf(std::string_view bhap)
{
    // Bytes 3 and 7 are skipped as separators: "25-210-12" gives size "25", strength "210" and
    // slump "12".
    return {bytesOf(bhap, 1, 2), bytesOf(bhap, 4, 6), bytesOf(bhap, 8, 9)};
}

// "XXXXXXXX" on a slip of a non-standard mix: strength below 160, or slump 10.
std::string nonStandardMark(const MixSpec& mix)
{
    // A strength of exactly 160 is still standard. Both results are eight bytes long, so what
    // follows the mark keeps its column.
    const bool nonStandard = text::val(mix.strength) < text::Decimal(160) || text::val(mix.slump) == text::Decimal(10);
    return nonStandard ? times('X', 8) : sp(8);
}

std::string siteText(const dbf::Record& slip)
{
    // Trimmed before a half character is blanked, so that blank keeps its place.
    const std::string site = wholeCharacters(text::trim(slip.text("HYUN")));
    // The site remark fills what the name leaves of 30 bytes: a 20-byte name takes 10 bytes of
    // S_HYUN, 31 in all with the dash. A name of 30 bytes or more gets the dash alone.
    std::string result = site + "-";
    if (site.size() < 30)
        result += text::substrBytes(field(slip, "S_HYUN"), 0, 30 - site.size());
    return result;
}

std::string aggregateText(const dbf::Record& slip)
{
    // A blank size in BHAP selects the fixed label, which is six bytes in code page 949, the same
    // width as the cut aggregate name.
    if (slip.text("BHAP").substr(0, 2) == "  ")
        return text::utf8ToCp949("몰  탈");
    return text::substrBytes(field(slip, "GOL"), 0, 6);
}

std::string strengthText(const MixSpec& mix)
{
    // The strength is shown as stored and divided by ten: "210" prints as "210(21.0)".
    const text::Decimal strength = text::Decimal::divide(text::val(mix.strength), text::Decimal(10), 1);
    return mix.strength + "(" + text::str(strength, 4, 1) + ")";
}

std::string mortarText(const dbf::Record& slip)
{
    const std::string kind = text::trim(field(slip, "BNO"));
    // Only kinds 3 and 4 with a ratio print mortar: ratio "3" and volume 1.5 give "몰탈 1:3  1.50㎥".
    // Otherwise the text is empty, but slipStream still ends the line, so the lines below stay in
    // place.
    if ((kind != "3" && kind != "4") || blank(slip, "MOLTAL"))
        return {};
    return text::utf8ToCp949("몰탈 1:") + field(slip, "MOLTAL") + " " + text::str(slip.number("MOLLUBE"), 5, 2) +
           text::utf8ToCp949("㎥");
}

std::string admixtureLine(const dbf::Record& slip)
{
    if (blank(slip, "HONHWA"))
        return {};
    // HONHWA is 20 bytes wide in the slip layout, so its first four bytes are dropped here.
    return text::utf8ToCp949("혼화제:") + lastBytes(field(slip, "HONHWA"), 16);
}

std::string phone(const dbf::Record& slip)
{
    // The site's phone goes first; the customer's stands in when it is blank.
    return blank(slip, "H_TEL") ? field(slip, "S_TEL") : field(slip, "H_TEL");
}

const dbf::WorkArea& printBuffer(Session& session, std::string_view argument)
{
    if (argument.empty())
        return session.areas.at(area::kPrintBuffer1.number);
    if (argument == "2")
        return session.areas.at(area::kPrintBuffer2.number);
    if (argument == "3")
        return session.areas.at(area::kPrintBuffer3.number);
    throw std::invalid_argument("print_data: " + std::string(argument));
}

} // namespace

std::string slipStream(const dbf::Record& slip, std::string_view shipper)
{
    const std::string W0(kWideOff), W1(kWideOn), Y0(kTallOff), Y1(kTallOn);
    const MixSpec mix = mixSpecOf(field(slip, "BHAP"));
    const std::string bks = nonStandardMark(mix);
    const text::Date date = slip.date("DATE");
    const std::string time = field(slip, "TIME");

    // The order of appending is the order on paper, so a byte added or dropped moves the rest of
    // its line, and a changed count of line ends moves all that follows. Each line switches off
    // the wide or tall mode it used, so the next starts from normal characters.
    std::string s;
    s.reserve(1024);
    s += std::string(kPageLength66) + times('\r', 6);
    s += W0 + sp(27) + Y1 + sp(1) + bks + Y0 + kCR;
    s += W0 + Y1 + sp(5) + text::substrBytes(field(slip, "SAHO"), 0, 22) + sp(1) + bks + Y0 + kCR;
    s += W0 + sp(9) + Y1 + inWidth(slip.number("CODE"), 2) + "-" + inWidth(slip.number("NUGE1"), 3) + sp(13) + bks +
         Y0 + kCR;
    s += W0 + sp(1) + W1 + inWidth(date.year(), 4) + W0 + sp(1) + W1 + inWidth(date.month(), 2) + W0 + sp(2) + W1 +
         inWidth(date.day(), 2) + W0 + times('\n', 2);
    s += W0 + Y1 + sp(25) + siteText(slip) + Y0 + kLF;
    s += W0 + sp(25) + W1 + field(slip, "CNO") + W0 + sp(6) + W1 + field(slip, "NAME") + W0 + times('\n', 2);
    // Hour and minute go to separate places on the form: "0930" prints "09" and then "30".
    s += W0 + sp(33) + W1 + bytesOf(time, 1, 2) + W0 + sp(11) + W1 + lastBytes(time, 2) + W0 + times('\n', 4);
    s += W0 + sp(21) + W1 + text::formatMask(slip.number("LUBE"), "9,999.9") + W0 + sp(12) + W1 +
         text::formatMask(slip.number("NUGE2"), "9,999.9") + W0 + kLF + times('\r', 5);
    s += W0 + sp(7) + aggregateText(slip) + W0 + sp(6) + strengthText(mix) + W0 + W0 + sp(6) + mix.slump + W0 +
         W0 + sp(6) + mix.size + W0 + W0 + sp(6) + field(slip, "SIMEN") + W0 + times('\n', 3);
    s += W0 + W1 + W0 + sp(13) + W1 + mortarText(slip) + W0 + kLF;
    s += W0 + sp(13) + W1 + admixtureLine(slip) + W0 + times('\r', 7);
    // The shipper comes from the caller and not through field(), so it is cleaned of half
    // characters here.
    s += W0 + sp(47) + W1 + wholeCharacters(shipper) + W0 + times('\n', 10);
    s += W0 + sp(3) + "(" + field(slip, "F_CARNO") + text::utf8ToCp949("호 다음)") + W1 + phone(slip) + W0 +
         times('\n', 3);
    s += std::string(kPageLength1) + kLF;
    return s;
}

void print_data(Session& session, std::string_view argument)
{
    // Takes the record the cursor stands on and does not move it, so the caller must have placed
    // it on the slip.
    const dbf::WorkArea& buffer = printBuffer(session, argument);
    const dbf::WorkArea& shipper = session.areas.at(area::kShipper.number);
    // The whole stream is built before the file or the port is touched, so an error while reading
    // fields leaves both as they were.
    const std::string stream = slipStream(buffer.current(), shipper.text("출하자"));

    files::ReplacementFile report(session.resolve(kReportFile));
    report.write(stream);
    report.commit();
    session.rawPort.send(stream);
}

} // namespace core

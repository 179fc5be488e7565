#include "core/queue/plant_link_block.h"

#include "core/session/session.h"
#include "core/session/work_area_map.h"
#include "platform/text/bytes.h"
#include "platform/text/cp949.h"
#include "platform/text/number_value.h"

#include <array>
#include <stdexcept>

namespace core {

namespace {

using Block = std::array<std::array<std::string, 8>, 3>;

void reset(Block& block)
{
    for (auto& row : block) {
        row.fill("0");
        row[7] = kNoLoadText;
    }
}

std::string withoutBlanks(std::string_view bytes)
{
    std::string out;
    for (const char c : bytes)
        if (c != ' ')
            out += c;
    return out;
}

// Pads on the left only: "12" at width 4 gives "0012", while a text already wider is returned
// whole.
std::string zeroPadded(std::string digits, std::size_t width)
{
    if (digits.size() < width)
        digits.insert(0, width - digits.size(), '0');
    return digits;
}

Block& blockOf(Globals& g)
{
    const std::string unit = text::trim(g.PANNO);
    if (unit == "1")
        return g.bpdata1;
    if (unit == "2")
        return g.bpdata2;
    throw std::invalid_argument("bpdata_put: PANNO " + unit);
}

} // namespace

void bpdata_put(Session& session, dbf::WorkArea& queue)
{
    // The unit is checked before the resets, so an unknown PANNO throws with both blocks
    // unchanged.
    Block& block = blockOf(session.g);
    reset(session.g.bpdata1);
    reset(session.g.bpdata2);

    queue.goTop();
    for (auto& row : block) {
        if (queue.eof())
            queue.appendBlank();
        const std::string bcode = queue.text("BCODE");
        const std::string truck = queue.text("CNO");
        const text::Decimal volume = queue.number("LUBE");
        // A row with CODE 0 keeps its reset values, the no-load text included.
        if (queue.number("CODE").toInt() != 0) {
            const std::string series = bcode.empty() ? std::string(" ") : bcode.substr(0, 1);
            const std::string mixNumber = text::substrBytes(bcode, 2, 3);
            row[1] = text::val(series).toString();
            row[2] = text::val(mixNumber).toString();
            row[3] = volume.toString();
            row[4] = text::val(truck).toString();
            row[5] = queue.number("TOT_YE").toString();
            // With series "1", mix number "25", LUBE 6.00 and truck "12", the text starts 1, 0025,
            // 0600, 0012, and SAHO and HYUN follow. A blank series becomes "0" so that its
            // position is kept.
            row[7] = (series == " " ? std::string("0") : series) + zeroPadded(withoutBlanks(mixNumber), 4) +
                     zeroPadded(std::to_string((volume * 100).rounded(0).toInt()), 4) +
                     zeroPadded(withoutBlanks(truck), 4) + queue.text("SAHO") + queue.text("HYUN");
        }
        // The load mark needs both a volume and an entry number.
        row[0] = volume.isZero() || queue.number("CODE").toInt() == 0 ? "0" : "1";
        queue.skip(1);
    }
}

void bpdata_put(Session& session)
{
    const std::string unit = text::trim(session.g.PANNO);
    // Any unit but "2" selects queue 1 here; the called overload then throws unless it is "1".
    const area::Slot slot = unit == "2" ? area::kQueue2 : area::kQueue1;
    bpdata_put(session, session.areas.at(slot.number));
}

} // namespace core

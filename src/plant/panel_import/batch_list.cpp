/*
 * Walks the day's panel records once, feeding them to a BatchListText and adding up the actual
 * ones, then writes the finished text as the report. The helpers turn a table record into plain
 * set or actual values, so the layout code needs no table classes. The sums are held in the
 * BatchList, then added to DAYHAB, and the day total line is read back from there. DAYHAB must be
 * zero before the sums are added, hence the clearing at the start as well as at the end.
 */
#include "plant/panel_import/batch_list.h"

#include "core/session/session.h"
#include "core/session/work_area_map.h"
#include "plant/batch_sheet/sheet_totals.h"
#include "platform/dbf/error.h"
#include "platform/files/replacement_file.h"
#include "platform/text/number_value.h"

#include <stdexcept>

namespace plant {
namespace area = core::area;

namespace {

using text::Decimal;

// DAYHAB's fields for S1 .. AD4, in the order of kPanelWeights.
constexpr std::array<std::string_view, kPanelWeights.size()> kDayHabWeights = {
    "hs1", "hs2", "hs3", "hg1", "hg2", "hc1", "hc2", "hc3", "hw1", "hw2", "ha1", "ha2", "ha3", "ha4"};

Decimal numberIn(const dbf::Record& record, std::string_view field) { return text::val(record.text(field)); }

PanelWeights weightsOf(const dbf::Record& record)
{
    PanelWeights weights{};
    for (std::size_t w = 0; w < kPanelWeights.size(); ++w)
        weights[w] = numberIn(record, kPanelWeights[w]);
    return weights;
}

// N has to be named at the call, as it cannot be deduced from a braced list.
template <std::size_t N>
std::array<Decimal, N> numbersOf(const dbf::Record& record, const std::array<std::string_view, N>& fields)
{
    std::array<Decimal, N> values{};
    for (std::size_t i = 0; i < N; ++i)
        values[i] = numberIn(record, fields[i]);
    return values;
}

PanelSetValues setValuesOf(const dbf::Record& record)
{
    PanelSetValues set;
    set.weights = weightsOf(record);
    // The order is that of the printed columns, since putPercents writes the values by position.
    set.moistures = numbersOf<5>(record, {"PS1", "PS2", "PS3", "PG1", "PG2"});
    set.retained = numbersOf<4>(record, {"S1G1", "S1G2", "S2G1", "S2G2"});
    set.passing = numbersOf<4>(record, {"G1S1", "G1S2", "G2S1", "G2S2"});
    return set;
}

PanelActualValues actualValuesOf(const dbf::Record& record)
{
    PanelActualValues actual;
    actual.bno = numberIn(record, "BNO");
    // CNO, TYPE and TIME stay text: the list cuts them by byte position, and a leading zero as in
    // "0930" has to survive.
    actual.cno = record.text("CNO");
    actual.type = record.text("TYPE");
    actual.sno = numberIn(record, "SNO");
    actual.m3 = numberIn(record, "M3");
    actual.time = record.text("TIME");
    actual.weights = weightsOf(record);
    return actual;
}

} // namespace

BatchList writeBatchList(core::Session& session)
{
    const auto date = text::Date::fromDotted(session.g.START_DATE);
    if (!date || date->isBlank())
        throw std::invalid_argument("작업일자(START_DATE)가 날짜가 아닙니다: " + session.g.START_DATE);
    // DAYHAB is the list's accumulator: zeroed (its record appended when there is none) at the
    // start and again at the end, the generator's last batch time with it.
    dbf::WorkArea& totals = session.areas.at(area::kPlantDayHab.number);
    zeroDayTotals(totals);

    dbf::WorkArea& rand = session.areas.at(area::kPlantRand.number);
    rand.goTop();
    // With no RAND record the length is 0, which makes BatchListText start a page for every
    // record.
    const long linesPerPage = rand.eof() ? 0 : static_cast<long>(rand.number("kan").toInt());

    BatchList list;
    list.file = session.resolve(kBatchListFile);
    BatchListText text(*date, linesPerPage);
    dbf::WorkArea& panel = session.areas.at(area::kPlantPanelDay.number);
    // Record order is needed: the role comes from the record number, and an actual record is
    // compared with the set record read last.
    panel.setOrder(0);
    for (panel.goTop(); !panel.eof(); panel.skip()) {
        const dbf::Record& record = panel.current();
        // Record 7 gives (7 - 1) % 3 = 0, a set record; 8 is unread and 9 is the actual of the
        // same batch.
        switch (panelRole(panel.recno())) {
        case PanelRole::Set: text.addSet(setValuesOf(record)); break;
        case PanelRole::Unread: text.addUnread(); break;
        case PanelRole::Actual: {
            const PanelActualValues actual = actualValuesOf(record);
            ++list.batches;
            // Summed in memory, so that DAYHAB is updated once, after the walk.
            list.m3 += actual.m3;
            for (std::size_t w = 0; w < list.weights.size(); ++w)
                list.weights[w] += actual.weights[w];
            text.addActual(actual);
            break;
        }
        }
    }
    panel.goTop();

    totals.update([&](dbf::Record& r) {
        r.setNumber("tm3", r.number("tm3") + list.m3);
        for (std::size_t w = 0; w < kDayHabWeights.size(); ++w)
            r.setNumber(kDayHabWeights[w], r.number(kDayHabWeights[w]) + list.weights[w]);
    });
    // The answer decides about the printed line alone; DAYHAB is zeroed either way.
    if (session.dialogs.confirm("합계를 인쇄 할까요?", "합계인쇄")) {
        totals.goTop();
        PanelWeights day{};
        for (std::size_t w = 0; w < kDayHabWeights.size(); ++w)
            day[w] = totals.number(kDayHabWeights[w]);
        text.addDayTotal(totals.number("tm3"), day);
    }
    // If a failure skips this, the sums stay in DAYHAB until the zeroing at the start of the next
    // run.
    zeroDayTotals(totals);

    // Nothing touches REPORT.TXT before this point, so a failure in the walk or in DAYHAB leaves
    // the earlier report in place.
    files::ReplacementFile report(list.file);
    report.write(text.bytes());
    report.commit();
    return list;
}

BatchList runBatchList(core::Session& session, PrintoutWindows& windows)
{
    BatchList list = writeBatchList(session);
    showAndOffer(session, windows, list.file, "BATCH LIST (" + std::string(kBatchListFile) + ")");
    return list;
}

} // namespace plant

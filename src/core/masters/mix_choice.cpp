/*
 * Turns the picked mix row into four text values and stores them in the table the pick is bound
 * for. chooseMix has to run first: it moves the mix area, rewrites the row's own TYPE and HONHWA
 * and returns the values. writeMixPick then fills the fields that match the target it is given.
 */
#include "core/masters/mix_choice.h"

#include "core/masters/mix_spec.h"
#include "core/session/work_area_map.h"

#include <stdexcept>
#include <string>

namespace core {
namespace {

std::size_t widthOf(const dbf::WorkArea& area, std::string_view field)
{
    return static_cast<std::size_t>(area.structure().field(area.structure().require(field)).width);
}

dbf::WorkArea& onRecord(dbf::WorkAreas& areas, const area::Slot& slot, std::uint32_t recno)
{
    dbf::WorkArea& a = areas.at(slot.number);
    a.go(recno);
    // A record number that does not exist ends at eof; throwing here stops the replace that
    // callers chain on.
    if (a.eof())
        throw std::runtime_error(std::string(slot.alias) + " " + std::to_string(recno) + "번 자료가 없습니다.");
    return a;
}

} // namespace

MixChoice chooseMix(dbf::WorkArea& mixes, std::uint32_t recno)
{
    mixes.go(recno);
    MixChoice choice;
    choice.code = mixes.text("BCODE");
    choice.spec = mixSpecString(mixes.current());
    choice.admixture = admixtureText(mixes.current(), widthOf(mixes, "HONHWA"));
    // Read from the rebuilt spec, not the stored TYPE: "  -1:3-  보 " gives "3", "25-240-15보 "
    // gives "9".
    choice.ratioDigit = mortarRatioDigit(choice.spec);
    mixes.replace({{"TYPE", choice.spec}, {"HONHWA", choice.admixture}});
    return choice;
}

void writeMixPick(dbf::WorkAreas& areas, const MixPick& pick, const MixChoice& choice, std::uint32_t schedulePos)
{
    switch (pick.target) {
    case MixPickTarget::SlipMortar:
        if (pick.slipBuffer)
            onRecord(areas, area::kPrintBuffer3, 1)
                .replace({{"M_BCODE", choice.code}, {"M_BHAP", choice.spec}, {"MOLTAL", choice.ratioDigit}});
        break;
    case MixPickTarget::Slip:
        if (pick.slipBuffer)
            onRecord(areas, area::kPrintBuffer3, 1)
                .replace({{"BCODE", choice.code}, {"BHAP", choice.spec}, {"HONHWA", choice.admixture}});
        break;
    case MixPickTarget::QueueRowMortar:
        // Writes the row the queue area already stands on, without moving it; a unit other than 2
        // means queue 1.
        areas.at(pick.queueUnit == 2 ? area::kQueue2.number : area::kQueue1.number)
            .replace({{"M_BCODE", choice.code}, {"M_BHAP", choice.spec}});
        break;
    case MixPickTarget::Schedule:
        onRecord(areas, area::kSchedule, schedulePos)
            .replace({{"BCODE", choice.code}, {"BHAP", choice.spec}, {"HONHWA", choice.admixture}});
        break;
    case MixPickTarget::MortarDialog:
    case MixPickTarget::Nothing:
        break;
    }
}

} // namespace core

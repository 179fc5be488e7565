// The data-conditions dialog "ss" ("자료 조건"), opened from the settings form: the unit
// configuration in record 1 of PP (area 52): the material column map, the W1:W2 ratio and the
// batch interval are stored as they are typed (or refused when they do not fit); the water
// source and the meter that takes the deduction are written when the dialog closes.
#pragma once

#include "platform/ui/screen.h"

#include <array>
#include <string>
#include <string_view>

namespace core {
class Session;
} // namespace core

namespace plant {

enum class ConditionsChange { Everything, Options };

// The material grid's columns: header and PP field, in the materials' order.
struct MaterialColumn {
    const char* header;
    const char* field;
};
extern const std::array<MaterialColumn, 17> kMaterialColumns;

inline constexpr const char* kWaterSources[] = {" WATER1 ", " QC "};
inline constexpr const char* kMeters[] = {" W1/W2 ", " W1 ", " W2 "};

class DataConditions final : public ui::ScreenController<ConditionsChange> {
public:
    DataConditions(core::Session& session, ui::ScreenHost& screens);
    std::string_view formName() const override;

    bool open();

    // The water-source option (1 " WATER1 ", 2 " QC ") and the meter option (1 " W1/W2 ",
    // 2 " W1 ", 3 " W2 ", 0 none).
    int waterSource() const { return water_; }
    int meter() const { return meter_; }
    void chooseWaterSource(int option);
    void chooseMeter(int option);

    // A value typed into the material grid (column 0-16), a ratio box (1: lq1, 2: lq2) or the
    // interval box: stored in PP record 1 at once, or refused with a message.
    bool storeMaterial(int column, const std::string& utf8);
    bool storeRatio(int box, const std::string& utf8);
    bool storeInterval(const std::string& utf8);
    // What a box shows: the field of PP record 1 as a number ("70"), or blank.
    std::string boxText(const char* field);

    // The dilution rows "희석1" and "희석2": 1 : the print condition's dilution (ETC admult,
    // admult1), shown only.
    std::string dilutionText(int row) const;

    // The quit button: wqc and W1W2 from the options; the dialog then closes.
    bool quit();
    void closed();

private:
    bool store(const char* field, const char* mask, const std::string& utf8);

    core::Session& session_;
    int water_ = 1;
    int meter_ = 0;
};

} // namespace plant

// The schedule-entry truck view `car_disp` ("현장별 차량 현황"): every load of the schedule
// grid's current entry (area 10) from the slip file of the day on show, with truck, driver,
// time, volume and status, and the entry's valid volume. Read only; the console stays disabled
// while it is open (its opener), and the flag file CARDISP.$$$ is kept in the station folder.
#pragma once

#include "core/screens/screen_names.h"
#include "platform/dbf/mem_table.h"
#include "platform/files/flag_file.h"
#include "platform/text/decimal.h"
#include "platform/ui/screen.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace core {

class Session;

inline constexpr const char* kTruckViewCaption = "차량관리";
inline constexpr const char* kScheduleTruckViewTitle = "현장별 차량 현황";
// The form-open flag: 4 bytes, no line end; nothing in the system reads it.
inline constexpr const char* kScheduleTruckViewFlag = "CARDISP.$$$";
inline constexpr const char* kScheduleTruckViewFlagContent = "Ye_R";
// The total box's display mask.
inline constexpr const char* kTruckViewTotalMask = "9,999,999.99";

enum class TruckViewChange { Everything };

class ScheduleTruckView final : public ui::ScreenController<TruckViewChange> {
public:
    ScheduleTruckView(Session& session, ui::ScreenHost& screens);
    std::string_view formName() const override { return kScheduleTruckViewForm; }

    // The boxes from the current entry, the total (LUBE_TOTAL), the list, the flag file.
    // False when a failure was answered with "end the program".
    bool open();

    // The display-only boxes of the entry (UTF-8, through their masks).
    struct EntryBoxes {
        std::string code, customerCode, customerName, siteCode, siteName, mixCode, mixSpec;
    };
    const EntryBoxes& entry() const { return entry_; }
    // The loads, numbered and ordered by time; nothing before open().
    const dbf::MemTable* loads() const { return loads_.get(); }
    // The total box's text ("9,999,999.99").
    std::string totalText() const;

    // The list's current row moved to the load `recno` of loads().
    void rowChanged(std::uint32_t recno);

private:
    void readEntry();
    void listLoads();

    Session& session_;
    EntryBoxes entry_;
    int code_ = 0;
    std::unique_ptr<dbf::MemTable> loads_;
    std::optional<files::FlagFileGuard> flag_;   // removed with the view
};

} // namespace core

// The two dialogs on the load queue row the shipping-office operator works on, opened by the
// console with the unit's current row and its fill flag set (queue_row_changes.h):
//   hoy ("회차 생산"): the volume a truck brings back; the row batches the rest of a full load.
//   mol ("몰탈추가  생산 입력", held as MOL_name): a mortar batch added to the load, the mix
//       found by its ratio digit in the mix master or picked on the mix form.
#pragma once

#include "core/masters/pick_target.h"
#include "core/screens/screen_names.h"
#include "platform/ui/screen.h"

#include <string>
#include <string_view>

namespace core {
class Session;
} // namespace core

namespace slips {

inline constexpr const char* kReturnedVolumeCaption = "회차 생산";
inline constexpr const char* kMortarAddOnCaption = "몰탈추가  생산 입력";
inline constexpr const char* kMortarVolumePrompt = "몰탈량을 입력하세요.";
inline constexpr const char* kMortarRatioPrompt =
    "몰탈 비율을 입력하세요. 『0』: 취소   (일반이면 『9』로 표시됨) -- 『더블클릭』 배합등록 자료보기";
inline constexpr const char* kMortarConfirmPrompt = "확인 -- 몰탈추가 취소하려면 몰탈비율을『0』로 하세요. --";

enum class QueueDialogChange {
    Boxes,  // every box
    Picked, // every box, after the mix form handed a mix back
    Closed, // the dialog is done
};

class ReturnedVolumeDialog final : public ui::ScreenController<QueueDialogChange> {
public:
    ReturnedVolumeDialog(core::Session& session, ui::ScreenHost& screens);
    std::string_view formName() const override { return core::kReturnedVolumeDialog; }

    const std::string& volume() const { return volume_; }
    void setVolume(std::string utf8) { volume_ = std::move(utf8); }
    // The confirm button: the change made and the dialog closed; a refused volume keeps it
    // open with the refusal in the status line.
    void confirm();
    bool closed() const { return closed_; }

private:
    core::Session& session_;
    std::string volume_ = "1.00";
    bool closed_ = false;
};

class MortarAddOnDialog final : public ui::ScreenController<QueueDialogChange>, public core::PickTarget {
public:
    MortarAddOnDialog(core::Session& session, ui::ScreenHost& screens);
    std::string_view formName() const override { return core::kMortarAddOnDialog; }

    // UTF-8 texts of the boxes.
    const std::string& volume() const { return volume_; }
    const std::string& ratio() const { return ratio_; }
    std::string spec() const;
    std::string mixCode() const;
    void setVolume(std::string utf8) { volume_ = std::move(utf8); }
    void setRatio(std::string utf8) { ratio_ = std::move(utf8); }

    // The dialog got the focus: MOLTAL1 1, the mix form hands back a mortar mix.
    void activated();
    void focusVolume();
    void focusRatio();
    void focusConfirm();
    void leaveConfirm(); // MOLTAL1 0
    // The ratio digit validated: 1 to 8 looks its mix up; not found (or blank) opens the mix
    // form as picker. "9" and "0" look nothing up.
    void ratioValidated();
    void ratioDoubleClicked();
    // The ratio box left: "0" cancels, the dialog closes and nothing is changed.
    void ratioLeft();
    void confirm();
    bool closed() const { return closed_; }

    // PickTarget: the mix form's mortar pick (Text3 spec, Text5 code, Text2 ratio digit).
    void putSlipBox(core::SlipBox box, const std::string& value) override;

private:
    void status(const std::string& utf8);
    void openPicker(const std::string& lookCode);

    core::Session& session_;
    std::string volume_ = "1.00", ratio_ = "5";
    std::string spec_, code_; // code page 949, as the master holds them
    bool closed_ = false;
};

} // namespace slips

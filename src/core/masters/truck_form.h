// The truck form `car` over CARNO (area 5): the truck master's maintenance screen and the
// truck picker of the load queues and the slip screens. It has its own key handler, its own
// choose (key_chk), a code search on the end of the truck number and a start row NO_RECNO
// in place of the LOOK_CODE positioning; a right-click on a cell appends a truck.
#pragma once

#include "core/masters/master_form.h"
#include "core/screens/screen_names.h"

namespace core {

inline constexpr const char* kTruckNumberRefused = "차량번호는 숫자 4자리로 입력 하십시오.";
MasterFormSpec truckFormSpec();

class TruckForm final : public MasterForm {
public:
    TruckForm(Session& session, ui::ScreenHost& screens);

    // The choose operation: with HEAD 10 the maintenance close whatever `key` is; otherwise
    // only Enter (13) picks the row NOW_RECNO.
    bool key_chk(int key);

    void keyPress(int key, int shift, int column) override;
    void cellRightClicked(std::uint32_t recno, int column) override;
    // A truck number is four digits (or blank, a row not yet numbered).
    std::string codeRefusal(const std::string& utf8) const override;
    // Leaving the code cell in edit mode: a number another truck has is taken away again.
    void cellLeft(int column) override;

    // Text1 left: truck number order, the first number ending with the trimmed text.
    void truckNumberSearch(const std::string& utf8);

protected:
    void position() override;
    void handBack(dbf::WorkArea& master) override;

private:
    void appendTruck();

    std::uint32_t callersRow_ = 0;   // where the table stood when the form was made
};

} // namespace core

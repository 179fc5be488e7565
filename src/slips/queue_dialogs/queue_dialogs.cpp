/*
 * Runs the two queue-row dialogs without any widget code: the window passes edits and focus moves
 * in, and hears back through notify(). Confirming hands the typed text unchecked to the queue-row
 * functions, whose result decides whether the dialog reports Closed or stays open. The mortar
 * dialog also finds its mix by the ratio digit, and when none is found it opens the mix form,
 * which answers through putSlipBox().
 */
#include "slips/queue_dialogs/queue_dialogs.h"

#include "core/masters/master_form_opener.h"
#include "core/session/main_console.h"
#include "core/session/session.h"
#include "platform/text/cp949.h"
#include "slips/queue_dialogs/queue_row_changes.h"

#include <stdexcept>

namespace slips {

namespace {

core::MainConsole& consoleOf(core::Session& session)
{
    // The confirm steps need the console, so its absence throws here, while status() just drops
    // its message.
    core::MainConsole* console = session.g.mave.get();
    if (!console)
        throw std::runtime_error("출하실 화면이 열려 있지 않습니다.");
    return *console;
}

} // namespace

// ---- hoy ----

ReturnedVolumeDialog::ReturnedVolumeDialog(core::Session& session, ui::ScreenHost& screens)
    : ScreenController(screens), session_(session)
{
}

void ReturnedVolumeDialog::confirm()
{
    step("hoy.Command1.Click", 1, "회차량 (CH_IP1, CH_IP2)",
         [this] { closed_ = putReturnedVolume(session_, consoleOf(session_), volume_); });
    notify(closed_ ? QueueDialogChange::Closed : QueueDialogChange::Boxes);
}

// ---- mol ----

MortarAddOnDialog::MortarAddOnDialog(core::Session& session, ui::ScreenHost& screens)
    : ScreenController(screens), session_(session)
{
}

std::string MortarAddOnDialog::spec() const { return text::cp949ToUtf8(spec_); }
std::string MortarAddOnDialog::mixCode() const { return text::cp949ToUtf8(code_); }

void MortarAddOnDialog::status(const std::string& utf8)
{
    if (core::MainConsole* console = session_.g.mave.get())
        console->setStatusText(utf8);
}

void MortarAddOnDialog::activated() { session_.g.MOLTAL1 = 1; }
void MortarAddOnDialog::focusVolume() { status(kMortarVolumePrompt); }

void MortarAddOnDialog::focusRatio()
{
    session_.g.form_chk = core::FormCheck::of(this);
    status(kMortarRatioPrompt);
}

void MortarAddOnDialog::focusConfirm() { status(kMortarConfirmPrompt); }
void MortarAddOnDialog::leaveConfirm() { session_.g.MOLTAL1 = 0; }

void MortarAddOnDialog::openPicker(const std::string& lookCode)
{
    // Set again here because leaving the confirm button clears it, and the mix form must hand back
    // a mortar mix.
    session_.g.MOLTAL1 = 1;
    core::openMasterForm(session_.g, *this, core::kMixFormName, core::kMortarAddOnReferenceName,
                         {1, lookCode, false, std::nullopt, {}});
}

void MortarAddOnDialog::ratioValidated()
{
    step("mol.Text2.Valid", 1, "몰탈 배합 (작업영역 6)", [this] {
        if (ratio_ == "9" || ratio_ == "0")
            return;
        if (ratio_.size() == 1 && ratio_[0] >= '1' && ratio_[0] <= '8') {
            // With no match the code falls through to the picker, as it does for a blank ratio.
            if (const auto mix = mortarMixOfRatio(session_, ratio_[0])) {
                spec_ = mix->spec;
                code_ = mix->code;
                return;
            }
        }
        openPicker("");
    });
    notify(QueueDialogChange::Boxes);
}

void MortarAddOnDialog::ratioDoubleClicked()
{
    step("mol.Text2.DblClick", 1, "배합등록 (작업영역 6)", [this] {
        std::string look;
        // Unlike ratioValidated(), this looks up 9 and 0 too; without a match the picker gets an
        // empty look code.
        if (ratio_.size() == 1)
            if (const auto mix = mortarMixOfRatio(session_, ratio_[0]))
                look = mix->code;
        openPicker(look);
    });
}

void MortarAddOnDialog::ratioLeft()
{
    if (ratio_ != "0")
        return;
    session_.g.MOLTAL1 = 0;
    closed_ = true;
    notify(QueueDialogChange::Closed);
}

void MortarAddOnDialog::confirm()
{
    step("mol.Command1.Click", 1, "몰탈추가 (CH_IP1, CH_IP2)", [this] {
        // The mix goes in as code then spec, the field order of MortarMix, still in code page 949.
        closed_ = putMortarAddOn(session_, consoleOf(session_), volume_, ratio_, {code_, spec_});
    });
    notify(closed_ ? QueueDialogChange::Closed : QueueDialogChange::Boxes);
}

void MortarAddOnDialog::putSlipBox(core::SlipBox box, const std::string& value)
{
    switch (box) {
    case core::SlipBox::Text3: spec_ = value; break;
    case core::SlipBox::Text5: code_ = value; break;
    // Only the ratio is kept as UTF-8; spec_ and code_ stay in the master's encoding and are
    // converted when read.
    case core::SlipBox::Text2: ratio_ = text::cp949ToUtf8(value); break;
    default: return;
    }
    notify(QueueDialogChange::Picked);
}

} // namespace slips

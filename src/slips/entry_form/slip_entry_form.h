// The slip entry form `mave_song` ("송장관리"), held in lsong_name: record 1 of the print buffer
// SONG3_PRT as a delivery slip, a box a field, filled in by hand or from the master forms as
// pickers, and printed. Under ad-hoc issue (임의발행) it prints and stays open for the next slip,
// writing nothing else; under corrected issue (수정발행, SO_POS the slip) its print writes the
// slip back and moves its volume between entries (corrected_issue.h), then the form closes.
#pragma once

#include "core/masters/pick_target.h"
#include "core/queue/issue_journal.h"
#include "core/screens/screen_names.h"
#include "platform/ui/screen.h"
#include "slips/entry_form/slip_boxes.h"

#include <string>
#include <string_view>

namespace core {
class Session;
} // namespace core

namespace dbf {
class WorkArea;
} // namespace dbf

namespace slips {

inline constexpr const char* kSlipEntryCaption = "송장관리";

enum class SlipEntryChange {
    Boxes,     // every box shows the buffer again
    ModeLabel, // Label2
    Closed,    // released: the window goes
};

// The box the view puts the focus back to after a refusal is the one it was leaving.
class SlipEntryForm final : public ui::ScreenController<SlipEntryChange>, public core::PickTarget {
public:
    SlipEntryForm(core::Session& session, ui::ScreenHost& screens);
    ~SlipEntryForm() override;
    std::string_view formName() const override { return core::kSlipEntryForm; }

    // Load (what the form disables) and init (record 1 of the buffer). False when a failure
    // was answered with "end the program".
    bool open();

    bool correcting() const { return corrected_; }
    bool closed() const { return closed_; }
    std::string modeLabel() const;    // UTF-8
    std::string text(Box box) const;  // UTF-8, as the box shows it
    std::string slipFormName() const; // Text17: "자사송장" / "타사송장"

    // ---- what the view passes on ----
    void focusEntered(Box box);
    // The focus leaves `box` with `utf8` typed in it: checked, written, looked up. False when
    // it was refused (the Korean message shown, nothing written).
    bool left(Box box, const std::string& utf8);
    void doubleClicked(Box box);
    // Command2 "송장 인쇄".
    void print();
    // Command1 and Esc.
    void quit();
    // The window has gone: the screens it disabled are enabled again. Runs once.
    void unload();

    // The hook a corrected issue's writes report to (tests).
    void setRewriteHook(core::RewriteHook hook) { rewriteHook_ = std::move(hook); }

    // PickTarget: a master form's choice for one of the boxes.
    void putSlipBox(core::SlipBox box, const std::string& value) override;
    void pickEnded(bool chosen) override;

private:
    dbf::WorkArea& buffer() const;
    dbf::WorkArea& shipper() const;
    bool shippingOffice() const;
    void write(const char* field, const std::string& cp949);
    void release();
    void lookUpCode(Box box, bool positionOnly);
    void lookUpTruck(bool positionOnly);
    void lookUpMortar(bool positionOnly);
    void openPicker(const char* form, const std::string& lookCode, bool editing);
    void output(int form);

    core::Session& session_;
    bool corrected_ = false;
    bool dateFocused_ = false;
    bool closed_ = false;
    bool unloaded_ = false;
    core::RewriteHook rewriteHook_;
};

} // namespace slips

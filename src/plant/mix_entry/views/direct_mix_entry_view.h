// The direct mix entry's browse window over the mix designs of the typed series; Esc and the
// close box close it, and the row then current is the load's mix.
#pragma once

#include "plant/mix_entry/direct_mix_entry.h"
#include "platform/ui/qt/screen_window.h"

#include <QWidget>

#include <memory>

namespace core {
class Session;
} // namespace core

namespace ui {
class RecordGrid;
} // namespace ui

namespace plant {

class DirectMixEntryView final : public QWidget, public ui::ChangeListener<MixEntryChange>, public ui::ScreenWindow {
public:
    DirectMixEntryView(std::unique_ptr<DirectMixEntry> entry, core::Session& session);
    ~DirectMixEntryView() override;

    bool openScreen() override;
    void changed(MixEntryChange change) override;

    DirectMixEntry& entry() { return *entry_; }
    ui::RecordGrid* grid() const { return grid_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<DirectMixEntry> entry_;
    core::Session& session_;
    ui::RecordGrid* grid_ = nullptr;
};

} // namespace plant

// A sample installation in a temporary folder of its own, started up as its station with fake
// dialogs, share mapper and report engine, for the benchmarks that time a started program.
// The folder is removed with it.
#pragma once

#include "sample_installation.h"

#include "core/session/session.h"
#include "core/startup/startup.h"
#include "platform/os/clock.h"
#include "platform/os/share_mapper.h"
#include "platform/print/raw_port.h"
#include "platform/print/report_engine.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/screen_host.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace bench {

class StartedSample {
public:
    // Makes the sample of `options` (its folder and today are set here) in a folder named from
    // `folderName`, lets `prepare` change the sample's files, and starts it up with `port` as
    // the printer port. Aborts when the program does not run.
    StartedSample(const std::string& folderName, sample::Options options, print::RawPort& port,
                  os::FakeClock clock = os::FakeClock(),
                  const std::function<void(const std::filesystem::path& sample)>& prepare = {});
    ~StartedSample();
    StartedSample(const StartedSample&) = delete;
    StartedSample& operator=(const StartedSample&) = delete;

    core::Session& session() { return *session_; }
    ui::ScreenHost& screens() { return screens_; }

private:
    class NoWindow final : public core::StartupWindow {
    public:
        void setCaption(const std::string&) override {}
        void setMenuBarVisible(bool) override {}
        void setSize(int, int) override {}
    };

    std::filesystem::path dir_;
    os::FakeClock clock_;
    ui::ScriptedDialogs dialogs_;
    os::FakeShareMapper mapper_;
    print::RecordingReportEngine reports_;
    ui::RecordingScreenHost screens_;
    NoWindow window_;
    std::unique_ptr<core::Session> session_;
    std::unique_ptr<core::Startup> startup_;
};

} // namespace bench

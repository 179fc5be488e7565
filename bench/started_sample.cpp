/*
 * Construction runs in a fixed order: temporary folder, sample files dated by the fake clock, the
 * caller's `prepare` hook, then session and startup. The hook therefore changes the files before a
 * session exists on them.
 */
#include "started_sample.h"

#include <cstdlib>
#include <unistd.h>

namespace bench {

namespace fs = std::filesystem;

StartedSample::StartedSample(const std::string& folderName, sample::Options options, print::RawPort& port,
                             os::FakeClock clock, const std::function<void(const fs::path& sample)>& prepare)
    : clock_(clock)
{
    std::string pattern = (fs::temp_directory_path() / (folderName + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data()))
        std::abort();
    dir_ = pattern;
    options.dir = dir_ / "sample";
    options.today = clock_.today();
    sample::makeInstallation(options);
    if (prepare)
        prepare(options.dir);

    session_ = std::make_unique<core::Session>(files::PathResolver::fromStationIni(options.dir / "station"),
                                               core::Services{dialogs_, clock_, mapper_, port, reports_});
    startup_ = std::make_unique<core::Startup>(*session_, window_);
    if (startup_->run([](const std::string&) {}) != core::StartupOutcome::Running)
        std::abort();
}

StartedSample::~StartedSample()
{
    // The program is shut down while its folder still exists; the session and startup objects
    // themselves are destroyed only after the folder is gone.
    startup_->shutDown();
    fs::remove_all(dir_);
}

} // namespace bench

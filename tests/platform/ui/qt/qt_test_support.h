// What the widget tests share: the application object and a folder for table files.
#pragma once

#include <QColor>

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <unistd.h>

namespace ui::testing {

// A fresh folder under the system's temporary folder, removed afterwards.
class TempDir {
public:
    TempDir()
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::temp_directory_path() /
                ("ui-qt-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir()
    {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// Runs the deletes that closed windows asked for.
void runDeferredDeletes();

} // namespace ui::testing

// Colours in failure messages as RGB(r,g,b).
inline void PrintTo(const QColor& colour, std::ostream* out)
{
    *out << "RGB(" << colour.red() << "," << colour.green() << "," << colour.blue() << ")";
}

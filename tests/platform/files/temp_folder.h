// A fresh folder per test, removed afterwards, with small helpers to lay out files in it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <string_view>

namespace files::testing {

class TempFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::random_device random;
        root_ = std::filesystem::temp_directory_path()
                / ("files_tests-" + std::to_string(random()) + std::to_string(random()));
        std::filesystem::create_directories(root_);
    }
    void TearDown() override
    {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }

    const std::filesystem::path& root() const { return root_; }

    std::filesystem::path put(const std::filesystem::path& relative, std::string_view content = "")
    {
        const auto file = root_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
        return file;
    }
    std::filesystem::path folder(const std::filesystem::path& relative)
    {
        const auto dir = root_ / relative;
        std::filesystem::create_directories(dir);
        return dir;
    }
    static std::string read(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static std::set<std::string> names(const std::filesystem::path& dir)
    {
        std::set<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            found.insert(entry.path().filename().string());
        return found;
    }

private:
    std::filesystem::path root_;
};

} // namespace files::testing

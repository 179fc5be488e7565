// A fresh folder per test, removed afterwards, with small helpers to lay out files in it.
#pragma once

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>

namespace files::testing {

class TempFolderTest : public ::testing::Test {
protected:
    // The folder exists only from here until TearDown, so a derived SetUp must call this one
    // before using root, put or folder.
    void SetUp() override { folder_ = std::make_unique<testsupport::TempDir>("files_tests"); }
    void TearDown() override { folder_.reset(); }

    const std::filesystem::path& root() const { return folder_->path(); }

    std::filesystem::path put(const std::filesystem::path& relative, std::string_view content = "")
    {
        const auto file = folder_->path() / relative;
        std::filesystem::create_directories(file.parent_path());
        // Binary mode keeps line endings as given, and an existing file is emptied first. The
        // unnamed stream closes at the end of this statement, so the content can be read back once
        // put returns.
        std::ofstream(file, std::ios::binary) << content;
        return file;
    }
    std::filesystem::path folder(const std::filesystem::path& relative)
    {
        const auto dir = folder_->path() / relative;
        std::filesystem::create_directories(dir);
        return dir;
    }
    static std::string read(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        // A file that cannot be opened gives an empty string, the same as an empty file.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static std::set<std::string> names(const std::filesystem::path& dir)
    {
        // The set gives a fixed order, as directory iteration promises none. Only the folder's
        // direct entries are listed, subfolders included.
        std::set<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            found.insert(entry.path().filename().string());
        return found;
    }

private:
    std::unique_ptr<testsupport::TempDir> folder_;
};

} // namespace files::testing

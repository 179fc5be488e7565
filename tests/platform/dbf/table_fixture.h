// A fresh folder per table test, and helpers to look at and tamper with the bytes of its files.
#pragma once

#include "platform/dbf/error.h"
#include "platform/dbf/table.h"
#include "platform/text/cp949.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <fstream>
#include <iterator>
#include <string>

namespace dbf::testing {

// Each test gets its own temporary folder, made in SetUp and released in TearDown, so file() and
// root() work only between the two, and a derived fixture with its own SetUp must call this one
// first. Tests read a whole file into a string with bytesOf and decode numbers in it at byte
// offsets. The putLe helpers change such a string in memory only; putBytes writes it to disk.
class TableFolder : public ::testing::Test {
protected:
    void SetUp() override { folder_ = std::make_unique<testsupport::TempDir>("dbf_table_tests"); }
    void TearDown() override { folder_.reset(); }

    std::filesystem::path file(const std::string& name) const { return folder_->path() / name; }
    const std::filesystem::path& root() const { return folder_->path(); }

    // Binary mode matters because table files contain 0x1A and 0x0D bytes, which a text mode may
    // translate or take as the end. A file that can't be opened gives an empty string.
    static std::string bytesOf(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void putBytes(const std::filesystem::path& path, const std::string& bytes)
    {
        // The stream is a temporary, so the file is flushed and closed before the function
        // returns.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    // The caller must make sure that at + 3 is inside the string. Going through unsigned char
    // keeps bytes from 0x80 up from being sign-extended into the higher bits.
    static std::uint32_t le32(const std::string& b, std::size_t at)
    {
        return std::uint32_t{static_cast<unsigned char>(b[at])} | std::uint32_t{static_cast<unsigned char>(b[at + 1])} << 8 |
               std::uint32_t{static_cast<unsigned char>(b[at + 2])} << 16 |
               std::uint32_t{static_cast<unsigned char>(b[at + 3])} << 24;
    }
    static std::uint32_t be32(const std::string& b, std::size_t at)
    {
        return std::uint32_t{static_cast<unsigned char>(b[at])} << 24 | std::uint32_t{static_cast<unsigned char>(b[at + 1])} << 16 |
               std::uint32_t{static_cast<unsigned char>(b[at + 2])} << 8 | std::uint32_t{static_cast<unsigned char>(b[at + 3])};
    }
    static std::uint16_t le16(const std::string& b, std::size_t at)
    {
        return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
    }
    static void putLe32(std::string& b, std::size_t at, std::uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            b[at + static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
    }
    static void putLe16(std::string& b, std::size_t at, std::uint16_t v)
    {
        b[at] = static_cast<char>(v & 0xFF);
        b[at + 1] = static_cast<char>(v >> 8);
    }

    // A short policy so that a lock that stays taken fails fast.
    static LockPolicy quickLocks() { return LockPolicy{3, std::chrono::microseconds(1000)}; }

    // Runs `action`, expecting dbf::Error with `code`; returns its text for further checks.
    template <typename Action>
    static std::string expectError(ErrorCode code, Action&& action)
    {
        // Another exception type passes through to the test framework. The EXPECT in the handler
        // does not stop the test, so the text is returned even when the code differs.
        try {
            action();
        } catch (const Error& e) {
            EXPECT_EQ(e.code(), code) << e.what();
            return e.what();
        }
        ADD_FAILURE() << "no dbf::Error thrown, expected " << static_cast<int>(code);
        return {};
    }

private:
    std::unique_ptr<testsupport::TempDir> folder_;
};

} // namespace dbf::testing

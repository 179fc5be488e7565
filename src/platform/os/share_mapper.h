// Mapping the shipping office's share as a drive letter, and unmapping it.
// Commands run from an argument vector, never through a shell; the drive and names are
// checked first (a drive is one letter and a colon; a computer or share name is letters,
// digits, '-', '_', '.' and '$').
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace os {

bool isValidDrive(const std::string& drive);        // "G:"
bool isValidShareName(const std::string& name);     // computer or share name

class ShareMapper {
public:
    virtual ~ShareMapper() = default;
    // Throws std::invalid_argument (with a Korean message) for a drive or name that fails the
    // checks; otherwise runs the command and returns whether it reported success. A failing
    // command is not an error for the caller: only the share marker decides.
    virtual bool map(const std::string& drive, const std::string& computer, const std::string& share) = 0;
    virtual bool unmap(const std::string& drive) = 0;
};

// Runs the configured commands. `mapCommand` and `unmapCommand` are argument vectors in
// which "{drive}", "{computer}" and "{share}" are replaced wherever they stand inside an
// element, in one pass (a value is never searched again); an element stays one argument.
// Empty vectors mean no command (the share is expected to be mounted already).
class CommandShareMapper final : public ShareMapper {
public:
    CommandShareMapper(std::vector<std::string> mapCommand, std::vector<std::string> unmapCommand);
    // On Windows: net use <drive> \\<computer>\<share>, and net use <drive> /delete /y.
    static CommandShareMapper windowsDefault();
    bool map(const std::string& drive, const std::string& computer, const std::string& share) override;
    bool unmap(const std::string& drive) override;

private:
    std::vector<std::string> map_, unmap_;
};

// Records calls; for tests.
class FakeShareMapper final : public ShareMapper {
public:
    struct Call {
        std::string what, drive, computer, share;
    };
    bool map(const std::string& drive, const std::string& computer, const std::string& share) override;
    bool unmap(const std::string& drive) override;
    std::vector<Call> calls;
    bool succeed = true;
    // Run after a successful map: tests make the share marker appear here.
    std::function<void()> afterMap;
};

} // namespace os

// The raw ports a station can have: none, a device (or FIFO, or file) of this machine, or a
// command that receives the bytes on its standard input. station.ini chooses one
// (printer_settings.h).
#pragma once

#include "platform/print/raw_port.h"

#include <filesystem>
#include <string>
#include <vector>

namespace print {

// No port is set: nothing is sent (the caller's REPORT.txt is all there is).
class NoRawPort final : public RawPort {
public:
    void send(std::string_view) override {}
};

// Opens the device for each send, writes the bytes whole and closes it. The device must exist
// (a path that does not is an error, never a new file); a regular file collects what is sent,
// one send after the other. A FIFO with no reader, a missing device or a refused write throws
// print::Error at once instead of waiting.
class DeviceRawPort final : public RawPort {
public:
    explicit DeviceRawPort(std::filesystem::path device) : device_(std::move(device)) {}
    void send(std::string_view bytes) override;
    const std::filesystem::path& device() const { return device_; }

private:
    std::filesystem::path device_;
};

// Runs the command (an argument vector, never a shell) for each send with the bytes on its
// standard input; a command that cannot start, stops reading, is killed or exits with a status
// other than 0 throws print::Error.
class CommandRawPort final : public RawPort {
public:
    explicit CommandRawPort(std::vector<std::string> arguments) : arguments_(std::move(arguments)) {}
    void send(std::string_view bytes) override;
    const std::vector<std::string>& arguments() const { return arguments_; }

private:
    std::vector<std::string> arguments_;
};

} // namespace print

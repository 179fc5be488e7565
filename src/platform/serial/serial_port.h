// A serial port as the programs drive it: settings, buffer counts, reads and writes, and one
// notice when bytes have arrived or left. The Qt implementation is in qt/; tests use it over a
// pseudo-terminal.
#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace serial {

struct PortSettings {
    int baudRate = 9600;
    char parity = 'n';          // 'n', 'e' or 'o'
    int dataBits = 8;
    int stopBits = 1;
    int inputBuffer = 2048;     // bytes
    int outputBuffer = 1024;
};

// A port that cannot be opened or written: the Korean text names the port and the reason.
class PortError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SerialPort {
public:
    virtual ~SerialPort() = default;
    // `device` is a device path (/dev/ttyUSB0); `name` is what messages call it (COM1).
    virtual void open(const std::string& device, const std::string& name, const PortSettings& settings) = 0;
    virtual bool isOpen() const = 0;
    virtual void close() = 0;
    virtual void write(std::string_view bytes) = 0;
    // Bytes not yet sent / received and not yet read.
    virtual std::size_t bytesToWrite() const = 0;
    virtual std::size_t bytesAvailable() const = 0;
    virtual std::string readAll() = 0;
    // Drops what has arrived and not been read.
    virtual void clearInput() = 0;
    // Called after bytes have arrived or have been sent.
    void onActivity(std::function<void()> handler) { activity_ = std::move(handler); }

protected:
    void activity()
    {
        if (activity_)
            activity_();
    }

private:
    std::function<void()> activity_;
};

} // namespace serial

// The raw printer port (the old LPT1): the exact bytes of a finished text go to the device or
// command that station.ini names. Plain C++; the implementations live beside it.
#pragma once

#include "platform/print/error.h"

#include <string>
#include <string_view>
#include <vector>

namespace print {

class RawPort {
public:
    virtual ~RawPort() = default;
    // Sends `bytes` unchanged. A device or command that fails throws print::Error with a
    // Korean message; nothing is retried.
    virtual void send(std::string_view bytes) = 0;
};

// Keeps what was sent, for tests.
class RecordingRawPort final : public RawPort {
public:
    void send(std::string_view bytes) override { sent.emplace_back(bytes); }
    std::vector<std::string> sent;
};

} // namespace print

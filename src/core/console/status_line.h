// The status console's status line (Text5): its text and colour. The 2-second link check
// rewrites it; a message that another operation writes is held through the next few checks,
// so that it stays readable for at least six seconds before the link's text returns.
#pragma once

#include "core/console/shipping_link.h"

#include <string>
#include <string_view>

namespace core {

class StatusLine {
public:
    // Link checks a message outlives (one every 2 seconds).
    static constexpr int kHeldChecks = 3;

    const std::string& text() const { return text_; }   // UTF-8
    Rgb colour() const { return colour_; }
    bool holdsMessage() const { return held_ > 0; }

    // Another operation's message: shown now and held.
    void write(std::string utf8)
    {
        text_ = std::move(utf8);
        held_ = kHeldChecks;
    }
    // The message shown is no longer held: the next link check replaces it.
    void release() { held_ = 0; }
    // The refresh's marks, added to what is shown.
    void append(std::string_view utf8) { text_ += utf8; }
    void setColour(Rgb colour) { colour_ = colour; }

    // The link check's text: shown unless a message is held, which uses up one check instead.
    // True when the text was shown.
    bool showLinkText(std::string utf8)
    {
        if (held_ > 0) {
            --held_;
            return false;
        }
        text_ = std::move(utf8);
        return true;
    }

private:
    std::string text_;
    Rgb colour_{};   // black until the first check
    int held_ = 0;
};

} // namespace core

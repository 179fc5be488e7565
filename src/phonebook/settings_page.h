// The settings page "환경설정": every control bound to its field of the one settings record
// `dxnconf`, stored the moment it changes. The outside-line choice is not stored: it is local
// calls whenever the window opens.
#pragma once

#include "dial_box.h"
#include "sounds.h"

#include "platform/dbf/work_area.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace phonebook {

enum class Background { Colour = 1, Picture = 2 };

// The four sound rows, in the order of the page.
enum class SoundRow { Default = 0, Start = 1, End = 2, Page = 3 };
const char* soundField(SoundRow row);         // "defwav", "startwav", "endwav", "pagewav"
const char* soundCaption(SoundRow row);       // "기        본" ...

class SettingsPage {
public:
    // The file a stored path names (Windows paths resolved as the window resolves them).
    using FileOf = std::function<std::filesystem::path(const std::string&)>;

    // `record` is the settings table's area; it must hold its one record.
    SettingsPage(dbf::WorkArea& record, Sounds& sounds, FileOf fileOf);

    // The state when the window opens: swatch on, picture box off, local calls.
    void reset();

    Background background() const;
    void chooseBackground(Background kind);
    bool swatchEnabled() const { return swatchEnabled_; }
    bool pictureEnabled() const { return !swatchEnabled_; }
    // 0xBBGGRR as the field keeps it.
    std::uint32_t backColour() const;
    void setBackColour(std::uint32_t bgr);
    std::string backImage() const;            // paths are UTF-8 here
    void setBackImage(const std::string& path);

    bool longDistance() const { return longDistance_; }
    void chooseLongDistance(bool longDistance) { longDistance_ = longDistance; }
    bool line1Enabled() const { return !longDistance_; }
    bool line2Enabled() const { return longDistance_; }
    std::string line(int n) const;            // 1 or 2
    void setLine(int n, const std::string& digit);

    int tone() const;
    void setTone(int tone);                   // 1 to 4
    int port() const;
    void setPort(int port);                   // 1 to 5

    std::string soundFile(SoundRow row) const;
    void chooseSound(SoundRow row, const std::string& path);
    void play(SoundRow row); // the row's file, resolved as the page sound is

    // What the dialler reads as the page stands.
    DialSettings dialSettings() const;

private:
    void store(const char* field, const dbf::Value& value);

    dbf::WorkArea& record_;
    Sounds& sounds_;
    FileOf fileOf_;
    bool swatchEnabled_ = true;
    bool longDistance_ = false;
};

} // namespace phonebook

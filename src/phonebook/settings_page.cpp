/*
 * Reads and writes the fields of one settings record directly in its work area, with no copy of
 * the values kept here. Stored changes go through store; the colour, tone and port getters turn a
 * blank or out-of-range field into a usable value, and file paths are CP949 in the table but UTF-8
 * outside. Only the two flags set by reset live in memory, and dialSettings joins one of them with
 * the stored fields.
 */
#include "settings_page.h"

#include "platform/text/bytes.h"
#include "platform/text/cp949.h"
#include "platform/text/decimal.h"

#include <charconv>
#include <utility>

namespace phonebook {

const char* soundField(SoundRow row)
{
    switch (row) {
    case SoundRow::Default: return "defwav";
    case SoundRow::Start: return "startwav";
    case SoundRow::End: return "endwav";
    case SoundRow::Page: break;
    }
    return "pagewav";
}

const char* soundCaption(SoundRow row)
{
    switch (row) {
    case SoundRow::Default: return "기        본";
    case SoundRow::Start: return "프로그램시작";
    case SoundRow::End: return "프로그램종료";
    case SoundRow::Page: break;
    }
    return "페   이   지";
}

SettingsPage::SettingsPage(dbf::WorkArea& record, Sounds& sounds, FileOf fileOf)
    : record_(record), sounds_(sounds), fileOf_(std::move(fileOf))
{
    reset();
}

// The flags are set without reading the record, so the swatch is on here even when the stored
// background is a picture.
void SettingsPage::reset()
{
    swatchEnabled_ = true;
    longDistance_ = false;
}

void SettingsPage::store(const char* field, const dbf::Value& value)
{
    // Every write goes to the first record, wherever the cursor stood before.
    record_.goTop();
    if (record_.eof())
        record_.appendBlank();   // a settings table without its record gets one
    record_.replace(field, value);
}

Background SettingsPage::background() const
{
    // Anything but 2 counts as a colour, so a blank field does too.
    return record_.number("back").toInt() == 2 ? Background::Picture : Background::Colour;
}

void SettingsPage::chooseBackground(Background kind)
{
    store("back", text::Decimal(static_cast<int>(kind)));
    swatchEnabled_ = kind == Background::Colour;
}

std::uint32_t SettingsPage::backColour() const
{
    const std::string t = record_.trimmed("backcolor");
    // from_chars leaves this white untouched when the field is blank, holds no leading digits or
    // overflows.
    std::uint32_t value = 0xFFFFFF;
    std::from_chars(t.data(), t.data() + t.size(), value);
    return value & 0xFFFFFF;
}

void SettingsPage::setBackColour(std::uint32_t bgr)
{
    store("backcolor", std::to_string(bgr & 0xFFFFFF));
}

std::string SettingsPage::backImage() const
{
    return text::cp949ToUtf8(record_.trimmed("backimage"));
}

void SettingsPage::setBackImage(const std::string& path)
{
    store("backimage", text::utf8ToCp949(path));
}

std::string SettingsPage::line(int n) const
{
    return record_.trimmed(n == 2 ? "line2" : "line1");
}

void SettingsPage::setLine(int n, const std::string& digit)
{
    store(n == 2 ? "line2" : "line1", text::trim(digit));
}

int SettingsPage::tone() const
{
    const auto t = static_cast<int>(record_.number("tone").toInt());
    // A blank field reads as 0 and so gives tone 2.
    return t >= 1 && t <= 4 ? t : 2;
}

void SettingsPage::setTone(int tone)
{
    store("tone", text::Decimal(tone));
}

int SettingsPage::port() const
{
    const auto p = static_cast<int>(record_.number("portno").toInt());
    // Values outside 1 to 5 fall back to port 1, such as the 0 of a blank field.
    return p >= 1 && p <= 5 ? p : 1;
}

void SettingsPage::setPort(int port)
{
    store("portno", text::Decimal(port));
}

std::string SettingsPage::soundFile(SoundRow row) const
{
    return text::cp949ToUtf8(record_.trimmed(soundField(row)));
}

void SettingsPage::chooseSound(SoundRow row, const std::string& path)
{
    store(soundField(row), text::utf8ToCp949(path));
}

void SettingsPage::play(SoundRow row) { sounds_.play(fileOf_(soundFile(row))); }

DialSettings SettingsPage::dialSettings() const
{
    // Built from the record at each call, so the latest stored port, tone and line digit are used.
    return {port(), tone(), line(longDistance_ ? 2 : 1)};
}

} // namespace phonebook

/*
 * Fetches the panel text of a past day from the share, keeps a local copy and writes a second copy
 * with line prefixes cut off, which is then shown and offered for printing. copyOldPanelText
 * drives the sequence: it checks the date, refreshes or accepts the local copy, reads it whole,
 * passes it through trimmedText and replaces the trimmed file. The path functions give names that
 * still go through session.resolve before the disk is touched. The callbacks in PanelTextWatch let
 * the caller follow and stop the reading.
 */
#include "plant/old_panel_text/old_panel_text.h"

#include "core/session/session.h"
#include "plant/printout/printout_offer.h"
#include "platform/files/errors.h"
#include "platform/files/file_copy.h"
#include "platform/files/replacement_file.h"
#include "platform/text/bytes.h"
#include "platform/text/date.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace plant {
namespace fs = std::filesystem;

namespace {

// While this file exists, trimmedLine returns its lines whole.
constexpr const char* kMarkerFile = "ws0.bat";

std::string dayName(const text::Date& date) { return "da" + date.dayStamp() + ".dat"; }

// The error-code overloads turn a failed lookup into false instead of an exception, so a share
// that cannot be compared counts as a different file and is copied.
bool sameFile(const fs::path& a, const fs::path& b)
{
    std::error_code error;
    return fs::exists(a, error) && fs::exists(b, error) && fs::equivalent(a, b, error);
}

// SHA_D "C:": the station works on its own drive C, without the shipping office.
bool localDriveOnly(const std::string& shaD) { return text::trim(shaD) == "C:" || text::trim(shaD) == "c:"; }

} // namespace

std::string sharePanelText(const core::Session& session, const text::Date& date)
{
    return session.g.SHA_D + "\\VURUZO\\chul_sup\\pdata\\" + dayName(date);
}

std::string localPanelText(const text::Date& date) { return kLocalPanelTextFolder + dayName(date); }

std::string trimmedPanelText(const text::Date& date) { return kTrimmedPanelTextFolder + dayName(date); }

std::string totalBytesText(std::uintmax_t bytes)
{
    return " 총  :" + text::padLeft(std::to_string(bytes), 10) + "바이트";
}

std::string currentBytesText(std::uintmax_t bytes)
{
    return "현재 :" + text::padLeft(std::to_string(bytes), 10) + "바이트";
}

std::string trimmedLine(std::string_view line, bool markerPresent)
{
    // The cut is at a fixed byte count, not at the slashes: "0930 01 //AB" becomes "//AB".
    if (markerPresent || line.find("//") == std::string_view::npos)
        return std::string(line);
    // A line of 8 bytes or fewer becomes empty but still gets its line end in trimmedText;
    // substr(8) would throw on fewer than 8.
    return line.size() > 8 ? std::string(line.substr(8)) : std::string();
}

std::string trimmedText(std::string_view bytes, bool markerPresent, const std::function<void(std::uintmax_t)>& progress,
                        const std::function<bool()>& stop)
{
    std::string out, line;
    bool pending = false; // bytes read since the last LF
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\n') {
            out += trimmedLine(line, markerPresent) + "\r\n";
            line.clear();
            pending = false;
        } else if (c != '\r') {
            line += c;
            pending = true;
        }
        if (progress)
            progress(i + 1);
        // Returning here leaves out the line still being gathered, so a stopped copy ends on a
        // whole line.
        if (stop && stop())
            return out;
    }
    // Text ending in LF has nothing pending, so no extra empty line is added: "A\nB" and "A\nB\n"
    // both give "A\r\nB\r\n".
    if (pending)
        out += trimmedLine(line, markerPresent) + "\r\n";
    return out;
}

bool copyOldPanelText(core::Session& session, const std::string& dateText, PrintoutWindows& windows,
                      const PanelTextWatch& watch)
{
    const auto date = text::Date::fromDotted(text::trim(dateText));
    if (!date || date->isBlank()) {
        session.dialogs.inform("읽어올 날자가 올바른 날짜가 아닙니다.\r(yyyy.mm.dd)", "작업일자 확인", ui::Icon::Stop);
        return false;
    }
    // Set before the check for today, so START_DATE changes even when today's date is then
    // refused.
    session.g.START_DATE = date->dotted();
    if (*date == session.clock.today()) {
        session.dialogs.inform("금일 작업은 안됨니다. !!!\r(지난일자만 가능함)", "작업일자 확인", ui::Icon::Stop);
        return false;
    }

    const fs::path local = session.resolve(localPanelText(*date));
    if (localDriveOnly(session.g.SHA_D)) {
        if (!session.dialogs.confirm("출하실 연결 안됨니다!!\r\r기존자료로 작업할까요?", "자료 확인"))
            return false;
    } else {
        const fs::path share = session.resolve(sharePanelText(session, *date));
        if (fs::is_regular_file(share)) {
            // A share that leads to this very folder already holds the local copy.
            if (!sameFile(share, local)) {
                fs::create_directories(local.parent_path());
                files::copyFile(share, local);
            }
        } else if (!session.dialogs.confirm("출하 해당일자(" + date->dotted()
                                                + ") 데이타가 없습니다!!\r\r기존자료로 작업할까요?",
                                            "자료 확인")) {
            return false;
        }
    }
    // A Yes to the questions above does not prove that a local copy exists, so this is checked
    // before anything is opened.
    if (!fs::exists(local)) {
        session.dialogs.confirm("기존 해당일자(" + date->dotted() + ") 데이타가 없습니다!!", "자료 확인");
        return false;
    }

    const fs::path trimmed = session.resolve(trimmedPanelText(*date));
    std::ifstream in;
    // The check above also passes a folder of that name; it stays unopened here and ends in the
    // message below.
    if (fs::is_regular_file(local))
        in.open(local, std::ios::binary);
    if (!in.is_open()) {
        session.dialogs.inform("화일 열기 에라 ....");
    } else {
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        if (in.bad())
            throw files::FileError("화일을 읽지 못했습니다: " + localPanelText(*date));
        in.close();
        if (watch.size)
            watch.size(bytes.size());
        const bool marker = fs::exists(session.resolve(kMarkerFile));
        // A stop does not cancel the run: the lines finished so far replace the trimmed copy and
        // are shown, and the result is still true.
        const std::string text = trimmedText(bytes, marker, watch.progress, watch.stop);
        fs::create_directories(trimmed.parent_path());
        // The text is complete in memory before the replacement starts, so an exception from a
        // callback leaves the previous trimmed copy alone.
        files::ReplacementFile out(trimmed);
        out.write(text);
        out.commit();
    }
    showAndOffer(session, windows, trimmed, trimmedPanelText(*date));
    return true;
}

} // namespace plant

/*
 * Brings three tables of the sales program to the station, mapping its share for the duration when
 * the configured drive is not C:. Configuration bytes give a drive letter, a row of the drive
 * table can replace it with a share to map, and the copy reads from whichever drive results.
 * Refusals and a missing sales table are told in a dialog and returned as an outcome, while
 * failures during the copy itself leave as exceptions, with a guard object undoing the mapping.
 */
#include "core/sales/sales_copy.h"

#include "core/sales/sales_files.h"
#include "core/session/session.h"
#include "core/session/work_area_map.h"
#include "platform/dbf/work_areas.h"
#include "platform/files/errors.h"
#include "platform/files/file_copy.h"
#include "platform/os/share_mapping_rules.h"
#include "platform/text/bytes.h"
#include "platform/text/cp949.h"

#include <cctype>
#include <fstream>
#include <memory>
#include <vector>

namespace core::sales {

namespace {

constexpr const char* kTitle = "영업 자료";

struct SalesShare {
    std::string drive, computer, share;
};

// The first row of the drive table whose 종류 begins with "영업".
std::optional<SalesShare> salesShareOf(Session& session)
{
    dbf::WorkArea& drives = session.areas.openTable(area::kSalesDrive.number, session.resolve(kSalesDriveTable),
                                                    std::string(area::kSalesDrive.alias), dbf::OpenMode::ReadOnly);
    // The table's text is compared as code page 949 bytes, so the UTF-8 literal has to be
    // converted first.
    const std::string wanted = text::utf8ToCp949("영업");
    std::optional<SalesShare> found;
    const dbf::ScopedArea closer(session.areas, area::kSalesDrive.number);
    if (drives.locate(
            [&wanted](const dbf::Record& row) { return text::ltrim(row.trimmed("종류")).starts_with(wanted); })) {
        found = SalesShare{drives.trimmed("DRIVE") + ":", drives.trimmed("이름"), drives.trimmed("DRIVE1")};
    }
    return found;
}

// Ignores case, so "h:" equals "H:". A string not exactly two characters long matches nothing, so
// an empty shared drive blocks no mapping. The casts keep toupper within its defined range for
// bytes above 127.
bool sameDrive(const std::string& a, const std::string& b)
{
    return a.size() == 2 && b.size() == 2 && std::toupper(static_cast<unsigned char>(a[0])) ==
                                                 std::toupper(static_cast<unsigned char>(b[0]));
}

// Unmaps the sales drive when the copy ends, however it ends.
class MappedDrive {
public:
    // Takes charge of a drive already mapped; it does not map one. The mapper is held by reference
    // and must outlive this object.
    MappedDrive(os::ShareMapper& mapper, std::string drive) : mapper_(mapper), drive_(std::move(drive)) {}
    ~MappedDrive()
    {
        // The destructor may run while an exception is already unwinding; another one escaping it
        // would end the program.
        try {
            mapper_.unmap(drive_);
        } catch (...) {   // the drive was checked before it was mapped; nothing to tell here
        }
    }
    // A copy would unmap the same drive a second time.
    MappedDrive(const MappedDrive&) = delete;
    MappedDrive& operator=(const MappedDrive&) = delete;

private:
    os::ShareMapper& mapper_;
    std::string drive_;
};

} // namespace

std::optional<std::string> readSalesConfig(const Session& session)
{
    std::filesystem::path path;
    try {
        path = session.resolve(kSalesConfigFile);
    } catch (const files::PathError&) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string bytes(40, '\0');
    in.read(bytes.data(), 40);
    // Cuts the buffer to the bytes really read; `salesDriveOf` relies on the length to see that
    // the letter is missing.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

std::string salesDriveOf(std::string_view config)
{
    // Byte 37 has index 36, hence the length test: 'd' there gives "D:", while a 30-byte
    // configuration gives "H:".
    const unsigned char letter = config.size() >= 37 ? static_cast<unsigned char>(config[36]) : ' ';
    if (letter == ' ' || letter == '\0')
        return "H:";
    return std::string(1, static_cast<char>(std::toupper(letter))) + ":";
}

CopyOutcome copySalesData(Session& session)
{
    const std::optional<std::string> config = readSalesConfig(session);
    if (!config)
        return CopyOutcome::NotConfigured;
    std::string drive = salesDriveOf(*config);

    // Declared outside the block so that the mapping lasts through the copying, and before
    // `copies` so that it is destroyed after them.
    std::unique_ptr<MappedDrive> mapped;
    if (!sameDrive(drive, "C:")) {
        if (const std::optional<SalesShare> share = salesShareOf(session)) {
            if (const auto refusal = os::mappingRefusal(share->drive, share->computer, share->share)) {
                session.dialogs.inform(*refusal, kTitle, ui::Icon::Exclamation);
                return CopyOutcome::Refused;
            }
            if (sameDrive(share->drive, session.g.SHA_D)) {
                // Mapping it would take the shipping office's share away from the console.
                session.dialogs.inform("영업 자료의 드라이브(" + share->drive +
                                           ")가 출하실 공유 드라이브와 같아 연결하지 않습니다.",
                                       kTitle, ui::Icon::Exclamation);
                return CopyOutcome::Refused;
            }
            // The session's names change only past both refusals, so a refused row leaves them as
            // they were.
            drive = share->drive;
            session.g.ccom_name = share->computer;
            session.g.ssha_name = share->share;
            // Only a mapping made here gets a guard; otherwise the drive is not unmapped at the
            // end, and the copy is still tried from it.
            if (session.shareMapper.map(drive, share->computer, share->share))
                mapped = std::make_unique<MappedDrive>(session.shareMapper, drive);
        }
    }

    const std::string source = drive + kSalesDataFolder;
    const std::vector<std::string> names = {kSalesTable, kCollectionTable,
                                            carriedOverTable(session.clock.today().year())};
    if (!std::filesystem::is_regular_file(session.resolve(source + kSalesTable))) {
        session.dialogs.inform(std::string("영업 자료(") + kSalesTable + ")가 " + source + " 에 없습니다.", kTitle,
                               ui::Icon::Exclamation);
        return CopyOutcome::NoSalesData;
    }
    // Every copy is written whole before any takes its name: a missing table leaves the
    // station's copies as they were.
    std::vector<std::unique_ptr<files::DurableFile>> copies;
    for (const std::string& name : names)
        copies.push_back(files::startCopy(session.resolve(source + name), session.resolve(kStationSalesFolder + name)));
    for (const auto& copy : copies)
        copy->place(files::Placing::Replacing);
    return CopyOutcome::Copied;
}

} // namespace core::sales

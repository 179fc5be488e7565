/*
 * Clones a station folder and patches four bytes of the clone's config.lis, leaving the source
 * station untouched.
 */
#include "sample_shipping_office.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace sample {
namespace fs = std::filesystem;

namespace {
constexpr std::size_t kInstallationKindAt = 31;   // bytes 32-35 of config.lis
} // namespace

void writeShippingOfficeStation(const fs::path& station, const fs::path& shippingOffice)
{
    fs::copy(station, shippingOffice, fs::copy_options::recursive);

    const fs::path configLis = shippingOffice / "config.lis";
    std::string bytes;
    {
        std::ifstream in(configLis, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // A file that could not be opened also ends here, because it reads as empty.
    if (bytes.size() < kInstallationKindAt + 4)
        throw std::runtime_error("config.lis가 짧습니다: " + configLis.string());
    // Four bytes replace four, so everything after them keeps its offset.
    bytes.replace(kInstallationKindAt, 4, "CHUL");
    std::ofstream out(configLis, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing before the test lets a failed flush show in the stream state.
    out.close();
    if (!out)
        throw std::runtime_error("파일을 쓰지 못했습니다: " + configLis.string());
}

} // namespace sample

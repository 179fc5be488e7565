// The benchmark table: delivery slips in the slip layout, written straight to a file so that
// making it costs little and does not depend on the engine being measured.
#pragma once

#include "platform/dbf/field.h"
#include "platform/text/decimal.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace bench {

std::vector<dbf::FieldDef> slipFields();

struct SlipFile {
    std::filesystem::path path;
    std::uint32_t records = 0;
    text::Decimal validLube;   // sum of LUBE over the slips whose CHEK is neither 1 nor 5
    std::uint64_t bytes = 0;   // size of the file
};

// The same `count` slips every time (a fixed pseudo-random sequence).
SlipFile writeSlipFile(const std::filesystem::path& path, std::uint32_t count);

// The stored bytes (delete mark first) of slip `index` of that sequence, and its LUBE and CHEK.
struct SlipRecord {
    std::string bytes;
    text::Decimal lube;
    int chek = 0;
};
class SlipMaker {
public:
    SlipMaker();
    SlipRecord next();

private:
    std::uint32_t random(std::uint32_t below);
    std::uint64_t state_ = 0x2009030512345678ULL;
    std::uint32_t cono_ = 0;
    std::vector<int> widths_;
};

} // namespace bench

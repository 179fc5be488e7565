// The shipping office's own station on the sample installation: a copy of the status station
// whose installation kind (config.lis bytes 32-35, ch_mave) is "CHUL", so that it opens the
// shipping-office console on the same share.
#pragma once

#include <filesystem>

namespace sample {

// Copies the station folder `station` to `shippingOffice` (which must not exist) and makes it
// the shipping office's. Throws std::runtime_error or std::filesystem::filesystem_error.
void writeShippingOfficeStation(const std::filesystem::path& station, const std::filesystem::path& shippingOffice);

} // namespace sample

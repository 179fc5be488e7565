// Writes the benchmark's slip table for the other readers that bench/compare.sh times.
//   make_slip_table FILE [COUNT]   prints: records, file bytes, LUBE summed over valid slips
#include "slip_file.h"

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: make_slip_table FILE [COUNT]\n";
        return 64;
    }
    const auto count = static_cast<std::uint32_t>(argc == 3 ? std::strtoul(argv[2], nullptr, 10) : 100000);
    const bench::SlipFile f = bench::writeSlipFile(argv[1], count);
    std::cout << f.records << ' ' << f.bytes << ' ' << f.validLube.toString() << '\n';
    return 0;
}

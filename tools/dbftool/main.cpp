// dbftool: the table engine from the command line, for the checks against other readers.
//   dbftool dump FILE                 structure and records as JSON lines
//   dbftool make KIND FILE            write a fixture table; prints what it wrote
//   dbftool append FILE WORKER COUNT [KILL]
//                                     append COUNT numbered records naming WORKER; with KILL
//                                     the process ends (status 137) before its KILL-th write
#include "commands.h"

#include "platform/dbf/error.h"

#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>

namespace {

int usage()
{
    std::cerr << "usage: dbftool dump FILE\n"
                 "       dbftool make db3|db3memo|fpt|later|log|logmemo FILE\n"
                 "       dbftool append FILE WORKER COUNT [KILL]\n";
    return 64;
}

int run(int argc, char** argv)
{
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "dump" && argc == 3)
        return dbftool::dump(argv[2]);
    if (command == "make" && argc == 4)
        return dbftool::make(argv[2], argv[3]);
    if (command == "append" && (argc == 5 || argc == 6)) {
        char* end = nullptr;
        const long count = std::strtol(argv[4], &end, 10);
        if (*end != '\0' || count < 0)
            return usage();
        long kill = 0;
        if (argc == 6) {
            kill = std::strtol(argv[5], &end, 10);
            if (*end != '\0' || kill < 1 || kill > 1000000)
                return usage();
        }
        return dbftool::append(argv[2], argv[3], count, static_cast<int>(kill));
    }
    return usage();
}

} // namespace

int main(int argc, char** argv)
{
    try {
        return run(argc, argv);
    } catch (const dbf::Error& e) {
        std::cerr << "dbftool: error " << e.number() << ": " << e.text();
        if (!e.detail().empty())
            std::cerr << " (" << e.detail() << ")";
        std::cerr << '\n';
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "dbftool: " << e.what() << '\n';
        return 2;
    }
}

/*
 * Sweeps temporary files out of the station's own folders first and then out of the share's data
 * folders, adding up what was removed. A folder that fails adds nothing to the count and does not
 * stop the rest.
 */
#include "core/startup/leftover_files.h"

#include "core/session/running_flag.h"
#include "core/session/session.h"
#include "platform/files/durable_file.h"

#include <exception>
#include <string>

namespace core {

int removeLeftoverTemporaryFiles(const Session& session)
{
    int removed = 0;
    const auto sweep = [&removed](const std::filesystem::path& folder, bool untaggedToo) {
        try {
            removed += files::removeLeftoverTemporaries(folder, untaggedToo);
        } catch (const std::exception&) {
            // A folder that cannot be listed keeps its leftovers until a later start.
        }
    };
    const std::filesystem::path station = session.stationFolder();
    sweep(station, true);
    sweep(station / "SODBF", true);
    sweep(station / "YEDBF", true);

    const Globals& g = session.g;
    if (g.PATH_MADBF.empty())
        return removed;
    for (const std::string& file : {runningFlagPath(g), g.PATH_MADBF + "x", g.PATH_YEDBF + "x", g.PATH_SODBF + "x"}) {
        // Covers resolve, which runs before sweep and so outside its own try.
        try {
            sweep(session.resolve(file).parent_path(), false); // the folder of a file there
        } catch (const std::exception&) {
        }
    }
    return removed;
}

} // namespace core

#include "core/sales/result_tables.h"

#include "core/sales/sales_files.h"
#include "core/session/session.h"
#include "platform/files/durable_file.h"

namespace core::sales {

void replaceTable(const dbf::MemTable& rows, const std::filesystem::path& path)
{
    // The table is made at the temporary name, which then takes the table's own; a failure on
    // the way leaves the old table and takes the temporary one with it.
    files::DurableFile whole(path);
    rows.saveAs(whole.temporaryPath());
    whole.place(files::Placing::Replacing);
}

void replaceResultTable(const Session& session, const dbf::MemTable& rows, const char* name)
{
    replaceTable(rows, session.resolve(std::string(kStationSalesFolder) + name));
}

} // namespace core::sales

/*
 * Appends numbered records to a shared log table, so that several processes can write to one table
 * and the result can be checked afterwards. Each body is built from the worker's name and the
 * sequence number alone, so a reader can work out the expected text again.
 */
#include "commands.h"

#include "platform/dbf/table.h"
#include "platform/files/io_faults.h"
#include "platform/text/cp949.h"

#include <memory>

namespace dbftool {

std::string logBody(const std::string& worker, long seq)
{
    const std::string unit = worker + "#" + std::to_string(seq) + "#출하;";
    // Measured in code page 949, as stored: for worker w1 and sequence 0 the unit is 10 bytes, so
    // 12 units fill the 120 bytes of BODY and no character is cut.
    const size_t unitBytes = text::utf8ToCp949(unit).size();
    std::string body;
    for (size_t used = unitBytes; used <= 120; used += unitBytes)
        body += unit;
    return body;
}

int append(const std::filesystem::path& file, const std::string& worker, long count, int killBefore)
{
    const auto table = dbf::Table::open(file, dbf::OpenMode::Shared);
    std::unique_ptr<files::io::FaultPlan> kill;
    // Created after the table is open, so writes are counted from here, and kept until the
    // function returns.
    if (killBefore > 0)
        kill = std::make_unique<files::io::FaultPlan>(killBefore, files::io::Fault::Kill);
    const dbf::Structure& s = *table->structure();
    const int workerField = s.require("WORKER");
    const int seqField = s.require("SEQ");
    const int bodyField = s.require("BODY");
    const int noteField = s.indexOf("NOTE");
    for (long seq = 0; seq < count; ++seq) {
        dbf::Record record(table->structure());
        const std::string body = text::utf8ToCp949(logBody(worker, seq));
        record.setText(workerField, text::utf8ToCp949(worker));
        record.setNumber(seqField, text::Decimal(seq));
        record.setText(bodyField, body);
        // Only a table with a memo has NOTE. Five bodies of 120 bytes make 600, more than one
        // 512-byte memo block.
        if (noteField >= 0)
            record.setText(noteField, body + body + body + body + body);
        table->append(record);
    }
    return 0;
}

} // namespace dbftool

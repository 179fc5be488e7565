// Every write of the table engine and of the durable create, failed in turn as a full disk, a
// failing disk and a short write would: each case ends with a clear error and the files as
// they were before or as they were meant to be, never between, and with no temporary file left.
#include "core/startup/day_files.h"
#include "platform/dbf/error.h"
#include "platform/dbf/table.h"
#include "platform/files/errors.h"
#include "platform/files/file_copy.h"
#include "platform/files/io_faults.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace core {
namespace {

namespace fs = std::filesystem;
using dbf::HeaderType;
using dbf::OpenMode;
using dbf::Record;
using dbf::Table;
using files::io::Fault;

// What the files show after a run. Before and Completed are both acceptable after a fault; Neither
// means a half-done change and fails the test.
enum class Outcome { Before, Completed, Neither };

const char* nameOf(Outcome o)
{
    return o == Outcome::Before ? "as before" : o == Outcome::Completed ? "completed" : "NEITHER";
}

// Binary mode keeps line ends as they are. A file that can't be opened reads as an empty string,
// which the copy case counts as Neither.
std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary, so it is flushed and closed at the end of the statement, before the
// case's action opens the file.
void writeFile(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Old and new memos use different letters, so a memo that mixes the two matches neither expected
// list in `holds`.
std::string longText(char c) { return std::string(1500, c); }

// A table of KEY C(8) and NOTE M with the records given (key, memo, deleted).
struct Row {
    std::string key;
    std::string note;
    // Defaults to false, so a live row can be written as just key and note.
    bool deleted = false;
};

// Rows are appended in order, so rows[0] becomes record 1, which `holds` relies on. The table
// handle is local and gone on return, before the action opens the table itself.
void makeTable(const fs::path& path, HeaderType type, const std::vector<Row>& rows)
{
    Table::create(path, {dbf::C("KEY", 8), dbf::M("NOTE")}, type);
    const auto t = Table::open(path);
    for (const Row& row : rows) {
        Record r(t->structure());
        r.setText("KEY", row.key);
        r.setText("NOTE", row.note);
        // The deletion mark is set in a second step, by the record number that the append gave.
        const std::uint32_t recno = t->append(r);
        if (row.deleted)
            t->setDeleted(recno, true);
    }
}

// Whether the table opens and holds exactly `rows`.
bool holds(const fs::path& path, const std::vector<Row>& rows)
{
    // A table too damaged to open or read throws dbf::Error. That counts as "does not hold these
    // rows", so the outcome becomes Neither and the matrix goes on to its next run.
    try {
        const auto t = Table::open(path, OpenMode::ReadOnly);
        // Deleted records count too. Comparing the sizes first also keeps rows[i - 1] within range
        // in the loop below.
        if (t->recordCount() != rows.size())
            return false;
        // Record numbers start at 1 and the vector at 0: record 3 is compared with rows[2].
        for (std::uint32_t i = 1; i <= t->recordCount(); ++i) {
            const Record r = t->read(i);
            const Row& want = rows[i - 1];
            // KEY is trimmed because the field is 8 wide and "one" comes back padded. The memo has
            // no fixed width and must match to the last character.
            if (r.trimmed("KEY") != want.key || r.text("NOTE") != want.note || t->isDeleted(i) != want.deleted)
                return false;
        }
        return true;
    } catch (const dbf::Error&) {
        return false;
    }
}

// One operation under test. The steps run in the order setUp, action, outcome, each given the
// folder, so the same case can be run again and again in fresh folders.
struct FaultCase {
    const char* name;
    std::function<void(const fs::path& folder)> setUp;
    // The only step run under a FaultPlan. It may throw, and the test reads the error.
    std::function<void(const fs::path& folder)> action;
    // Judges the files once the plan is gone, so its own opening of the tables can't be struck.
    std::function<Outcome(const fs::path& folder)> outcome;
};

// Starting rows of the append, update and memo cases: one long memo and one short. The cases
// change a copy to get the rows they expect.
const std::vector<Row> kTwo{{"one", longText('1')}, {"two", "short two"}};

std::vector<FaultCase> faultCases()
{
    std::vector<FaultCase> cases;
    // Completed means a third record with its whole memo. Memo text written without its record
    // still counts as Before, since `holds` reaches memos only through records.
    cases.push_back({"append",
                     [](const fs::path& f) { makeTable(f / "T.DBF", HeaderType::MemoFpt, kTwo); },
                     [](const fs::path& f) {
                         const auto t = Table::open(f / "T.DBF");
                         Record r(t->structure());
                         r.setText("KEY", "three");
                         r.setText("NOTE", longText('3'));
                         t->append(r);
                     },
                     [](const fs::path& f) {
                         auto three = kTwo;
                         three.push_back({"three", longText('3')});
                         return holds(f / "T.DBF", kTwo) ? Outcome::Before
                                : holds(f / "T.DBF", three) ? Outcome::Completed
                                                            : Outcome::Neither;
                     }});
    // Changes both fields of record 1. The new key with the old memo, or the reverse, matches
    // neither list, so a half-done update shows as Neither.
    cases.push_back({"update",
                     [](const fs::path& f) { makeTable(f / "T.DBF", HeaderType::Later, kTwo); },
                     [](const fs::path& f) {
                         const auto t = Table::open(f / "T.DBF");
                         t->update(1, [](Record& r) {
                             r.setText("KEY", "ONE");
                             r.setText("NOTE", "changed");
                         });
                     },
                     [](const fs::path& f) {
                         auto changed = kTwo;
                         changed[0] = {"ONE", "changed"};
                         return holds(f / "T.DBF", kTwo) ? Outcome::Before
                                : holds(f / "T.DBF", changed) ? Outcome::Completed
                                                              : Outcome::Neither;
                     }});
    // Only the memo changes, growing from 9 characters to 1500 while the key stays "two", so the
    // outcome rests on the memo alone.
    cases.push_back({"memo write",
                     [](const fs::path& f) { makeTable(f / "T.DBF", HeaderType::PlainMemo, kTwo); },
                     [](const fs::path& f) {
                         const auto t = Table::open(f / "T.DBF");
                         t->update(2, [](Record& r) { r.setText("NOTE", longText('n')); });
                     },
                     [](const fs::path& f) {
                         auto changed = kTwo;
                         changed[1].note = longText('n');
                         return holds(f / "T.DBF", kTwo) ? Outcome::Before
                                : holds(f / "T.DBF", changed) ? Outcome::Completed
                                                              : Outcome::Neither;
                     }});
    // The deleted record stands in the middle, so a finished pack moves "three" from record 3 to
    // record 2. Packing opens the table exclusively.
    cases.push_back({"pack",
                     [](const fs::path& f) {
                         makeTable(f / "T.DBF", HeaderType::MemoFpt,
                                   {{"one", longText('1')}, {"gone", "deleted", true}, {"three", "3"}});
                     },
                     [](const fs::path& f) { Table::open(f / "T.DBF", OpenMode::Exclusive)->pack(); },
                     [](const fs::path& f) {
                         // The opening finishes a pack cut off between its renames.
                         { Table::open(f / "T.DBF"); }
                         // The old state includes the deletion mark: three records with "gone" no
                         // longer marked would be Neither.
                         return holds(f / "T.DBF", {{"one", longText('1')}, {"gone", "deleted", true}, {"three", "3"}})
                                    ? Outcome::Before
                                : holds(f / "T.DBF", {{"one", longText('1')}, {"three", "3"}}) ? Outcome::Completed
                                                                                             : Outcome::Neither;
                     }});
    // The template's one record has a NAME but no CODE, so the CODE of 1 looked for later must
    // come from the creation itself.
    cases.push_back({"day-file creation",
                     [](const fs::path& f) {
                         Table::create(f / "YEJUNG.DBF", {dbf::N("CODE", 4), dbf::C("NAME", 10)});
                         const auto t = Table::open(f / "YEJUNG.DBF");
                         Record r(t->structure());
                         r.setText("NAME", "template");
                         t->append(r);
                     },
                     [](const fs::path& f) {
                         createDayFile(f / "YEJUNG.DBF", f / "YE090305.DBF", FirstEntry::NumberedOne);
                     },
                     [](const fs::path& f) {
                         // Without a file under the day's name nothing has happened yet. Once the
                         // name exists, the file must be whole: one record, with CODE 1.
                         if (!fs::exists(f / "YE090305.DBF"))
                             return Outcome::Before;
                         try {
                             const auto t = Table::open(f / "YE090305.DBF", OpenMode::ReadOnly);
                             // The count is tested first, so record 1 is not read from an empty
                             // table.
                             return t->recordCount() == 1 && t->read(1).number("CODE") == text::Decimal(1)
                                        ? Outcome::Completed
                                        : Outcome::Neither;
                         } catch (const dbf::Error&) {
                             return Outcome::Neither;
                         }
                     }});
    // The set-up is empty because the table must not exist beforehand.
    cases.push_back({"durable create of a table",
                     [](const fs::path&) {},
                     [](const fs::path& f) {
                         Table::create(f / "NEW.DBF", {dbf::C("KEY", 8), dbf::M("NOTE")}, HeaderType::MemoFpt);
                     },
                     [](const fs::path& f) {
                         // Both files must be absent for Before. A memo file left alone falls
                         // through to `holds`, which needs a NEW.DBF that opens with no records.
                         if (!fs::exists(f / "NEW.DBF") && !fs::exists(f / "NEW.FPT"))
                             return Outcome::Before;
                         return holds(f / "NEW.DBF", {}) ? Outcome::Completed : Outcome::Neither;
                     }});
    // The new content is 100000 bytes and the old 11, so a copy cut off at any point equals
    // neither.
    cases.push_back({"durable replace (copy)",
                     [](const fs::path& f) {
                         writeFile(f / "FROM.TXT", std::string(100000, 'n'));
                         writeFile(f / "TO.TXT", "old content");
                     },
                     [](const fs::path& f) { files::copyFile(f / "FROM.TXT", f / "TO.TXT"); },
                     [](const fs::path& f) {
                         const std::string now = readFile(f / "TO.TXT");
                         return now == "old content"                  ? Outcome::Before
                                : now == std::string(100000, 'n') ? Outcome::Completed
                                                                   : Outcome::Neither;
                     }});
    return cases;
}

// Names a failed write may leave behind: temporary files and pack scratch files.
std::vector<std::string> strayFiles(const fs::path& folder)
{
    // `rfind(".~", 0) == 0` tests for a prefix, while ".packing" may stand anywhere in the name.
    // Only the folder itself is searched, not folders below it.
    std::vector<std::string> stray;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(".~", 0) == 0 || name.find(".packing") != std::string::npos)
            stray.push_back(name);
    }
    return stray;
}

struct FaultKind {
    const char* name;
    Fault fault;
};

// Each case first runs without a fault to count its writes, then once for each write and fault
// kind, in a new folder each time. A case of 10 writes gives 30 faulted runs.
TEST(IoFaultMatrix, EveryWriteFailingLeavesTheFilesAsBeforeOrCompletedWithAClearError)
{
    const FaultKind kinds[] = {{"disk full", Fault::DiskFull}, {"I/O error", Fault::IoError},
                               {"short write", Fault::ShortWrite}};
    for (const FaultCase& c : faultCases()) {
        int steps = 0;
        {
            testsupport::TempDir folder("io_fault_matrix");
            c.setUp(folder.path());
            {
                // Steps are numbered from 1, so step 0 strikes nothing and the plan only counts.
                // It starts after setUp, so the writes that prepare the files are not counted.
                files::io::FaultPlan counting(0, Fault::IoError);
                c.action(folder.path());
                steps = counting.steps();
            }
            // Also proves that the case can recognise success; otherwise its verdicts below would
            // mean little.
            EXPECT_EQ(c.outcome(folder.path()), Outcome::Completed) << c.name << " without a fault";
        }
        // With no counted write the loop below would not run at all and the case would pass
        // without testing anything.
        EXPECT_GT(steps, 0) << c.name;
        for (int step = 1; step <= steps; ++step) {
            for (const FaultKind& kind : kinds) {
                SCOPED_TRACE(std::string(c.name) + ", " + kind.name + " at write " + std::to_string(step) + " of " +
                             std::to_string(steps));
                // A new folder for each run, so what one fault leaves behind can't affect the
                // next.
                testsupport::TempDir folder("io_fault_matrix");
                c.setUp(folder.path());
                std::string error;
                bool struck = false;
                {
                    // The plan lives only in this block. The outcome check must run after it, as
                    // opening a table may itself finish a pack.
                    files::io::FaultPlan plan(step, kind.fault);
                    // Table operations report dbf::Error with WriteFailed, and plain file
                    // operations files::FileError. No exception leaves `error` empty, which is
                    // judged below.
                    try {
                        c.action(folder.path());
                    } catch (const dbf::Error& e) {
                        error = e.what();
                        EXPECT_EQ(e.code(), dbf::ErrorCode::WriteFailed) << e.what();
                    } catch (const files::FileError& e) {
                        error = e.what();
                    }
                    // Read while the plan still exists. A fault that never struck would make the
                    // run look like a pass.
                    struck = plan.struck();
                }
                EXPECT_TRUE(struck);
                const Outcome outcome = c.outcome(folder.path());
                EXPECT_NE(outcome, Outcome::Neither) << nameOf(outcome) << ": " << (error.empty() ? "no error" : error);
                if (error.empty()) {
                    // Only a failing sync of the folder after the file took its name goes unreported.
                    EXPECT_EQ(outcome, Outcome::Completed) << "a failure reported as success";
                } else {
                    // An opening bracket in the message is taken as the sign that the system's
                    // reason was added.
                    EXPECT_NE(error.find('('), std::string::npos) << "the system's reason is given: " << error;
                }
                // Checked after the outcome, because in the pack case the opening done there
                // finishes an interrupted pack first.
                EXPECT_EQ(strayFiles(folder.path()), std::vector<std::string>{});
            }
        }
    }
}

} // namespace
} // namespace core

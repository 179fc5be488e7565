/*
 * Copies records out of a work area so that a report can be drawn without holding the area's
 * cursor. A guard object notes the cursor first and puts it back on every way out, whether by
 * return or by exception.
 */
#include "platform/print/report_records.h"

#include "platform/dbf/work_area.h"
#include "platform/print/error.h"

namespace print {
namespace {

class CursorKept {
public:
    explicit CursorKept(dbf::WorkArea& area) : area_(area), recno_(area.eof() ? 0 : area.recno()) {}
    ~CursorKept()
    {
        // A destructor that lets an exception out ends the program, so a failed move is swallowed
        // here.
        try {
            // Zero stands for the end position, as record numbers start at 1; one past the last
            // record leads back there.
            if (recno_ == 0)
                area_.go(area_.recordCount() + 1);
            else
                area_.go(recno_);
        } catch (...) {
            // The records were read; a cursor that cannot go back stays where the read left it.
        }
    }
    CursorKept(const CursorKept&) = delete;
    CursorKept& operator=(const CursorKept&) = delete;

private:
    dbf::WorkArea& area_;
    std::uint32_t recno_;
};

} // namespace

std::vector<dbf::Record> reportRecords(dbf::WorkArea& area, std::optional<std::uint32_t> onlyRecord)
{
    CursorKept kept(area);
    std::vector<dbf::Record> records;
    if (onlyRecord) {
        // Checked before the cursor moves; 0 is refused too.
        if (*onlyRecord < 1 || *onlyRecord > area.recordCount())
            throw Error("작업 영역 " + area.alias() + "에 레코드 " + std::to_string(*onlyRecord) + "이(가) 없습니다");
        area.go(*onlyRecord);
        records.push_back(area.current());
        return records;
    }
    area.scan([&records](const dbf::Record& record) { records.push_back(record); });
    return records;
}

} // namespace print

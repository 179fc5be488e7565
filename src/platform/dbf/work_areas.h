// The numbered work areas of one program (one session): numbers 1 to 255, aliases unique.
#pragma once

#include "table.h"
#include "work_area.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace dbf {

class WorkAreas {
public:
    static constexpr int kMaxArea = 255;

    WorkAreas() = default;
    WorkAreas(const WorkAreas&) = delete;
    WorkAreas& operator=(const WorkAreas&) = delete;

    // Opens `source` in `area` (1 to kMaxArea, else Error(InvalidValue)), closing what the
    // area held; when the table cannot be opened the area stays closed. An alias in use in
    // another area throws Error(AliasInUse) before the area is touched; an empty alias takes
    // the source's name (without a .DBF extension).
    WorkArea& open(int area, std::unique_ptr<RecordSource> source, std::string alias = {});
    WorkArea& openTable(int area, const std::filesystem::path& path, std::string alias = {},
                        OpenMode mode = OpenMode::Shared);
    void close(int area);
    void closeAll();

    WorkArea* find(int area);
    WorkArea* find(std::string_view alias);          // case-insensitive
    // As find, throwing Error(NoTableOpen) naming the area or alias.
    WorkArea& at(int area);
    WorkArea& at(std::string_view alias);
    bool isOpen(int area) const;
    // The lowest closed area from `from` on; Error(InvalidValue) when every one is open.
    int lowestFree(int from = 1) const;
    std::vector<int> openAreas() const;

    // Program-wide: records marked deleted are hidden from cursors.
    bool hideDeleted() const { return hideDeleted_; }
    void setHideDeleted(bool hide) { hideDeleted_ = hide; }

    LockPolicy lockPolicy;

private:
    static void checkNumber(int area);
    void checkAlias(int area, const std::string& alias) const;
    void broadcast(const WorkArea& writer, std::uint32_t recno, const Record& record);

    std::map<int, std::unique_ptr<WorkArea>> areas_;
    bool hideDeleted_ = true;
};

// Closes a work area when the scope is left, however it is left.
class ScopedArea {
public:
    ScopedArea(WorkAreas& areas, int area) : areas_(areas), area_(area) {}
    ~ScopedArea() { areas_.close(area_); }
    ScopedArea(const ScopedArea&) = delete;
    ScopedArea& operator=(const ScopedArea&) = delete;

private:
    WorkAreas& areas_;
    int area_;
};

} // namespace dbf

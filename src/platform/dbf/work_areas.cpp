/*
 * Keeps the open areas in a map from number to owned WorkArea and passes a write in one area on to
 * the others over the same table. Opening checks number and alias, closes what the area held, then
 * installs a new area that shares the hideDeleted_ switch and reports its writes to broadcast().
 * For an area that is not open, find() returns nullptr and at() throws.
 */
#include "work_areas.h"

#include "error.h"
#include "platform/text/bytes.h"

namespace dbf {

namespace {

// "CUST.dbf" gives "CUST", while a name that is nothing but ".DBF" is kept whole, so the alias
// does not become empty.
std::string withoutExtension(const std::string& name)
{
    const std::size_t n = name.size();
    if (n > 4 && text::equalIgnoringAsciiCase(std::string_view(name).substr(n - 4), ".DBF"))
        return name.substr(0, n - 4);
    return name;
}

std::string areaText(int area)
{
    return "작업 영역 " + std::to_string(area);
}

} // namespace

void WorkAreas::checkNumber(int area)
{
    if (area < 1 || area > kMaxArea)
        throw Error(ErrorCode::InvalidValue, areaText(area));
}

void WorkAreas::checkAlias(int area, const std::string& alias) const
{
    // The area being opened is left out, because its present holder is about to be closed;
    // reopening under the same alias is therefore allowed.
    for (const auto& [number, open] : areas_)
        if (number != area && text::equalIgnoringAsciiCase(open->alias(), alias))
            throw Error(ErrorCode::AliasInUse, alias + " (" + areaText(number) + ")");
}

WorkArea& WorkAreas::open(int area, std::unique_ptr<RecordSource> source, std::string alias)
{
    checkNumber(area);
    if (!source)
        throw Error(ErrorCode::InvalidValue, areaText(area));
    if (alias.empty())
        alias = withoutExtension(source->name());
    checkAlias(area, alias);
    close(area);
    auto opened = std::make_unique<WorkArea>(area, std::move(alias), std::move(source), &hideDeleted_);
    // The area keeps `this` and the address of hideDeleted_, so this object must stay where it is
    // while areas are open; copying is deleted for that reason.
    opened->setWriteListener([this](const WorkArea& writer, std::uint32_t recno, const Record& record) {
        broadcast(writer, recno, record);
    });
    // Moving the unique_ptr into the map does not move the WorkArea, so this reference stays valid
    // until the area is closed.
    WorkArea& result = *opened;
    areas_[area] = std::move(opened);
    return result;
}

WorkArea& WorkAreas::openTable(int area, const std::filesystem::path& path, std::string alias, OpenMode mode)
{
    // Checked here as well as in open(), so that a bad number or a taken alias is refused before
    // the area is closed.
    checkNumber(area);
    if (alias.empty())
        alias = path.stem().string();
    checkAlias(area, alias);
    close(area);   // first, so that an area reopening its own file does not lock itself out
    return open(area, Table::open(path, mode, lockPolicy), std::move(alias));
}

void WorkAreas::close(int area)
{
    // Destroys the WorkArea, so references and pointers to it end here. Closing an area that is
    // not open does nothing.
    areas_.erase(area);
}

void WorkAreas::closeAll()
{
    areas_.clear();
}

WorkArea* WorkAreas::find(int area)
{
    const auto it = areas_.find(area);
    return it == areas_.end() ? nullptr : it->second.get();
}

WorkArea* WorkAreas::find(std::string_view alias)
{
    for (auto& [number, open] : areas_)
        if (text::equalIgnoringAsciiCase(open->alias(), alias))
            return open.get();
    return nullptr;
}

WorkArea& WorkAreas::at(int area)
{
    if (WorkArea* found = find(area))
        return *found;
    throw Error(ErrorCode::NoTableOpen, areaText(area));
}

WorkArea& WorkAreas::at(std::string_view alias)
{
    if (WorkArea* found = find(alias))
        return *found;
    throw Error(ErrorCode::NoTableOpen, std::string(alias));
}

bool WorkAreas::isOpen(int area) const
{
    return areas_.count(area) != 0;
}

int WorkAreas::lowestFree(int from) const
{
    // A start below 1 is raised to 1. With areas 3 and 4 open, lowestFree(3) gives 5.
    for (int area = std::max(from, 1); area <= kMaxArea; ++area)
        if (!isOpen(area))
            return area;
    throw Error(ErrorCode::InvalidValue, "빈 작업 영역이 없습니다");
}

std::vector<int> WorkAreas::openAreas() const
{
    std::vector<int> numbers;
    // The map is sorted by number, so the result is ascending.
    for (const auto& [number, open] : areas_)
        numbers.push_back(number);
    return numbers;
}

void WorkAreas::broadcast(const WorkArea& writer, std::uint32_t recno, const Record& record)
{
    const std::string identity = writer.source().identity();
    // The writer is left out because wrote() has already updated its orders. Areas are matched by
    // the identity of their source, so aliases play no part.
    for (auto& [number, open] : areas_)
        if (open.get() != &writer && open->source().identity() == identity)
            open->noteWriteElsewhere(recno, record);
}

} // namespace dbf

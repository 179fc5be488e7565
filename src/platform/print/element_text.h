// What an element shows: the text of a label, field, value or total over the report's records,
// whether its conditions hold, and the titles of the sign-off boxes. Texts come back as UTF-8;
// the records hold code page 949 text and so do the job's values.
#pragma once

#include "platform/dbf/record.h"
#include "platform/print/layout.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace print {

struct ReportData {
    const std::vector<dbf::Record>& records;
    const std::map<std::string, std::string>& values;   // ReportJob::values
    const std::vector<std::string>& signOff;            // ReportJob::signOff
    const std::map<std::string, std::string>* pictures = nullptr; // ReportJob::pictures
};

// Label, Field, Value and Total; empty for the other kinds. `record` is the band's record
// (none: fields show blank, a total counts nothing).
std::string elementText(const Element& element, const ReportData& data, std::optional<std::size_t> record);

// True when every condition of the element holds for the record (a missing record reads blank).
bool elementShown(const Element& element, const ReportData& data, std::optional<std::size_t> record);

// The titles of the sign-off boxes from left to right, as UTF-8.
std::vector<std::string> signOffTitles(const ReportData& data);

// Throws print::Error naming the first field the layout reads that `structure` lacks, before
// anything is drawn. `source` names the work area in the message.
void checkLayoutFields(const Layout& layout, const dbf::Structure& structure, const std::string& source);

} // namespace print

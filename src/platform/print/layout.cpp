/*
 * Gathers the field names that the elements of all four bands and their conditions read, in order
 * of first use.
 */
#include "platform/print/layout.h"

namespace print {

std::vector<std::string> Layout::fieldNames() const
{
    std::vector<std::string> names;
    auto add = [&names](const std::string& field) {
        if (field.empty())
            return;
        // The comparison is exact, so names differing only in case are both kept.
        for (const auto& known : names) {
            if (known == field)
                return;
        }
        names.push_back(field);
    };
    for (const auto* band : {&title, &pageHeader, &detail, &summary}) {
        if (!*band)
            continue;
        for (const auto& e : (*band)->elements) {
            add(e.field);
            add(e.otherField);
            for (const auto& c : e.onlyIf)
                add(c.field);
        }
    }
    return names;
}

} // namespace print

// Fuzz target: a report layout file from arbitrary bytes. The parser may refuse a layout only
// with print::Error; anything else (another exception, a crash, a sanitizer report) is a
// finding. A layout it takes is paginated, so that its sizes are checked too.
#include "platform/print/error.h"
#include "platform/print/layout_parser.h"
#include "platform/print/report_pages.h"

#include <cstdint>
#include <string_view>

namespace {

const print::ValueNames kValueNames = {"START_DATE", "LUBE_TOTAL", "출하자"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    try {
        const print::Layout layout = print::parseLayout(input, "print\\FUZZ", kValueNames);
        (void)layout.fieldNames();
        (void)print::paginate(layout, 3);
    } catch (const print::Error&) {
    }
    return 0;
}

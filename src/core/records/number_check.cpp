/*
 * Tells stored numbers from damaged ones before they are converted. checkedNumber looks up the
 * field, has isNumberText scan the raw bytes of a numeric one, and converts only when the scan
 * passes.
 */
#include "core/records/number_check.h"

#include "platform/text/cp949.h"

namespace core {

bool isNumberText(std::string_view bytes)
{
    std::size_t i = 0;
    const std::size_t n = bytes.size();
    while (i < n && bytes[i] == ' ')
        ++i;
    // A field of blanks only, or of no bytes, is accepted here, before a digit is demanded.
    if (i == n)
        return true;
    if (bytes[i] == '-' || bytes[i] == '+')
        ++i;
    bool digits = false, point = false;
    for (; i < n && bytes[i] != ' '; ++i) {
        if (bytes[i] >= '0' && bytes[i] <= '9')
            digits = true;
        else if (bytes[i] == '.' && !point)
            point = true;
        else
            return false;
    }
    while (i < n && bytes[i] == ' ')
        ++i;
    // The scan ended at the first blank, so anything after the trailing blanks fails here: "12 5"
    // is refused, as are "-" and "." for want of a digit, while "-.5 " passes.
    return digits && i == n;
}

text::Decimal checkedNumber(const dbf::Record& record, std::string_view field, std::string_view table,
                            std::uint32_t recno)
{
    const int index = record.structure().require(field);
    const dbf::FieldDef& def = record.structure().field(index);
    if (def.type == dbf::FieldType::Numeric || def.type == dbf::FieldType::Float) {
        const std::string_view bytes = record.fieldBytes(index);
        if (!isNumberText(bytes))
            throw DamagedNumberError(std::string(table) + " " + std::to_string(recno) + "번 레코드의 " + def.name
                                     + " 값 \"" + text::cp949ToUtf8(bytes)
                                     + "\" 이(가) 숫자가 아닙니다. 이 값을 바로잡은 뒤 다시 하십시오.");
    }
    // Fields of other types get here without a scan.
    return record.number(index);
}

} // namespace core

#include "plant/printout/printout_offer.h"

#include "core/session/session.h"
#include "platform/print/error.h"

#include <fstream>
#include <sstream>

namespace plant {

namespace {

std::string fileBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw print::Error("인쇄할 파일을 읽을 수 없습니다: " + file.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

} // namespace

PrintoutOffer showAndOffer(core::Session& session, PrintoutWindows& windows, const std::filesystem::path& file,
                           const std::string& title)
{
    windows.editTextFile(file, title);
    if (!session.dialogs.confirm("인쇄하시겠습니까?", "인쇄 확인"))
        return PrintoutOffer::NotPrinted;
    try {
        session.rawPort.send(fileBytes(file));
        return PrintoutOffer::Printed;
    } catch (const print::Error& error) {
        session.dialogs.inform(std::string("인쇄하지 못했습니다: ") + error.what(), "인쇄 확인", ui::Icon::Exclamation);
        return PrintoutOffer::PrintFailed;
    }
}

} // namespace plant

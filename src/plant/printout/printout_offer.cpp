#include "plant/printout/printout_offer.h"

#include "core/session/session.h"
#include "platform/files/errors.h"
#include "platform/files/file_bytes.h"
#include "platform/print/error.h"

namespace plant {

PrintoutOffer showAndOffer(core::Session& session, PrintoutWindows& windows, const std::filesystem::path& file,
                           const std::string& title)
{
    windows.editTextFile(file, title);
    if (!session.dialogs.confirm("인쇄하시겠습니까?", "인쇄 확인"))
        return PrintoutOffer::NotPrinted;
    const auto failed = [&](const std::exception& error) {
        session.dialogs.inform(std::string("인쇄하지 못했습니다: ") + error.what(), "인쇄 확인", ui::Icon::Exclamation);
        return PrintoutOffer::PrintFailed;
    };
    try {
        session.rawPort.send(files::readFileBytes(file));
        return PrintoutOffer::Printed;
    } catch (const files::FileError& error) {
        return failed(error);
    } catch (const print::Error& error) {
        return failed(error);
    }
}

} // namespace plant

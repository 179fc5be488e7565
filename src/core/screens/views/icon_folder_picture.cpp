#include "core/screens/views/icon_folder_picture.h"

#include "core/session/session.h"
#include "platform/files/errors.h"
#include "platform/files/flag_file.h"

#include <QWidget>

#include <string>

namespace core {

QIcon iconFolderPicture(Session& session, const char* file, QStyle::StandardPixmap standard, const QWidget* widget)
{
    try {
        const auto path = session.resolve(std::string("bmpico\\") + file);
        if (files::flagExists(path)) {
            QIcon icon(QString::fromStdString(path.string()));
            // QIcon made from an undecodable file is not null, but has no sizes.
            if (!icon.isNull() && !icon.availableSizes().isEmpty())
                return icon;
        }
    } catch (const files::PathError&) {
    }
    return widget->style()->standardIcon(standard);
}

} // namespace core

// A picture from the station's icon folder (bmpico\), or Qt's standard icon when the file is
// missing or unreadable.
#pragma once

#include <QIcon>
#include <QStyle>

namespace core {

class Session;

QIcon iconFolderPicture(Session& session, const char* file, QStyle::StandardPixmap standard, const QWidget* widget);

} // namespace core

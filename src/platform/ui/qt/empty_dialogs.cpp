/*
 * Builds a modal dialog that holds only a hidden label, gives it the window flags of its kind and
 * places it in the middle of the primary screen.
 */
#include "platform/ui/qt/empty_dialogs.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace ui {

QDialog* makeEmptyDialog(EmptyDialog kind, QWidget* parent)
{
    auto* dialog = new QDialog(parent);
    dialog->setObjectName(kind == EmptyDialog::YesNo ? "yesno" : "form1");
    dialog->setModal(true);
    dialog->setWindowTitle(QString());
    Qt::WindowFlags flags = Qt::Dialog;
    // CustomizeWindowHint drops the default title bar buttons, so the second kind gets back only
    // what is named after it.
    if (kind == EmptyDialog::YesNo)
        flags |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                 Qt::WindowCloseButtonHint;
    else
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint;
    dialog->setWindowFlags(flags);

    auto* label = new QLabel(QStringLiteral("Label1"), dialog);
    label->setObjectName("Label1");
    label->setVisible(false);

    dialog->resize(375, 250);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = dialog->frameGeometry();
        // The rectangle is centred first because move() takes its top-left corner.
        frame.moveCenter(screen->availableGeometry().center());
        dialog->move(frame.topLeft());
    }
    return dialog;
}

} // namespace ui

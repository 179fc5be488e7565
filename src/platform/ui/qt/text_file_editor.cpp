/*
 * Loads a CP949 text file into a Qt dialog, lets the user edit it and writes it back as a whole.
 * Loading splits the bytes into lines and keeps the result in original_; saving converts the
 * editor's lines back and joins them with original_ as the model for the line endings. The save
 * button and the shortcut both end in saveFile(), and closing passes through reject(), which may
 * call it too. All three depend on readable_, so a file that failed to load is not overwritten
 * from the empty editor.
 */
#include "platform/ui/qt/text_file_editor.h"

#include "platform/files/errors.h"
#include "platform/files/file_bytes.h"
#include "platform/files/replacement_file.h"
#include "platform/text/cp949.h"
#include "platform/text/text_lines.h"
#include "platform/ui/qt/qt_dialogs.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QKeySequence>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace ui {

namespace {

QString shown(const std::string& cp949Line)
{
    QString line = QString::fromStdString(text::cp949ToUtf8(cp949Line));
    line.replace(QChar(u'\f'), QChar(kFormFeedSign));
    return line;
}

// The sign is swapped back before encoding, so an editor line of U+240C followed by "Total" is
// stored as byte 0x0C followed by "Total".
std::string stored(QString line)
{
    line.replace(QChar(kFormFeedSign), QChar(u'\f'));
    return text::utf8ToCp949(line.toStdString());
}

class TextFileEditor final : public QDialog {
public:
    TextFileEditor(std::filesystem::path file, const QString& title, QWidget* parent)
        : QDialog(parent), file_(std::move(file))
    {
        setAttribute(Qt::WA_DeleteOnClose);
        setObjectName(QStringLiteral("TextFileEditor"));
        setSizeGripEnabled(true);
        edit_ = new QPlainTextEdit(this);
        edit_->setObjectName(QStringLiteral("TextEditor"));
        edit_->setLineWrapMode(QPlainTextEdit::NoWrap);
        edit_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

        // Stays empty when reading fails, so the steps below build the empty window without a
        // separate path.
        std::string bytes;
        try {
            bytes = files::readFileBytes(file_);
            readable_ = true;
        } catch (const files::FileError&) {
        }
        setWindowTitle(readable_ ? title : title + QStringLiteral(" (읽을 수 없는 파일)"));
        original_ = text::splitTextLines(bytes);
        QStringList lines;
        for (const std::string& line : original_.lines)
            lines << shown(line);
        edit_->setPlainText(lines.join(QChar(u'\n')));
        // Closing asks about saving only if an edit after this point sets the flag again.
        edit_->document()->setModified(false);

        auto* buttons = new QDialogButtonBox(this);
        // ActionRole neither accepts nor rejects the dialog, so saving leaves the window open.
        QPushButton* save = buttons->addButton(QStringLiteral("저장"), QDialogButtonBox::ActionRole);
        save->setObjectName(QStringLiteral("SaveButton"));
        save->setEnabled(readable_);
        buttons->addButton(QStringLiteral("닫기"), QDialogButtonBox::RejectRole);
        connect(save, &QPushButton::clicked, this, [this] { saveFile(); });
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        auto* shortcut = new QShortcut(QKeySequence::Save, this);
        // The shortcut does not depend on the button's enabled state, so it tests readable_
        // itself.
        connect(shortcut, &QShortcut::activated, this, [this] {
            if (readable_)
                saveFile();
        });

        auto* layout = new QVBoxLayout(this);
        layout->addWidget(edit_);
        layout->addWidget(buttons);
        resize(900, 600);
    }

    // Qt also brings Escape and the window's own close button here. Returning without the base
    // call keeps the window open, on Cancel and after a failed save, so the edits are not lost.
    void reject() override
    {
        if (readable_ && edit_->document()->isModified()) {
            QtDialogs dialogs;
            dialogs.setParentWindow(this);
            const Answer answer =
                dialogs.ask({"변경한 내용을 저장할까요?", "저장 확인", Buttons::YesNoCancel, Icon::Question});
            if (answer == Answer::Cancel)
                return;
            if (answer == Answer::Yes && !saveFile())
                return;
        }
        QDialog::reject();
    }

private:
    bool saveFile()
    {
        std::vector<std::string> lines;
        // Empty parts are kept: the text "a\nb\n" gives three lines, the last one empty.
        for (const QString& line : edit_->toPlainText().split(QChar(u'\n')))
            lines.push_back(stored(line));
        try {
            files::ReplacementFile out(file_);
            out.write(text::joinTextLines(lines, original_));
            out.commit();
        } catch (const std::exception& error) {
            QtDialogs dialogs;
            dialogs.setParentWindow(this);
            dialogs.inform(std::string("저장하지 못했습니다.\r") + error.what(), "저장 확인", Icon::Exclamation);
            return false;
        }
        // The next save must follow the lines and endings just written, not those first loaded.
        original_ = text::splitTextLines(text::joinTextLines(lines, original_));
        edit_->document()->setModified(false);
        return true;
    }

    std::filesystem::path file_;
    QPlainTextEdit* edit_ = nullptr;
    text::TextLines original_;
    bool readable_ = false;
};

} // namespace

QDialog* makeTextFileEditor(const std::filesystem::path& file, const QString& title, QWidget* parent)
{
    return new TextFileEditor(file, title, parent);
}

void editTextFile(const std::filesystem::path& file, const QString& title, QWidget* parent)
{
    // exec() deletes the dialog on return because of WA_DeleteOnClose, so the pointer is not kept.
    makeTextFileEditor(file, title, parent)->exec();
}

} // namespace ui

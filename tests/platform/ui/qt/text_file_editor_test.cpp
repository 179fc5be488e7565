/*
 * Exercises a dialog that edits a code page 949 text file and must leave untouched lines as they
 * were, byte for byte. The fixture writes a sheet with mixed line ends, opens the editor on it,
 * and the tests change the document, save or close, and compare the raw file. Closing with unsaved
 * changes raises a message box that waits for an answer, so the answer is queued before the window
 * is told to close.
 */
#include "platform/ui/qt/text_file_editor.h"

#include "platform/text/cp949.h"

#include "qt_test_support.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace ui {
namespace {

using testing::runDeferredDeletes;

// A batch sheet's opening: a Korean notice, CR CR LF, a form feed line and a line without end.
const std::string kSheet = text::utf8ToCp949(" ※ 계산값\r\n =====\r\r\n\f\r\n  08:00\r\nlast");

class Editor : public ::testing::Test {
protected:
    Editor()
    {
        // The temporary stream closes the file at the end of this statement, before the editor
        // reads it. Binary mode keeps each CR and LF as given.
        std::ofstream(file, std::ios::binary) << kSheet;
        window = makeTextFileEditor(file, QStringLiteral("DP030520.DBF"), nullptr);
        edit = window->findChild<QPlainTextEdit*>("TextEditor");
    }
    ~Editor() override
    {
        if (window)
            window->close();
        runDeferredDeletes();
    }
    std::string onDisk() const
    {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    void answerNextBox(QMessageBox::StandardButton button)
    {
        // The timer fires in the message box's own event loop, so this must be called before the
        // action that raises the box. The box has to offer the button, since button() returns null
        // for one it lacks.
        QTimer::singleShot(0, [button] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
                    box->button(button)->click();
        });
    }

    testing::TempDir dir;
    std::filesystem::path file = dir / "DP030520.DBF";
    QPointer<QDialog> window;
    QPlainTextEdit* edit = nullptr;
};

TEST_F(Editor, ShowsTheKoreanCodePageAsTextAndTheFormFeedAsItsSign)
{
    ASSERT_NE(edit, nullptr);
    const QStringList lines = edit->toPlainText().split(QChar(u'\n'));
    // CR CR LF counts as one line end; otherwise an extra empty line would make six.
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0].toStdString(), " ※ 계산값");
    EXPECT_EQ(lines[2], QString(QChar(kFormFeedSign)));
    EXPECT_EQ(lines[4], QStringLiteral("last"));
    EXPECT_EQ(edit->lineWrapMode(), QPlainTextEdit::NoWrap);
}

TEST_F(Editor, SavingAChangedLineKeepsEveryOtherLinesBytes)
{
    // Block 3, counted from 0, is the 08:00 line.
    QTextCursor cursor(edit->document()->findBlockByNumber(3));
    cursor.movePosition(QTextCursor::EndOfBlock);
    cursor.insertText(QStringLiteral(" 수정"));
    window->findChild<QPushButton*>("SaveButton")->click();
    EXPECT_EQ(onDisk(), text::utf8ToCp949(" ※ 계산값\r\n =====\r\r\n\f\r\n  08:00 수정\r\nlast"));
}

TEST_F(Editor, ClosingWithChangesAsksAndNoLeavesTheFileAsItWas)
{
    edit->appendPlainText(QStringLiteral("extra"));
    answerNextBox(QMessageBox::No);
    window->reject();
    EXPECT_EQ(onDisk(), kSheet);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(Editor, ClosingWithChangesAndYesSavesThem)
{
    edit->appendPlainText(QStringLiteral("extra"));
    answerNextBox(QMessageBox::Yes);
    window->reject();
    // The appended text becomes a new line, so last now gets a CR LF and the new final line has no
    // end, as last had none before.
    EXPECT_EQ(onDisk(), kSheet + "\r\nextra");
}

TEST(EditorOfAMissingFile, OpensEmptyAndCannotSave)
{
    testing::TempDir dir;
    QPointer<QDialog> window = makeTextFileEditor(dir / "none.txt", QStringLiteral("REPORT.TXT"), nullptr);
    // The file was never created, so the title must say it cannot be read, and closing must not
    // create it.
    EXPECT_TRUE(window->windowTitle().contains(QStringLiteral("읽을 수 없는")));
    EXPECT_FALSE(window->findChild<QPushButton*>("SaveButton")->isEnabled());
    window->close();
    runDeferredDeletes();
    EXPECT_FALSE(std::filesystem::exists(dir / "none.txt"));
}

} // namespace
} // namespace ui

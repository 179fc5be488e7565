/*
 * Checks that installing the Korean translation makes Qt's own buttons and chooser texts come out
 * in Korean. The fixture installs the translator before a test and takes it out afterwards, so an
 * application object must already exist.
 */
#include "app/qt_translation.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

struct QtKoreanTranslation : ::testing::Test {
    void SetUp() override
    {
        translator = app::installQtKoreanTranslation(*QCoreApplication::instance());
        ASSERT_NE(translator, nullptr) << "qtbase_ko is not installed";
    }
    void TearDown() override
    {
        // The translator is removed before it is deleted, so the application is not left with a
        // dangling pointer. After a failed SetUp both calls get null and do nothing.
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    QTranslator* translator = nullptr;
};

TEST_F(QtKoreanTranslation, StandardButtonsSpeakKorean)
{
    const struct {
        QDialogButtonBox::StandardButton button;
        const char* text;
    } cases[] = {
        {QDialogButtonBox::Cancel, "취소"},
        {QDialogButtonBox::Open, "열기"},
        {QDialogButtonBox::Save, "저장"},
    };
    for (const auto& c : cases) {
        // The box is made while the translator is installed, since it fetches its button texts
        // when it creates them.
        QDialogButtonBox box(c.button);
        EXPECT_EQ(box.button(c.button)->text().toStdString(), c.text);
    }
}

TEST_F(QtKoreanTranslation, FileAndColourChoosersSpeakKorean)
{
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:").toStdString(), "다음에서 찾기:");
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Files of type:").toStdString(), "파일 형식:");
    EXPECT_EQ(QCoreApplication::translate("QColorDialog", "&Basic colors").toStdString(), "기본 색상(&B)");
}

} // namespace

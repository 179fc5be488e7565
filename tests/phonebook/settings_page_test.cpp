/*
 * Checks what the settings page keeps when a phone book is closed and opened again on the same
 * station folder. Values still present after reopening came from the tables, while the
 * outside-line choice and the enabling of the background controls return to a fixed opening state.
 * Sounds are followed through the recorder, which also catches those played by opening, closing
 * and changing pages. The last tests leave the page for the book's current table, count line and
 * work areas.
 */
#include "phone_book_fixture.h"

namespace phonebook::testing {
namespace {

class SettingsPageTest : public PhoneBookTest {
protected:
    SettingsPage& page() { return book->settings(); }
};

TEST_F(SettingsPageTest, ASoundRowStoresItsOwnFieldOnly)
{
    open();
    // Four different files are used, so a row stored in another row's field would show up when
    // they are read back.
    page().chooseSound(SoundRow::Default, "/snd/def.wav");
    page().chooseSound(SoundRow::End, "/snd/end.wav");
    page().chooseSound(SoundRow::Page, "/snd/page.wav");
    page().chooseSound(SoundRow::Start, "/snd/새 시작.wav");
    book = nullptr;   // closing plays the end sound
    EXPECT_EQ(sounds.played.back(), "/snd/end.wav");
    open();
    EXPECT_EQ(sounds.played.back(), "/snd/page.wav") << "page 1 is activated on opening";
    const std::pair<SoundRow, const char*> rows[] = {{SoundRow::Default, "/snd/def.wav"},
                                                     {SoundRow::Start, "/snd/새 시작.wav"},
                                                     {SoundRow::End, "/snd/end.wav"},
                                                     {SoundRow::Page, "/snd/page.wav"}};
    for (const auto& [row, file] : rows)
        EXPECT_EQ(page().soundFile(row), file) << soundField(row);
    page().play(SoundRow::Start);
    EXPECT_EQ(sounds.played.back(), "/snd/새 시작.wav");
    book->activatePage(Page::Settings);
    EXPECT_EQ(sounds.played.back(), "/snd/page.wav");
    EXPECT_EQ(book->countLine(), "");
}

// A stored Windows path names a file of this machine: the play button plays the file the
// page activation plays for the same text.
TEST_F(SettingsPageTest, ThePlayButtonResolvesAStoredWindowsPathAsPageActivationDoes)
{
    open();
    // The stored path is relative, so it is expected below the station folder, with the backslash
    // taken as a folder separator.
    const std::filesystem::path expected = station.path() / "sound" / "페이지.wav";
    page().chooseSound(SoundRow::Page, "sound\\페이지.wav");
    page().chooseSound(SoundRow::Default, "/snd/def.wav");
    page().play(SoundRow::Page);
    EXPECT_EQ(sounds.played.back(), expected);
    book->activatePage(Page::Entries);
    EXPECT_EQ(sounds.played.back(), expected);
    page().play(SoundRow::Default);
    EXPECT_EQ(sounds.played.back(), "/snd/def.wav") << "a path of this machine as it stands";
}

TEST_F(SettingsPageTest, OutsideLineChoiceIsLocalCallsWheneverTheWindowOpens)
{
    open();
    page().setLine(1, "9");
    page().setLine(2, " 0 ");
    EXPECT_TRUE(page().line1Enabled());
    EXPECT_FALSE(page().line2Enabled());
    EXPECT_EQ(page().dialSettings().outsideLine, "9");
    page().chooseLongDistance(true);
    EXPECT_FALSE(page().line1Enabled());
    EXPECT_TRUE(page().line2Enabled());
    EXPECT_EQ(page().dialSettings().outsideLine, "0");
    // The book closes with long distance chosen. Both numbers are stored but the choice is not, so
    // the prefix goes back from "0" to "9".
    book = nullptr;
    open();
    EXPECT_FALSE(page().longDistance());
    EXPECT_FALSE(page().line2Enabled());
    EXPECT_EQ(page().dialSettings().outsideLine, "9");
}

TEST_F(SettingsPageTest, BackgroundChoiceAndStoredValues)
{
    open();
    page().chooseBackground(Background::Picture);
    page().setBackImage("/img/back.bmp");
    page().setBackColour(0x0000FF);   // red in the lowest byte
    page().setTone(4);
    page().setPort(3);
    EXPECT_TRUE(page().pictureEnabled());
    book = nullptr;
    open();
    EXPECT_EQ(page().background(), Background::Picture);
    EXPECT_TRUE(page().swatchEnabled()) << "the swatch is on when the window opens, whatever is stored";
    // The stored background is still Picture, yet the picture controls stay off after opening;
    // chooseBackground had enabled them before.
    EXPECT_FALSE(page().pictureEnabled());
    EXPECT_EQ(page().backImage(), "/img/back.bmp");
    EXPECT_EQ(page().backColour(), 0x0000FFu);
    book->tables().settingsRecord().goTop();
    // The colour is stored as decimal text: 0x0000FF becomes "255".
    EXPECT_EQ(book->tables().settingsRecord().trimmed("backcolor"), "255");
    EXPECT_EQ(page().dialSettings().port, 3);
    EXPECT_EQ(page().dialSettings().tone, 4);
}

TEST_F(SettingsPageTest, PagesSetTheCurrentTableAndTheCountLine)
{
    addEntry({.name = "가"});
    open();
    EXPECT_EQ(book->countLine(), "총 1 건");
    EXPECT_EQ(book->currentTable(), kEntries);
    book->activatePage(Page::CallLog);
    EXPECT_EQ(book->currentTable(), kCallLog);
    EXPECT_EQ(book->countLine(), "총 0 건");
    // Manual dial sets no table of its own: the call log stays current from the page before, while
    // the count line is emptied.
    book->activatePage(Page::ManualDial);
    EXPECT_EQ(book->currentTable(), kCallLog);
    EXPECT_EQ(book->countLine(), "");
}

TEST_F(SettingsPageTest, ThePhoneBookUsesWorkAreasOfItsOwn)
{
    open();
    EXPECT_TRUE(book->tables().settings().nearSeek);
    EXPECT_TRUE(book->tables().areas().hideDeleted());
    EXPECT_EQ(book->tables().areas().openAreas().size(), 8u);
    // close() is used instead of dropping the pointer, because the book's tables are inspected
    // afterwards.
    book->close();
    EXPECT_FALSE(book->tables().settings().nearSeek) << "near seek is off once the window has gone";
    EXPECT_TRUE(book->tables().areas().openAreas().empty());
}

} // namespace
} // namespace phonebook::testing

/*
 * Checks showAndOffer, which shows a printout file in the editor window, asks whether to print it
 * and on Yes sends its bytes to the raw port. Recording windows and a recording port keep what
 * reached them, and the tests cover No, Yes and a port that throws. Answers are scripted before
 * the call because the question is asked inside it.
 */
#include "plant/printout/printout_offer.h"

#include "plant/plant_fixture.h"

#include <fstream>

namespace plant {
namespace {

class FailingPort final : public print::RawPort {
public:
    void send(std::string_view) override { throw print::Error("LPT1 장치가 없습니다"); }
};

class PrintoutOffer : public testing::PlantTest {
protected:
    void SetUp() override
    {
        PlantTest::SetUp();
        file = root() / "DP090304.DBF";
        std::ofstream(file, std::ios::binary) << "line\r\n\f\r\n";
    }
    std::filesystem::path file;
    RecordingPrintoutWindows windows;
};

TEST_F(PrintoutOffer, NoShowsTheFileAndSendsNothing)
{
    dialogs.script({ui::Answer::No});
    // The bare name would mean the fixture class here, so the result type is qualified with
    // plant::.
    EXPECT_EQ(showAndOffer(*session, windows, file, "DP090304.DBF"), plant::PrintoutOffer::NotPrinted);
    ASSERT_EQ(windows.edited.size(), 1u);
    EXPECT_EQ(windows.edited[0].file, file);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, "인쇄하시겠습니까?");
    EXPECT_EQ(dialogs.shown()[0].title, "인쇄 확인");
    EXPECT_TRUE(port.sent.empty());
}

TEST_F(PrintoutOffer, YesSendsTheFileAsTheEditorLeftIt)
{
    // The file changes inside the editor callback, so the sent bytes prove that it is read after
    // editing.
    windows.onEdit = [](const std::filesystem::path& f) { std::ofstream(f, std::ios::binary) << "changed\r\n"; };
    dialogs.script({ui::Answer::Yes});
    EXPECT_EQ(showAndOffer(*session, windows, file, "DP090304.DBF"), plant::PrintoutOffer::Printed);
    ASSERT_EQ(port.sent.size(), 1u);
    EXPECT_EQ(port.sent[0], "changed\r\n");
}

TEST_F(PrintoutOffer, APortThatRefusesIsReportedAndTheFileStays)
{
    FailingPort failing;
    // A session receives its port when constructed, so the failing port needs a second session.
    core::Session other(files::PathResolver::fromStationIni(station),
                        core::Services{dialogs, clock, mapper, failing, reports});
    dialogs.script({ui::Answer::Yes});
    EXPECT_EQ(showAndOffer(other, windows, file, "DP090304.DBF"), plant::PrintoutOffer::PrintFailed);
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(dialogs.shown()[1].text, "인쇄하지 못했습니다: LPT1 장치가 없습니다");
    EXPECT_TRUE(std::filesystem::exists(file));
}

} // namespace
} // namespace plant

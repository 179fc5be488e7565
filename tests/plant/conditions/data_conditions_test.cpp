// The data-conditions dialog over PP record 1 of a settings form's unit: the option groups read
// and written back, the bound boxes and the material grid stored at once or refused.
#include "plant/conditions/data_conditions.h"
#include "plant/settings/settings_form.h"
#include "plant/plant_fixture.h"

#include "core/session/work_area_map.h"

namespace plant::testing {
namespace {

namespace area = core::area;
using text::Decimal;

class DataConditionsTest : public PlantTest {
protected:
    void SetUp() override
    {
        PlantTest::SetUp();
        form = std::make_unique<SettingsForm>(*session, host, PlantUnit::first());
        ASSERT_TRUE(form->open());
    }
    dbf::WorkArea& pp()
    {
        dbf::WorkArea& a = session->areas.at(area::kPlantSettings.number);
        a.go(1);
        return a;
    }
    void storeOptions(const char* wqc, const char* w1w2)
    {
        pp().replace({{"wqc", std::string(wqc)}, {"W1W2", std::string(w1w2)}});
    }

    std::unique_ptr<SettingsForm> form;
};

TEST_F(DataConditionsTest, TheOptionsOpenAsStoredAndAreWrittenBackOnQuit)
{
    struct Case {
        const char* wqc;
        const char* w1w2;
        int water, meter;
        const char* wqcAfter;
        const char* w1w2After;
    };
    const Case cases[] = {
        {"W1", "W1/W2", 1, 1, "W1", "W1/W2"}, {"QC", "W1   ", 2, 2, "QC", "W1   "},
        {"W1", "W2   ", 1, 3, "W1", "W2   "}, {"  ", "     ", 1, 0, "W1", "W2   "},
        {"qc", "W1/W ", 1, 0, "W1", "W2   "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.wqc) + "|" + c.w1w2);
        storeOptions(c.wqc, c.w1w2);
        DataConditions dialog(*session, host);
        ASSERT_TRUE(dialog.open());
        EXPECT_EQ(dialog.waterSource(), c.water);
        EXPECT_EQ(dialog.meter(), c.meter);
        EXPECT_FALSE(host.enabled.at(core::kPlantSettingsReferenceName));
        ASSERT_TRUE(dialog.quit());
        dialog.closed();
        EXPECT_TRUE(host.enabled.at(core::kPlantSettingsReferenceName));
        EXPECT_EQ(pp().text("wqc"), c.wqcAfter);
        EXPECT_EQ(pp().text("W1W2"), c.w1w2After);
    }
}

TEST_F(DataConditionsTest, AChosenOptionIsStoredOnQuit)
{
    DataConditions dialog(*session, host);
    ASSERT_TRUE(dialog.open());
    dialog.chooseWaterSource(2);
    dialog.chooseMeter(2);
    dialog.chooseMeter(7); // no such option: the choice stays
    EXPECT_EQ(dialog.meter(), 2);
    ASSERT_TRUE(dialog.quit());
    EXPECT_EQ(pp().text("wqc"), "QC");
    EXPECT_EQ(pp().text("W1W2"), "W1   ");
}

TEST_F(DataConditionsTest, BoundValuesAreStoredAtOnceOrRefused)
{
    DataConditions dialog(*session, host);
    ASSERT_TRUE(dialog.open());
    EXPECT_EQ(dialog.boxText("lq1"), "70");
    EXPECT_EQ(dialog.dilutionText(1), "1");
    struct Case {
        const char* field;
        std::function<bool(const std::string&)> store;
        const char* typed;
        bool stored;
    };
    const Case cases[] = {
        {"g5", [&](const std::string& t) { return dialog.storeMaterial(4, t); }, "17", true},
        {"g5", [&](const std::string& t) { return dialog.storeMaterial(4, t); }, "0", true},
        {"g5", [&](const std::string& t) { return dialog.storeMaterial(4, t); }, "123", false},
        {"adm3", [&](const std::string& t) { return dialog.storeMaterial(16, t); }, "21", true},
        {"lq1", [&](const std::string& t) { return dialog.storeRatio(1, t); }, "999", true},
        {"lq2", [&](const std::string& t) { return dialog.storeRatio(2, t); }, "1000", false},
        {"lq2", [&](const std::string& t) { return dialog.storeRatio(2, t); }, "1.5", false},
        {"spc_time", [&](const std::string& t) { return dialog.storeInterval(t); }, "0", true},
        {"spc_time", [&](const std::string& t) { return dialog.storeInterval(t); }, "x", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.typed);
        dialogs.clear();
        const Decimal before = pp().number(c.field);
        EXPECT_EQ(c.store(c.typed), c.stored);
        EXPECT_EQ(pp().number(c.field), c.stored ? *Decimal::parse(c.typed) : before);
        EXPECT_EQ(dialogs.shown().size(), c.stored ? 0u : 1u);
    }
    // Closing keeps what was typed even when no option was touched.
    ASSERT_TRUE(dialog.quit());
    EXPECT_EQ(pp().number("adm3"), Decimal(21));
}

} // namespace
} // namespace plant::testing

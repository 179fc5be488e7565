// Master forms on an installation whose start-up has run: the masters open in their areas,
// today's schedule in area 10, SONG3_PRT in area 18. A calling screen records what a pick
// hands it; a shipping-office console records the plant-event calls.
#pragma once

#include "core/console/console_fixture.h"
#include "core/masters/master_form.h"
#include "core/queue/shipping_console.h"
#include "core/session/work_area_map.h"
#include "platform/dbf/record.h"
#include "platform/dbf/work_area.h"
#include "platform/text/cp949.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace core::testing {

// A caller of the master forms: the slip boxes and schedule cells it was given (code page 949).
class RecordingCaller final : public ui::Screen, public PickTarget {
public:
    explicit RecordingCaller(ui::ScreenHost& host) : Screen(host) {}
    std::string_view formName() const override { return "caller"; }
    void putSlipBox(SlipBox box, const std::string& value) override { boxes[box] = value; }
    void putScheduleCell(ScheduleColumn column, const std::string& value) override { cells[column] = value; }
    std::map<SlipBox, std::string> boxes;
    std::map<ScheduleColumn, std::string> cells;
};

// The shipping-office console as the closing forms reach it (g.mave).
class ShippingOfficeDouble final : public ui::Screen, public ShippingConsole {
public:
    explicit ShippingOfficeDouble(ui::ScreenHost& host) : Screen(host) {}
    std::string_view formName() const override { return "chul"; }
    void setStatusText(const std::string& utf8) override { calls.push_back("text8=" + utf8); }
    void tot_yejung() override { calls.push_back("tot_yejung"); }
    void redraw() override { calls.push_back("redraw"); }
    void refreshSchedule() override { calls.push_back("refreshSchedule"); }
    void refreshQueues() override { calls.push_back("refreshQueues"); }
    void focusUnitButton(int unit) override { calls.push_back("focus" + std::to_string(unit)); }
    void data_send() override { calls.push_back("data_send"); }
    void key_chk(int key) override { calls.push_back("key_chk" + std::to_string(key)); }
    std::vector<std::string> calls;
};

class MastersTest : public ConsoleTest {
protected:
    void SetUp() override
    {
        ConsoleTest::SetUp();
        if (HasFatalFailure())
            return;
        session->g.ch_mave = "MAVE";
    }

    // Appends a master row (UTF-8 texts) and returns its record number.
    std::uint32_t addRow(const area::Slot& slot, std::vector<std::pair<std::string, std::string>> fields,
                         bool deleted = false)
    {
        return addRowTo(area(slot), std::move(fields), deleted);
    }
    static std::uint32_t addRowTo(dbf::WorkArea& a, std::vector<std::pair<std::string, std::string>> fields,
                                  bool deleted = false)
    {
        dbf::Record r(a.source().structure());
        for (const auto& [field, value] : fields)
            r.setText(field, text::utf8ToCp949(value));
        r.setDeleted(deleted);
        return a.append(r);
    }
    std::uint32_t addSite(const std::string& code, const std::string& name = "현장", const std::string& tel = "",
                          const std::string& remark = "")
    {
        return addRow(area::kSites, {{"HCODE", code}, {"HYUNJANG", name}, {"TEL", tel}, {"REMK", remark}});
    }
    std::uint32_t addCustomer(const std::string& code, const std::string& name = "거래처",
                              const std::string& tel = "", const std::string& remark = "")
    {
        return addRow(area::kCustomers, {{"GCODE", code}, {"GERAE", name}, {"TEL", tel}, {"REMK", remark}});
    }

    // The form's table's current code, trimmed; "" past the last row.
    static std::string currentCode(MasterForm& form)
    {
        const dbf::WorkArea* t = form.table();
        return t->eof() ? std::string() : t->trimmed(form.spec().codeField);
    }

    // Opens a form of type F after setting the picker variables as a caller does.
    template <class F>
    std::unique_ptr<F> openForm(int head, const std::string& lookCode, bool editing, ui::Screen* caller = nullptr)
    {
        Globals& g = session->g;
        g.HEAD = head;
        g.LOOK_CODE = lookCode;
        g.isEditing = editing;
        g.form_chk = caller ? FormCheck::of(caller) : FormCheck{};
        auto form = std::make_unique<F>(*session, screens);
        EXPECT_TRUE(form->open());
        return form;
    }

    std::string flagText(const std::string& name) const
    {
        std::ifstream in(station / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

} // namespace core::testing

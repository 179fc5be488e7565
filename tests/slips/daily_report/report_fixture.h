// A station folder made for the test with the day slip files of a few days, the slip work
// copy and the sign-off table, and a session over it whose share data folders are the
// station's own SODBF and YEDBF.
#pragma once

#include "core/records/day_file_layouts.h"
#include "core/records/master_layouts.h"
#include "core/session/session.h"
#include "core/session/work_area_map.h"
#include "platform/dbf/table.h"
#include "platform/os/clock.h"
#include "platform/os/share_mapper.h"
#include "platform/print/raw_port.h"
#include "platform/print/report_engine.h"
#include "platform/text/cp949.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/screen_host.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace slips::testing {

// One slip: customer, site and mix codes, schedule entry, volume, status, day.
struct Slip {
    const char* scode;
    const char* saho; // UTF-8
    const char* hcode;
    const char* bcode;
    int code;
    const char* lube;
    int chek;
    text::Date date;
    const char* cno = "1234";
};

inline dbf::Record slipRecord(const dbf::StructurePtr& fields, const Slip& s)
{
    dbf::Record r(fields);
    r.setText("SCODE", s.scode);
    r.setText("SAHO", text::utf8ToCp949(s.saho));
    r.setText("HCODE", s.hcode);
    r.setText("HYUN", text::utf8ToCp949(std::string(s.saho) + " 현장"));
    r.setText("BCODE", s.bcode);
    r.setText("BHAP", std::string("25 240 ") + (s.bcode + 4));
    r.setNumber("CODE", s.code);
    r.setNumber("LUBE", *text::Decimal::parse(s.lube));
    r.setNumber("CHEK", s.chek);
    r.setDate("DATE", s.date);
    r.setText("CNO", s.cno);
    r.setNumber("CONO", 1);
    return r;
}

// Renders through the engine it points at: the recording one, or a real one a test puts in.
struct ForwardingReportEngine final : print::ReportEngine {
    explicit ForwardingReportEngine(print::ReportEngine* engine) : to(engine) {}
    print::ReportEngine* to;
    void render(const print::ReportJob& job, dbf::WorkArea& area, std::optional<std::uint32_t> onlyRecord) override
    {
        to->render(job, area, onlyRecord);
    }
};

class ReportFixture : public ::testing::Test {
protected:
    ReportFixture()
    {
        for (const char* folder : {"SODBF", "YEDBF", "TDBF", "print"})
            std::filesystem::create_directories(dir.path() / folder);
        session.g.PATH_SODBF = "SODBF\\";
        session.g.PATH_YEDBF = "YEDBF\\";
        dbf::Table::create(dir.path() / "TDBF" / "SEO.DBF", core::signOffLayout());
        dbf::Table::create(dir.path() / "SODBF" / "IM_SONG.DBF", core::slipLayout());
        dbf::Table::create(dir.path() / "YEDBF" / "IM_YEJUNG.DBF", core::scheduleLayout());
    }

    // The slip file of `day` holding `slips`.
    void dayFile(const text::Date& day, const std::vector<Slip>& slips)
    {
        appendTo(dir.path() / "SODBF" / ("SO" + day.dayStamp() + ".DBF"), slips, true);
    }
    // The slip work copy as the period review fills it.
    void workCopy(const std::vector<Slip>& slips) { appendTo(dir.path() / "SODBF" / "IM_SONG.DBF", slips, false); }
    void period(const char* start, const char* end)
    {
        session.g.START_DATE = start;
        session.g.END_DATE = end;
    }
    // A row of the sign-off table.
    void signOffRow(const std::string& seo, int count, std::vector<std::string> titles, const std::string& seono = "")
    {
        auto table = dbf::Table::open(dir.path() / "TDBF" / "SEO.DBF");
        dbf::Record r(table->structure());
        r.setText("seo", text::utf8ToCp949(seo));
        r.setNumber("no1", count);
        for (std::size_t i = 0; i < titles.size(); ++i)
            r.setText("man" + std::to_string(i + 1), text::utf8ToCp949(titles[i]));
        r.setText("seono", seono);
        table->append(r);
    }

    static void appendTo(const std::filesystem::path& file, const std::vector<Slip>& slips, bool create)
    {
        if (create)
            dbf::Table::create(file, core::slipLayout());
        auto table = dbf::Table::open(file);
        for (const auto& s : slips)
            table->append(slipRecord(table->structure(), s));
    }

    testsupport::TempDir dir{"slips_report_tests"};
    ui::ScriptedDialogs dialogs;
    os::FakeClock clock{text::Date(2026, 12, 2), {17, 0, 0}};
    os::FakeShareMapper mapper;
    print::RecordingRawPort port;
    print::RecordingReportEngine reports;
    ForwardingReportEngine engine{&reports};
    ui::RecordingScreenHost host;
    core::Session session{files::PathResolver(dir.path(), {}), core::Services{dialogs, clock, mapper, port, engine}};
};

// Three days across a month end and a day on each side: 29 November (outside the period),
// 30 November to 2 December (the period), 3 December (after its end). Customers 000101
// (private), 200201 (government) and 300301 (private, counted in PO_TOTAL).
class MonthEndFixture : public ReportFixture {
protected:
    static inline const text::Date k29{2026, 11, 29}, k30{2026, 11, 30}, k1{2026, 12, 1}, k2{2026, 12, 2},
        k3{2026, 12, 3};

    MonthEndFixture()
    {
        dayFile(k29, {{"000101", "한빛건설", "0001", "100001", 1, "6.00", 0, k29}});
        dayFile(k30,
                {
                    {"200201", "세종시청", "0002", "100002", 3, "5.50", 0, k30},
                    {"000101", "한빛건설", "0001", "100001", 1, "4.00", 0, k30},
                    {"000101", "한빛건설", "0001", "100001", 1, "3.00", 1, k30}, // deleted
                });
        dayFile(k1,
                {
                    {"000101", "한빛건설", "0001", "100001", 1, "6.00", 0, k1, "5678"},
                    {"200201", "세종시청", "0002", "100002", 3, "7.25", 0, k1},
                    {"200201", "세종시청", "0002", "100002", 3, "2.00", 5, k1}, // return load
                    {"000101", "한빛건설", "0001", "100001", 2, "0.00", 0, k1}, // zero volume
                    {"300301", "푸른건축", "0003", "100001", 4, "1.50", 2, k1}, // reissued
                });
        dayFile(k2,
                {
                    {"200201", "세종시청", "0002", "100003", 3, "4.00", 3, k2}, // corrected
                    {"000101", "한빛건설", "0001", "100001", 1, "3.00", 1, k2}, // deleted
                });
        dayFile(k3, {{"000101", "한빛건설", "0001", "100001", 1, "9.00", 0, k3}});
        period("2026.11.30", "2026.12.02");
    }

    // The period review's work copy of the period: its valid slips.
    void reviewedPeriod()
    {
        workCopy({
            {"200201", "세종시청", "0002", "100002", 3, "5.50", 0, k30},
            {"000101", "한빛건설", "0001", "100001", 1, "4.00", 0, k30},
            {"000101", "한빛건설", "0001", "100001", 1, "6.00", 0, k1, "5678"},
            {"200201", "세종시청", "0002", "100002", 3, "7.25", 0, k1},
            {"000101", "한빛건설", "0001", "100001", 2, "0.00", 0, k1},
            {"300301", "푸른건축", "0003", "100001", 4, "1.50", 2, k1},
            {"200201", "세종시청", "0002", "100003", 3, "4.00", 3, k2},
        });
    }
};

} // namespace slips::testing

// A station with the sales program: drive C a folder of its own (the sales program's
// configuration and drive table, the station's copies), drive H and S the sales shares, G the
// shipping office's share. The clock says 5 March 2009.
#pragma once

#include "core/installation_fixture.h"
#include "core/sales/sales_files.h"
#include "core/sales/sales_layouts.h"
#include "core/sales/sales_procedures.h"
#include "platform/dbf/mem_table.h"

#include <fstream>
#include <string>
#include <vector>

namespace core::testing {

class RecordingSalesTools final : public sales::SalesTools {
public:
    void showResult(const dbf::RecordSource& result, const std::string& title,
                    const std::vector<sales::ShownColumn>& columns) override
    {
        titles.push_back(title);
        captions.clear();
        for (const auto& c : columns)
            captions.push_back(c.caption);
        rows.clear();
        for (std::uint32_t recno = 1; recno <= result.recordCount(); ++recno)
            rows.push_back(result.read(recno));
    }
    std::vector<std::string> titles, captions;
    std::vector<dbf::Record> rows;
};

class SalesTest : public InstallationTest {
protected:
    void SetUp() override
    {
        InstallationTest::SetUp();
        cDrive = folder("c");
        hDrive = folder("h");
        sDrive = folder("s");
        std::filesystem::create_directories(cDrive / "TQBELN" / "TDBF");
        std::filesystem::create_directories(cDrive / "TQBELN" / "DAT");
        std::filesystem::create_directories(stationCopies());
        session = makeSession({{'C', cDrive}, {'H', hDrive}, {'S', sDrive}});
    }

    std::filesystem::path stationCopies() const { return cDrive / "VURUZO" / "VONTA" / "DAT"; }

    // config.FARU with `drive` as its byte 37 (a blank: none).
    void writeConfig(char drive)
    {
        std::string bytes(40, ' ');
        bytes[36] = drive;
        std::ofstream(cDrive / "TQBELN" / "config.FARU", std::ios::binary) << bytes << "more settings";
    }

    void writeDriveTable(const std::vector<std::vector<std::string>>& rows)
    {
        const auto path = cDrive / "TQBELN" / "TDBF" / "DRIVE.DBF";
        dbf::Table::create(path, sales::driveTableLayout());
        auto table = dbf::Table::open(path);
        for (const auto& row : rows) {
            dbf::Record r(table->structure());
            r.setText("종류", text::utf8ToCp949(row[0]));
            r.setText("DRIVE", row[1]);
            r.setText("이름", row[2]);
            r.setText("DRIVE1", row[3]);
            table->append(r);
        }
    }

    // The three tables of the sales program in `dat`, each with one row marked by `mark`.
    static void writeSalesTables(const std::filesystem::path& dat, int mark, bool withCollections = true)
    {
        std::filesystem::create_directories(dat);
        const auto one = [mark](const std::filesystem::path& path, const std::vector<dbf::FieldDef>& layout,
                                const char* amountField) {
            dbf::Table::create(path, layout, dbf::HeaderType::Plain, dbf::CreateMode::Replace);
            auto table = dbf::Table::open(path);
            dbf::Record r(table->structure());
            r.setText("D11_CODE", "2001");
            r.setNumber(amountField, mark);
            table->append(r);
        };
        one(dat / "NUGE.DBF", sales::salesLayout(), "D31_AMT");
        if (withCollections)
            one(dat / "K32_NUGE.DBF", sales::collectionLayout(), "D32_AMT");
        one(dat / "BELN2009.DBF", sales::carriedOverLayout(), "D_AMT000");
    }

    // The mark of a copy at the station (0 when it is not there).
    int copyMark(const char* name, const char* field) const
    {
        const auto path = stationCopies() / name;
        if (!std::filesystem::exists(path))
            return 0;
        return static_cast<int>(dbf::Table::open(path)->read(1).number(field).toDouble());
    }

    std::filesystem::path cDrive, hDrive, sDrive;
    std::unique_ptr<Session> session;
    RecordingSalesTools tools;
};

} // namespace core::testing

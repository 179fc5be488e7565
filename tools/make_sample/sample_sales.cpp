/*
 * Lays out the files of the sales program in two folders standing for drives, from the sample
 * masters and the given day. The configuration and drive table come first, then the sales,
 * collections and carried-over amounts on the share, and last an allocation on the station's
 * drive. The same three customers run through the share's tables, and codes fills the shared
 * customer, site and mix fields alike, so rows can be matched across them. TableWriter needs
 * tables that do not exist yet, so the target folders must not already hold them.
 */
#include "sample_sales.h"

#include "table_writer.h"

#include "core/sales/sales_files.h"
#include "core/sales/sales_layouts.h"

#include <fstream>
#include <stdexcept>

namespace sample {

namespace fs = std::filesystem;

namespace {

// The series digit and the last three digits of the mix code ("1-005" gives "1005").
std::string salesMixCode(const Mix& mix)
{
    // The code needs at least three characters; with fewer, the start position wraps round and
    // substr throws.
    return mix.code.substr(0, 1) + mix.code.substr(mix.code.size() - 3);
}

// Fills the fields that sales, collection and allocation rows have in common; a mix of size 25,
// strength 240 and slump 15 is named "25-240-15".
void codes(dbf::Record& r, const Customer& c, const Site& s, const Mix& m)
{
    r.setText("D11_CODE", c.code);
    r.setText("D11_CNAME", k(c.name));
    r.setText("D16_CODE", s.code);
    r.setText("D16_CNAME", k(s.name));
    r.setText("D14_CODE", salesMixCode(m));
    r.setText("D14_NAME", m.size + "-" + m.strength + "-" + m.slump);
}

} // namespace

void writeSalesProgram(const Masters& masters, const fs::path& cDrive, const fs::path& salesShare, text::Date today)
{
    // Index 4 is used below for customers and sites, and front() needs at least one mix.
    if (masters.customers.size() < 5 || masters.sites.size() < 5 || masters.mixes.empty())
        throw std::logic_error("the sample sales data needs five customers");

    // Byte 37 blank: the drive comes from the drive table's "영업" row.
    fs::create_directories(cDrive / "TQBELN" / "TDBF");
    std::ofstream(cDrive / "TQBELN" / "config.FARU", std::ios::binary) << std::string(40, ' ');
    {
        TableWriter drives(cDrive / "TQBELN" / "TDBF" / "DRIVE.DBF", core::sales::driveTableLayout());
        dbf::Record r = drives.row();
        r.setText("종류", k("영업"));
        r.setText("DRIVE", "S");
        r.setText("이름", "YOUNGUP");
        r.setText("DRIVE1", "TQBELN");
        drives.add(r);
    }

    // The folder TQBELN here matches DRIVE1 in the drive table, as the share stands for its drive
    // S.
    const fs::path dat = salesShare / "TQBELN" / "DAT";
    fs::create_directories(dat);
    const Mix& mix = masters.mixes.front();
    // Customers 1, 2 and the first government-supply customer (the fifth), each on its own site.
    const std::size_t picked[] = {0, 1, 4};
    {
        TableWriter sales(dat / "NUGE.DBF", core::sales::salesLayout());
        for (const std::size_t i : picked) {
            for (int back = 1; back <= 6; ++back) {
                dbf::Record r = sales.row();
                r.setDate("D31_DATE", today.addDays(-back));
                codes(r, masters.customers[i], masters.sites[i], mix);
                // Quantities differ by customer and day: index 4 six days back gives 6 + 4 + 6 =
                // 16, an amount of 1040000 and a VAT of 104000.
                const int qty = 6 + static_cast<int>(i) + back;
                r.setNumber("D31_QTY", qty);
                r.setNumber("D31_AMT", qty * 65000);
                r.setNumber("D31_VAT", qty * 6500);
                sales.add(r);
            }
        }
    }
    {
        TableWriter collections(dat / "K32_NUGE.DBF", core::sales::collectionLayout());
        for (const std::size_t i : picked) {
            dbf::Record r = collections.row();
            // Three days back falls within the six days of sales above.
            r.setDate("D32_DATE", today.addDays(-3));
            codes(r, masters.customers[i], masters.sites[i], mix);
            r.setNumber("D32_AMT", 500000);
            r.setNumber("D32_VAT", 50000);
            r.setNumber("D31_DC", 10000);
            collections.add(r);
        }
    }
    {
        // The table's name depends on the year of today.
        TableWriter carried(dat / core::sales::carriedOverTable(today.year()), core::sales::carriedOverLayout());
        for (const std::size_t i : picked) {
            dbf::Record r = carried.row();
            r.setText("D11_CODE", masters.customers[i].code);
            r.setText("D16_CODE", masters.sites[i].code);
            r.setNumber("D_AMT000", 1200000 + static_cast<int>(i) * 100000);
            carried.add(r);
        }
    }

    // The station's folder for the copies, with the allocation of the government customer.
    const fs::path copies = cDrive / "VURUZO" / "VONTA" / "DAT";
    fs::create_directories(copies);
    TableWriter allocations(copies / core::sales::kAllocationTable, core::sales::allocationLayout());
    dbf::Record r = allocations.row();
    codes(r, masters.customers[4], masters.sites[4], mix);
    r.setNumber("D18_QTY", 300);
    // Gives the first of the current month: on the 17th it goes back 16 days, on the 1st none.
    r.setDate("D18_FSTDAY", today.addDays(-today.day() + 1));
    r.setDate("D18_NAPDAY", today.addDays(60));
    allocations.add(r);
}

} // namespace sample

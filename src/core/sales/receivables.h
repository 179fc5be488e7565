// 거래미수: the receivables of one customer up to yesterday, from the station's copies of the
// sales program's tables, grouped by customer.
#pragma once

#include "platform/dbf/mem_table.h"
#include "platform/dbf/record_source.h"
#include "platform/text/date.h"
#include "platform/text/decimal.h"

#include <memory>
#include <string>
#include <vector>

namespace core::sales {

struct Receivable {
    std::string code;          // D11_CODE as the sales table holds it (trimmed)
    std::string name;          // D11_CNAME, code page 949
    text::Decimal 전월이월;    // carried-over balance
    text::Decimal 합계;        // amount + tax sold
    text::Decimal 합계1;       // amount + tax + discount collected
    text::Decimal 당월미수;    // 합계 - 합계1
    text::Decimal 누계미수;    // 전월이월 + 당월미수
    text::Decimal 판매량1, 판매액, 부가세, 수금액, 할인액;
};

// What the three queries give for one customer.
struct CustomerSums {
    std::string code, name; // code page 949
    bool sold = false, collected = false, carried = false;
    text::Decimal qty, amount, tax;        // sold
    text::Decimal paid, paidTax, discount; // collected
    text::Decimal carriedOver;             // BELN
};

struct ReceivablesResult {
    // False when none of the three tables had a row for the customer: "해당 데이타가 없습니다!!".
    bool found = false;
    // Customers with something carried over, sold or collected.
    std::vector<Receivable> rows;
    // Customers whose carried-over, sold and collected sums are all 0 (marked deleted).
    std::vector<Receivable> cleared;
    // The three queries' results, one entry per customer found.
    std::vector<CustomerSums> sums;
};

// Sales (NUGE: D31_DATE, D31_QTY, D31_AMT, D31_VAT) and collections (K32_NUGE: D32_DATE,
// D32_AMT, D32_VAT, D31_DC) dated up to `yesterday`, and the carried-over balances (BELN:
// D_AMT000, rows of 0 left out), of the customer whose D11_CODE has the numeric value of
// `customerCode`. Delete-marked rows are left out.
ReceivablesResult receivables(const dbf::RecordSource& sales, const dbf::RecordSource& collections,
                              const dbf::RecordSource& carriedOver, std::string_view customerCode,
                              const text::Date& yesterday);

// The result as the browse window shows it (MISU_NUGE): D11_CODE, D11_CNAME and the computed
// columns under their Korean names; `cleared` follows marked deleted.
std::unique_ptr<dbf::MemTable> receivablesTable(const std::vector<Receivable>& rows,
                                                const std::vector<Receivable>& cleared = {});

// The queries' results: sales (MY_DBF: D11_CODE, D11_CNAME, D31_QTY, D31_AMT, D31_VAT),
// collections (MY_DBF1: D11_CODE, D11_CNAME, D32_AMT, D32_VAT, D32_DC) and carried-over
// balances (JIWOL: D11_CODE, D_AMT000), a row for each customer the query found.
std::unique_ptr<dbf::MemTable> salesSumsTable(const std::vector<CustomerSums>& sums);
std::unique_ptr<dbf::MemTable> collectionSumsTable(const std::vector<CustomerSums>& sums);
std::unique_ptr<dbf::MemTable> carriedOverSumsTable(const std::vector<CustomerSums>& sums);

} // namespace core::sales

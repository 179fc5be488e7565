// A schedule entry (one row of a schedule file) by the names of its fields.
// Texts are code page 949 bytes as stored, trailing blanks kept; volumes are exact decimals.
#pragma once

#include "platform/dbf/record.h"

#include <string>
#include <string_view>

namespace core {

// Reads a schedule-layout record. The record must outlive the view.
class ScheduleEntryView {
public:
    explicit ScheduleEntryView(const dbf::Record& record) : record_(&record) {}
    const dbf::Record& record() const { return *record_; }

    int code() const;                                              // CODE, entry number
    std::string customerCode() const { return text("SCODE"); }
    std::string customerName() const { return text("SAHO"); }
    std::string siteCode() const { return text("HCODE"); }
    std::string siteName() const { return text("HYUN"); }
    std::string aggregateCode() const { return text("GNO"); }
    std::string aggregateName() const { return text("GOL"); }
    std::string cementCode() const { return text("SNO"); }
    std::string cementName() const { return text("SIMEN"); }
    std::string mixCode() const { return text("BCODE"); }
    std::string mixSpec() const { return text("BHAP"); }
    // The 4-character mix key the sales tables use: the first character of the trimmed
    // BCODE and its last three ("1-005" -> "1005").
    std::string salesMixKey() const;
    std::string admixture() const { return text("HONHWA"); }
    text::Decimal ordered() const { return number("YE"); }        // 예정량
    text::Decimal shipped() const { return number("CH"); }        // 출하량
    text::Decimal remaining() const { return number("JAN"); }     // 잔량, as last computed
    int loads() const;                                             // NUGE, 차수
    std::string lastLoadTime() const { return text("F_TIME"); }   // HHMM
    std::string lastTruck() const { return text("F_CARNO"); }
    std::string interval() const { return text("SPC_TIME"); }
    int slipForm() const;                                          // PRT
    std::string remark() const { return text("REMK"); }
    std::string customerPhone() const { return text("S_TEL"); }
    std::string customerRemark() const { return text("S_GER"); }
    std::string sitePhone() const { return text("H_TEL"); }
    std::string siteRemark() const { return text("S_HYUN"); }

protected:
    std::string text(std::string_view field) const { return record_->text(field); }
    text::Decimal number(std::string_view field) const { return record_->number(field); }

private:
    const dbf::Record* record_;
};

// Reads and writes a schedule-layout record in memory; a table or work area stores it.
// Numbers that do not fit their field throw dbf::Error(NumericOverflow) and change nothing.
class ScheduleEntry : public ScheduleEntryView {
public:
    explicit ScheduleEntry(dbf::Record& record) : ScheduleEntryView(record), rw_(&record) {}
    using ScheduleEntryView::record;
    dbf::Record& record() { return *rw_; }

    void setCode(int code);
    void setCustomerCode(std::string_view v) { rw_->setText("SCODE", v); }
    void setCustomerName(std::string_view v) { rw_->setText("SAHO", v); }
    void setSiteCode(std::string_view v) { rw_->setText("HCODE", v); }
    void setSiteName(std::string_view v) { rw_->setText("HYUN", v); }
    void setAggregateCode(std::string_view v) { rw_->setText("GNO", v); }
    void setAggregateName(std::string_view v) { rw_->setText("GOL", v); }
    void setCementCode(std::string_view v) { rw_->setText("SNO", v); }
    void setCementName(std::string_view v) { rw_->setText("SIMEN", v); }
    void setMixCode(std::string_view v) { rw_->setText("BCODE", v); }
    void setMixSpec(std::string_view v) { rw_->setText("BHAP", v); }
    void setAdmixture(std::string_view v) { rw_->setText("HONHWA", v); }
    void setOrdered(const text::Decimal& v) { rw_->setNumber("YE", v); }
    void setShipped(const text::Decimal& v) { rw_->setNumber("CH", v); }
    void setRemaining(const text::Decimal& v) { rw_->setNumber("JAN", v); }
    void setLoads(int loads);
    void setLastLoadTime(std::string_view v) { rw_->setText("F_TIME", v); }
    void setLastTruck(std::string_view v) { rw_->setText("F_CARNO", v); }
    void setInterval(std::string_view v) { rw_->setText("SPC_TIME", v); }
    void setSlipForm(int prt);
    void setRemark(std::string_view v) { rw_->setText("REMK", v); }
    void setCustomerPhone(std::string_view v) { rw_->setText("S_TEL", v); }
    void setCustomerRemark(std::string_view v) { rw_->setText("S_GER", v); }
    void setSitePhone(std::string_view v) { rw_->setText("H_TEL", v); }
    void setSiteRemark(std::string_view v) { rw_->setText("S_HYUN", v); }

private:
    dbf::Record* rw_;
};

} // namespace core

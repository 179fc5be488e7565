// A delivery slip (one row of a slip file, a slip work copy or a print buffer) by the
// names of its fields. Texts are code page 949 bytes as stored, trailing blanks kept;
// volumes are exact decimals.
#pragma once

#include "platform/dbf/record.h"

#include <string>
#include <string_view>

namespace core {

// Reads a slip-layout record. The record must outlive the view.
class DeliverySlipView {
public:
    explicit DeliverySlipView(const dbf::Record& record) : record_(&record) {}
    const dbf::Record& record() const { return *record_; }

    int entryCode() const;                                          // CODE, 예정번호
    std::string customerCode() const { return text("SCODE"); }
    std::string customerName() const { return text("SAHO"); }
    std::string siteCode() const { return text("HCODE"); }
    std::string siteName() const { return text("HYUN"); }
    std::string mixCode() const { return text("BCODE"); }
    std::string mixSpec() const { return text("BHAP"); }
    std::string admixture() const { return text("HONHWA"); }
    text::Date issueDate() const { return record_->date("DATE"); }
    std::string loadTime() const { return text("TIME"); }          // HHMM, 출하시간
    int slipNumber() const;                                         // CONO, 송장번호
    std::string truck() const { return text("CNO"); }
    std::string driver() const { return text("NAME"); }
    int loadCount() const;                                          // NUGE1: the entry's loads with this one
    text::Decimal cumulativeVolume() const { return number("NUGE2"); }  // 출하누계 with this one
    text::Decimal volume() const { return number("LUBE"); }        // 출 하 량
    std::string mortarRatio() const { return text("MOLTAL"); }     // n of 1:n, "9" no mortar
    std::string mortarMixCode() const { return text("M_BCODE"); }
    std::string mortarMixSpec() const { return text("M_BHAP"); }
    text::Decimal mortarVolume() const { return number("MOLLUBE"); }  // or the returned volume
    std::string kind() const { return text("BNO"); }               // 송장구분, see slip_status.h
    std::string aggregateName() const { return text("GOL"); }
    std::string cementName() const { return text("SIMEN"); }
    int slipForm() const;                                           // PRT, 송장종류
    std::string customerPhone() const { return text("S_TEL"); }
    std::string sitePhone() const { return text("H_TEL"); }
    std::string customerRemark() const { return text("S_GER"); }
    std::string siteRemark() const { return text("S_HYUN"); }
    int status() const;                                             // CHEK, see slip_status.h
    std::string statusText() const { return text("CHEK_CONT"); }

    // Print buffers only (dbf::Error(FieldNotFound) elsewhere): the truck of the entry's
    // previous load, and in SONG3_PRT the aggregate and cement codes.
    std::string previousTruck() const { return text("F_CARNO"); }
    std::string aggregateCode() const { return text("GNO"); }
    std::string cementCode() const { return text("SNO"); }

protected:
    std::string text(std::string_view field) const { return record_->text(field); }
    text::Decimal number(std::string_view field) const { return record_->number(field); }

private:
    const dbf::Record* record_;
};

// Reads and writes a slip-layout record in memory; a table or work area stores it.
// Numbers that do not fit their field throw dbf::Error(NumericOverflow) and change nothing.
class DeliverySlip : public DeliverySlipView {
public:
    explicit DeliverySlip(dbf::Record& record) : DeliverySlipView(record), rw_(&record) {}
    using DeliverySlipView::record;
    dbf::Record& record() { return *rw_; }

    void setEntryCode(int code);
    void setCustomerCode(std::string_view v) { rw_->setText("SCODE", v); }
    void setCustomerName(std::string_view v) { rw_->setText("SAHO", v); }
    void setSiteCode(std::string_view v) { rw_->setText("HCODE", v); }
    void setSiteName(std::string_view v) { rw_->setText("HYUN", v); }
    void setMixCode(std::string_view v) { rw_->setText("BCODE", v); }
    void setMixSpec(std::string_view v) { rw_->setText("BHAP", v); }
    void setAdmixture(std::string_view v) { rw_->setText("HONHWA", v); }
    void setIssueDate(const text::Date& v) { rw_->setDate("DATE", v); }
    void setLoadTime(std::string_view v) { rw_->setText("TIME", v); }
    void setSlipNumber(int cono);
    void setTruck(std::string_view v) { rw_->setText("CNO", v); }
    void setDriver(std::string_view v) { rw_->setText("NAME", v); }
    void setLoadCount(int nuge1);
    void setCumulativeVolume(const text::Decimal& v) { rw_->setNumber("NUGE2", v); }
    void setVolume(const text::Decimal& v) { rw_->setNumber("LUBE", v); }
    void setMortarRatio(std::string_view v) { rw_->setText("MOLTAL", v); }
    void setMortarMixCode(std::string_view v) { rw_->setText("M_BCODE", v); }
    void setMortarMixSpec(std::string_view v) { rw_->setText("M_BHAP", v); }
    void setMortarVolume(const text::Decimal& v) { rw_->setNumber("MOLLUBE", v); }
    void setKind(std::string_view v) { rw_->setText("BNO", v); }
    void setAggregateName(std::string_view v) { rw_->setText("GOL", v); }
    void setCementName(std::string_view v) { rw_->setText("SIMEN", v); }
    void setSlipForm(int prt);
    void setCustomerPhone(std::string_view v) { rw_->setText("S_TEL", v); }
    void setSitePhone(std::string_view v) { rw_->setText("H_TEL", v); }
    void setCustomerRemark(std::string_view v) { rw_->setText("S_GER", v); }
    void setSiteRemark(std::string_view v) { rw_->setText("S_HYUN", v); }
    void setStatus(int chek);
    void setStatusText(std::string_view v) { rw_->setText("CHEK_CONT", v); }

    // Print buffers only.
    void setPreviousTruck(std::string_view v) { rw_->setText("F_CARNO", v); }
    void setAggregateCode(std::string_view v) { rw_->setText("GNO", v); }
    void setCementCode(std::string_view v) { rw_->setText("SNO", v); }

private:
    dbf::Record* rw_;
};

} // namespace core

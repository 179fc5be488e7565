/*
 * Converts the whole-number fields of a slip between the record's decimals and int. Getters narrow
 * the value of toInt to int; setters leave the range check to setNumber, so the 6-digit CONO takes
 * 999999 and throws on 1000000.
 */
#include "core/records/delivery_slip.h"

namespace core {

int DeliverySlipView::entryCode() const { return static_cast<int>(number("CODE").toInt()); }
int DeliverySlipView::slipNumber() const { return static_cast<int>(number("CONO").toInt()); }
int DeliverySlipView::loadCount() const { return static_cast<int>(number("NUGE1").toInt()); }
int DeliverySlipView::slipForm() const { return static_cast<int>(number("PRT").toInt()); }
int DeliverySlipView::status() const { return static_cast<int>(number("CHEK").toInt()); }

void DeliverySlip::setEntryCode(int code) { rw_->setNumber("CODE", code); }
void DeliverySlip::setSlipNumber(int cono) { rw_->setNumber("CONO", cono); }
void DeliverySlip::setLoadCount(int nuge1) { rw_->setNumber("NUGE1", nuge1); }
void DeliverySlip::setSlipForm(int prt) { rw_->setNumber("PRT", prt); }
void DeliverySlip::setStatus(int chek) { rw_->setNumber("CHEK", chek); }

} // namespace core

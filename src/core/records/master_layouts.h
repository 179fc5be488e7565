// Field lists of the tables beside the day files: the master tables and load queues of the
// share, the station's own tables and the settings records. A new installation is made with
// them; the program itself only opens what it is given.
#pragma once

#include "platform/dbf/field.h"

#include <vector>

namespace core {

// Share MADBF\ (PATH_MADBF)
std::vector<dbf::FieldDef> truckLayout();        // CARNO: CNO, NAME
std::vector<dbf::FieldDef> mixLayout();          // BAEHAP
std::vector<dbf::FieldDef> customerLayout();     // GER: GCODE, GERAE, TEL, REMK in that order
std::vector<dbf::FieldDef> siteLayout();         // HYUN: HCODE, HYUNJANG, TEL, REMK
std::vector<dbf::FieldDef> aggregateLayout();    // GOLJAE: GNO, GOL
std::vector<dbf::FieldDef> cementLayout();       // SIMENT: SNO, SIMENT
std::vector<dbf::FieldDef> shipperLayout();      // HOCHING: 출하자
std::vector<dbf::FieldDef> loadQueueLayout();    // CH_IP1, CH_IP2: six queue rows

// Station folder
std::vector<dbf::FieldDef> stationStatusLayout();     // YEDBF\MAVE
std::vector<dbf::FieldDef> chartLayout();             // GRDBF\GRAPH, GRAPH1, GRAPH2 (memo: header 0x83)
std::vector<dbf::FieldDef> signOffLayout();           // TDBF\SEO
std::vector<dbf::FieldDef> plantUnitSettingsLayout(); // SUPER<n>\SDBF\PP
std::vector<dbf::FieldDef> settingsRecordLayout();    // madbf\etc.dbf

} // namespace core

// The settings record: the first record of madbf\etc.dbf in the station folder.
#pragma once

#include "core/session/globals.h"
#include "platform/dbf/record.h"

#include <string>
#include <string_view>

namespace core {

class Session;

inline constexpr const char* kSettingsTable = "madbf\\etc.dbf";
// The shipping office's computer name when com_name is blank and station.ini sets none.
inline constexpr const char* kBuiltInComputerName = "CHUL";

// station.ini [share] computer, blanks removed; kBuiltInComputerName when it is absent or blank.
std::string defaultComputerName(const Session& session);

// Copies name_tel ... sha_name of `record` into their variables: name_tel trimmed; edit1,
// yejung, dong, fdrv_name, sdrv_name, f_dir and s_dir as stored; com_name and sha_name with
// every blank removed, a blank com_name giving `defaultComputer` and a blank sha_name "C".
// A missing field throws dbf::Error(FieldNotFound) before any variable changes.
// The maintenance access calls this after editing the record; prt_ini is not copied.
void copySettings(const dbf::Record& record, Globals& g, std::string_view defaultComputer);
void copySettings(const dbf::Record& record, Session& session);

// Opens the settings table exclusively, copies its first record (the first one not marked
// deleted while deleted records are hidden; blank fields when there is none) with
// copySettings and prt_ini as stored into prt_use, and closes it. A missing table, or one
// open elsewhere, throws the engine's dbf::Error and changes no variable.
void readSettingsRecord(Session& session);

// prt_use begins with "DOS" (upper case): slips are printed as text to the printer port.
bool printsAsText(const Globals& g);

// yejung begins with "Y": this station may switch the schedule to other days and delete and
// restore entries. The settings fields are compared as the old program compared text, by the
// length of "Y", so a wider field holding "Y " counts.
bool mayWorkOnOtherDays(const Globals& g);
// dong begins with "Y": the period review offers the plant-unit buttons.
bool showsPlantUnitButtons(const Globals& g);

} // namespace core

// The program-wide variables: one member each, named as the plant's documents name them.
// Text variables hold code page 949 bytes, as the tables and files do; use
// text::utf8ToCp949 when a Korean literal is assigned. A variable with no initial value
// starts "unset": empty text, 0, false.
#pragma once

#include "core/session/main_console.h"
#include "core/session/plant_link_flags.h"
#include "core/session/screen.h"
#include "platform/text/decimal.h"

#include <array>
#include <cstdint>
#include <string>
#include <variant>

namespace core {

// Who opened a master-data form: the calling screen, or the ad-hoc / corrected issue
// modes of the slip entry form ("임의" / "수정").
struct FormCheck {
    enum class Kind { None, Screen, AdHoc, Corrected };
    Kind kind = Kind::None;
    ScreenRef screen;   // empty once that screen has closed

    static FormCheck of(ui::Screen* s) { return {Kind::Screen, s}; }
    static FormCheck adHoc() { return {Kind::AdHoc, {}}; }
    static FormCheck corrected() { return {Kind::Corrected, {}}; }
    bool isScreen() const { return kind == Kind::Screen; }
};

struct Globals {
    // Environment file config.lis
    std::string config_hok;
    int config_com = 0;
    int lpt = 0;
    std::string drv;
    std::string BPan;
    std::string com1_port, com1_speed, com1_chk, com1_data, com1_stop;
    std::string com2_port, com2_speed, com2_chk, com2_data, com2_stop;
    std::string ram_d;
    int company = 0;
    std::string ch_mave;
    std::string as_re;
    std::string SHA_D;
    int t_majin = 0;
    std::string Def_dir;

    // Settings record madbf\etc.dbf
    std::string nname_tel, eedit1, YYEJUNG, dDONG;
    std::string ffdrv_name, ssdrv_name, ff_dir, ss_dir;
    std::string ccom_name, ssha_name, prt_use;

    // Data paths and today
    std::string PATH_MADBF, PATH_YEDBF, PATH_SODBF;
    std::string lcymd, lcYJfname, lcSJfname;
    std::uint32_t SO_POS = 0;
    std::string Def_drv, Sec_drv;

    // Plant unit of the slip being issued
    std::string PANNO;

    // Console
    int work = 0;
    int EXT_CNT = 3;
    std::uint32_t GRID3_REC = 0;
    // The current schedule entry's customer, site and mix codes (the mix as the series digit
    // and the last three digits of BCODE)
    std::string S_11CODE, H_16CODE, B_14CODE;
    MainConsoleRef mave; // the open main console

    // Picker protocol
    int HEAD = 0;
    std::string LOOK_CODE;
    FormCheck form_chk;
    std::uint32_t RECPOS = 0, NOW_RECNO = 0, NO_RECNO = 0;
    ScreenRef ED_name;
    bool isEditing = false;

    // Issue modes and the print switch
    int 임의발행 = 0;
    int 수정발행 = 0;
    int 회차발행 = 0;
    int 재발행 = 0;
    int 송장인쇄 = 1;

    // Load queues
    int ip_pos = 0;
    std::array<bool, 6> sj1_prt{};
    std::array<bool, 6> sj2_prt{};
    bool bInSong1 = false, bInSong2 = false;
    int bp1_on = 0;
    int MOLTAL_IP = 0;
    int MOLTAL1 = 0;
    // Kept by the shipping-office console and its plant link
    PlantLinkFlags plant;

    // Plant-link blocks of the first three queue rows of each unit
    std::array<std::array<std::string, 8>, 3> bpdata1{}, bpdata2{};

    // Period and reports
    std::string YY1, MM1, DD1, YY2, MM2, DD2, START_DATE, END_DATE;
    text::Decimal LUBE_TOTAL, GA_TOTAL, CNT1_TOTAL;
    std::string old_colm;
    int prt_kind = 0;   // report kind of the daily report screen (prt_chk is the unit-1 event routine)

    // Sign-off boxes
    std::string FINAME;
    int 결재칸수 = 0;
    std::string 결재11;
    std::string 결재21, 결재22;
    std::string 결재31, 결재32, 결재33;
    std::string 결재41, 결재42, 결재43, 결재44;
    std::string 결재51, 결재52, 결재53, 결재54, 결재55;

    // Plant-unit batch records
    std::string HOGI = "1";
    int HHON = 1;
    std::array<std::string, 10> amsx{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    std::string MMSX_org, combo1, combo10;
    std::string PSHA_D, PDef_dir;

    // Open screens by reference name (handles: empty once the screen has closed)
    ScreenRef omave_name;
    ScreenRef lsong_name;
    ScreenRef super_name;
    ScreenRef SSONG_name;
    ScreenRef read_day;
    ScreenRef FORM_NAME;
    ScreenRef CDIS_name;
};

} // namespace core

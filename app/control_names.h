#pragma once

#include "project/room_project.h"

#include <array>

namespace sorami {

// The names of the controls on row k of each tab page: the tab builders
// make them, the document binding finds them and the window tests look
// them up, all from these rows.
struct TDaylightRowNames
{
    const char *label, *separator, *symbol, *horizontal, *vertical, *spec, *road, *quantity, *result;
};
inline constexpr std::array<TDaylightRowNames, kTabRows> kDaylightRowNames = {{
    {"Label3", "Shape11", "ComboBox1", "Edit3", "Edit4", "ComboBox2", "CheckBox4", "Edit5", "Panel4"},
    {"Label6", "Shape12", "ComboBox3", "Edit6", "Edit7", "ComboBox4", "CheckBox5", "Edit8", "Panel6"},
    {"Label7", "Shape13", "ComboBox5", "Edit9", "Edit10", "ComboBox6", "CheckBox6", "Edit11", "Panel7"},
    {"Label8", "Shape14", "ComboBox7", "Edit12", "Edit13", "ComboBox8", "CheckBox7", "Edit14", "Panel8"},
    {"Label9", "Shape15", "ComboBox9", "Edit15", "Edit16", "ComboBox10", "CheckBox8", "Edit17", "Panel9"},
    {"Label10", "Shape16", "ComboBox11", "Edit18", "Edit19", "ComboBox12", "CheckBox9", "Edit20", "Panel10"},
    {"Label11", "Shape17", "ComboBox13", "Edit21", "Edit22", "ComboBox14", "CheckBox10", "Edit23", "Panel11"},
    {"Label13", "Shape18", "ComboBox15", "Edit24", "Edit25", "ComboBox16", "CheckBox11", "Edit26", "Panel12"},
    {"Label14", "Shape19", "ComboBox17", "Edit27", "Edit28", "ComboBox18", "CheckBox12", "Edit29", "Panel13"},
    {"Label15", "Shape20", "ComboBox19", "Edit30", "Edit31", "ComboBox20", "CheckBox13", "Edit32", "Panel14"},
}};

struct TVentRowNames
{
    const char *label, *symbol, *quantity, *result;
};
inline constexpr std::array<TVentRowNames, kTabRows> kVentRowNames = {{
    {"Label16", "ComboBox21", "Edit33", "Panel16"},
    {"Label17", "ComboBox22", "Edit34", "Panel17"},
    {"Label18", "ComboBox23", "Edit35", "Panel18"},
    {"Label19", "ComboBox24", "Edit36", "Panel19"},
    {"Label20", "ComboBox25", "Edit37", "Panel20"},
    {"Label21", "ComboBox26", "Edit38", "Panel21"},
    {"Label22", "ComboBox27", "Edit39", "Panel22"},
    {"Label23", "ComboBox28", "Edit40", "Panel23"},
    {"Label24", "ComboBox29", "Edit41", "Panel24"},
    {"Label25", "ComboBox30", "Edit42", "Panel25"},
}};

struct TSmokeRowNames
{
    const char *label, *symbol, *effectiveHeight, *quantity, *result;
};
inline constexpr std::array<TSmokeRowNames, kTabRows> kSmokeRowNames = {{
    {"Label27", "ComboBox31", "Edit43", "Edit53", "Panel27"},
    {"Label28", "ComboBox32", "Edit44", "Edit54", "Panel28"},
    {"Label29", "ComboBox33", "Edit45", "Edit55", "Panel29"},
    {"Label30", "ComboBox34", "Edit46", "Edit56", "Panel30"},
    {"Label31", "ComboBox35", "Edit47", "Edit57", "Panel31"},
    {"Label32", "ComboBox36", "Edit48", "Edit58", "Panel32"},
    {"Label33", "ComboBox37", "Edit49", "Edit59", "Panel33"},
    {"Label34", "ComboBox38", "Edit50", "Edit60", "Panel34"},
    {"Label35", "ComboBox39", "Edit51", "Edit61", "Panel35"},
    {"Label36", "ComboBox40", "Edit52", "Edit62", "Panel36"},
}};

} // namespace sorami

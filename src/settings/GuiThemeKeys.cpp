/*
 * Writes or reads each entry of GuiThemeColorFields through its member pointer, using the field's
 * key; any exception from the ini file ends the loop and becomes false.
 */
#include "settings/GuiThemeKeys.h"

#include "settings/SettingsValues.h"

namespace NS_KVX {

bool WriteGuiThemeColors(TIniFile& ini, std::u16string_view section, const TGuiThemeColors& theme)
{
    try {
        for (const TGuiThemeColorField& field : GuiThemeColorFields)
            WriteColor(ini, section, field.Key, theme.*field.Member);
        return true;
    } catch (...) {
        return false;
    }
}

bool ReadGuiThemeColors(const TIniFile& ini, std::u16string_view section, TGuiThemeColors& theme)
{
    try {
        // A failing read leaves the colours after it untouched.
        for (const TGuiThemeColorField& field : GuiThemeColorFields)
            ReadColor(ini, section, field.Key, theme.*field.Member);
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace NS_KVX

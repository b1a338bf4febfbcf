/*
 * Names each interface language for display and puts the game, aspect ratio and language of the
 * installation settings back to their defaults.
 */
#include "model/Language.h"

namespace NS_KVX {

const char16_t* LanguageName(TLanguage language)
{
    switch (language) {
    case Languages::English: return u"English";
    case Languages::Russian: return u"Russian (Русский)";
    // Any index outside the two known languages gets this text instead of a null pointer.
    default: return u"Error!";
    }
}

void TInstallationSettings::ResetToDefaults()
{
    Game = Games::Hl2Deathmatch;
    AspectRatio = 1;
    Language = Languages::English;
}

} // namespace NS_KVX

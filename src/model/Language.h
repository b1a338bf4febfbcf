#pragma once
// The language of the installed interface, its fixed texts, and the
// installation part of the settings.

#include <cstdint>
#include <string>
#include <string_view>

#include "model/Games.h"

namespace NS_KVX {

using TLanguage = std::uint16_t;
namespace Languages {
inline constexpr TLanguage English = 0;
inline constexpr TLanguage Russian = 1;
} // namespace Languages
inline constexpr std::uint16_t LanguageCount = 2;

const char16_t* LanguageName(TLanguage language);

inline constexpr std::u16string_view RussianLabelPrefix = u"[RU] ";
inline constexpr std::u16string_view EmptyRowLabelRu = u"Пустая строка";

// The only characters, besides editing keys, a custom menu label accepts.
// Neither quote is among them: the game's menu file cannot hold them.
inline constexpr std::u16string_view CustomLabelCharacters =
    u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"
    u"abcdefghijklmnopqrstuvwxyz"
    u"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"
    u"абвгдеёжзийклмнопрстуфхцчшщъыьэюя"
    u"0123456789"
    u"()[]{}|\\_.,:;!?`~^+-*/=<>&@#$%\u2116 ";

// The player's Yes to installing into a chosen folder that leads out of its
// game (its "custom" a link to the home folder): kept with that folder and
// where it led, so that it is asked again only when either changes. Empty
// when none is kept.
struct TLeadsOutAnswer {
    std::u16string Folder;
    std::u16string LeadsTo;

    bool operator==(const TLeadsOutAnswer&) const = default;
};

struct TInstallationSettings {
    TGame Game = Games::Hl2Deathmatch;
    TAspectRatio AspectRatio = 1; // 16:9
    TLanguage Language = Languages::English;
    std::u16string UnpackPath;
    TLeadsOutAnswer LeadsOutAccepted;

    // The chosen game folder, and the answer kept with it, survive a reset.
    void ResetToDefaults();
};

} // namespace NS_KVX

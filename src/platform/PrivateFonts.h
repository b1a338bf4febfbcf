#pragma once
// The program's own preview and interface fonts, installed for this process
// only from "FontResources.kelmsdata" of the data folder.

#include <QString>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "model/GameFonts.h"

namespace NS_KVX {

class TPackSource;

inline constexpr std::string_view FontResourcesPackName = "FontResources.kelmsdata";
inline constexpr std::uint16_t FontResourceCount = 41;

// The font names that no model table gives.
inline constexpr std::u16string_view MainIconsFontResource = u"KVX_HUD_R_MainIcons";
inline constexpr std::u16string_view FaceIconsFontResource = u"KVX_HUD_R_FaceIcons";
inline constexpr std::u16string_view Ep2FontResource = u"KVX_HUD_R_EP2";
inline constexpr std::u16string_view WeaponIconsFontResource = u"KVX_HUD_R_WeaponIcons";
inline constexpr std::u16string_view CrosshairsFontResource = u"KVX_HUD_R_Crosshairs";
inline constexpr std::u16string_view GuiFontResource = u"KVX_Gui_R_GorDIN-SemiBold";

// A name's position is its entry in the font pack.
using TFontResourceNames = std::vector<std::u16string>;
TFontResourceNames MakeFontResourceNames();

// Installs the font `name` of the font pack for this process. With `family`,
// also stores there the family Qt reports for it. False when the name is not
// in `names` (compared case-sensitively, nothing trimmed), when its entry is
// missing or empty, when Qt refuses the bytes, or when a family was asked for
// and Qt reports none; `family` is then left as it was. Reads the font pack
// of `packs` on the user-interface thread.
bool LoadPrivateFont(const TPackSource& packs, const TFontResourceNames& names, std::u16string_view name,
                     TFontFamilyHandle* family = nullptr);

// The interface face, shipped beside the program as these files.
inline constexpr std::u16string_view InterfaceFaceName = u"Tahoma";
inline constexpr const char* InterfaceFontFiles[] = {"tahoma.ttf", "tahomabd.ttf"};

// Installs the interface face's files found in dataFolder for this process,
// each file once; the resolver then gives the family Qt reports for
// InterfaceFaceName. False when none of them could be installed; a missing
// file is no error the user hears of, the face then comes from the system.
bool LoadInterfaceFont(const std::filesystem::path& dataFolder);

// The family to give QFont for a face name: the family Qt reported for the
// private font installed under that name, or the name itself for any other face.
QString ResolveFontFamily(std::u16string_view faceName);

} // namespace NS_KVX

#pragma once
// The scoreboard of Half-Life 2: Deathmatch: its styles, sizes and colours,
// the scoreboard part of the settings, and the rules that turn the settings
// and the HUD style into what is drawn and written to the game files.
// The HUD style arrives as a plain number: 0 the HUD builder's own HUD,
// 1 to 3 the textured HUD styles.

#include <cstdint>
#include <string_view>

#include "model/Colors.h"
#include "model/GuiTheme.h"
#include "model/Language.h"
#include "model/SharedConstants.h"

namespace NS_KVX {

// --- enumerations -------------------------------------------------------------------

using TScoreboardStyle = std::uint16_t;
namespace ScoreboardStyles {
inline constexpr TScoreboardStyle Classic = 0; // the only style with an outline
inline constexpr TScoreboardStyle RezedIdo = 1;
inline constexpr TScoreboardStyle Energy = 2;
inline constexpr TScoreboardStyle DavizovIriro = 3;
} // namespace ScoreboardStyles
inline constexpr std::uint16_t ScoreboardStyleCount = 4;

// Font sizes and line heights share their names.
using TScoreboardFontSize = std::uint16_t;
using TScoreboardLineHeight = std::uint16_t;
namespace ScoreboardSizes {
inline constexpr std::uint16_t Small = 0;
inline constexpr std::uint16_t Medium = 1;
inline constexpr std::uint16_t Large = 2;
} // namespace ScoreboardSizes
inline constexpr std::uint16_t ScoreboardFontSizeCount = 3;
inline constexpr std::uint16_t ScoreboardLineHeightCount = 3;

using TScoreboardPositionPreset = std::uint16_t;
namespace ScoreboardPositions {
inline constexpr TScoreboardPositionPreset Maxed = 0;
inline constexpr TScoreboardPositionPreset TopBig = 1;
inline constexpr TScoreboardPositionPreset TopMedium = 2;
inline constexpr TScoreboardPositionPreset TopSmall = 3;
inline constexpr TScoreboardPositionPreset CenteredBig = 4;
inline constexpr TScoreboardPositionPreset CenteredMedium = 5;
inline constexpr TScoreboardPositionPreset CenteredSmall = 6;
} // namespace ScoreboardPositions
inline constexpr std::uint16_t ScoreboardPositionPresetCount = 7;
static_assert(ScoreboardSizePresets.size() == ScoreboardPositionPresetCount);

// Heights a custom size may take; the largest fills the virtual screen.
inline constexpr std::int32_t ScoreboardCustomTallMin = 200;
inline constexpr std::int32_t ScoreboardCustomTallMax = VirtualScreenHeight;

const char16_t* ScoreboardStyleName(TScoreboardStyle style);
const char16_t* ScoreboardStyleShortName(TScoreboardStyle style);
const char16_t* ScoreboardFontSizeName(TScoreboardFontSize size);
const char16_t* ScoreboardLineHeightName(TScoreboardLineHeight height);
const char16_t* ScoreboardPositionPresetName(TScoreboardPositionPreset preset);
// Virtual-screen units; 0 past the table.
std::uint16_t ScoreboardFontTall(TScoreboardFontSize size);
std::uint16_t ScoreboardLineHeightValue(TScoreboardLineHeight height);

// --- size and colours ----------------------------------------------------------------

bool TScoreboardSize_IsCenteredOrMaxed(const TScoreboardSize& size);

struct TScoreboardColors {
    TRgbaColor Color_Outline{180, 0, 0, 64};
    TRgbaColor Color_PlayerLineBg{144, 32, 16, 128};
    TRgbaColor Color_GeneralBg{0, 0, 0, 192};
    TRgbaColor Color_Frags{213, 180, 42, 255};
    TRgbaColor Color_Deaths{180, 0, 0, 255};
    TRgbaColor Color_Ping{221, 221, 221, 255};

    void ResetToDefaults();
    void ResetBackgrounds();
    // The colours of the column names.
    void ResetTexts();

    friend bool operator==(const TScoreboardColors&, const TScoreboardColors&) = default;
};

inline constexpr TScoreboardColors DefaultScoreboardColors{};

// Takes all six colours from a GUI theme; the two backgrounds get fixed alphas.
void TScoreboardColors_FromGuiTheme(TScoreboardColors& colors, const TGuiThemeColors& theme);

// --- settings ----------------------------------------------------------------------------

struct TScoreboardSettings {
    // Clear: the style and colours follow the HUD style.
    bool OverrideStyleFromHud = false;
    TScoreboardStyle CustomStyle = ScoreboardStyles::Classic;
    TScoreboardFontSize FontSize = ScoreboardSizes::Medium;
    bool FontBold = true;
    TScoreboardLineHeight LineHeight = ScoreboardSizes::Medium;
    TScoreboardPositionPreset PositionPreset = ScoreboardPositions::CenteredMedium;
    bool UseCustomPosition = false;
    TScoreboardSize CustomPosition = ScoreboardSizePresets[ScoreboardPositions::CenteredMedium];
    bool UseOutline = true;
    TScoreboardColors Colors;
    // Behind the editor page's preview only; never saved, kept by the colour resets.
    TRgbaColor Color_PreviewBg{128, 128, 128, 255};

    void ResetToDefaults();
};

// The style drawn and generated: the user's style when overridden, else the
// textured HUD style's own, else the classic one.
TScoreboardStyle EffectiveScoreboardStyle(const TScoreboardSettings& scoreboard, std::uint16_t hudStyle);

// The active size: the user's own or the preset's row (a stored preset past
// the table gives the last row).
const TScoreboardSize& ScoreboardSizeRecord(const TScoreboardSettings& scoreboard);

// The outline is drawn (and the corners outlined) only for the classic
// style at a centred or full-screen size.
bool ClassicScoreboardOutlineCenteredOrMaxed(const TScoreboardSettings& scoreboard, std::uint16_t hudStyle);

// The user's colours only while the style is overridden; otherwise the
// defaults, so edits wait until the user takes the style over.
const TScoreboardColors& ScoreboardColors(const TScoreboardSettings& scoreboard);

// Base name of a textured style's header texture; "Error!" for the classic style.
std::string_view ScoreboardHeaderTexture(const TScoreboardSettings& scoreboard, std::uint16_t hudStyle);

// Where the server name sits inside the header.
struct TScoreboardHeaderOffsets {
    std::string_view X;
    std::string_view Y;
};
TScoreboardHeaderOffsets ScoreboardHeaderOffsets(const TScoreboardSettings& scoreboard, std::uint16_t hudStyle);

// The server name's colour.
TRgbaColor ScoreboardStyleAccentColor(const TScoreboardSettings& scoreboard, std::uint16_t hudStyle);

// One picture per style and language, style-major; a style or language past
// its table gives the last one.
inline constexpr std::uint16_t ScoreboardStylePictureCount = ScoreboardStyleCount * LanguageCount;
std::uint16_t ScoreboardStylePicture(TScoreboardStyle style, TLanguage language);

} // namespace NS_KVX

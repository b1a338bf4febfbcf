#pragma once
// Where everything of the HUD preview goes: the game's 640 x 480 virtual
// screen scaled by the preview's width, its strip from y = 350 to 480 shown,
// the nine element boxes of the build's layout, the colours and sample
// numbers of the preview states, and the bars, numbers and glyphs inside the
// boxes. Pure geometry: DrawHudPreview paints what this computes.

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "model/AppSettings.h"

namespace NS_KVX {

struct THudPreviewBoxes {
    QRect Health;
    QRect HealthIcon;
    QRect Armor;
    QRect ArmorIcon;
    QRect Face;
    QRect Aux;
    QRect Flashlight;
    QRect Ammo;
    QRect AmmoSec;
};

// The ARGB colours the preview states pick; a state past its table gives
// opaque black to its whole group.
struct THudPreviewColors {
    std::uint32_t HealthNumber = 0;
    std::uint32_t HealthPanel = 0;
    std::uint32_t HealthIcon = 0;
    std::uint32_t FaceIcon = 0;
    std::uint32_t FaceIcon2 = 0;
    std::uint32_t FaceIconBack = 0;
    std::uint32_t FacePanel = 0;
    std::uint32_t ArmorNumber = 0;
    std::uint32_t ArmorPanel = 0;
    std::uint32_t ArmorIcon = 0;
    std::uint32_t PowerBar = 0;
    std::uint32_t AuxPanel = 0;
    std::uint32_t AmmoNumbers = 0;
    std::uint32_t AmmoPanel = 0;
    std::uint32_t AmmoSecNumber = 0;
    std::uint32_t AmmoSecPanel = 0;
    std::uint32_t FlashlightPanel = 0;
    std::uint32_t AmmoIcons = 0;
    std::uint32_t Flashlight = 0;
};

// One text of the preview: what, in which box, where inside it, how large.
struct THudPreviewText {
    QRect Box;
    QPoint Pos; // relative to Box
    std::u16string_view Text;
    std::uint32_t Color = 0;
};

struct THudPreviewNumbers {
    std::u16string_view Face; // the built-in numbers face or the user's
    int MainHeight = 0;       // cell heights in pixels
    int SmallHeight = 0;
    // Health, armor, ammo clip, ammo reserve (small font), secondary ammo.
    std::array<THudPreviewText, 5> Items;
    static constexpr std::size_t ReserveItem = 3;
};

struct THudPreviewScene {
    QRect Bounds;
    float S = 0; // pixels per virtual unit
    int Si = 0;  // trunc(S)
    int Hs = 0;  // height of the whole virtual screen in pixels
    bool Animated = false;
    bool Long = false;
    bool Icons = false;
    bool FaceView = false;
    bool VavudoDuzor = false;
    THudPreviewBoxes Boxes;
    THudPreviewColors Colors;
    int PanelRadius = 0; // 0: square panels

    // Glyphs of the icon fonts; FaceGlyph2 is 0 for a single face.
    char16_t HealthGlyph = 0, ArmorGlyph = 0, FaceBackGlyph = 0;
    char16_t FaceGlyph = 0, FaceGlyph2 = 0;
    int IconsHeight = 0;
    int FaceHeight = 0;
    QPoint HealthIconPos, ArmorIconPos, FacePos; // relative to their boxes

    THudPreviewNumbers Numbers;

    std::u16string_view AmmoIconFace;
    int AmmoIconHeight = 0;
    QPoint AmmoIconPos; // absolute; drawn only with Icons

    std::vector<QRectF> PowerChunks;      // the lit part of the suit power bar
    std::vector<QRectF> FlashlightChunks; // the whole flashlight bar
    int FlashlightIconHeight = 0;
    QPoint FlashlightIconPos; // relative to the flashlight box

    int CaptionHeight = 0;
    std::vector<THudPreviewText> Captions;
};

// Everything of one HUD preview of hud in bounds, the preview states and the
// flashlight colour taken from settings. Any bounds work: an empty one gives
// empty boxes. The scene's texts may point into hud, which must outlive it.
THudPreviewScene LayOutHudPreview(const QRect& bounds, const THudBuilderSettings& hud, const TAppSettings& settings);

// The lit chunks of the suit power bar in the aux box of a preview
// previewWidth pixels wide: as many chunks as fit, centred, the state's share
// of them lit. A style past the table gives none.
std::vector<QRectF> SuitPowerBarChunks(const QRect& aux, int previewWidth, TSuitPowerBarStyle style,
                                       TSuitPowerPreviewState state, bool animated);

} // namespace NS_KVX

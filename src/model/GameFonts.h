#pragma once
// Game font settings: a built-in face's height, weight and effects, and the
// extension that lets the user pick an installed face instead.

#include <cstdint>
#include <memory>
#include <string>

namespace NS_KVX {

using TFontWeight = std::uint16_t;         // 0 Native, 1..9 Thin (100) .. Heavy (900)
using TFontHorzAlignment = std::uint16_t;  // 0 Left, 1 Center, 2 Right
using TFontOutlineType = std::uint16_t;    // 0 None, 1 Outline, 2 Dropshadow

namespace FontOutlines {
inline constexpr TFontOutlineType None = 0;
inline constexpr TFontOutlineType Outline = 1;
inline constexpr TFontOutlineType Dropshadow = 2;
} // namespace FontOutlines

namespace FontAligns {
inline constexpr TFontHorzAlignment Left = 0;
inline constexpr TFontHorzAlignment Center = 1;
inline constexpr TFontHorzAlignment Right = 2;
} // namespace FontAligns

inline constexpr std::uint16_t FontWeightCount = 10;
inline constexpr std::uint16_t FontHorzAlignmentCount = 3;
inline constexpr std::uint16_t FontOutlineTypeCount = 3;

const char16_t* FontWeightName(TFontWeight weight);
std::int32_t FontWeightValue(TFontWeight weight);
const char16_t* FontHorzAlignmentName(TFontHorzAlignment alignment);
// GDI text-alignment flags: Left 0, Center 6, Right 2.
std::uint32_t HorzAlignmentToTextAlign(TFontHorzAlignment alignment);
const char16_t* FontOutlineTypeName(TFontOutlineType outline);

class THl2Font {
public:
    std::uint16_t Tall = 8;
    std::uint16_t TallSecond = 8;
    TFontWeight Weight = 0;
    std::uint8_t Antialias = 1;
    std::uint8_t Scanlines = 0;
    TFontHorzAlignment HorzAlignment = FontAligns::Center;
    TFontOutlineType OutlineType = FontOutlines::None;

    THl2Font() = default;
    THl2Font(std::uint16_t tall, std::uint16_t tallSecond, TFontWeight weight, bool antialias, bool scanlines,
             TFontHorzAlignment horzAlignment, TFontOutlineType outlineType);
    THl2Font(const THl2Font&) = default;
    THl2Font& operator=(const THl2Font&) = default;
    virtual ~THl2Font() = default;

    virtual void Reset();

    bool SameFontAs(const THl2Font& other) const;
};

// A user-chosen face, shared between copies of a font record. The model only
// knows the face name; the user interface resolves it to a real font.
struct TFontFamily {
    std::u16string Name;
};
using TFontFamilyHandle = std::shared_ptr<const TFontFamily>;

class THl2FontExt : public THl2Font {
public:
    std::uint8_t CustomFont_Use = 0;
    std::u16string CustomFont_Name;
    TFontFamilyHandle CustomFontFamily;
    std::uint16_t CustomFont_Tall = 8;
    std::uint16_t CustomFont_TallSecond = 8;

    THl2FontExt() = default;
    THl2FontExt(std::uint16_t tall, std::uint16_t tallSecond, TFontWeight weight, bool antialias, bool scanlines,
                TFontHorzAlignment horzAlignment, TFontOutlineType outlineType, bool customFontUse,
                const std::u16string& customFontName, std::uint16_t customFontTall,
                std::uint16_t customFontTallSecond);

    // Resets the heights and effects and turns the custom face off; the
    // chosen face name and its family stay, so switching back on restores them.
    void Reset() override;

    bool IsCustomFontUsed() const { return CustomFont_Use != 0 && !CustomFont_Name.empty(); }
    bool HasFontFamily() const { return IsCustomFontUsed() && CustomFontFamily != nullptr; }

    // Makes the family of CustomFont_Name while the custom face is in use;
    // with skipIfLoaded a family already held is kept.
    void LoadFontFamily(bool skipIfLoaded);

    // Same settings, the shared family aside.
    bool SameSettingsAs(const THl2FontExt& other) const;
};

} // namespace NS_KVX

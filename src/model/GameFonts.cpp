/*
 * Turns font weight, alignment and outline codes into display names and values, and implements the
 * two font records: THl2Font with its built-in face settings, and THl2FontExt, which adds a
 * user-chosen face whose name is turned into a family shared through a handle. Reset and the
 * comparisons stack the same way: the extended record runs the base method first, then handles its
 * own custom-face fields.
 */
#include "model/GameFonts.h"
#include "model/TableLookup.h"

#include <array>

namespace NS_KVX {

namespace {

// Indexed by TFontWeight, so entry n names weight code n; the two tables below follow their own
// code types the same way.
constexpr std::array<const char16_t*, FontWeightCount> FontWeightNames = {
    u"Native (0)",        u"Thin (100)",     u"Extra Light (200)", u"Light (300)", u"Normal (400)",
    u"Medium (500)",      u"Semi Bold (600)", u"Bold (700)",       u"Extra Bold (800)", u"Heavy (900)"};

constexpr std::array<const char16_t*, FontHorzAlignmentCount> HorzAlignmentNames = {u"Left", u"Center", u"Right"};

constexpr std::array<const char16_t*, FontOutlineTypeCount> OutlineTypeNames = {u"None", u"Outline",
                                                                                u"Dropshadow"};

} // namespace

const char16_t* FontWeightName(TFontWeight weight) { return NameOrError(FontWeightNames, weight); }

// Weight code times 100, so 7 gives 700; Native (0) and any code from FontWeightCount up both give
// 0.
std::int32_t FontWeightValue(TFontWeight weight) { return weight < FontWeightCount ? weight * 100 : 0; }

const char16_t* FontHorzAlignmentName(TFontHorzAlignment alignment)
{
    return NameOrError(HorzAlignmentNames, alignment);
}

std::uint32_t HorzAlignmentToTextAlign(TFontHorzAlignment alignment)
{
    switch (alignment) {
    case FontAligns::Center: return 6;
    case FontAligns::Right: return 2;
    default: return 0;
    }
}

const char16_t* FontOutlineTypeName(TFontOutlineType outline) { return NameOrError(OutlineTypeNames, outline); }

THl2Font::THl2Font(std::uint16_t tall, std::uint16_t tallSecond, TFontWeight weight, bool antialias,
                   bool scanlines, TFontHorzAlignment horzAlignment, TFontOutlineType outlineType)
    : Tall(tall), TallSecond(tallSecond), Weight(weight), Antialias(antialias), Scanlines(scanlines),
      HorzAlignment(horzAlignment), OutlineType(outlineType)
{
}

// The qualified assignment from a default record copies only the base fields, so a THl2FontExt
// keeps its custom-face fields here.
void THl2Font::Reset() { THl2Font::operator=(THl2Font()); }

bool THl2Font::SameFontAs(const THl2Font& o) const
{
    return Tall == o.Tall && TallSecond == o.TallSecond && Weight == o.Weight && Antialias == o.Antialias &&
           Scanlines == o.Scanlines && HorzAlignment == o.HorzAlignment && OutlineType == o.OutlineType;
}

THl2FontExt::THl2FontExt(std::uint16_t tall, std::uint16_t tallSecond, TFontWeight weight, bool antialias,
                         bool scanlines, TFontHorzAlignment horzAlignment, TFontOutlineType outlineType,
                         bool customFontUse, const std::u16string& customFontName, std::uint16_t customFontTall,
                         std::uint16_t customFontTallSecond)
    : THl2Font(tall, tallSecond, weight, antialias, scanlines, horzAlignment, outlineType),
      CustomFont_Use(customFontUse), CustomFont_Name(customFontName), CustomFont_Tall(customFontTall),
      CustomFont_TallSecond(customFontTallSecond)
{
}

void THl2FontExt::Reset()
{
    THl2Font::Reset();
    // These values match the member defaults, so these three fields end as in a freshly built
    // record.
    CustomFont_Use = 0;
    CustomFont_Tall = 8;
    CustomFont_TallSecond = 8;
}

void THl2FontExt::LoadFontFamily(bool skipIfLoaded)
{
    // Nothing happens while the flag is off or the name is empty, so any family already held
    // stays. Without skipIfLoaded a new family always replaces the handle, and copies that shared
    // the old one keep the old one.
    if (!IsCustomFontUsed() || (skipIfLoaded && CustomFontFamily))
        return;
    CustomFontFamily = std::make_shared<const TFontFamily>(TFontFamily{CustomFont_Name});
}

bool THl2FontExt::SameSettingsAs(const THl2FontExt& o) const
{
    return SameFontAs(o) && CustomFont_Use == o.CustomFont_Use && CustomFont_Name == o.CustomFont_Name &&
           CustomFont_Tall == o.CustomFont_Tall && CustomFont_TallSecond == o.CustomFont_TallSecond;
}

} // namespace NS_KVX

// The templates of "HudLayout.res" and "HudAnimations.txt" and their template
// parts: every part the two writers look up is shipped, and every placeholder
// a template or part holds is one that gets filled. Pairs are applied in list
// order, so a part may hold, besides its own placeholders, only those of
// pairs that come after the pair that inserts it.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "generators/HudAnimationsFile.h"
#include "generators/HudLayoutFile.h"
#include "model/HudPresets.h"
#include "common/PackFolder.h"

using namespace NS_KVX;

namespace {

// Collects each distinct ###NAME### token, where NAME is made of capitals, digits and underscores;
// the result is a set, so a placeholder used three times counts once, and lower-case or spaced
// text between the hashes does not match.
std::set<std::string> PlaceholdersIn(const std::string& text)
{
    std::set<std::string> found;
    const std::regex placeholder("###[A-Z0-9_]+###");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it)
        found.insert(it->str());
    return found;
}

// Returns the placeholder names of a pair list in list order; the order matters because it decides
// which placeholders a part may still hold after it is inserted.
std::vector<std::string> Names(const TPlaceholderList& list)
{
    std::vector<std::string> names;
    for (const auto& pair : list)
        names.push_back(pair.first);
    return names;
}

// The lists of the HUD builder style, which hold every pair.
TAppSettings BuilderSettings()
{
    TAppSettings settings;
    // Only the style is set; every other setting keeps the default of a freshly built
    // TAppSettings.
    settings.HudBuilder.HudStyle = HudStyles::HudBuilder;
    return settings;
}

// One template part: its name in the pack folder, the placeholder whose pair inserts it, and the
// placeholders it must hold that are accepted whatever their place in the pair list.
struct TPartUse {
    std::string Part;
    std::string InsertedBy;
    std::vector<std::string> Own;
};

// The six bar geometry placeholders that both the aux and the flashlight bar parts must hold.
const std::vector<std::string> Bar = {"###BAR_INSET_X###", "###BAR_INSET_Y###",     "###BAR_WIDTH###",
                                      "###BAR_HEIGHT###",  "###BAR_CHUNK_WIDTH###", "###BAR_CHUNK_GAP###"};

// Several parts share one inserting placeholder, such as the two face parts and the two aux text
// parts; each is checked against that pair's position in the list.
const std::vector<TPartUse> LayoutParts = {
    {"HUD_LAYOUT__HEALTH_ICON",
     "###HEALTH_ICON_SECTION###",
     {"###HEALTH_ICON_PNL_WIDE###", "###HEALTH_ICON_PNL_TALL###", "###HEALTH_ICON_SYMBOL###"}},
    {"HUD_LAYOUT__ARMOR_ICON",
     "###ARMOR_ICON_SECTION###",
     {"###ARMOR_ICON_PNL_WIDE###", "###ARMOR_ICON_PNL_TALL###", "###ARMOR_ICON_SYMBOL###"}},
    {"HUD_LAYOUT__FACE_SINGLE_ICON",
     "###FACE_ICON_SECTION###",
     {"###CORNERS_TYPE###", "###FACE_ICON_SYMBOL###", "###FACE_BACK_SYMBOL###"}},
    {"HUD_LAYOUT__FACE_DOUBLE_ICON",
     "###FACE_ICON_SECTION###",
     {"###CORNERS_TYPE###", "###FACE_ICON_SYMBOL###", "###FACE_ICON2_SYMBOL###", "###FACE_BACK_SYMBOL###"}},
    {"HUD_LAYOUT__AUX_BAR_SETTINGS", "###AUX_BAR_SETTINGS###", Bar},
    {"HUD_LAYOUT__AUX_TEXT_SETTINGS", "###AUX_TEXT_SETTINGS###", {}},
    {"HUD_LAYOUT__AUX_ANIMATED_TEXT_SETTINGS", "###AUX_TEXT_SETTINGS###", {}},
    {"HUD_LAYOUT__FLASHLIGHT_BAR_SETTINGS", "###FLASHLIGHT_BAR_SETTINGS###", Bar},
    {"HUD_LAYOUT__ALT_AMMO_TEXT_SIMULATION", "###AMMOSEC_TEXT_SIMULATION###", {}},
    {"HUD_LAYOUT__MMOD_HIT_MARKERS",
     "###ADDL_MMOD###",
     {"###HITMARKER_COMMON_SYMBOL###", "###HITMARKER_COMMON_COLOR###", "###HITMARKER_AR2_SYMBOL###",
      "###HITMARKER_AR2_COLOR###", "###HITMARKER_MAGNUM_SYMBOL###", "###HITMARKER_MAGNUM_COLOR###",
      "###HITMARKER_SHOTGUN_SYMBOL###", "###HITMARKER_SHOTGUN_COLOR###"}},
};

// An animation part inserted by the placeholder of its own name, unless given.
TPartUse AnimationPart(const std::string& name, std::vector<std::string> own = {}, std::string insertedBy = {})
{
    // Example: AnimationPart("DEATH__HEALTH_ICON") names the part
    // HUD_ANIMATIONS__DEATH__HEALTH_ICON, inserted by ###DEATH__HEALTH_ICON###; the crosshair,
    // death-face and aux parts pass another placeholder instead.
    if (insertedBy.empty())
        insertedBy = "###" + name + "###";
    return {"HUD_ANIMATIONS__" + name, insertedBy, std::move(own)};
}

const std::vector<TPartUse> AnimationParts = {
    AnimationPart("HEALTH_PICKUP__HEALTH_ICON"),
    AnimationPart("HEALTH_PICKUP__FACE_SINGLE_ICON"),
    AnimationPart("HEALTH_PICKUP__FACE_DOUBLE_ICON"),
    AnimationPart("HEALTH_INCREASED__HEALTH_ICON", {"###POS###"}),
    AnimationPart("HEALTH_INCREASED__ARMOR_ICON", {"###POS###"}),
    AnimationPart("HEALTH_INCREASED__FACE_SINGLE_ICON", {"###POS###"}),
    AnimationPart("HEALTH_INCREASED__FACE_DOUBLE_ICON", {"###POS###"}),
    AnimationPart("HEALTH_INCREASED__ANIMATED_AUX_POWER_FIX", {"###SIZE###"}),
    AnimationPart("HEALTH_INCREASED__ALT_AMMO_TEXT_SIMULATION", {"###POS###"}),
    AnimationPart("HEALTH_INCREASED__AMMO_ICONS"),
    AnimationPart("HEALTH_INCREASED__CUSTOM_CROSSHAIR", {"###NUMBER###"}, "###HEALTH_INCREASED__CUSTOM_CROSSHAIRS###"),
    AnimationPart("HEALTH_INCREASED__CUSTOM_CROSSHAIR_OUTLINE", {"###NUMBER###"},
                  "###HEALTH_INCREASED__CUSTOM_CROSSHAIRS###"),
    AnimationPart("HEALTH_DAMAGE__HEALTH_ICON"),
    AnimationPart("HEALTH_DAMAGE__FACE_SINGLE_ICON"),
    AnimationPart("HEALTH_DAMAGE__FACE_DOUBLE_ICON"),
    AnimationPart("HEALTH_DAMAGE__ANIMATED_AUX_POWER_FIX", {"###SIZE###", "###POS###"}),
    AnimationPart("HEALTH_PULSE__HEALTH_ICON"),
    AnimationPart("HEALTH_PULSE__FACE_SINGLE_ICON"),
    AnimationPart("HEALTH_PULSE__FACE_DOUBLE_ICON"),
    AnimationPart("ARMOR_PICKUP__ARMOR_ICON"),
    AnimationPart("ARMOR_DAMAGE__ARMOR_ICON"),
    AnimationPart("ARMOR_EMPTY__ARMOR_ICON"),
    AnimationPart("DEATH__HEALTH_ICON"),
    AnimationPart("DEATH__ARMOR_ICON"),
    AnimationPart("DEATH__FACE_SINGLE_ICON", {}, "###DEATH__FACE_SINGLE_ICONS###"),
    AnimationPart("DEATH__FACE_DOUBLE_ICON", {}, "###DEATH__FACE_DOUBLE_ICONS###"),
    AnimationPart("DEATH__ALT_AMMO_TEXT_SIMULATION"),
    AnimationPart("DEATH__AMMO_ICONS"),
    AnimationPart("DEATH__CUSTOM_CROSSHAIR", {"###NUMBER###"}, "###DEATH__CUSTOM_CROSSHAIRS###"),
    AnimationPart("DEATH__CUSTOM_CROSSHAIR_OUTLINE", {"###NUMBER###"}, "###DEATH__CUSTOM_CROSSHAIRS###"),
    AnimationPart("GAME_PANEL_EVENTS"),
    AnimationPart("DEATH__SCREEN_FILL", {"###SCREEN_FILL_TIME_END###"}),
    AnimationPart("AUX_POWER_N_ITEMS_ACTIVE", {"###SIZE###", "###POS###"}, "###AUX_POWER_NO_ITEMS_ACTIVE###"),
};

class HudScriptsData : public ::testing::Test {
protected:
    // Stops the suite when the shipped pack folder holds no parts, since every part check reads
    // from it.
    static void SetUpTestSuite() { ASSERT_GT(KvxTest::ShippedPackFolder().Parts.Size(), 0u); }

    // Reads one entry of HudScripts.kelmsdata as text; a failed read records a failure naming the
    // index, and the template compared afterwards then fails as well.
    static std::string Entry(std::uint16_t index)
    {
        std::string text;
        EXPECT_TRUE(ReadPackedEntryText(KvxTest::ShippedPacks(), index, text, "HudScripts.kelmsdata", {}))
            << "entry " << index;
        return text;
    }

    // Every part is shipped and holds its own placeholders and otherwise only
    // those of pairs after the one that inserts it.
    static void CheckParts(const std::vector<TPartUse>& parts, const std::vector<std::string>& order)
    {
        for (const TPartUse& use : parts) {
            SCOPED_TRACE(use.Part);
            ASSERT_TRUE(KvxTest::ShippedPackFolder().Parts.Contains(use.Part));
            const std::string& text = KvxTest::ShippedPackFolder().Parts[use.Part];
            // A part shorter than two characters counts as empty.
            EXPECT_GE(text.size(), 2u);
            // The inserting placeholder must appear in the pair list; pairs are applied in this
            // order, so only placeholders after it can still be replaced once the part is in.
            const auto inserted = std::find(order.begin(), order.end(), use.InsertedBy);
            ASSERT_NE(inserted, order.end()) << use.InsertedBy;
            // Example: with the inserting pair at index 10 of 44, the placeholders of the 33 pairs
            // at indexes 11 to 43 may appear in the part.
            const std::set<std::string> later(inserted + 1, order.end());
            const std::set<std::string> found = PlaceholdersIn(text);
            for (const std::string& own : use.Own)
                EXPECT_TRUE(found.contains(own)) << "missing " << own;
            for (const std::string& placeholder : found) {
                const bool own = std::find(use.Own.begin(), use.Own.end(), placeholder) != use.Own.end();
                // Any other placeholder would stay in the written file, because its pair ran
                // before the part was inserted.
                EXPECT_TRUE(own || later.contains(placeholder)) << placeholder << " would never be filled";
            }
        }
    }

    // The template holds every placeholder of the list and no other.
    static void CheckTemplate(std::uint16_t entry, const std::vector<std::string>& list)
    {
        SCOPED_TRACE("entry " + std::to_string(entry));
        // Set equality: a placeholder the list fills but the template lacks fails as much as one
        // the template holds but nothing fills.
        const std::set<std::string> expected(list.begin(), list.end());
        EXPECT_EQ(PlaceholdersIn(Entry(entry)), expected);
    }
};

} // namespace

TEST_F(HudScriptsData, LayoutTemplatesAndPartsHoldOnlyPlaceholdersThatGetFilled)
{
    const std::vector<std::string> builder = Names(HudLayoutPlaceholders(KvxTest::ShippedPacks(), BuilderSettings()));
    // The builder style has 44 pairs; the count guards the slice below, which takes the last seven
    // as the pairs a textured layout template holds.
    ASSERT_EQ(builder.size(), 44u);
    CheckTemplate(7, builder);
    // A textured style: the shared pairs and its panel images.
    std::vector<std::string> textured(builder.end() - 7, builder.end());
    textured.push_back("###STYLE_PANEL_IMAGES###");
    // Entries 8, 9 and 10 must each hold exactly those seven plus the panel-image placeholder.
    for (std::uint16_t entry : {8, 9, 10})
        CheckTemplate(entry, textured);
    // Parts are checked against the full builder order, because the builder style holds every
    // pair.
    CheckParts(LayoutParts, builder);
}

TEST_F(HudScriptsData, AnimationTemplatesAndPartsHoldOnlyPlaceholdersThatGetFilled)
{
    const std::vector<std::string> builder =
        Names(HudAnimationsPlaceholders(KvxTest::ShippedPacks(), BuilderSettings()));
    // Here the textured templates take the last 14 of the 58 pairs.
    ASSERT_EQ(builder.size(), 58u);
    CheckTemplate(2, builder);
    // A textured style: the shared pairs and the events of its panel images.
    std::vector<std::string> textured(builder.end() - 14, builder.end());
    textured.push_back("###STYLE_IMAGE_EVENTS###");
    for (std::uint16_t entry : {3, 4, 5})
        CheckTemplate(entry, textured);
    // Entry 6 must hold no placeholder at all.
    CheckTemplate(6, {});
    // Pins the part list, so a part dropped from or added to it shows up as a failure here.
    EXPECT_EQ(AnimationParts.size(), 33u);
    CheckParts(AnimationParts, builder);
}

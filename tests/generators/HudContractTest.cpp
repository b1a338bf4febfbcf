// The two HUD files of every style judged by what the game's client asks of
// them (tests/install/contract: the events it fires, the variables each panel
// class can animate, the elements each client creates): every event the
// client fires where something depends on it is defined, and every variable
// an animation sets exists on its panel.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "GameScriptCheck.h"
#include "HudFilesTestSupport.h"
#include "generators/HudAnimationsFile.h"
#include "generators/HudLayoutFile.h"

using namespace NS_KVX;
using namespace KvxTest;
namespace fs = std::filesystem;

namespace {

using TRow = std::map<std::string, std::string>;

// A contract table: one map per row, keyed by the header's column names.
std::vector<TRow> ContractTable(const std::string& name)
{
    std::ifstream file(KVX_SOURCE_DIR "tests/install/contract/" + name);
    EXPECT_TRUE(file.good()) << name;
    const auto split = [](const std::string& line) {
        std::vector<std::string> cells;
        std::istringstream stream(line);
        for (std::string cell; std::getline(stream, cell, '\t');)
            cells.push_back(cell);
        return cells;
    };
    std::string line;
    std::getline(file, line);
    const std::vector<std::string> header = split(line);
    std::vector<TRow> rows;
    while (std::getline(file, line)) {
        const std::vector<std::string> cells = split(line);
        TRow row;
        for (std::size_t k = 0; k < header.size() && k < cells.size(); ++k)
            row[header[k]] = cells[k];
        rows.push_back(row);
    }
    return rows;
}

bool ListHolds(const std::string& commaList, const std::string& item)
{
    std::istringstream stream(commaList);
    for (std::string entry; std::getline(stream, entry, ',');)
        if (entry == item)
            return true;
    return false;
}

// What the contract tables say of one client.
struct TClientContract {
    std::set<std::string> NeededEvents;                        // lower case
    std::map<std::string, std::set<std::string>> PanelClasses; // element -> classes
    std::set<std::string> ElementsOfAnyClient;
    std::map<std::string, std::set<std::string>> ClassVariables; // class -> variables, lower case; "*" for any panel
};

// Events that matter although a player would not see their lack at once.
const std::set<std::string> AlsoNeededEvents = {"MenuOpen",       "MenuClose",         "MenuPulse",
                                                "HudPlayerDeath", "PoisonDamageTaken", "PoisonDamageCured",
                                                "ShowCommentary", "HideCommentary",    "SuitFlashlightOn"};
// Panels whose every event is needed: the weapon and ammo panels.
const std::set<std::string> PanelsWithEveryEvent = {"HudAmmo", "HudAmmoSecondary"};

TClientContract ContractOf(const std::string& client)
{
    TClientContract contract;
    for (const TRow& row : ContractTable("events.tsv")) {
        if (row.at("client") != client || row.at("panel") == "-")
            continue;
        if (row.at("severity") == "fault" || AlsoNeededEvents.contains(row.at("event")) ||
            PanelsWithEveryEvent.contains(row.at("panel")))
            contract.NeededEvents.insert(Lower(row.at("event")));
    }
    for (const TRow& row : ContractTable("hud-elements.tsv")) {
        contract.ElementsOfAnyClient.insert(row.at("panel"));
        if (row.at("client") == client)
            contract.PanelClasses[row.at("panel")].insert(row.at("class"));
    }
    for (const TRow& row : ContractTable("animation-variables.tsv"))
        if (ListHolds(row.at("clients"), client))
            contract.ClassVariables[row.at("class")].insert(Lower(row.at("variable")));
    return contract;
}

struct TAnimation {
    std::string Event, Panel, Variable, Value;
};

// Every Animate command with the event it stands in.
std::vector<TAnimation> AnimationsOf(const std::string& script)
{
    std::vector<TAnimation> animations;
    const std::vector<TScriptToken> tokens = ScriptTokens(script);
    std::string event;
    for (std::size_t k = 0; k + 2 < tokens.size(); ++k) {
        const std::string word = Lower(tokens[k].Text);
        if (word == "event")
            event = tokens[k + 1].Text;
        else if (word == "animate" && k + 3 < tokens.size())
            animations.push_back({event, tokens[k + 1].Text, tokens[k + 2].Text, tokens[k + 3].Text});
    }
    return animations;
}

// The blocks of a layout file with their keys (lower case) and values.
using TBlocks = std::map<std::string, std::map<std::string, std::string>>;

TBlocks LayoutBlocks(const std::string& layout)
{
    TBlocks blocks;
    const std::vector<TScriptToken> tokens = ScriptTokens(layout);
    int depth = 0;
    std::string block;
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        const TScriptToken& token = tokens[k];
        if (!token.Quoted && token.Text == "{") {
            ++depth;
        } else if (!token.Quoted && token.Text == "}") {
            --depth;
        } else if (k + 1 < tokens.size() && !tokens[k + 1].Quoted && tokens[k + 1].Text == "{") {
            if (depth == 1) {
                block = token.Text;
                blocks[block];
            }
        } else if (k + 1 < tokens.size()) {
            if (depth == 2)
                blocks[block][Lower(token.Text)] = tokens[k + 1].Text;
            ++k;
        }
    }
    return blocks;
}

// The class a layout block creates ("" for the game's own elements).
std::string ControlOf(const TBlocks& blocks, const std::string& name)
{
    const auto block = blocks.find(name);
    if (block == blocks.end() || !block->second.contains("controlname"))
        return {};
    return block->second.at("controlname");
}

// A coordinate of the 640 x 480 screen: "12", "r48", "c-64".
int Coordinate(const std::string& text, int screen)
{
    if (text.starts_with("r"))
        return screen - std::stoi(text.substr(1));
    if (text.starts_with("c"))
        return screen / 2 + std::stoi(text.substr(1));
    return std::stoi(text);
}

struct TRect {
    int X, Y, Wide, Tall;
};

TRect RectOf(const std::map<std::string, std::string>& keys)
{
    return {Coordinate(keys.at("xpos"), 640), Coordinate(keys.at("ypos"), 480), std::stoi(keys.at("wide")),
            std::stoi(keys.at("tall"))};
}

// The panel textures a style's pack ships: their materials below "materials/vgui/", lower case.
std::set<std::string> ShippedPanelMaterials(const std::string& prefix)
{
    std::set<std::string> materials;
    std::istringstream lines(ReadText(KVX_SOURCE_DIR "data/textures/textures.txt"));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream columns(line);
        std::string pack, file, material, size, shown, format, mips, recipe;
        if (columns >> pack >> file >> material >> size >> shown >> format >> mips >> recipe &&
            pack == prefix + "HudTextures" && recipe == "panel")
            materials.insert(Lower(material.substr(std::string("vgui/").size())));
    }
    return materials;
}

struct TContractCase {
    std::string Name;
    std::function<void(TAppSettings&)> Setup;
};

std::vector<TContractCase> ContractCases()
{
    std::vector<TContractCase> cases;
    for (TGame game : {Games::Hl2Deathmatch, Games::Hl2Classic, Games::Hl2Mmod}) {
        for (THudStyle style : {HudStyles::HudBuilder, HudStyles::RezedIdo, HudStyles::Energy, HudStyles::DavizovIriro})
            cases.push_back(
                {"game " + std::to_string(game) + ", style " + std::to_string(style), [game, style](TAppSettings& s) {
                     s.Installation.Game = game;
                     s.HudBuilder.HudStyle = style;
                     s.Crosshair.DifferentCrosshairs = false;
                     s.Crosshair.SingleEnabled = {true, false, true, false};
                     s.Crosshair.Single[2].Outline = true;
                     s.Crosshair.Single[2].Transparency = false;
                     s.Crosshair.MMOD_HitMarkersEnabled = true;
                 }});
        // The builder's layouts with faces, icons, the animated bar and the Vavudo Duzor texts.
        for (THudLayoutType layout : {0, 13, 16, 21})
            cases.push_back({"game " + std::to_string(game) + ", builder layout " + std::to_string(layout),
                             [game, layout](TAppSettings& s) {
                                 THudBuilderSettings build = HudPreset(HudBuilderPresets::Default);
                                 build.HudLayoutType = layout;
                                 build.FaceIcon = 5;
                                 build.UseDoubleFaceIcon = 1;
                                 build.AuxPower.AnimatedSuitPowerBar = 1;
                                 build.Damage.UseScreenFillWhenDie = 1;
                                 UseBuild(s, build);
                                 s.Installation.Game = game;
                             }});
    }
    return cases;
}

class HudContractTest : public GeneratorTest {};

} // namespace

TEST_F(HudContractTest, EveryStyleDefinesTheNeededEventsAndAnimatesOnlyVariablesItsPanelsHave)
{
    const std::map<std::string, TClientContract> contracts = {{"hl2mp", ContractOf("hl2mp")},
                                                              {"episodic", ContractOf("episodic")}};
    ASSERT_GT(contracts.at("hl2mp").NeededEvents.size(), 30u);
    ASSERT_TRUE(contracts.at("episodic").NeededEvents.contains("suitflashlighton"));

    const std::vector<TContractCase> cases = ContractCases();
    for (std::size_t k = 0; k < cases.size(); ++k) {
        SCOPED_TRACE(cases[k].Name);
        Settings() = TAppSettings();
        cases[k].Setup(Settings());
        const fs::path folder = Output / std::to_string(k);
        fs::create_directories(folder);
        ASSERT_TRUE(GenerateHudAnimations(Packs(), Settings(), folder, Files));
        ASSERT_TRUE(GenerateHudLayout(Packs(), Settings(), folder, Files));
        const std::string script = ReadText(folder / "hudanimations.txt");
        const TBlocks blocks = LayoutBlocks(ReadText(folder / "hudlayout.res"));
        // The episodic client stands in for every single-player game, the MMOD games too.
        const TClientContract& contract =
            contracts.at(Settings().Installation.Game == Games::Hl2Deathmatch ? "hl2mp" : "episodic");

        const TAnimationScriptCheck check = CheckAnimationScript(script);
        ASSERT_TRUE(check.Ok()) << check.Errors.front();
        for (const std::string& event : contract.NeededEvents)
            EXPECT_TRUE(check.Events.contains(event)) << "event the client fires is not defined: " << event;

        for (const TAnimation& a : AnimationsOf(script)) {
            std::set<std::string> classes;
            if (contract.PanelClasses.contains(a.Panel))
                classes = contract.PanelClasses.at(a.Panel);
            else if (!ControlOf(blocks, a.Panel).empty())
                classes = {ControlOf(blocks, a.Panel)};
            else {
                // An element of another client's: this client has none, so nothing happens.
                EXPECT_TRUE(contract.ElementsOfAnyClient.contains(a.Panel))
                    << a.Event << ": panel neither the client's nor created by the layout: " << a.Panel;
                continue;
            }
            classes.insert("*");
            bool found = false;
            for (const std::string& name : classes)
                found = found || (contract.ClassVariables.contains(name) &&
                                  contract.ClassVariables.at(name).contains(Lower(a.Variable)));
            EXPECT_TRUE(found) << a.Event << ": " << a.Panel << " has no variable " << a.Variable;
        }
    }
}

// The textured styles draw in the game as their picture shows: every panel
// texture the install ships is an image panel on the element it belongs to.
TEST_F(HudContractTest, TexturedStylesPlaceAnImagePanelForEveryShippedPanelTexture)
{
    const struct {
        THudStyle Style;
        const char* Prefix;
        std::size_t Textures;
    } styles[] = {{HudStyles::RezedIdo, "RezedIdo", 19},
                  {HudStyles::Energy, "Energy", 19},
                  {HudStyles::DavizovIriro, "DavizovIriro", 40}};
    for (const auto& style : styles) {
        SCOPED_TRACE(style.Prefix);
        Settings().HudBuilder.HudStyle = style.Style;
        const fs::path folder = Output / style.Prefix;
        fs::create_directories(folder);
        ASSERT_TRUE(GenerateHudLayout(Packs(), Settings(), folder, Files));
        ASSERT_TRUE(GenerateHudAnimations(Packs(), Settings(), folder, Files));
        const TBlocks blocks = LayoutBlocks(ReadText(folder / "hudlayout.res"));
        const std::string script = ReadText(folder / "hudanimations.txt");
        std::set<std::string> run; // events some other event runs
        const std::vector<TScriptToken> tokens = ScriptTokens(script);
        for (std::size_t k = 0; k + 1 < tokens.size(); ++k)
            if (Lower(tokens[k].Text) == "runevent")
                run.insert(tokens[k + 1].Text);
        std::map<std::string, std::set<std::string>> alphas; // panel -> "<event> <value>"
        for (const TAnimation& a : AnimationsOf(script)) {
            if (Lower(a.Variable) == "alpha")
                alphas[a.Panel].insert(a.Event + " " + a.Value);
            // The style's image events all run from the game's own events.
            if (a.Event.starts_with("KVX_StyleImages_")) {
                EXPECT_TRUE(run.contains(a.Event)) << "never run: " << a.Event;
            }
        }

        const std::set<std::string> shipped = ShippedPanelMaterials(style.Prefix);
        EXPECT_EQ(shipped.size(), style.Textures);
        std::set<std::string> placed;
        for (const auto& [name, keys] : blocks) {
            if (ControlOf(blocks, name) != "ImagePanel")
                continue;
            // The game on Linux finds the material only by its installed lower-case name.
            const std::string& image = keys.at("image");
            EXPECT_TRUE(shipped.contains(image)) << name << " names a material the install does not ship: " << image;
            EXPECT_TRUE(placed.insert(image).second) << "placed twice: " << image;
            EXPECT_EQ(keys.at("scaleimage"), "1") << name;

            // On its element: within its width, on it or standing on its top edge.
            const std::string element = name.substr(0, name.find("Image_"));
            ASSERT_TRUE(blocks.contains(element)) << name;
            const TRect on = RectOf(blocks.at(element));
            const TRect rect = RectOf(keys);
            EXPECT_GE(rect.X, on.X) << name;
            EXPECT_LE(rect.X + rect.Wide, on.X + on.Wide) << name;
            EXPECT_LE(rect.Y + rect.Tall, on.Y + on.Tall) << name;
            EXPECT_GE(rect.Y + rect.Tall, on.Y) << name;
            // Gone while the player is dead; seen at some time if it starts unseen.
            EXPECT_TRUE(alphas[name].contains("KVX_StyleImages_Death 0")) << name;
            if (keys.at("alpha") == "0") {
                bool shown = false;
                for (const std::string& change : alphas[name])
                    shown = shown || change.ends_with(" 255");
                EXPECT_TRUE(shown) << "never seen: " << name;
            }
            // Beneath the element, so its numbers stay readable.
            EXPECT_LT(std::stoi(keys.at("zpos")), std::stoi(blocks.at(element).at("zpos"))) << name;
        }
        EXPECT_EQ(placed, shipped);
    }
}

// "ALT" on the Vavudo Duzor layouts' secondary ammo panel starts where the
// ammo panel's own caption "AMMO" starts, in its font: the preview draws both
// captions alike, so the game and the preview agree.
TEST_F(HudContractTest, VavudoDuzorAltCaptionSitsLikeTheAmmoCaption)
{
    int checked = 0;
    for (THudLayoutType type = 0; type < HudLayoutTypeCount; ++type) {
        if (!HudLayoutFor(type).UseAltAmmoTextSimulation)
            continue;
        SCOPED_TRACE("layout " + std::to_string(type));
        THudBuilderSettings build = HudPreset(HudBuilderPresets::Default);
        build.HudLayoutType = type;
        UseBuild(Settings(), build);
        const fs::path folder = Output / std::to_string(type);
        fs::create_directories(folder);
        ASSERT_TRUE(GenerateHudAnimations(Packs(), Settings(), folder, Files));
        ASSERT_TRUE(GenerateHudLayout(Packs(), Settings(), folder, Files));
        const TBlocks blocks = LayoutBlocks(ReadText(folder / "hudlayout.res"));
        std::map<std::string, std::pair<int, int>> placed; // where KVX_HealthIncreased puts each panel
        for (const TAnimation& a : AnimationsOf(ReadText(folder / "hudanimations.txt")))
            if (a.Event == "KVX_HealthIncreased" && Lower(a.Variable) == "position") {
                std::istringstream pair(a.Value);
                std::string x, y;
                pair >> x >> y;
                placed[a.Panel] = {Coordinate(x, 640), Coordinate(y, 480)};
            }
        ASSERT_TRUE(placed.contains("HudAltAmmoTextSimulation"));
        ASSERT_TRUE(placed.contains("HudAmmoSecondary"));
        const auto& ammo = blocks.at("HudAmmo");
        const auto& label = blocks.at("HudAltAmmoTextSimulation");
        EXPECT_EQ(label.at("textalignment"), "north-west");
        EXPECT_EQ(label.at("font"), ammo.at("textfont"));
        EXPECT_EQ(placed["HudAltAmmoTextSimulation"].first,
                  placed["HudAmmoSecondary"].first + std::stoi(ammo.at("text_xpos")));
        EXPECT_EQ(placed["HudAltAmmoTextSimulation"].second,
                  placed["HudAmmoSecondary"].second + std::stoi(ammo.at("text_ypos")));
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

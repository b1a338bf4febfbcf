// The install over a game on disk: the files the game has are written as the
// game's own with ours laid over them, read through its gameinfo.txt and its
// VPK archives, never from our own install nor a folder the game never
// mounts; without a readable game, nothing that would take from the game is
// written.

#include "gamefiles/FakeGame.h"
#include "gamefiles/GameFileMerge.h"
#include "generators/KeyValuesProbe.h"
#include "generators/WeaponScripts.h"
#include "install/InstallTask.h"
#include "install/InstallTestSupport.h"
#include "model/TextConversions.h"
#include "packdata/PackedTemplates.h"

namespace {

using namespace NS_KVX;
using namespace KvxTest;

class MergedGameFiles : public InstallTest {
protected:
    fs::path Game;
    fs::path Custom;

    void SetUp() override
    {
        InstallTest::SetUp();
        Game = Scratch / "Steam/steamapps/common/Half-Life 2 Deathmatch/hl2mp";
        Custom = Game / "custom";
        fs::create_directories(Custom);
        Settings().Installation.Game = Games::Hl2Deathmatch;
        Settings().HudBuilder.HudStyle = HudStyles::RezedIdo;
        Settings().Installation.UnpackPath = Custom.u16string();
        Stock = Scratch / "stock";
    }

    // Where the game's stock files lie as the game has them, for the checker.
    fs::path Stock;

    // Where our file of that scripts entry decides: each icon it defines.
    static std::vector<std::string> OurIcons(std::uint16_t entry, const std::string& base)
    {
        std::vector<std::string> prefixes;
        const std::string ours = ReadPackedEntryWithReplacements(ShippedPacks(), entry, "HudScripts.kelmsdata",
                                                                 {{"###REPLACE_ME__ADDL_MMOD###", ""}});
        for (const std::string& name : IconNames(ours))
            prefixes.push_back(base + ToLowerString(name) + "/");
        return prefixes;
    }

    // (game path, prefixes of the installed file where ours decides) groups.
    using TMergedGroups = std::vector<std::pair<std::string, std::vector<std::string>>>;

    // The localisation files of English and Russian and hud_textures.txt.
    static TMergedGroups LocalisationAndHudTexturesGroups()
    {
        TMergedGroups groups;
        for (const std::string prefix : {"valve_", "hl2mp_"})
            for (const std::string language : {"english", "russian"})
                groups.push_back({"resource/" + prefix + language + ".txt", {"lang/tokens/kvx_"}});
        groups.push_back({"scripts/hud_textures.txt", OurIcons(0, "sprites/640_hud/texturedata/")});
        return groups;
    }

    // Runs check_merged_files.py over the groups.
    std::string CheckMerged(const fs::path& root, const TMergedGroups& groups)
    {
        std::string command = "/usr/bin/python3 -B " KVX_SOURCE_DIR "tests/install/check_merged_files.py";
        for (const auto& [path, ours] : groups) {
            if (command.back() != 'y')
                command += " --";
            command += " '" + (Stock / path).string() + "' '" + (root / path).string() + "'";
            for (const std::string& prefix : ours)
                command += " '" + prefix + "'";
        }
        const fs::path report = Scratch / "merged.report";
        const int status = std::system((command + " > '" + report.string() + "' 2>&1").c_str());
        return status == 0 ? std::string() : ReadFile(report);
    }
};

TEST_F(MergedGameFiles, InstallKeepsEverythingTheGameHadAndAddsOurs)
{
    MakeFakeGame(Scratch / "Steam/steamapps", Games::Hl2Deathmatch, "intact", Stock);
    // Our earlier install, and a folder of "custom" the game never mounts (its
    // name starts with a dot), hold files the game must never be taken to have.
    const std::string poison =
        Utf16Le(u"\"lang\" { \"Language\" \"English\" \"Tokens\" { \"Poison_Token\" \"from a custom folder\" } }");
    WriteBytes(Custom / "kvx/resource/valve_english.txt", poison);
    WriteBytes(Custom / ".older/resource/valve_english.txt", poison);
    const fs::path target = Custom / "kvx";
    ASSERT_TRUE(InstallInto(target));

    // Every file of the game's that we write: the localisation files ours
    // name (not GameUI's), the icon lists, and the weapon scripts from the
    // game's enciphered ones, not Half-Life 2's on a game-only path nor the
    // copy spelled in capitals.
    TMergedGroups groups;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Stock)) {
        const std::string path = fs::relative(entry.path(), Stock).generic_string();
        if (!entry.is_regular_file() || path.starts_with("resource/gameui_"))
            continue;
        const std::string name = entry.path().filename().string();
        const auto weapon = std::find_if(WeaponScripts.begin(), WeaponScripts.end(),
                                         [&name](const TWeaponScript& script) { return script.FileName == name; });
        if (path.starts_with("resource/"))
            groups.push_back({path, {"lang/tokens/kvx_"}});
        else if (weapon != WeaponScripts.end())
            groups.push_back({path, OurIcons(weapon->EntryOtherGames, "weapondata/texturedata/")});
        else if (!name.starts_with("weapon_")) // weapons we have no script for stay the game's alone
            groups.push_back({path, OurIcons(name == "hud_textures.txt" ? 0 : 11,
                                             "sprites/" + entry.path().stem().string() + "/texturedata/")});
    }
    EXPECT_EQ(groups.size(), 18u);
    EXPECT_EQ(CheckMerged(target, groups), "");

    // Languages the game lacks get no file; our tokens and icons are in.
    EXPECT_FALSE(fs::exists(target / "resource/valve_german.txt"));
    EXPECT_FALSE(fs::exists(target / "resource/hl2mp_german.txt"));
    EXPECT_FALSE(fs::exists(target / "resource/gameui_english.txt"));
    EXPECT_FALSE(fs::exists(target / "scripts/weapon_bugbait.txt"));
    std::vector<fs::path> files = {target / "resource/valve_english.txt", target / "resource/valve_russian.txt",
                                   target / "resource/ui/chatfilters.res", target / "scripts/weapon_ar2.txt"};
    const auto parsed = ProbeKeyValues(files, Scratch.Path);
    const TParsedFile& english = parsed.at(files[0].string());
    EXPECT_EQ(english.ValuesAt("lang/Tokens/KVX_Chat_Filters"), std::vector<std::string>{"Filters"});
    EXPECT_TRUE(english.ValuesAt("lang/Tokens/Poison_Token").empty()) << "read from a custom folder";
    EXPECT_EQ(parsed.at(files[1].string()).ValuesAt("lang/Tokens/KVX_Chat_Filters"),
              std::vector<std::string>{"\xd0\xa4\xd0\xb8\xd0\xbb\xd1\x8c\xd1\x82\xd1\x80\xd1\x8b"});
    EXPECT_EQ(parsed.at(files[2].string()).ValuesAt("Resource/UI/ChatFilters.res/joinleave_button/labelText"),
              std::vector<std::string>{"#KVX_Chat_JoinLeave"});
    EXPECT_EQ(parsed.at(files[3].string()).ValuesAt("WeaponData/TextureData/crosshair/font"),
              std::vector<std::string>{"KVX_HUD_AmmoIcons"});
    EXPECT_EQ(CheckInstalledTree(target), "");
}

// A gameinfo.txt as the SDK writes them since 2025: the base game named by
// its Steam app id, found through Steam's manifest, and the game run in
// Russian, whose "_russian" packs the engine mounts before the English ones.
TEST_F(MergedGameFiles, TheGamesFilesAreFoundThroughSteamInItsLanguage)
{
    const fs::path steamapps = Scratch / "Steam/steamapps";
    const fs::path base = steamapps / "common/HL2 Base Folder";
    WriteBytes(steamapps / "appmanifest_220.acf",
               "\"AppState\" { \"appid\" \"220\" \"installdir\" \"HL2 Base Folder\" }");
    WriteBytes(steamapps / "appmanifest_320.acf",
               "\"AppState\" { \"appid\" \"320\" \"installdir\" "
               "\"Half-Life 2 Deathmatch\" \"UserConfig\" { \"language\" \"russian\" } }");
    WriteBytes(Game / "gameinfo.txt", R"("GameInfo" { FileSystem { SteamAppId 320 SearchPaths {
        game+mod     |gameinfo_path|custom/*
        game+mod     |gameinfo_path|hl2mp_english.vpk
        game+mod     |gameinfo_path|hl2mp_pak.vpk
        game         |appid_220|hl2/hl2_english.vpk
        game         |appid_220|hl2/hl2_misc.vpk
        game+mod+mod_write+default_write_path   |gameinfo_path|.
        platform     |appid_220|platform/platform_misc.vpk
    } } })");
    const TThinIce ice(DeathmatchScriptKey);
    std::vector<TVpkFile> scripts;
    for (const std::string& weapon : StockWeapons)
        if (weapon != "bugbait" && weapon != "ar3" && weapon != "egon" && weapon != "gauss")
            scripts.push_back(
                {"scripts/weapon_" + weapon + ".ctx", ice.EncryptBytes(StockWeaponScript(weapon)), TVpkPlace::Archive});
    WriteVpk(Game, "hl2mp_pak", scripts);
    WriteVpk(Game, "hl2mp_english", {{"resource/hl2mp_english.txt", StockLocalisation("english")}});
    WriteVpk(Game, "hl2mp_russian", {{"resource/hl2mp_russian.txt", StockLocalisation("russian")}});
    WriteVpk(base / "hl2", "hl2_english", {{"resource/valve_english.txt", StockLocalisation("english")}});
    WriteVpk(base / "hl2", "hl2_russian", {{"resource/valve_russian.txt", StockLocalisation("russian")}});
    WriteVpk(base / "hl2", "hl2_misc",
             {{"scripts/hud_textures.txt", StockHudTextures}, {"scripts/mod_textures.txt", StockModTextures}});
    // Copied from Windows: the Linux game never opens it.
    WriteBytes(Game / "Scripts/Weapon_AR2.txt", SinglePlayerAr2Script);

    const fs::path target = Custom / "kvx";
    ASSERT_TRUE(InstallInto(target));

    for (const auto& [path, bytes] : StockGameFiles({"english", "russian"}))
        WriteBytes(Stock / path, bytes);
    TMergedGroups groups = LocalisationAndHudTexturesGroups();
    groups.push_back({"scripts/weapon_ar2.txt", OurIcons(WeaponScripts[1].EntryOtherGames, "weapondata/texturedata/")});
    EXPECT_EQ(CheckMerged(target, groups), "");
    const std::vector<fs::path> files = {target / "resource/valve_russian.txt", target / "scripts/weapon_ar2.txt"};
    const auto parsed = ProbeKeyValues(files, Scratch.Path);
    EXPECT_EQ(parsed.at(files[0].string()).ValuesAt("lang/Tokens/KVX_Chat_Filters"),
              std::vector<std::string>{"\xd0\xa4\xd0\xb8\xd0\xbb\xd1\x8c\xd1\x82\xd1\x80\xd1\x8b"});
    EXPECT_EQ(parsed.at(files[1].string()).ValuesAt("WeaponData/clip_size"), std::vector<std::string>{"17"});
}

TEST_F(MergedGameFiles, WithoutAReadableGameNothingTakesFromTheGame)
{
    static constexpr auto SteamappsOf = [](const fs::path& game) {
        return game.parent_path().parent_path().parent_path();
    };
    struct TCase {
        const char* What;
        void (*Prepare)(const fs::path& game);
    };
    const TCase cases[] = {
        {"no game folder", [](const fs::path&) {}},
        {"damaged gameinfo.txt", [](const fs::path& game) { WriteBytes(game / "gameinfo.txt", "\"GameInfo\" {"); }},
        {"no gameinfo.txt", [](const fs::path& game) { MakeFakeGame(SteamappsOf(game), 0, "no-gameinfo"); }},
        {"numbered archive missing",
         [](const fs::path& game) { MakeFakeGame(SteamappsOf(game), 0, "missing-archive"); }},
        {"damaged archive", [](const fs::path& game) { MakeFakeGame(SteamappsOf(game), 0, "damaged-archive"); }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        fs::remove_all(Game.parent_path());
        fs::create_directories(Custom);
        c.Prepare(Game);
        const fs::path target = Custom / "kvx";
        ASSERT_TRUE(InstallInto(target));

        for (const fs::directory_entry& entry : fs::directory_iterator(target / "resource"))
            EXPECT_FALSE(entry.path().extension() == ".txt") << "a localisation file of our tokens alone: " << entry;
        std::vector<fs::path> files;
        for (const char* folder : {"resource/ui", "scripts"})
            for (const fs::directory_entry& entry : fs::directory_iterator(target / folder))
                if (ToLowerString(entry.path().filename().string()).find("animations") == std::string::npos)
                    files.push_back(entry.path()); // the animation scripts are no KeyValues
        for (const auto& [path, file] : ProbeKeyValues(files, Scratch.Path)) {
            EXPECT_EQ(file.Error, "") << path;
            // Labels carry their own text.
            for (const KvxTest::TKeyValue& kv : file.Values)
                EXPECT_FALSE(kv.Value.starts_with("#KVX_")) << path << ": " << kv.Path;
            const std::string name = fs::path(path).filename().string();
            EXPECT_FALSE(name.starts_with("weapon_")) << "a weapon script of ours alone: " << name;
            // An icon list written alone defines every icon the client asks it for.
            const std::span<const std::string_view> required = name == "hud_textures.txt" ? RequiredHudTextureIcons()
                                                               : name == "mod_textures.txt"
                                                                   ? RequiredModTextureIcons()
                                                                   : std::span<const std::string_view>();
            for (const std::string_view icon : required) {
                bool defined = false;
                for (const KvxTest::TKeyValue& kv : file.Values)
                    defined = defined || kv.Path.find("/TextureData/" + std::string(icon) + "/") != std::string::npos;
                EXPECT_TRUE(defined) << name << ": " << icon;
            }
        }
        EXPECT_EQ(CheckInstalledTree(target), "");
    }
}

} // namespace

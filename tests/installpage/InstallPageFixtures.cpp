/*
 * Builds the expected results the install page's tests compare against: the set of relative paths
 * a default install leaves for a given game, and a check that a folder under an older marker text
 * still counts as an unchanged install. DefaultInstallTree builds its set in layers: a part every
 * game shares, then parts each game adds or skips. Callers compare the finished set whole with a
 * tree read back from the disk.
 */
#include "installpage/InstallPageFixtures.h"

#include "install/InstallMarker.h"

namespace KvxTest {

using namespace NS_KVX;

// Entries ending in "/" are folders and the others are files; the set orders and deduplicates
// them, so the result compares equal only with a tree holding exactly these paths.
std::set<std::string> DefaultInstallTree(TGame game)
{
    std::set<std::string> tree{"materials/",
                               "materials/console/",
                               "materials/console/startup_loading.vtf",
                               "materials/vgui/",
                               "media/",
                               "media/startupvids.txt",
                               "resource/",
                               "resource/sourcescheme.res",
                               "resource/fonts/",
                               "resource/fonts/kvx_gordin_fixed/",
                               "resource/fonts/kvx_menu_blenderproheavy.ttf"};
    // The marker file belongs to the tree of every game.
    tree.insert(InstallMarkerFileName);
    // Five weights give five font files, e.g. "bold" gives
    // "resource/fonts/kvx_gordin_fixed/kvx_gordin-bold.ttf".
    for (const char* weight : {"black", "bold", "light", "regular", "semibold"})
        tree.insert(std::string("resource/fonts/kvx_gordin_fixed/kvx_gordin-") + weight + ".ttf");
    // Hl2Classic's folder in GameFolders has no "custom" part, so the game's own files sit in the
    // same tree as the install.
    if (game == Games::Hl2Classic) // the game's own, beside what the install writes
        tree.insert({"gameinfo.txt", "hl2_complete_pak_dir.vpk", "hl2_complete_pak_000.vpk"});
    // Portal games end here with only the shared part: no HUD scripts, weapon scripts or HUD
    // fonts.
    if (IsPortalGame(game))
        return tree;
    // Every game that is not a Portal game gets this HUD part and the weapon scripts after it.
    tree.insert({"materials/vgui/replay/", "materials/vgui/replay/thumbnails/", "materials/vgui/zoom.vmt",
                 "materials/vgui/zoom.vtf", "resource/chatscheme.res", "resource/clientscheme.res",
                 "resource/fonts/kvx_hud_ammoicons2.ttf", "resource/fonts/kvx_hud_crosshairs_part1.ttf",
                 "resource/fonts/kvx_hud_crosshairs_part2.ttf", "resource/fonts/kvx_hud_faceicons.ttf",
                 "resource/fonts/kvx_hud_mainicons.ttf", "resource/fonts/kvx_hud_squadicons.ttf",
                 "resource/fonts/kvx_hud_weaponicons.ttf", "resource/fonts/kvx_nmb_squartiqa4flight.ttf", "scripts/",
                 "scripts/hudanimations.txt", "scripts/hudlayout.res", "scripts/hud_textures.txt"});
    // A script for every weapon the fake game has: Deathmatch's, without the bugbait or the MMOD weapons.
    for (const char* weapon : {"357", "ar2", "crossbow", "crowbar", "frag", "physcannon", "pistol", "rpg", "shotgun",
                               "slam", "smg1", "stunstick"})
        tree.insert(std::string("scripts/weapon_") + weapon + ".txt");
    // MMOD adds its two option menus on top of the shared HUD part.
    if (game == Games::Hl2Mmod)
        tree.insert({"resource/hl2mmod_gameplay_options.res", "resource/hl2mmod_video_options.res"});
    // Every game but Deathmatch gets the menu titles font and returns here, so only Deathmatch
    // takes the cfg, console, voice meter and ui files below.
    if (game != Games::Hl2Deathmatch) {
        tree.insert("resource/fonts/kvx_menu_titles.ttf");
        return tree;
    }
    tree.insert({"cfg/",
                 "cfg/user_default.scr",
                 "cfg/valve.rc",
                 "materials/console/intro.vmt",
                 "materials/console/intro_widescreen.vmt",
                 "materials/console/background01.vmt",
                 "materials/console/background01_widescreen.vmt",
                 "materials/console/background01.vtf",
                 "materials/console/background01_widescreen.vtf",
                 "materials/vgui/gfx/",
                 "materials/vgui/gfx/vgui/",
                 "materials/vgui/gfx/vgui/crosshair.vmt",
                 "materials/vgui/gfx/vgui/crosshair.vtf",
                 "materials/vgui/resource/",
                 "materials/vgui/resource/mic_meter_dead.vmt",
                 "materials/vgui/resource/mic_meter_dead.vtf",
                 "materials/vgui/resource/mic_meter_live.vmt",
                 "materials/vgui/resource/mic_meter_live.vtf",
                 "resource/gamemenu.res",
                 "resource/fonts/kvx_hud_deathicons.ttf",
                 "resource/fonts/kvx_hud_scoreboard.ttf",
                 "resource/ui/",
                 "resource/ui/basechat.res",
                 "resource/ui/bottomspectator.res",
                 "resource/ui/chatfilters.res",
                 "resource/ui/scoreboard.res",
                 "resource/ui/spectator.res",
                 "resource/ui/textwindow.res",
                 "resource/ui/plugin.res",
                 "resource/ui/pluginmenu.res",
                 "resource/ui/pluginhud.res",
                 "scripts/mod_textures.txt",
                 "scripts/plugin_animations.txt"});
    // The languages the fake game has.
    for (const char* language : {"english", "russian"})
        tree.insert(std::string("resource/valve_") + language + ".txt");
    return tree;
}

// Overwrites the marker of an install already in the folder with a version line and a sentence but
// no file list, then expects InstalledState to still report Unchanged.
void ExpectOursUnderAnEarlierMarker(const fs::path& installed)
{
    // Only the marker's text changes; the installed files beside it stay as the install wrote
    // them.
    WriteFile(installed / InstallMarkerFileName,
              "KVX 2.3\nThis folder was installed by KVX; the next install replaces it whole.\n");
    // The path is streamed into the failure message, so a failing case names its folder.
    EXPECT_EQ(InstalledState(installed), TInstalledState::Unchanged) << installed;
}

} // namespace KvxTest

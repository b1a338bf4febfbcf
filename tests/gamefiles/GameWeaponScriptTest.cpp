/*
 * Checks the cipher wrapper TThinIce against known ciphertexts, then checks ReadGameWeaponScript
 * against a fake game folder. The second test writes a gameinfo.txt and VPK archives, builds
 * TGameSearchPaths from the game folder and wraps it in a TGameFileReader. It then asks for each
 * script by its path without extension, once with the deathmatch key and once with none.
 */
#include <gtest/gtest.h>

#include "gamefiles/FakeGame.h"
#include "gamefiles/GameFilesTestSupport.h"
#include "gamefiles/GameFileReader.h"
#include "gamefiles/GameWeaponScript.h"
#include "gamefiles/IceCipher.h"

using namespace NS_KVX;
using namespace std::string_literals;
using namespace KvxTest;
namespace fs = std::filesystem;

namespace {

// Turns each pair of hex digits into one byte. A lone trailing digit is dropped because the loop
// needs i + 1 < size, so "abc" gives the single byte 0xAB.
std::string FromHex(std::string_view hex)
{
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += char(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return bytes;
}

using GameWeaponScriptTest = GameFilesTest;

} // namespace

// Known answers: the cipher's published test vector, and the bytes the
// game's own client deciphers with its key.
TEST(ThinIce, GivesThePublishedAnswers)
{
    struct TCase {
        const char* What;
        TIceKey Key;
        std::string Plain;
        std::string Enciphered;
    };
    const TIceKey published{0xde, 0xad, 0xbe, 0xef, 0x01, 0x23, 0x45, 0x67};
    // The 33-byte script enciphers as four whole 8-byte blocks plus a last byte left as it was.
    // "abc", shorter than one block, comes back unchanged both ways.
    const TCase cases[] = {
        {"published vector", published, FromHex("fedcba9876543210"), FromHex("de240d83a00a9cc0")},
        {"zero block, the game's key", IceKeyOf("x9Ke0BY7"), std::string(8, '\0'), FromHex("c9e6638435a29416")},
        {"a script of 33 bytes: the tail stays", IceKeyOf("x9Ke0BY7"), "WeaponData\n{\n\t\"clip_size\"\t\"20\"\n}\n",
         FromHex("d7f6dd2c552eb3e4bae367edc47f85b169bfc4a7cc66e24eaff7bdc94fc175420a")},
        {"shorter than a block", published, "abc", "abc"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        const TThinIce ice(c.Key);
        EXPECT_EQ(ice.EncryptBytes(c.Plain), c.Enciphered);
        EXPECT_EQ(ice.DecryptBytes(c.Enciphered), c.Plain);
    }
}

// A client with a key reads the mod paths only, ".txt" before ".ctx"; one
// without reads ".txt" through every game path.
TEST_F(GameWeaponScriptTest, ReadAsTheGamesWeaponLoaderReadsIt)
{
    // Search path entries marked all_source_engine_paths resolve under root, and those marked
    // gameinfo_path resolve under the game folder, as the archive placements below show.
    const fs::path game = Scratch / "common/Game/hl2mp";
    const fs::path root = Scratch / "common/Game";
    WriteBytes(game / "gameinfo.txt", R"("GameInfo" { FileSystem { SearchPaths {
        game      |all_source_engine_paths|hl2/hl2_misc.vpk
        game+mod  |gameinfo_path|hl2mp_pak.vpk
        mod+mod_write  |gameinfo_path|.
        game      |all_source_engine_paths|hl2
    } } })");
    const TThinIce ice(DeathmatchScriptKey);
    WriteVpk(root / "hl2", "hl2_misc",
             {{"scripts/weapon_ar2.txt", SinglePlayerAr2Script}, {"scripts/weapon_bugbait.txt", "single player"}});
    WriteVpk(game, "hl2mp_pak",
             {{"scripts/weapon_ar2.ctx", ice.EncryptBytes(StockWeaponScript("ar2"))},
              {"scripts/weapon_pistol.ctx", ice.EncryptBytes(StockWeaponScript("pistol"))},
              {"scripts/weapon_rpg.ctx", ice.EncryptBytes("Weapon\0Data"s)}});
    // This loose .txt shares the mod path with the enciphered pistol .ctx and is read instead of
    // it.
    WriteBytes(game / "scripts/weapon_pistol.txt", "loose on the mod path");
    WriteBytes(root / "hl2/scripts/weapon_smg1.txt", "on a game path only");

    const TGameSearchPaths paths(game);
    const TGameFileReader files(paths);
    const std::optional<TIceKey> key = DeathmatchScriptKey;
    EXPECT_EQ(ReadGameWeaponScript(files, "scripts/weapon_ar2", key), StockWeaponScript("ar2"));
    EXPECT_EQ(ReadGameWeaponScript(files, "scripts/weapon_pistol", key), "loose on the mod path");
    EXPECT_EQ(ReadGameWeaponScript(files, "scripts/weapon_rpg", key), "Weapon") << "read up to a zero byte";
    // bugbait and smg1 lie only on game paths, which a client with a key does not read.
    EXPECT_FALSE(ReadGameWeaponScript(files, "scripts/weapon_bugbait", key).has_value());
    EXPECT_FALSE(ReadGameWeaponScript(files, "scripts/weapon_smg1", key).has_value());

    // With no key, the first game path, hl2_misc.vpk, gives its plain ar2 script ahead of the .ctx
    // in hl2mp_pak.
    EXPECT_EQ(ReadGameWeaponScript(files, "scripts/weapon_ar2", std::nullopt), SinglePlayerAr2Script);
    EXPECT_EQ(ReadGameWeaponScript(files, "scripts/weapon_smg1", std::nullopt), "on a game path only");
    EXPECT_FALSE(ReadGameWeaponScript(files, "scripts/weapon_pistol", std::nullopt).has_value())
        << "a mod-only path is no game path";

    // A wrong key deciphers to text that is no script of the game's.
    const std::optional<std::string> wrong = ReadGameWeaponScript(files, "scripts/weapon_ar2", IceKeyOf("wrongkey"));
    // The check only asks that the result differ, so an empty result also passes.
    EXPECT_NE(wrong, StockWeaponScript("ar2"));
}

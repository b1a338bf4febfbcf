// Every face the program and its game files name by a table of the model is
// one the data folder ships under that very family name.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "model/HudEnums.h"
#include "model/SharedConstants.h"

namespace {

namespace fs = std::filesystem;
using namespace NS_KVX;

// The family column of a faces list of data/fonts.
std::set<std::string> Families(const std::string& facesFile)
{
    std::ifstream in(fs::path(KVX_SOURCE_DIR) / "data" / "fonts" / facesFile);
    std::set<std::string> families;
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line.substr(0, line.find('#')));
        std::string file, family;
        if (fields >> file >> family)
            families.insert(family);
    }
    return families;
}

std::string Narrow(const std::u16string& text)
{
    return std::string(text.begin(), text.end());
}

TEST(ShippedFontNames, EveryFaceTheModelNamesIsShipped)
{
    const std::set<std::string> game = Families("game-faces.txt");
    const std::set<std::string> resources = Families("resource-faces.txt");
    ASSERT_FALSE(game.empty());
    ASSERT_FALSE(resources.empty());
    for (TKvxNumbersFont font = 0; font < KvxNumbersFontCount; ++font) {
        EXPECT_TRUE(game.count(KvxNumbersFontFace(font))) << KvxNumbersFontFace(font);
        EXPECT_TRUE(resources.count(Narrow(KvxNumbersFontResource(font)))) << Narrow(KvxNumbersFontResource(font));
    }
    for (std::uint16_t index = 0; index < AmmoIconsFontCount; ++index) {
        EXPECT_TRUE(resources.count(Narrow(AmmoIconsFontResource(index)))) << Narrow(AmmoIconsFontResource(index));
        for (THudStyle style = 0; style < HudStyleCount; ++style)
            EXPECT_TRUE(game.count(AmmoIconsFontFace(style, index))) << AmmoIconsFontFace(style, index);
    }
    EXPECT_TRUE(game.count(Narrow(std::u16string(BuiltInUiFontName))));
}

} // namespace

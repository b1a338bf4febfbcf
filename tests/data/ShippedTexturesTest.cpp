// The texture packs the build makes: each pack holds the entries the install
// copies, in its order; every texture is a valid VTF 7.2 that decodes to the
// picture the texture maker drew; every material parses with python3-vdf
// and names, letter for letter, a texture the install writes.

#include "../../tools/texturemaker/TextureTable.h"
#include "VtfReader.h"

#include "model/TextConversions.h"
#include "packdata/PackedFileReader.h"

#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace NS_KVX;
using namespace std::string_literals;
using namespace NS_KVX::VtfCheck;
using NS_KVX::TextureMaker::EntryFiles;
using NS_KVX::TextureMaker::ParseTextureTableLine;
using NS_KVX::TextureMaker::ReadTextureTable;
using NS_KVX::TextureMaker::TTextureEntry;
using NS_KVX::TextureMaker::TTextureFormat;

namespace {

// Shared by all tests here; each test loads zlib into it before reading entries.
TPackedFileReader PackReader;

const std::string TablePath = std::string(KVX_SOURCE_DIR) + "data/textures/textures.txt";
// Reference pictures drawn by the texture maker, one PNG per table row under its pack's folder.
const std::string ReferenceDir = std::string(KVX_DATA_DIR) + "../gen/textures/reference/";
// Decoded textures are reduced to means of 8 by 8 blocks before comparison, and the size checks
// require the reference PNGs to have that reduced size.
constexpr int ReferenceBlock = 8;

// ---- the installed tree, as the install writes it --------------------------

struct TInstalledEntry {
    // Pack name without the .kelmsdata extension.
    std::string Pack;
    // Zero-based entry index inside that pack.
    std::uint32_t Entry;
    std::string Path;  // below the install folder
};

// Panel names of the three textured styles, 19, 19 and 40 of them; each name becomes a material
// entry followed by its texture entry.
const std::array<const char*, 19> RezedIdoPanels = {
    "HealthPanel",      "HealthPickUp",     "HealthPickUpLight", "HealthPulse",      "SuitPanel",
    "SuitPanelDisabled", "SuitPickUp",      "SuitPickUpLight",   "AuxPanel",         "AuxLow",
    "AuxFullLight",     "AmmoMainPanels",   "AmmoPickUp",        "AmmoPickUpLight",  "Ammo2PickUp",
    "Ammo2PickUpLight", "AmmoSecPanel",     "AmmoSecPickUp",     "AmmoSecPickUpLight"};
const std::array<const char*, 19> EnergyPanels = {
    "HealthPlatform", "HealthPlatformEnergyLight", "HealthIconLight", "HealthPickUp", "HealthPulse",
    "SuitPlatform",   "SuitPlatformDisabled",      "SuitPlatformEnergyLight", "SuitIconLight", "SuitPickUp",
    "Aux",            "AuxFull",                   "AuxLow",          "AmmoPlatform", "AmmoPlatformEnergyLight",
    "AmmoPickUp",     "Ammo2PickUp",               "AmmoSecPlatform", "AmmoSecPickUp"};
const std::array<const char*, 40> DavizovIriroPanels = {
    "HealthIconEnergy",        "HealthIconEnergyLight",      "HealthIconPickUp",         "HealthIconPulse",
    "HealthPlatform",          "HealthPlatform_FrameEnergy", "HealthPlatform_Glass",     "HealthPlatform_GlassDamage",
    "HealthPlatformEnergyLight", "HealthProjectionDamage",   "HealthProjectionMain1",    "HealthProjectionMain2",
    "HealthProjectionPulse",   "SuitIcon",                   "SuitIconEnergy",           "SuitIconEnergyLight",
    "SuitIconPickUp",          "SuitPlatform",               "SuitPlatform_Frame",       "SuitPlatform_FrameEnergy",
    "SuitPlatform_Glass",      "SuitPlatform_GlassDamage",   "SuitPlatformDisabled",     "SuitPlatformEnergyLight",
    "SuitProjectionDamage",    "SuitProjectionMain1",        "SuitProjectionMain2",      "AuxFull",
    "AmmoPlatform",            "AmmoPlatformEnergyLight",    "AmmoProjectionMain1",      "AmmoProjectionMain2",
    "AmmoProjectionMain3",     "AmmoProjectionMain4",        "AmmoSecPlatform",          "AmmoSecPlatformEnergyLight",
    "AmmoSecProjectionMain1",  "AmmoSecProjectionMain2",     "AmmoSecProjectionMain3",   "AmmoSecProjectionMain4"};

// Backgrounds 2, 3 and 4 carry a second layer and so take twice the entries.
constexpr bool IsTexturedBackground(int background) { return background >= 2 && background <= 4; }

template <std::size_t N>
void AddStylePack(std::vector<TInstalledEntry>& tree, const std::string& prefix, const std::array<const char*, N>& names)
{
    // Example: prefix Energy and name AuxFull give pack EnergyHudTextures and the files
    // materials/vgui/replay/thumbnails/energy_auxfull.vmt and .vtf, as entries 2k and 2k + 1 for
    // the k-th name.
    const std::string pack = prefix + "HudTextures";
    const std::string folder = "materials/vgui/replay/thumbnails/" + ToLowerString(prefix) + "_";
    std::uint32_t entry = 0;
    for (const char* name : names) {
        tree.push_back({pack, entry++, folder + ToLowerString(name) + ".vmt"});
        tree.push_back({pack, entry++, folder + ToLowerString(name) + ".vtf"});
    }
    // Only DavizovIriro has the glass header pair, which comes before the three header entries
    // that end every style pack.
    if (prefix == "DavizovIriro") {
        tree.push_back({pack, entry++, folder + "scoreboardheaderglass.vmt"});
        tree.push_back({pack, entry++, folder + "scoreboardheaderglass.vtf"});
    }
    // The list holds the texture name twice, so two entries install to one path.
    for (const char* file : {"scoreboardheader.vmt", "scoreboardheader.vtf", "scoreboardheader.vtf"})
        tree.push_back({pack, entry++, folder + file});
}

// Every pack entry with the file the install writes it to.
std::vector<TInstalledEntry> InstalledTree()
{
    // Entries are added pack by pack in index order, and the material test relies on this to find
    // each texture at the entry after its material.
    std::vector<TInstalledEntry> tree = {{"HudTextures", 0, "materials/vgui/zoom.vmt"},
                                         {"HudTextures", 1, "materials/vgui/zoom.vtf"}};
    AddStylePack(tree, "RezedIdo", RezedIdoPanels);
    AddStylePack(tree, "Energy", EnergyPanels);
    AddStylePack(tree, "DavizovIriro", DavizovIriroPanels);
    // Three materials, each followed by its texture, then two loading textures that share one
    // path.
    const std::array<const char*, 8> menu = {
        "materials/vgui/gfx/vgui/crosshair.vmt",     "materials/vgui/gfx/vgui/crosshair.vtf",
        "materials/vgui/resource/mic_meter_dead.vmt", "materials/vgui/resource/mic_meter_dead.vtf",
        "materials/vgui/resource/mic_meter_live.vmt", "materials/vgui/resource/mic_meter_live.vtf",
        "materials/console/startup_loading.vtf",      "materials/console/startup_loading.vtf"};
    for (std::uint32_t i = 0; i < menu.size(); ++i)
        tree.push_back({"MainMenuTextures", i, menu[i]});
    std::uint32_t entry = 0;
    // Entries run by background, then layer, tone and aspect: 4 aspects per tone and 8 entries per
    // layer, so a plain background takes 8 entries and a textured one 16, 104 in all.
    for (int background = 1; background <= 10; ++background)
        for (int layer = 0; layer < (IsTexturedBackground(background) ? 2 : 1); ++layer)
            for (int tone = 0; tone < 2; ++tone)
                for (int aspect = 0; aspect < 4; ++aspect)
                    tree.push_back({"MainMenuBackgrounds", entry++,
                                    std::string("materials/console/background0") + (layer ? "2" : "1") +
                                        (aspect ? "_widescreen" : "") + ".vtf"});
    return tree;
}

// ---- the packs ----------------------------------------------------------------

std::filesystem::path PackPath(const std::string& pack) { return std::string(KVX_DATA_DIR) + pack + ".kelmsdata"; }

std::vector<std::uint8_t> ReadEntry(const std::string& pack, std::uint32_t entry)
{
    // Copies one entry into a byte vector; an entry the reader returns empty gives an empty
    // vector.
    const TByteBuffer buffer = PackReader.ReadEntryFromFile(PackPath(pack), entry);
    return {buffer.Data.get(), buffer.Data.get() + buffer.Size};
}

// The entry count stored in the pack's last four bytes.
std::uint32_t StoredEntryCount(const std::string& pack)
{
    std::ifstream file(PackPath(pack), std::ios::binary);
    file.seekg(-4, std::ios::end);
    std::vector<std::uint8_t> bytes(4);
    file.read(reinterpret_cast<char*>(bytes.data()), 4);
    // Returns 0 when the pack cannot be opened or holds fewer than four bytes, so the count check
    // fails instead of using unread bytes.
    return file ? ReadU32(bytes, 0) : 0;
}

// The table's texture behind each pack entry.
std::map<std::pair<std::string, std::uint32_t>, const TTextureEntry*> EntryRows(const std::vector<TTextureEntry>& table)
{
    std::map<std::pair<std::string, std::uint32_t>, const TTextureEntry*> rows;
    std::map<std::string, std::uint32_t> next;
    // Rows of one pack take consecutive entries in table order, one for each file EntryFiles
    // lists; for example, a two-file row after three one-file rows of its pack maps entries 3 and
    // 4 to itself.
    for (const TTextureEntry& row : table)
        for (std::size_t i = 0; i < EntryFiles(row).size(); ++i)
            rows[{row.Pack, next[row.Pack]++}] = &row;
    return rows;
}

TPixels LoadReference(const TTextureEntry& row)
{
    // Converted to RGBA8888 so that each pixel is four bytes in the Rgba channel order.
    const QImage image =
        QImage(QString::fromStdString(ReferenceDir + row.Pack + "/" + row.File + ".png")).convertToFormat(QImage::Format_RGBA8888);
    TPixels pixels{image.width(), image.height(), {}};
    // Copies exactly width * 4 bytes of each scan line, giving tightly packed rows.
    for (int y = 0; y < image.height(); ++y)
        pixels.Rgba.insert(pixels.Rgba.end(), image.constScanLine(y), image.constScanLine(y) + image.width() * 4);
    return pixels;
}

struct TDifference {
    double Mean = 0;  // over all blocks and channels
    // Largest single-channel difference, from 0 to 255.
    int Largest = 0;
};

// Sums the absolute difference channel by channel; b must hold at least as many bytes as a, and
// max with 1 keeps an empty picture from dividing by zero.
TDifference Compare(const TPixels& a, const TPixels& b)
{
    TDifference d;
    for (std::size_t i = 0; i < a.Rgba.size(); ++i) {
        const int diff = std::abs(int(a.Rgba[i]) - int(b.Rgba[i]));
        d.Mean += diff;
        d.Largest = std::max(d.Largest, diff);
    }
    d.Mean /= double(std::max<std::size_t>(1, a.Rgba.size()));
    return d;
}

double MeanLuminance(const TPixels& p)
{
    double sum = 0;
    // Red, green and blue are weighted 0.3, 0.59 and 0.11; alpha is ignored.
    for (std::size_t i = 0; i + 3 < p.Rgba.size(); i += 4)
        sum += 0.3 * p.Rgba[i] + 0.59 * p.Rgba[i + 1] + 0.11 * p.Rgba[i + 2];
    return sum / double(p.Rgba.size() / 4);
}

// Averages the columns [x0, x0 + width) of block means into a picture of
// another size, for comparing pictures stored in different proportions.
TPixels Resample(const TPixels& p, int x0, int width, int newWidth, int newHeight)
{
    // Example: shrinking a span 192 columns wide to 32 averages 6 source columns per output
    // column; sx1 and sy1 are raised to at least one past their start, so enlarging still reads
    // one source pixel.
    TPixels out{newWidth, newHeight, std::vector<std::uint8_t>(std::size_t(newWidth) * newHeight * 4)};
    for (int y = 0; y < newHeight; ++y)
        for (int x = 0; x < newWidth; ++x) {
            const int sx0 = x0 + x * width / newWidth, sx1 = std::max(sx0 + 1, x0 + (x + 1) * width / newWidth);
            const int sy0 = y * p.Height / newHeight, sy1 = std::max(sy0 + 1, (y + 1) * p.Height / newHeight);
            for (int c = 0; c < 4; ++c) {
                int sum = 0;
                for (int sy = sy0; sy < sy1; ++sy)
                    for (int sx = sx0; sx < sx1; ++sx)
                        sum += p.Rgba[(std::size_t(sy) * p.Width + sx) * 4 + std::size_t(c)];
                // Truncated integer mean of the source block for this channel.
                out.Rgba[(std::size_t(y) * newWidth + x) * 4 + std::size_t(c)] =
                    std::uint8_t(sum / ((sx1 - sx0) * (sy1 - sy0)));
            }
        }
    return out;
}

class ShippedTextures : public ::testing::Test {
protected:
    // Every test loads zlib, reads the texture table and maps each pack entry to its row before it
    // runs.
    void SetUp() override
    {
        ASSERT_TRUE(PackReader.LoadZlib());
        std::string error;
        ASSERT_TRUE(ReadTextureTable(TablePath, Table, error)) << error;
        Rows = EntryRows(Table);
    }

    // Reads and checks one VTF entry; a fault is recorded with its pack and entry, and the callers
    // then stop on empty Bytes.
    TVtf ReadTexture(const std::string& pack, std::uint32_t entry)
    {
        TVtf vtf;
        const std::string fault = ReadVtf(ReadEntry(pack, entry), vtf);
        EXPECT_EQ(fault, "") << pack << " entry " << entry;
        return vtf;
    }

    std::vector<TTextureEntry> Table;
    std::map<std::pair<std::string, std::uint32_t>, const TTextureEntry*> Rows;
};

} // namespace

TEST_F(ShippedTextures, EveryPackHoldsTheEntriesTheInstallCopies)
{
    // The per-pack counts must agree three ways: the tree the install writes, the rows of the
    // table and the count stored in each pack.
    const std::map<std::string, std::uint32_t> expected = {
        {"HudTextures", 2},      {"RezedIdoHudTextures", 41}, {"EnergyHudTextures", 41}, {"DavizovIriroHudTextures", 85},
        {"MainMenuTextures", 8}, {"MainMenuBackgrounds", 104}};
    std::map<std::string, std::uint32_t> inTree, inTable;
    for (const TInstalledEntry& file : InstalledTree())
        ++inTree[file.Pack];
    for (const auto& [key, row] : Rows)
        ++inTable[key.first];
    EXPECT_EQ(inTree, expected);
    EXPECT_EQ(inTable, expected);
    for (const auto& [pack, count] : expected)
        EXPECT_EQ(StoredEntryCount(pack), count) << pack;
    // Each entry is what its installed name says: a material or a texture.
    for (const TInstalledEntry& file : InstalledTree()) {
        const auto row = Rows.find({file.Pack, file.Entry});
        ASSERT_NE(row, Rows.end()) << file.Path;
        const bool material = file.Path.ends_with(".vmt");
        const auto bytes = ReadEntry(file.Pack, file.Entry);
        ASSERT_GE(bytes.size(), 4u) << file.Path;
        // The s suffix makes the literal four characters long, closing zero included, to match the
        // four bytes read.
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4) == "VTF\0"s, !material)
            << file.Pack << " entry " << file.Entry << " for " << file.Path;
    }
}

TEST_F(ShippedTextures, EveryTextureIsAValidVtfOfItsTableSizeAndFormat)
{
    for (const TInstalledEntry& file : InstalledTree()) {
        if (!file.Path.ends_with(".vtf"))
            continue;
        SCOPED_TRACE(file.Pack + " entry " + std::to_string(file.Entry) + " " + file.Path);
        const TTextureEntry& row = *Rows.at({file.Pack, file.Entry});
        const TVtf vtf = ReadTexture(file.Pack, file.Entry);
        const TVtfHeader& h = vtf.Header;
        ASSERT_FALSE(vtf.Bytes.empty());
        EXPECT_EQ(h.Width, row.Size.Width);
        EXPECT_EQ(h.Height, row.Size.Height);
        EXPECT_TRUE(TextureMaker::IsPowerOfTwo(h.Width) && TextureMaker::IsPowerOfTwo(h.Height));
        const bool translucent = row.Format == TTextureFormat::Dxt5;
        // Translucent rows must be DXT5 with the eight-bit alpha flag, every other row DXT1
        // without it, and no texture may carry the one-bit alpha flag.
        EXPECT_EQ(h.Format, translucent ? FormatDxt5 : FormatDxt1);
        EXPECT_EQ((h.Flags & FlagEightBitAlpha) != 0, translucent);
        EXPECT_EQ(h.Flags & FlagOneBitAlpha, 0u);
        // Both clamp flags must be set.
        EXPECT_EQ(h.Flags & (FlagClampS | FlagClampT), FlagClampS | FlagClampT);
        // Example: 256 by 128 gives log2 256 = 8, a full chain of 9 levels from 256 down to 1; a
        // row without mipmaps keeps 1 level and must carry the no-mip or no-LOD flag.
        const int fullChain = int(std::log2(std::max(h.Width, h.Height))) + 1;
        EXPECT_EQ(h.MipmapCount, row.Mipmaps ? fullChain : 1);
        EXPECT_EQ((h.Flags & (FlagNoMip | FlagNoLod)) != 0, !row.Mipmaps);
        // The thumbnail: at most 16 on its longer side, in the texture's proportions.
        EXPECT_EQ(std::max(h.ThumbnailWidth, h.ThumbnailHeight), std::min(16, std::max<int>(h.Width, h.Height)));
        // Example: 256 by 128 needs a 16 by 8 thumbnail, since 16 * 128 equals 8 * 256; an 8 by 4
        // texture keeps an 8 by 4 thumbnail.
        EXPECT_EQ(h.ThumbnailWidth * h.Height, h.ThumbnailHeight * h.Width);
        // Every reflectivity value must lie within 0 to 1, and the bumpmap scale must be exactly
        // 1.
        for (float r : h.Reflectivity)
            EXPECT_TRUE(r >= 0.0f && r <= 1.0f);
        EXPECT_EQ(h.BumpmapScale, 1.0f);
    }
}

TEST_F(ShippedTextures, EveryTextureDecodesToThePictureTheMakerDrew)
{
    for (const TInstalledEntry& file : InstalledTree()) {
        if (!file.Path.ends_with(".vtf"))
            continue;
        SCOPED_TRACE(file.Pack + " entry " + std::to_string(file.Entry));
        const TTextureEntry& row = *Rows.at({file.Pack, file.Entry});
        const TVtf vtf = ReadTexture(file.Pack, file.Entry);
        ASSERT_FALSE(vtf.Bytes.empty());
        const TPixels reference = LoadReference(row);
        // Level 0 is reduced to 8 by 8 block means, and its size must then match the reference
        // PNG.
        const TPixels decoded = BlockMeans(DecodeMipmap(vtf, 0), ReferenceBlock);
        ASSERT_EQ(decoded.Width, reference.Width);
        ASSERT_EQ(decoded.Height, reference.Height);
        const TDifference d = Compare(decoded, reference);
        // Both bounds are per channel: a mean below 1.5 and no channel more than 40 apart.
        EXPECT_LT(d.Mean, 1.5) << row.File;
        EXPECT_LE(d.Largest, 40) << row.File;
        // The thumbnail and the smallest mipmap show the same picture, only smaller.
        if (row.Format == TTextureFormat::Dxt1) {
            const TPixels thumbnail = DecodeThumbnail(vtf);
            EXPECT_NEAR(MeanLuminance(thumbnail), MeanLuminance(reference), 8.0) << row.File;
        }
        if (row.Mipmaps) {
            const TPixels smallest = DecodeMipmap(vtf, vtf.Header.MipmapCount - 1);
            // The smallest level is compared with the reference averaged over blocks as large as
            // its longer side, and no channel may differ by more than 12.
            const TPixels whole = BlockMeans(reference, std::max(reference.Width, reference.Height));
            EXPECT_LE(Compare(BlockMeans(smallest, 1), whole).Largest, 12) << row.File;
        }
    }
}

// The darker pictures are the normal ones with every tone lowered for a game
// gamma of 1.6, and the widescreen pictures show the 4:3 scene with more at
// its sides, not the 4:3 picture stretched.
TEST_F(ShippedTextures, BackgroundVariantsShowOneSceneDarkenedAndWidened)
{
    // Decodes one background entry at level 0 and reduces it to 8 by 8 block means.
    const auto decode = [&](std::uint32_t entry) {
        return BlockMeans(DecodeMipmap(ReadTexture("MainMenuBackgrounds", entry), 0), ReferenceBlock);
    };
    // Shown proportions of offsets 0 to 3: 4:3, 16:9, 16:10, 21:9.
    const std::array<double, 4> aspect = {4.0 / 3, 16.0 / 9, 16.0 / 10, 21.0 / 9};
    std::uint32_t first = 0;
    for (int background = 1; background <= 10; ++background) {
        SCOPED_TRACE("background " + std::to_string(background));
        // Entry first is this background's 4:3 normal picture and first + 4 its darker twin; first
        // + 1 to 3 and first + 5 to 7 are the wider aspects.
        const TPixels standard = decode(first);
        for (std::uint32_t offset = 0; offset < 4; ++offset) {
            const TPixels normal = offset == 0 ? standard : decode(first + offset);
            const TPixels darker = decode(first + 4 + offset);
            // The darker picture must keep between 40 and 90 percent of the normal picture's
            // luminance.
            const double ratio = MeanLuminance(darker) / MeanLuminance(normal);
            EXPECT_GT(ratio, 0.4) << "offset " << offset;
            EXPECT_LT(ratio, 0.9) << "offset " << offset;
            if (offset == 0)
                continue;
            // The middle of the wide picture, in 4:3, is the 4:3 picture;
            // compared on a coarse grid, where fine patterns average out.
            constexpr int grid = 32;
            const TPixels coarse = Resample(standard, 0, standard.Width, grid, grid);
            // Example: a block picture 256 wide at 16:9 has a 4:3 middle of 256 * 0.75 = 192
            // columns, so the cut starts at column 32.
            const int middle = int(std::lround(normal.Width * aspect[0] / aspect[offset]));
            const TPixels cut = Resample(normal, (normal.Width - middle) / 2, middle, grid, grid);
            EXPECT_LT(Compare(cut, coarse).Mean, 3.0) << "offset " << offset;
            const TPixels stretched = Resample(normal, 0, normal.Width, grid, grid);
            // Stretching the whole wide picture must fit the 4:3 picture at least twice as badly
            // as the cut does, so a stretched copy fails even when its colours are close.
            EXPECT_GT(Compare(stretched, coarse).Mean, Compare(cut, coarse).Mean * 2) << "offset " << offset;
        }
        // Steps past the layer-1 entries of textured backgrounds, which this test leaves
        // unchecked.
        first += IsTexturedBackground(background) ? 16 : 8;
    }
}

TEST_F(ShippedTextures, MenuBackgroundsAreAtMost2048Wide)
{
    for (const TTextureEntry& row : Table) {
        if (row.Pack != "MainMenuBackgrounds")
            continue;
        // Checked on the table rows rather than on the packed files.
        EXPECT_LE(row.Size.Width, 2048) << row.File;
    }
}

TEST_F(ShippedTextures, EveryMaterialParsesAndNamesAnInstalledTextureLetterForLetter)
{
    const auto tree = InstalledTree();
    std::set<std::string> installed;
    for (const TInstalledEntry& file : tree)
        installed.insert(file.Path);

    // Temporary folder for the extracted materials; QTemporaryDir removes it when dir goes out of
    // scope.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::map<QString, TInstalledEntry> materials;
    QStringList arguments = {QString::fromStdString(std::string(KVX_SOURCE_DIR) + "tests/data/vmt_fields.py")};
    for (const TInstalledEntry& file : tree) {
        if (!file.Path.ends_with(".vmt"))
            continue;
        // Files are named 0.vmt, 1.vmt and so on from the count before insertion, so each material
        // gets its own path, which also keys the script's output.
        const QString path = dir.filePath(QString::number(materials.size()) + ".vmt");
        const auto bytes = ReadEntry(file.Pack, file.Entry);
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
        out.close();
        materials[path] = file;
        arguments << path;
    }
    // The zoom overlay, 19 + 19 + 40 panels, 1 + 1 + 2 header materials, 3 menu textures.
    ASSERT_EQ(materials.size(), 86u);

    QProcess python;
    // One run parses every material, and its output is read as one JSON object keyed by the paths
    // it was given.
    python.start("/usr/bin/python3", arguments);
    // Waits up to 60 seconds; a nonzero exit shows the script's error output.
    ASSERT_TRUE(python.waitForFinished(60000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QJsonObject parsed = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    // Every material must appear in the parsed output.
    ASSERT_EQ(std::size_t(parsed.size()), materials.size());

    for (const auto& [path, file] : materials) {
        SCOPED_TRACE(file.Path);
        const QJsonObject material = parsed.value(path).toObject();
        ASSERT_FALSE(material.contains("error")) << material.value("error").toString().toStdString();
        EXPECT_EQ(material.value("shader").toString(), "UnlitGeneric");
        const QJsonObject keys = material.value("keys").toObject();
        const std::string texture = keys.value("$basetexture").toString().toStdString();
        // The texture lies beside its material, under the material's name.
        const std::string own = file.Path.substr(std::string("materials/").size(),
                                                 file.Path.size() - std::string("materials/").size() - 4);
        EXPECT_EQ(texture, own);
        EXPECT_TRUE(installed.contains("materials/" + texture + ".vtf")) << texture;
        // Its keys agree with the texture that follows it in the pack.
        const TVtf vtf = ReadTexture(file.Pack, file.Entry + 1);
        ASSERT_FALSE(vtf.Bytes.empty());
        // Each flag key must be 1 exactly when the texture has the matching format or flag, and
        // the vertex colour and alpha keys must be 1 in every material.
        EXPECT_EQ(keys.value("$translucent").toString() == "1", vtf.Header.Format == FormatDxt5);
        EXPECT_EQ(keys.value("$nomip").toString() == "1", (vtf.Header.Flags & FlagNoMip) != 0);
        EXPECT_EQ(keys.value("$nolod").toString() == "1", (vtf.Header.Flags & FlagNoLod) != 0);
        EXPECT_EQ(keys.value("$vertexcolor").toString(), "1");
        EXPECT_EQ(keys.value("$vertexalpha").toString(), "1");
    }
}

TEST(VtfReader, RejectsFilesWhoseSizesDoNotAddUp)
{
    ASSERT_TRUE(PackReader.LoadZlib());
    const auto good = ReadEntry("MainMenuTextures", 1); // the crosshair, with its mipmaps
    TVtf vtf;
    ASSERT_EQ(ReadVtf(good, vtf), "");
    // More than one level is needed so that a mipmap count forced to 1 no longer fits the file's
    // size.
    ASSERT_GT(vtf.Header.MipmapCount, 1);

    struct TFault {
        const char* What;
        std::size_t At;
        std::uint8_t Value;
        bool Truncate;
    };
    // Each fault changes one byte at the given offset, or drops the last byte, and ReadVtf must
    // report every one of them.
    const std::array<TFault, 6> faults = {{
        {"last byte missing", 0, 0, true},
        {"signature", 0, 'X', false},
        {"minor version", 8, 1, false},
        {"header size", 12, 64, false},
        {"mipmap count", 56, 1, false},
        {"format", 52, 0, false},
    }};
    for (const TFault& fault : faults) {
        auto bad = good;
        if (fault.Truncate)
            bad.pop_back();
        else
            bad[fault.At] = fault.Value;
        TVtf ignored;
        EXPECT_NE(ReadVtf(bad, ignored), "") << fault.What;
    }
}

TEST(TextureTableLine, AcceptsEntriesAndSkipsCommentsButRejectsMalformedLines)
{
    struct TCase {
        const char* Line;
        bool Entry;
        bool Error;
    };
    // The valid lines carry pack, file, a path or -, two sizes, a format, a mip word and two more
    // words; the malformed ones bring a width of 200, dxt3, the word some, a size with no height,
    // or an extra word.
    const std::array<TCase, 9> cases = {{
        {"Pack a vgui/a 256x128 104x36 dxt5 nomip panel x:y:z", true, false},
        {"  Pack b - 1024x512\t1920x1080 dxt1 mip loading en\r", true, false},
        {"# a comment", false, false},
        {"   ", false, false},
        {"Pack c - 200x128 104x36 dxt5 nomip panel v", false, true},
        {"Pack d - 256x128 104x36 dxt3 nomip panel v", false, true},
        {"Pack e - 256x128 104x36 dxt1 some panel v", false, true},
        {"Pack f - 256x128 104 dxt1 mip panel v", false, true},
        {"Pack g - 256x128 104x36 dxt1 mip panel v extra", false, true},
    }};
    for (const TCase& c : cases) {
        TTextureEntry entry;
        std::string error;
        EXPECT_EQ(ParseTextureTableLine(c.Line, entry, error), c.Entry) << c.Line;
        EXPECT_EQ(!error.empty(), c.Error) << c.Line << ": " << error;
    }
}

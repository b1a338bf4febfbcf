// Loads every built face the way the program does, through Qt's font database
// from memory, and checks that Qt reports exactly the family the program and
// the game files ask for and has a glyph for every character of its lists.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QRawFont>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;

// Uses the same locations as the file-level checks: faces files from the source tree, built fonts
// beside the data folder.
const fs::path FacesDir = fs::path(KVX_SOURCE_DIR) / "data" / "fonts";
const fs::path FontsDir = fs::path(KVX_DATA_DIR) / ".." / "gen" / "fonts";

struct TFace
{
    std::string File;
    std::string Family;
    std::string Style;
    std::vector<std::string> Required;
};

std::vector<std::string> Fields(std::string line)
{
    line = line.substr(0, line.find('#'));
    std::istringstream stream(line);
    return {std::istream_iterator<std::string>(stream), std::istream_iterator<std::string>()};
}

// Skips lines with fewer than five fields after the '#' cut. The fifth field's comma-separated
// names become the face's glyph lists, and the fourth is never read.
std::vector<TFace> Faces(const std::string& facesFile)
{
    std::ifstream in(FacesDir / facesFile);
    std::vector<TFace> faces;
    for (std::string line; std::getline(in, line);)
    {
        const auto fields = Fields(line);
        if (fields.size() < 5)
            continue;
        TFace face{fields[0], fields[1], fields[2], {}};
        std::istringstream lists(fields[4]);
        for (std::string list; std::getline(lists, list, ',');)
            face.Required.push_back(list);
        faces.push_back(face);
    }
    return faces;
}

// The first field of each line is a hexadecimal code point; a non-hex first field makes stoul
// throw.
std::vector<char32_t> GlyphList(const std::string& name)
{
    std::ifstream in(FacesDir / "glyphs" / (name + ".txt"));
    std::vector<char32_t> codes;
    for (std::string line; std::getline(in, line);)
    {
        const auto fields = Fields(line);
        if (!fields.empty())
            codes.push_back(static_cast<char32_t>(std::stoul(fields[0], nullptr, 16)));
    }
    return codes;
}

// An unreadable file gives empty bytes, which the caller asserts against before loading.
QByteArray FontBytes(const std::string& pack, const std::string& file)
{
    QFile in(QString::fromStdString((FontsDir / pack / file).string()));
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

class QtFontLoad : public ::testing::Test
{
protected:
    // The font database needs a GUI application. Its argc and argv are static because Qt keeps a
    // reference to argc for as long as the application lives.
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "kvx_tests_data";
        static char* argv[] = {name, nullptr};
        App = std::make_unique<QGuiApplication>(argc, argv);
    }

    // One application serves the whole suite and is destroyed after its last test.
    static void TearDownTestSuite() { App.reset(); }

    // Every face of a pack loads under its own family alone and draws every
    // character its glyph lists name.
    static void ExpectPackLoads(const std::string& pack, const std::string& facesFile)
    {
        const auto faces = Faces(facesFile);
        ASSERT_FALSE(faces.empty());
        for (const TFace& face : faces)
        {
            SCOPED_TRACE(pack + "/" + face.File);
            const QByteArray bytes = FontBytes(pack, face.File);
            ASSERT_FALSE(bytes.isEmpty());
            // Registration returns -1 when Qt cannot read the data. Otherwise the reported
            // families must be exactly this one name, with no extra family.
            const int id = QFontDatabase::addApplicationFontFromData(bytes);
            ASSERT_NE(id, -1);
            EXPECT_EQ(QFontDatabase::applicationFontFamilies(id), QStringList{QString::fromStdString(face.Family)});

            // The same bytes are opened as a raw font at 40 pixels, whose family name and
            // per-character support are asked for every code of every listed glyph list.
            const QRawFont raw(bytes, 40);
            ASSERT_TRUE(raw.isValid());
            EXPECT_EQ(raw.familyName(), QString::fromStdString(face.Family));
            for (const std::string& list : face.Required)
                for (char32_t code : GlyphList(list))
                    EXPECT_TRUE(raw.supportsCharacter(static_cast<uint>(code)))
                        << list << ": U+" << std::hex << static_cast<std::uint32_t>(code);
        }
    }

    // Shared by all tests of the suite; it is created in SetUpTestSuite and reset in
    // TearDownTestSuite.
    static std::unique_ptr<QGuiApplication> App;
};

std::unique_ptr<QGuiApplication> QtFontLoad::App;

TEST_F(QtFontLoad, EveryResourceFaceLoadsUnderItsName)
{
    ExpectPackLoads("FontResources", "resource-faces.txt");
}

TEST_F(QtFontLoad, EveryGameFaceLoadsUnderItsName)
{
    ExpectPackLoads("Fonts", "game-faces.txt");
}

// The five text-font files of the game are one family told apart by weight.
TEST_F(QtFontLoad, GameTextFacesAreOneFamilyInFiveWeights)
{
    // All five weights are registered first so the family's styles can be queried together.
    for (const char* file : {"kvx_gordin-black.ttf", "kvx_gordin-bold.ttf", "kvx_gordin-light.ttf",
                             "kvx_gordin-regular.ttf", "kvx_gordin-semibold.ttf"})
        ASSERT_NE(QFontDatabase::addApplicationFontFromData(FontBytes("Fonts", file)), -1) << file;
    const QStringList styles = QFontDatabase::styles(QStringLiteral("KVX_GorDIN"));
    for (const char* style : {"Black", "Bold", "Light", "Regular", "SemiBold"})
        EXPECT_TRUE(styles.contains(QString::fromLatin1(style))) << style << " in " << styles.join(',').toStdString();
    // Qt must place the Black style at QFont::Black and SemiBold at QFont::DemiBold.
    EXPECT_EQ(QFontDatabase::weight(QStringLiteral("KVX_GorDIN"), QStringLiteral("Black")), QFont::Black);
    EXPECT_EQ(QFontDatabase::weight(QStringLiteral("KVX_GorDIN"), QStringLiteral("SemiBold")), QFont::DemiBold);
}

} // namespace

// The menu icons as the player sees them: the icon chooser of the commands tab
// draws icons 1 to 31 with the icon font the start-up loads, and the game draws
// the same numbers with the menu face the install writes. Each icon must be a
// picture of its own, and the chooser and every installed face must show the
// same one.

#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "MenuPageTestSupport.h"
#include "common/PackFolder.h"
#include "install/InstallFiles.h"
#include "install/InstallSteps.h"
#include "model/MenuCommands.h"
#include "model/MenuSettings.h"
#include "preview/PreviewFonts.h"
#include "preview/PreviewTestSupport.h"

namespace {

using namespace NS_KVX;
namespace fs = std::filesystem;

constexpr int FirstIcon = 1;
constexpr int LastIcon = 31;
constexpr int DrawPixels = 128; // the em the glyphs are drawn at
constexpr int InkSide = 64;     // the square their ink is fitted into for comparing

// Shares of the fitted square whose ink may differ between two drawings of one
// icon (rounding of the faces' units), and must differ between two icons.
constexpr double SameIconAtMost = 0.06;
constexpr double OtherIconAtLeast = 0.10;

QImage BlankCanvas()
{
    QImage image(2 * DrawPixels, 2 * DrawPixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The ink of a drawing, cut to its bounds and fitted, centred, into a square,
// so that faces of other metrics compare; a null image when nothing was drawn.
QImage FittedInk(const QImage& drawn)
{
    QRect bounds;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (qAlpha(drawn.pixel(x, y)) > 127)
                bounds |= QRect(x, y, 1, 1);
    if (bounds.isEmpty())
        return {};
    const QImage ink = drawn.copy(bounds).scaled(InkSide, InkSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QImage square(InkSide, InkSide, QImage::Format_ARGB32_Premultiplied);
    square.fill(Qt::transparent);
    QPainter painter(&square);
    painter.drawImage((InkSide - ink.width()) / 2, (InkSide - ink.height()) / 2, ink);
    return square;
}

// The share of the square where one image has ink and the other has none.
double InkDifference(const QImage& a, const QImage& b)
{
    int differing = 0;
    for (int y = 0; y < InkSide; ++y)
        for (int x = 0; x < InkSide; ++x)
            differing += (qAlpha(a.pixel(x, y)) > 127) != (qAlpha(b.pixel(x, y)) > 127);
    return double(differing) / (InkSide * InkSide);
}

// An item of the chooser, drawn in the chooser's font at a size to compare.
QImage ChooserIcon(const QComboBox& chooser, int icon)
{
    QImage image = BlankCanvas();
    QFont font = chooser.font();
    font.setPixelSize(DrawPixels);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter, chooser.itemText(icon));
    painter.end();
    return FittedInk(image);
}

// The glyph a face file gives the icon's character, with no other face to
// fall back on; a null image when the face has none.
QImage FaceIcon(const QRawFont& face, int icon)
{
    const QString character{QChar(MainMenuSymbolChar(TMainMenuSymbolType(icon)))};
    const QList<quint32> glyphs = face.glyphIndexesForString(character);
    if (glyphs.size() != 1 || glyphs.front() == 0)
        return {};
    QImage image = BlankCanvas();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(DrawPixels / 2.0, 1.5 * DrawPixels);
    // Overlapping contours merge, as TrueType fills them.
    QPainterPath outline = face.pathForGlyph(glyphs.front());
    outline.setFillRule(Qt::WindingFill);
    painter.fillPath(outline, Qt::black);
    painter.end();
    return FittedInk(image);
}

class MenuIcons : public MenuPageFixture {
public:
    void SetUp() override
    {
        KvxTest::LoadBuiltPrivateFonts();
        MenuPageFixture::SetUp();
    }

    // The menu face the install writes for each built-in menu font, by file name.
    std::map<std::string, QByteArray> InstalledMenuFaces()
    {
        std::map<std::string, QByteArray> faces;
        Data.Settings.MainMenu.MenuFont.CustomFont_Use = 0;
        for (TKvxMenuFont font = 0; font < KvxMenuFontCount; ++font) {
            Data.Settings.MainMenu.KvxMenuFont = font;
            const fs::path target = fs::path(PathOf(QStringLiteral("fonts%1").arg(font)).toStdString());
            fs::create_directories(target);
            TInstallContext context;
            TDirectFileWriter out(context);
            EXPECT_TRUE(WriteHudFonts(KvxTest::ShippedPacks(), Data.Settings, target, out)) << "menu font " << font;
            for (const fs::directory_entry& entry : fs::directory_iterator(target)) {
                const std::string name = entry.path().filename().string();
                if (name.starts_with("kvx_menu_") && name != "kvx_menu_titles.ttf")
                    faces[name] = ReadBytes(QString::fromStdString(entry.path().string()));
            }
        }
        return faces;
    }
};

// Every icon drawn, and no two alike.
void ExpectOnePictureEach(const std::vector<QImage>& icons)
{
    for (int icon = FirstIcon; icon <= LastIcon; ++icon)
        EXPECT_FALSE(icons[icon].isNull()) << "nothing drawn for icon " << icon;
    for (int a = FirstIcon; a <= LastIcon; ++a)
        for (int b = a + 1; b <= LastIcon; ++b)
            if (!icons[a].isNull() && !icons[b].isNull()) {
                EXPECT_GT(InkDifference(icons[a], icons[b]), OtherIconAtLeast) << "icons " << a << " and " << b;
            }
}

TEST_F(MenuIcons, TheChooserShowsADrawingOfItsOwnForEveryIcon)
{
    const QComboBox& chooser = *Open().CB_CmdBuilder_CustomCmd_Icon;
    ASSERT_EQ(chooser.count(), LastIcon + 1);
    EXPECT_EQ(QFontInfo(chooser.font()).family(), PreviewFontFamily(MenuIconsFontResource));
    const QFontMetrics metrics(chooser.font());
    std::vector<QImage> icons(LastIcon + 1);
    for (int icon = FirstIcon; icon <= LastIcon; ++icon) {
        EXPECT_TRUE(metrics.inFontUcs4(MainMenuSymbolChar(TMainMenuSymbolType(icon)))) << "icon " << icon;
        icons[icon] = ChooserIcon(chooser, icon);
    }
    ExpectOnePictureEach(icons);
}

TEST_F(MenuIcons, EveryInstalledMenuFaceShowsTheChoosersIcons)
{
    const QComboBox& chooser = *Open().CB_CmdBuilder_CustomCmd_Icon;
    const auto faces = InstalledMenuFaces();
    ASSERT_EQ(faces.size(), std::size_t(KvxMenuFontCount));
    for (const auto& [file, bytes] : faces) {
        SCOPED_TRACE(file);
        const QRawFont face(bytes, DrawPixels);
        ASSERT_TRUE(face.isValid());
        std::vector<QImage> icons(LastIcon + 1);
        for (int icon = FirstIcon; icon <= LastIcon; ++icon) {
            icons[icon] = FaceIcon(face, icon);
            if (!icons[icon].isNull()) {
                EXPECT_LT(InkDifference(icons[icon], ChooserIcon(chooser, icon)), SameIconAtMost) << "icon " << icon;
            }
        }
        ExpectOnePictureEach(icons);
    }
}

} // namespace

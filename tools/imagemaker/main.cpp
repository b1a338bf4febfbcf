// kvx_imagemaker <image table> <output folder>
// Draws every image of the table as a PNG into the output folder.

#include "ImageTable.h"
#include "Pictures.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>

#include <cstdio>
#include <map>

using namespace NS_KVX::ImageMaker;

namespace {

using TDrawFn = QImage (*)(const std::string&, QSize);

// Maps each recipe name a table entry may give to the function that draws it; the map is built
// once, on the first call.
const std::map<std::string, TDrawFn>& Recipes()
{
    static const std::map<std::string, TDrawFn> recipes = {
        {"mark", DrawMark},
        {"install", DrawInstallGlyph},
        {"hud-bg", DrawHudBackground},
        {"style", DrawStylePicture},
        {"crosshair", DrawCrosshairBackground},
        {"vignette", DrawZoomVignette},
        {"scoreboard", DrawScoreboardPicture},
        {"backdrop", DrawScoreboardBackdrop},
    };
    return recipes;
}

// Returns false after one line on stderr, writing no file, when the recipe is unknown, the drawing
// is null or its size differs from the entry's.
bool MakeImage(const TImageEntry& entry, const QDir& out)
{
    const auto recipe = Recipes().find(entry.Recipe);
    if (recipe == Recipes().end()) {
        std::fprintf(stderr, "%s: unknown recipe %s\n", entry.File.c_str(), entry.Recipe.c_str());
        return false;
    }
    // A recipe returns a null image for a variant it does not know, reported below as a missing
    // variant.
    const QImage image = recipe->second(entry.Variant, QSize(entry.Width, entry.Height));
    if (image.isNull()) {
        std::fprintf(stderr, "%s: recipe %s has no variant %s\n", entry.File.c_str(), entry.Recipe.c_str(),
                     entry.Variant.c_str());
        return false;
    }
    // An entry of 32x32 drawn at 64x64 fails here rather than being saved at the wrong size.
    if (image.width() != entry.Width || image.height() != entry.Height) {
        std::fprintf(stderr, "%s: drawn at %dx%d instead of %dx%d\n", entry.File.c_str(), image.width(),
                     image.height(), entry.Width, entry.Height);
        return false;
    }
    const QString path = out.filePath(QString::fromStdString(entry.File));
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "%s: cannot write\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // Font lookups and text drawing need the gui application, so it exists before anything else,
    // even the argument check.
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: kvx_imagemaker <image table> <output folder>\n");
        return 2;
    }
    std::vector<TImageEntry> entries;
    std::string error;
    if (!ReadImageTable(argv[1], entries, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    const QDir out(QString::fromLocal8Bit(argv[2]));
    // Creates the folder and any missing parents, and succeeds when it already exists.
    if (!out.mkpath(".")) {
        std::fprintf(stderr, "cannot create %s\n", argv[2]);
        return 1;
    }
    if (!QFontDatabase::families().contains(QStringLiteral("DejaVu Sans")))
        std::fprintf(stderr, "warning: the font \"DejaVu Sans\" is missing; the pictures fall back to another\n");
    bool ok = true;
    for (const TImageEntry& entry : entries)
        ok = MakeImage(entry, out) && ok;
    return ok ? 0 : 1;
}

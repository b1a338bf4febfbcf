// kvx_texturemaker <texture table> <output folder> [--preview <folder>] [--tiles <folder>] [--jobs <n>]
//
// Draws every texture of the table and writes it as <output>/<pack>/<file>.vtf,
// with its material <file>.vmt when it has one, and a reference picture of
// 8 x 8 block means in <output>/reference/<pack>/<file>.png that the data
// checks compare the decoded texture with. --preview also writes each
// picture as a PNG, in the proportions the game shows it in. --tiles writes
// the tiles of the program's menu background page: each 16:9 menu background
// with its second layer over it, 320 x 180, as <folder>/<NN>_<tone>.png.

#include "Art.h"
#include "Parallel.h"
#include "Material.h"
#include "Vtf.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>

#include <array>
#include <atomic>
#include <map>
#include <cstdio>
#include <mutex>
#include <thread>

using namespace NS_KVX::TextureMaker;

namespace {

// Side of the square blocks averaged into the reference picture; BlockMeans drops any remainder of
// a side that is not a multiple of it.
constexpr int ReferenceBlock = 8;

struct TOptions {
    QString Table;
    QDir Output;
    QString Preview;
    QString Tiles;
    // hardware_concurrency may return 0, so at least one job is used.
    int Jobs = int(std::max(1u, std::thread::hardware_concurrency()));
};

// Serialises the stderr lines of worker threads so that messages do not interleave.
std::mutex ReportLock;

void Report(const TTextureEntry& entry, const char* what)
{
    const std::lock_guard lock(ReportLock);
    std::fprintf(stderr, "%s/%s: %s\n", entry.Pack.c_str(), entry.File.c_str(), what);
}

constexpr QSize TileSize(320, 180);
const char* const TilePack = "MainMenuBackgrounds";

// The menu background pictures the tiles are made of, by tile name, each the
// background ([0]) and its second layer ([1], null for most).
std::mutex TileLock;
// An ordered map, so WriteTiles writes the tiles in name order.
std::map<QString, std::array<QImage, 2>> TileParts;

// Keeps the picture when it is a 16:9 menu background or layer.
void CollectTilePart(const TTextureEntry& entry, const QImage& drawn)
{
    const bool layer = entry.Recipe == "background-layer";
    // The 16:9 test is done in integers: 1920 * 9 and 1080 * 16 are both 17280.
    if (entry.Pack != TilePack || (entry.Recipe != "background" && !layer) || entry.Shown.Width * 9 != entry.Shown.Height * 16)
        return;
    const std::vector<std::string> variant = VariantParts(entry.Variant);
    // The tile number is the file name up to its first underscore; with no underscore, find gives
    // npos and the whole name is used.
    const QString number = QString::fromStdString(entry.File.substr(0, entry.File.find('_')));
    if (variant.size() < 2 || number.isEmpty())
        return;
    const QImage small = drawn.scaled(TileSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const std::lock_guard lock(TileLock);
    // A background and its layer with the same number and second variant part share one key, for
    // example file "03_sky" with variant "a:dusk" gives "03_dusk", and fill slots 0 and 1.
    TileParts[number + "_" + QString::fromStdString(variant[1])][layer ? 1 : 0] = small;
}

// Called from main only after ParallelFor has joined every worker, so TileParts is read here
// without TileLock.
bool WriteTiles(const QString& folder)
{
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(folder));
        return false;
    }
    for (const auto& [name, parts] : TileParts) {
        // The background is made opaque RGB32, and any layer is alpha-blended over it.
        QImage tile = parts[0].convertToFormat(QImage::Format_RGB32);
        if (!parts[1].isNull()) {
            QPainter painter(&tile);
            painter.drawImage(0, 0, parts[1]);
        }
        // A key that only ever received a layer has a null background and is reported as a
        // failure.
        if (parts[0].isNull() || !tile.save(QDir(folder).filePath(name + ".png"), "PNG")) {
            std::fprintf(stderr, "cannot write the tile %s\n", qPrintable(name));
            return false;
        }
    }
    return true;
}

bool WriteFile(const QString& path, const char* data, qint64 size)
{
    QFile file(path);
    // Succeeds only when the open, a complete write and the flush all succeed; a short write
    // counts as failure.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data, size) == size && file.flush();
}

// Premultiplied means of 8 x 8 blocks: a texture's colours where it is
// opaque and nothing where it is clear, as DXT keeps them.
QImage BlockMeans(const QImage& picture)
{
    const QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888);
    // Integer division: a 64x32 picture gives 8x4 means.
    QImage means(rgba.width() / ReferenceBlock, rgba.height() / ReferenceBlock, QImage::Format_RGBA8888);
    for (int by = 0; by < means.height(); ++by)
        for (int bx = 0; bx < means.width(); ++bx) {
            int sum[4] = {0, 0, 0, 0};
            for (int y = 0; y < ReferenceBlock; ++y) {
                const uchar* px = rgba.constScanLine(by * ReferenceBlock + y) + bx * ReferenceBlock * 4;
                for (int x = 0; x < ReferenceBlock; ++x, px += 4) {
                    for (int c = 0; c < 3; ++c)
                        sum[c] += px[c] * px[3] / 255;
                    sum[3] += px[3];
                }
            }
            uchar* out = means.scanLine(by) + bx * 4;
            for (int c = 0; c < 4; ++c)
                out[c] = uchar((sum[c] + ReferenceBlock * ReferenceBlock / 2) / (ReferenceBlock * ReferenceBlock));
        }
    return means;
}

bool MakeTexture(const TTextureEntry& entry, const TBackdrops& backdrops, const TOptions& options)
{
    const TRecipe recipe = FindRecipe(entry.Recipe);
    if (recipe == nullptr) {
        Report(entry, ("unknown recipe " + entry.Recipe).c_str());
        return false;
    }
    // Recipes return a null image for a variant they do not know.
    const QImage drawn = recipe(entry, backdrops);
    if (drawn.isNull()) {
        Report(entry, ("recipe " + entry.Recipe + " has no variant " + entry.Variant).c_str());
        return false;
    }
    if (!options.Tiles.isEmpty())
        CollectTilePart(entry, drawn);
    const QSize size(entry.Size.Width, entry.Size.Height);
    // The canvas from ShownCanvas usually differs from the stored size, so it is stretched without
    // keeping the aspect ratio; a canvas already at that size is used as is.
    const QImage picture =
        drawn.size() == size ? drawn : drawn.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    const QDir packDir(options.Output.filePath(QString::fromStdString(entry.Pack)));
    const QString base = packDir.filePath(QString::fromStdString(entry.File));
    // The pack folder must already exist, since MakeFolders creates it and WriteFile does not.
    const auto vtf = EncodeVtf(picture, {entry.Format, entry.Mipmaps});
    if (!WriteFile(base + ".vtf", reinterpret_cast<const char*>(vtf.data()), qint64(vtf.size()))) {
        Report(entry, "cannot write the texture");
        return false;
    }
    if (!entry.Material.empty()) {
        const std::string material = MaterialText(entry);
        if (!WriteFile(base + ".vmt", material.data(), qint64(material.size()))) {
            Report(entry, "cannot write the material");
            return false;
        }
    }
    const QString reference =
        options.Output.filePath("reference/" + QString::fromStdString(entry.Pack + "/" + entry.File) + ".png");
    // The reference is taken from the stored-size picture, which is the one the texture encodes
    // and the data checks decode.
    if (!BlockMeans(picture).save(reference, "PNG")) {
        Report(entry, "cannot write the reference picture");
        return false;
    }
    // The preview saves the drawn picture, so it keeps the proportions the game shows.
    if (!options.Preview.isEmpty()) {
        const QString preview = QDir(options.Preview).filePath(QString::fromStdString(entry.Pack + "/" + entry.File) + ".png");
        if (!drawn.save(preview, "PNG")) {
            Report(entry, "cannot write the preview");
            return false;
        }
    }
    return true;
}

bool ParseArguments(const QStringList& args, TOptions& options)
{
    QStringList positional;
    for (int i = 1; i < args.size(); ++i) {
        // An option given last with no value fails this test and is then rejected by the
        // startsWith check.
        if (args[i] == "--preview" && i + 1 < args.size()) {
            options.Preview = args[++i];
        } else if (args[i] == "--tiles" && i + 1 < args.size()) {
            options.Tiles = args[++i];
        } else if (args[i] == "--jobs" && i + 1 < args.size()) {
            bool ok = false;
            // A value that is not a number, or is below 1, such as "0" or "x", makes the whole
            // parse fail.
            options.Jobs = args[++i].toInt(&ok);
            if (!ok || options.Jobs < 1)
                return false;
        } else if (args[i].startsWith("--")) {
            return false;
        } else {
            positional << args[i];
        }
    }
    // Exactly the table and the output folder must be given.
    if (positional.size() != 2)
        return false;
    options.Table = positional[0];
    options.Output = QDir(positional[1]);
    return true;
}

bool MakeFolders(const std::vector<TTextureEntry>& entries, const TOptions& options)
{
    for (const TTextureEntry& entry : entries) {
        const QString pack = QString::fromStdString(entry.Pack);
        // mkpath also succeeds when the folder exists, so packs repeated across entries cause no
        // error.
        if (!options.Output.mkpath(pack) || !options.Output.mkpath("reference/" + pack) ||
            (!options.Preview.isEmpty() && !QDir(options.Preview).mkpath(pack))) {
            std::fprintf(stderr, "cannot create the folders of %s\n", entry.Pack.c_str());
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    TOptions options;
    if (!ParseArguments(app.arguments(), options)) {
        std::fprintf(stderr, "usage: kvx_texturemaker <texture table> <output folder> [--preview <folder>] [--tiles <folder>] [--jobs <n>]\n");
        // Exit code 2 marks a usage error; every other failure returns 1.
        return 2;
    }
    std::vector<TTextureEntry> entries;
    std::string error;
    if (!ReadTextureTable(options.Table.toStdString(), entries, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    if (!MakeFolders(entries, options))
        return 1;
    TBackdrops backdrops;
    // Prepared before the parallel loop, then passed by const reference to every MakeTexture call.
    backdrops.Prepare(entries, options.Jobs);
    std::atomic<bool> ok{true};
    // The large backgrounds first, so that no thread is left with one at the end.
    std::vector<std::size_t> order(entries.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Sorts by pixel area, largest first; the stable sort keeps equal sizes in table order.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return entries[a].Size.Width * entries[a].Size.Height > entries[b].Size.Width * entries[b].Size.Height;
    });
    // ok is atomic because workers clear it concurrently, and one failed texture does not stop the
    // others.
    ParallelFor(int(order.size()), options.Jobs, [&](int i) {
        if (!MakeTexture(entries[order[std::size_t(i)]], backdrops, options))
            ok = false;
    });
    // Tiles are written only when every texture succeeded.
    if (ok && !options.Tiles.isEmpty() && !WriteTiles(options.Tiles))
        ok = false;
    return ok ? 0 : 1;
}

/*
 * Installs fonts into Qt's application font database for this process and remembers which family
 * Qt gave each one, keyed by the name it was asked for. Pack fonts are found by their position in
 * MakeFontResourceNames and read from the matching entry of the font pack. Interface fonts are
 * installed from files in the data folder. ResolveFontFamily reads the shared name-to-family map,
 * so it gives a private family only after a successful load.
 */
#include "platform/PrivateFonts.h"

#include <QByteArray>
#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QStringList>

#include <algorithm>

#include "model/HudEnums.h"
#include "model/MenuSettings.h"
#include "packdata/PackSource.h"
#include "platform/QtText.h"

namespace NS_KVX {
namespace {

// Private font name -> family Qt reported for it. Touched on the
// user-interface thread only.
QHash<QString, QString>& InstalledFamilies()
{
    static QHash<QString, QString> families;
    return families;
}

// Font files already installed, by their path: a second start-up in the same
// process (the tests run many) installs nothing twice.
QHash<QString, QString>& InstalledFiles()
{
    static QHash<QString, QString> files;
    return files;
}

// The family Qt reports for the font file at path, installed once; empty when
// Qt refuses the file or it is not there.
QString InstallFontFile(const QString& path)
{
    if (const auto found = InstalledFiles().constFind(path); found != InstalledFiles().cend())
        return found.value();
    if (!QFile::exists(path))
        return {};
    const int id = QFontDatabase::addApplicationFont(path);
    if (id == -1)
        return {};
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        // A font for which Qt reports no family is removed again, so a failed load leaves nothing
        // installed.
        QFontDatabase::removeApplicationFont(id);
        return {};
    }
    // Only files that Qt accepted are remembered, so a missing or refused file is tried again on
    // the next call.
    InstalledFiles().insert(path, families.first());
    return families.first();
}

} // namespace

TFontResourceNames MakeFontResourceNames()
{
    TFontResourceNames names;
    names.reserve(FontResourceCount);
    // The order of these appends is the entry order of the font pack. Moving one would load a
    // different font under its name.
    for (std::uint16_t i = 0; i < AmmoIconsFontCount; ++i)
        names.emplace_back(AmmoIconsFontResource(i));
    for (std::u16string_view name : {CrosshairsFontResource, Ep2FontResource, MainIconsFontResource,
                                     FaceIconsFontResource, WeaponIconsFontResource})
        names.emplace_back(name);
    // The menu icons sit among the menu fonts, in name order.
    for (TKvxMenuFont font : {0, 1, 2})
        names.emplace_back(KvxMenuFontResource(font));
    names.emplace_back(MenuIconsFontResource);
    for (TKvxMenuFont font : {3, 4})
        names.emplace_back(KvxMenuFontResource(font));
    names.emplace_back(GuiFontResource);
    for (TKvxNumbersFont font = 0; font < KvxNumbersFontCount; ++font)
        names.emplace_back(KvxNumbersFontResource(font));
    return names;
}

bool LoadPrivateFont(const TPackSource& packs, const TFontResourceNames& names, std::u16string_view name,
                     TFontFamilyHandle* family)
{
    const auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end())
        return false;
    // The name's position in the list is the entry index read from the pack.
    const auto index = static_cast<std::uint32_t>(found - names.begin());
    const TByteBuffer entry = packs.ReadEntry(FontResourcesPackName, index);
    if (entry.Empty())
        return false;

    const int id = QFontDatabase::addApplicationFontFromData(
        QByteArray(reinterpret_cast<const char*>(entry.Data.get()), qsizetype(entry.Size)));
    if (id == -1)
        return false;
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        QFontDatabase::removeApplicationFont(id);
        return false;
    }
    // The map is keyed by the requested name. Loading the same name again installs the bytes again
    // and replaces the stored family.
    InstalledFamilies().insert(ToQString(name), families.first());
    if (family != nullptr)
        *family = std::make_shared<const TFontFamily>(TFontFamily{ToU16String(families.first())});
    return true;
}

bool LoadInterfaceFont(const std::filesystem::path& dataFolder)
{
    bool installed = false;
    for (const char* file : InterfaceFontFiles) {
        const QString family = InstallFontFile(QString::fromStdString((dataFolder / file).string()));
        if (family.isEmpty())
            continue;
        // Every file that installs records its family under the one interface name, so the last
        // file in the list that installs sets the family the resolver gives.
        InstalledFamilies().insert(ToQString(InterfaceFaceName), family);
        installed = true;
    }
    return installed;
}

QString ResolveFontFamily(std::u16string_view faceName)
{
    const QString face = ToQString(faceName);
    // An unknown face resolves to its own name, so system faces pass through unchanged.
    return InstalledFamilies().value(face, face);
}

} // namespace NS_KVX

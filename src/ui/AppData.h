#pragma once
// The state the window's side of the program shares: one `TAppData`, which
// `main` makes once the application exists and hands to the main window. The
// window hands each page what of it the page uses (all of it, the settings
// record, or a part), so nothing reaches for it; a test makes its own. A change
// that another part must see at once is signalled: the busy state here, the
// Game page's game choice by the page. The core never sees it: an install is
// handed a copy of the settings and the pack source it reads.

#include <QObject>

#include <filesystem>
#include <memory>
#include <string_view>
#include <type_traits>

#include "model/AppSettings.h"
#include "model/PreviewOptions.h"
#include "packdata/HudConfigParts.h"
#include "packdata/PackSource.h"
#include "packdata/PackedFileReader.h"

class QWidget;

namespace NS_KVX {

// What the program is busy with. Busy work greys the page bar and keeps the
// page; only writing into the game's folder also keeps the window open.
enum class TBusyWith { Nothing, Work, Writing };

// The one place the busy state is kept; the start-up, the HUD builder's
// animation and the install set it, the main window follows its signal.
class TBusyState : public QObject {
    Q_OBJECT
public:
    bool IsBusy() const { return With != TBusyWith::Nothing; }
    bool IsWriting() const { return With == TBusyWith::Writing; }
    void Set(TBusyWith with);

signals:
    void busyChanged(bool busy);

private:
    TBusyWith With = TBusyWith::Nothing;
};

class TAppData {
public:
    // Set once by the start-up; ends in "/". Every data file is looked up in it.
    std::filesystem::path DataFolder;
    TPackedFileReader Reader;
    // Loaded by the start-up from the data folder.
    THudConfigParts Parts;
    // The interface image pack, found by the start-up; its pictures are read
    // from it one at a time when asked for. Empty while there is none.
    std::filesystem::path ImgResources;
    TAppSettings Settings;
    TPreviewOptions PreviewOptions;
    TBusyState Busy;

    TAppData() = default;
    TAppData(const TAppData&) = delete;
    TAppData& operator=(const TAppData&) = delete;

    // Takes the image pack of the data folder as ImgResources, replacing what
    // it held. False (and none held) when the pack is missing, unreadable or
    // empty. Its pictures are not read here: reading the whole pack up front
    // was a large part of the start-up's time.
    bool LoadImageResources();

    // The data folder, its reader and its parts, as the writers of game files
    // are handed them.
    TPackSource Packs() const { return {DataFolder, Reader, Parts}; }
};

inline constexpr std::string_view ImgResourcesPackName = "ImgResources.kelmsdata";

// A page made under parent and handed what of data its constructor asks for:
// all of it, the settings record alone, or nothing. The main window and the
// tests make pages this one way.
template <typename TPage> std::unique_ptr<TPage> MakePageOn(QWidget* parent, TAppData& data)
{
    if constexpr (std::is_constructible_v<TPage, QWidget*, TAppData&>)
        return std::make_unique<TPage>(parent, data);
    else if constexpr (std::is_constructible_v<TPage, QWidget*, TAppSettings&>)
        return std::make_unique<TPage>(parent, data.Settings);
    else
        return std::make_unique<TPage>(parent);
}

} // namespace NS_KVX

#include "ui/AppData.h"

#include "files/RegularFile.h"

namespace NS_KVX {

// Its construction needs nothing but the zlib binding, which is created on
// first use, and a QObject, which needs no application; so the order of
// static initialisation does not matter.
TAppData AppData;

void TBusyState::Set(TBusyWith with)
{
    const bool was = IsBusy();
    With = with;
    if (IsBusy() != was)
        emit busyChanged(IsBusy());
}

bool TAppData::LoadImageResources()
{
    ImgResources.clear();
    const std::filesystem::path pack = DataFolder / ImgResourcesPackName;
    const TRegularFile file(pack);
    if (!file.IsOpen() || file.Size() == 0)
        return false;
    ImgResources = pack;
    return true;
}

} // namespace NS_KVX

/*
 * Signals busy changes only when busy or idle flips, and holds the image pack only when it opens
 * with a nonzero size.
 */
#include "ui/AppData.h"

#include "files/RegularFile.h"

namespace NS_KVX {

void TBusyState::Set(TBusyWith with)
{
    const bool was = IsBusy();
    With = with;
    if (IsBusy() != was)
        emit busyChanged(IsBusy());
}

bool TAppData::LoadImageResources()
{
    // Cleared first, so a failed load leaves no earlier pack held.
    ImgResources.clear();
    const std::filesystem::path pack = DataFolder / ImgResourcesPackName;
    const TRegularFile file(pack);
    if (!file.IsOpen() || file.Size() == 0)
        return false;
    ImgResources = pack;
    return true;
}

} // namespace NS_KVX

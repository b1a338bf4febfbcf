#include "packdata/AppData.h"

#include "model/HexAndFiles.h"

namespace NS_KVX {

// Its construction needs nothing but the zlib binding, which is created on
// first use; so the order of static initialisation does not matter.
TAppData AppData;

bool TAppData::LoadImageResources()
{
    ImgResources = ReadFileBytes(DataFolder / ImgResourcesPackName);
    return !ImgResources.Empty();
}

} // namespace NS_KVX

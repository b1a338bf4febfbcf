#include "packdata/AppData.h"

namespace NS_KVX {

// Its construction needs nothing but the zlib binding, which is created on
// first use; so the order of static initialisation does not matter.
TAppData AppData;

} // namespace NS_KVX

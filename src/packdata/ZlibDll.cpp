#include "packdata/ZlibDll.h"

#include <dlfcn.h>

namespace NS_KVX {

TZlibDll::~TZlibDll()
{
    if (Module != nullptr)
        dlclose(Module);
}

TZlibDll* TZlibDll::Instance()
{
    // Created once even when threads race to it, and never destroyed: a work
    // still inflating while the program exits never calls into a library
    // already unloaded.
    static TZlibDll* const instance = new TZlibDll;
    return instance;
}

bool TZlibDll::Load(const char* libraryName)
{
    std::call_once(LoadOnce, [this, libraryName] { Bind(libraryName); });
    return IsLoaded();
}

bool TZlibDll::IsLoaded() const
{
    return Module != nullptr && Compress2 != nullptr && Uncompress != nullptr;
}

void TZlibDll::Bind(const char* libraryName) noexcept
{
    if (libraryName == nullptr)
        return;
    Module = dlopen(libraryName, RTLD_NOW | RTLD_LOCAL);
    if (Module == nullptr)
        return;
    Compress2 = reinterpret_cast<TZlibCompress2>(dlsym(Module, "compress2"));
    Uncompress = reinterpret_cast<TZlibUncompress>(dlsym(Module, "uncompress"));
    if (Compress2 != nullptr && Uncompress != nullptr)
        return;
    Compress2 = nullptr;
    Uncompress = nullptr;
    dlclose(Module);
    Module = nullptr;
}

} // namespace NS_KVX

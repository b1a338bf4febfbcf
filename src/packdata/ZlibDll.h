#pragma once
// The process-wide binding to the system's zlib, loaded by name at run time.

#include <mutex>

namespace NS_KVX {

// zlib's result code for success.
inline constexpr int ZlibOk = 0;

// zlib's compress2 and uncompress, as the library exports them.
using TZlibCompress2 = int (*)(unsigned char* dest, unsigned long* destLength, const unsigned char* source,
                               unsigned long sourceLength, int level);
using TZlibUncompress = int (*)(unsigned char* dest, unsigned long* destLength, const unsigned char* source,
                                unsigned long sourceLength);

// Only the system's own library is ever loaded: a library beside the program
// could be planted by anyone who can write to the data folder.
inline constexpr const char* SystemZlibLibrary = "libz.so.1";

class TZlibDll {
public:
    void* Module = nullptr;
    TZlibCompress2 Compress2 = nullptr;
    TZlibUncompress Uncompress = nullptr;

    TZlibDll() = default;
    ~TZlibDll();
    TZlibDll(const TZlibDll&) = delete;
    TZlibDll& operator=(const TZlibDll&) = delete;

    // The one binding of the process, created on first use from any thread.
    static TZlibDll* Instance();

    // Loads the library and binds both functions, once per object: later calls
    // only report the outcome of the first. True when both are bound; otherwise
    // nothing stays loaded or bound.
    bool Load(const char* libraryName = SystemZlibLibrary);
    bool IsLoaded() const;

private:
    void Bind(const char* libraryName) noexcept;

    std::once_flag LoadOnce;
};

} // namespace NS_KVX

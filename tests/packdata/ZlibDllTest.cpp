/*
 * Checks TZlibDll, which binds compress2 and uncompress from a zlib shared library at run time.
 * The tests cover the process-wide instance, the rule that a first successful Load is final, a
 * round trip through both functions, and the all-null state that a failed Load leaves.
 */
#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "PackTestSupport.h"
#include "packdata/ZlibDll.h"

using namespace NS_KVX;
using namespace KvxTest;

TEST(ZlibDll, OneInstanceForEveryCaller)
{
    std::vector<TZlibDll*> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&seen, i] { seen[i] = TZlibDll::Instance(); });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(std::set<TZlibDll*>(seen.begin(), seen.end()).size(), 1u);
    EXPECT_EQ(seen[0], TZlibDll::Instance());
}

TEST(ZlibDll, BindsTheSystemLibraryOnce)
{
    TZlibDll zlib;
    EXPECT_FALSE(zlib.IsLoaded());
    ASSERT_TRUE(zlib.Load());
    void* module = zlib.Module;
    EXPECT_NE(module, nullptr);
    // With a module already bound, a second Load returns true without trying the new name.
    EXPECT_TRUE(zlib.Load("libkvx-no-such-library.so")); // the first outcome stands
    EXPECT_EQ(zlib.Module, module);

    const Bytes text = ToBytes("compressed and back again, compressed and back again");
    unsigned long packedLength = 256;
    Bytes packed(packedLength);
    ASSERT_EQ(zlib.Compress2(packed.data(), &packedLength, text.data(), text.size(), 9), ZlibOk);
    unsigned long length = text.size();
    Bytes back(length);
    ASSERT_EQ(zlib.Uncompress(back.data(), &length, packed.data(), packedLength), ZlibOk);
    EXPECT_EQ(back, text);
}

TEST(ZlibDll, LibraryMissingOrWithoutTheFunctionsBindsNothing)
{
    // libm is on every system and exports neither function.
    const char* const names[] = {"libkvx-no-such-library.so", "libm.so.6", "", nullptr};
    for (const char* name : names) {
        TZlibDll zlib;
        // Empty and null names fail like a missing library. A failed Load leaves the module and
        // both function pointers null.
        EXPECT_FALSE(zlib.Load(name)) << (name ? name : "null");
        EXPECT_EQ(zlib.Module, nullptr);
        EXPECT_EQ(zlib.Compress2, nullptr);
        EXPECT_EQ(zlib.Uncompress, nullptr);
    }
}

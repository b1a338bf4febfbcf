#pragma once
// Counts the work instead of timing it: what this process has read through
// the system so far, from any thread.

#include <cstdint>
#include <fstream>
#include <string>

namespace KvxTest {

inline std::uint64_t BytesReadByProcess()
{
    std::ifstream io("/proc/self/io");
    std::string key;
    std::uint64_t value = 0;
    while (io >> key >> value)
        if (key == "rchar:")
            return value;
    return 0;
}

} // namespace KvxTest

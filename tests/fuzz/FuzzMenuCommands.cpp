// The command-record reader takes any bytes, and what it read is written and
// read back unchanged.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzSupport.h"
#include "model/MenuCommandRecord.h"

using namespace NS_KVX;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const TMenuCommandList read = ReadMenuCommandRecords(data, size);
    std::vector<std::uint8_t> written;
    AppendMenuCommandRecords(read, written);
    KvxFuzz::Require(ReadMenuCommandRecords(written.data(), written.size()) == read,
                     "written records read back as the commands they hold");
    std::vector<std::uint8_t> rewritten;
    AppendMenuCommandRecords(read, rewritten);
    KvxFuzz::Require(rewritten == written, "a list is written the same way twice");
    return 0;
}

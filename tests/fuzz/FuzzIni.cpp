// The ini reader and writer agree for any bytes: load, save, load gives the
// values of the first load, and a second save writes the bytes of the first.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "files/IniFile.h"

using namespace NS_KVX;

namespace {

// Keys the input may hold; the program's own and some the fuzzer can hit.
const std::u16string Sections[] = {u"S", u"Chat", u"HudBuilder", u"\u0421onfigFiles", u"s"};
const std::u16string Keys[] = {u"k", u"K", u"PositionPreset", u"UnpackPath", u"CustomFont_Name"};

std::vector<std::u16string> Values(const TIniFile& ini)
{
    std::vector<std::u16string> values;
    for (const std::u16string& section : Sections) {
        for (const std::u16string& key : ini.ReadSection(section))
            values.push_back(section + u"|" + key + u"=" + ini.ReadString(section, key, u"<missing>"));
        for (const std::u16string& key : Keys)
            values.push_back(ini.ReadString(section, key, u"<missing>"));
    }
    return values;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Where the destructor writes the pending changes: a folder of its own.
    static const std::filesystem::path path = KvxFuzz::EmptyFolder("ini") / "Config.ini";
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    TIniFile first(path, bytes);
    const std::vector<std::u16string> firstValues = Values(first);
    // A write of what was read is always accepted, and changes nothing.
    for (const std::u16string& section : Sections)
        for (const std::u16string& key : first.ReadSection(section))
            first.WriteString(section, key, first.ReadString(section, key, u""));
    first.WriteString(u"Added", u"k", u"v");
    const std::string firstSave = first.FileBytes();

    const TIniFile second(path, firstSave);
    KvxFuzz::Require(Values(second) == firstValues, "load, save, load gives the values of the first load");
    KvxFuzz::Require(second.FileBytes() == firstSave, "a second save writes the bytes of the first");
    return 0;
}

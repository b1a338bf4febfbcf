#pragma once
// Ini files that fail where a test wants them to.

#include <string>
#include <string_view>

#include "files/IniFile.h"

namespace KvxTest {

// Hooks that make every access of the given kind to the given key (any key
// when empty) fail.
inline NS_KVX::TIniHooks FailAt(NS_KVX::TIniAccess failing, std::u16string key = {})
{
    return {[failing, key](NS_KVX::TIniAccess access, std::u16string_view, std::u16string_view accessKey) {
        if (access == failing && (key.empty() || accessKey == key))
            throw NS_KVX::EIniFileException("test failure");
    }};
}

} // namespace KvxTest

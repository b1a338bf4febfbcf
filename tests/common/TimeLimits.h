#pragma once
// The time within which a test expects something to happen at once: what it
// guards against (a pipe opened for reading, a lock waited for) takes forever,
// not seconds. Code built under AddressSanitizer (tools/sanitize.sh) runs
// several times slower, so its limit is wider.

#include <chrono>

#if defined(__SANITIZE_ADDRESS__)
#define KVX_TEST_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KVX_TEST_SANITIZED 1
#endif
#endif

namespace KvxTest {

#ifdef KVX_TEST_SANITIZED
inline constexpr std::chrono::seconds AtOnce{5};
#else
inline constexpr std::chrono::seconds AtOnce{1};
#endif

} // namespace KvxTest

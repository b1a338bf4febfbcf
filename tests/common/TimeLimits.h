#pragma once
// Times in tests come in two kinds. A promise of the program's own ("leaving
// the page ends the check at once") is checked against its limit, stretched
// by one factor on a slow run. A wait for something that must happen is
// bounded only against a hang: generous, and a failure names what never came.
// No other test measures wall-clock time; a guard against a slow algorithm
// compares growth within one run, or counts the work.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
#define KVX_TEST_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KVX_TEST_SANITIZED 1
#endif
#endif

namespace KvxTest {

// How much slower this run may be than a quiet machine's: code under
// AddressSanitizer runs several times slower, and on a machine busy with
// other work (its load past its cores) each of our threads gets a share.
// Read once, at the first limit asked for.
inline double SlowRunFactor()
{
    static const double factor = [] {
#ifdef KVX_TEST_SANITIZED
        double sanitized = 5;
#else
        double sanitized = 1;
#endif
        double load = 0;
        std::ifstream("/proc/loadavg") >> load;
        const double cores = std::max(1u, std::thread::hardware_concurrency());
        return sanitized * std::max(1.0, load / cores);
    }();
    return factor;
}

// A limit the program promises, as the slow run stretches it.
inline std::chrono::milliseconds Promised(std::chrono::milliseconds onAQuietMachine)
{
    return std::chrono::milliseconds(static_cast<long long>(onAQuietMachine.count() * SlowRunFactor()));
}

// What ends at once (a pipe left unread, a lock not waited for, a page that
// drops its work) takes forever when it fails, never seconds.
inline std::chrono::milliseconds AtOnce() { return Promised(std::chrono::seconds(1)); }

// The page ends its work when the player leaves it or quits.
inline std::chrono::milliseconds PageLeftAtOnce() { return Promised(std::chrono::seconds(1)); }

// The window lets the player quit while an install is stuck on its disk.
inline std::chrono::milliseconds WindowClosesAtOnce() { return Promised(std::chrono::seconds(2)); }

// The HUD preview's damage flash stops when it is switched off.
inline std::chrono::milliseconds AnimationStopsAtOnce() { return Promised(std::chrono::milliseconds(200)); }

// The bound on time the update check promises to end within.
inline std::chrono::milliseconds GameCheckBound() { return Promised(std::chrono::seconds(5)); }

// How long a wait may take before it counts as a hang: far past any
// install or check of the tests' small games, even on a slow run.
inline std::chrono::milliseconds HangLimit() { return Promised(std::chrono::minutes(3)); }

} // namespace KvxTest

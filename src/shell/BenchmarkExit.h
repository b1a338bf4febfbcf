#pragma once
// The start-up benchmark's hook: when KVX_BENCHMARK_EXIT is set, the program
// ends at once when its window is first painted complete ("paint"), or after
// it has opened every page ("pages"), without saving anything.

#include <QString>
#include <functional>

class QWidget;

namespace BenchmarkExit {

// The mode the environment asks for; empty when the program runs normally.
QString RequestedMode();

// Watches the window: once ready() holds and the window is on screen, its
// next paint ends the process when it is flushed (mode "paint"), or
// visitPages() runs once the work queued so far is done, then the process
// ends (mode "pages"). Install it after the window is shown.
// Does nothing when no mode is requested.
void Install(QWidget& window, std::function<bool()> ready, std::function<void()> visitPages = {});

} // namespace BenchmarkExit

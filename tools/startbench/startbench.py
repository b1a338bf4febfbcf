#!/usr/bin/python3
"""Times the program's start-up against a bare Qt window.

Starts build/data/kvx until its main window is first painted complete and the
bare window program until its window is, alternating, and prints both medians
and their ratio, with the processor times beside them; then opens every page
once and prints the peak memory.

    tools/startbench/startbench.py [build folder] [runs]   (defaults: build, 15)
"""
import os
import statistics
import subprocess
import sys
import time


def timed_run(program, cwd, mode):
    env = dict(os.environ, KVX_BENCHMARK_EXIT=mode)
    env.setdefault("QT_QPA_PLATFORM", "offscreen")
    start = time.perf_counter()
    child = subprocess.Popen([program], cwd=cwd, env=env,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    elapsed = time.perf_counter() - start
    if status != 0:
        sys.exit(f"{program} ended with status {status}")
    return elapsed, usage.ru_utime + usage.ru_stime, usage.ru_maxrss / 1024.0


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build")
    runs = max(10, int(sys.argv[2]) if len(sys.argv) > 2 else 15)
    data = os.path.join(build, "data")
    program = os.path.join(data, "kvx")
    bare = os.path.join(build, "tools", "startbench", "kvx_barewindow")
    timed_run(program, data, "paint")  # warms the file cache for both
    timed_run(bare, data, "paint")
    ours, theirs = [], []
    for _ in range(runs):
        ours.append(timed_run(program, data, "paint"))
        theirs.append(timed_run(bare, data, "paint"))
    program_median = statistics.median(run[0] for run in ours)
    bare_median = statistics.median(run[0] for run in theirs)
    # Processor time counts only the work done, not the waits for a busy machine.
    program_cpu = statistics.median(run[1] for run in ours)
    bare_cpu = statistics.median(run[1] for run in theirs)
    _, _, peak = timed_run(program, data, "pages")
    print(f"program to first paint: median {program_median * 1000:.0f} ms over {runs} runs"
          f" ({program_cpu * 1000:.0f} ms of processor time)")
    print(f"bare Qt window:         median {bare_median * 1000:.0f} ms over {runs} runs"
          f" ({bare_cpu * 1000:.0f} ms of processor time)")
    print(f"ratio: {program_median / bare_median:.2f} (processor time: {program_cpu / bare_cpu:.2f})")
    print(f"peak memory after opening every page: {peak:.0f} MB")


if __name__ == "__main__":
    main()

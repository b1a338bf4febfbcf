#!/usr/bin/python3
"""Refuses Qt's test assertions in the GoogleTest tests.

QTRY_*, QVERIFY* and QCOMPARE* report to QTest's own runner: in a GoogleTest
body a failed one returns from the test, which then passes. The tests wait
with ASSERT_TRUE(KvxTest::WaitFor(...)) and compare with GoogleTest's own
assertions instead.
"""

import pathlib
import re
import sys

QT_ASSERTION = re.compile(r"\b(QTRY_[A-Z0-9_]+|QVERIFY[A-Z0-9_]*|QCOMPARE[A-Z0-9_]*|QFAIL|QEXPECT_FAIL)\s*\(")
SOURCES = ("*.cpp", "*.h")


def offences(root: pathlib.Path):
    for pattern in SOURCES:
        for path in sorted(root.rglob(pattern)):
            if "known-bad" in path.relative_to(root).parts[:-1]:
                continue
            text = path.read_text(encoding="utf-8", errors="replace")
            for number, line in enumerate(text.splitlines(), 1):
                code = line.split("//", 1)[0]
                match = QT_ASSERTION.search(code)
                if match:
                    yield f"{path.relative_to(root)}:{number}: {match.group(1)}"


def main() -> int:
    root = pathlib.Path(sys.argv[1])
    found = list(offences(root))
    for offence in found:
        print(offence)
    if found:
        print(f"{len(found)} Qt test assertion(s): a failed one passes a GoogleTest test; "
              "use ASSERT_TRUE(KvxTest::WaitFor(...)) or GoogleTest's assertions")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/python3
"""Refuses Qt's test assertions and unchecked waits in the GoogleTest tests.

QTRY_*, QVERIFY* and QCOMPARE* report to QTest's own runner: in a GoogleTest
body a failed one returns from the test, which then passes. A wait whose
result is thrown away (a QSignalSpy's wait(), QTest::qWaitFor*, WaitFor) lets
the test go on as if what it waited for had come. The tests wait with
ASSERT_TRUE(KvxTest::WaitFor(...)) or ASSERT_TRUE(spy.wait()) and compare with
GoogleTest's own assertions instead.
"""

import pathlib
import re
import sys

QT_ASSERTION = re.compile(r"\b(QTRY_[A-Z0-9_]+|QVERIFY[A-Z0-9_]*|QCOMPARE[A-Z0-9_]*|QFAIL|QEXPECT_FAIL)\s*\(")
SOURCES = ("*.cpp", "*.h")

# Waits that say whether what they waited for came, whatever they wait on.
NAMED_WAIT = re.compile(r"\b((?:QTest\s*::\s*)?qWaitFor\w*|(?:KvxTest\s*::\s*)?WaitFor)\s*\(")
# A spy by value, pointer or reference, or held by a template (unique_ptr).
SPY_DECLARATION = re.compile(r"\bQSignalSpy\s*>?\s*[*&]?\s*(\w+)\s*[({=;]")
# What may come before a call whose result nobody looks at: the start of a
# statement, a control statement's head, or a cast to void.
DISCARDED_AFTER = re.compile(r"(?:[;{})]|\belse|\bdo)\s*$")
# How far back a call's statement is looked for.
LOOK_BACK = 400


def blank_comments_and_literals(text: str) -> str:
    """The text with comments and the insides of literals as spaces, lines kept."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            end = text.find("\n", i)
            end = n if end < 0 else end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
        elif c == "R" and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            open_paren = text.find("(", i + 2)
            delimiter = text[i + 2:open_paren]
            end = text.find(")" + delimiter + '"', open_paren)
            end = n if end < 0 else end + len(delimiter) + 2
        elif c in "\"'" and not (c == "'" and i > 0 and text[i - 1].isalnum()):
            end = i + 1
            while end < n and text[end] != c and text[end] != "\n":
                end += 2 if text[end] == "\\" else 1
            end = min(end + 1, n)
        else:
            out.append(c)
            i += 1
            continue
        out.append(re.sub(r"[^\n]", " ", text[i:end]))
        i = end
    return "".join(out)


def spy_names(code: str):
    declarations = re.sub(r"^[ \t]*#.*$", "", code, flags=re.MULTILINE)  # not "#include <QSignalSpy>"
    return set(SPY_DECLARATION.findall(declarations))


def unchecked_waits(code: str, spies):
    """(offset, call) of each wait whose result is thrown away."""
    calls = [(m.start(), m.group(1)) for m in NAMED_WAIT.finditer(code)]
    if spies:
        spy_wait = re.compile(r"\b(" + "|".join(sorted(spies)) + r")\s*(?:\.|->)\s*wait\s*\(")
        calls += [(m.start(), m.group(1) + ".wait") for m in spy_wait.finditer(code)]
    for start, call in sorted(calls):
        before = code[max(0, start - LOOK_BACK):start]
        # "(void)wait()" and "static_cast<void>(wait())" throw it away too.
        before = re.sub(r"(?:\(\s*void\s*\)|static_cast\s*<\s*void\s*>\s*\()\s*$", ";", before)
        at_file_start = start <= LOOK_BACK and not before.strip()
        if (at_file_start or DISCARDED_AFTER.search(before)) and not before.rstrip().endswith("::"):
            yield start, re.sub(r"\s+", "", call)


def offences(root: pathlib.Path):
    files = [path for pattern in SOURCES for path in sorted(root.rglob(pattern))
             if "known-bad" not in path.relative_to(root).parts[:-1]]
    codes = {path: blank_comments_and_literals(path.read_text(encoding="utf-8", errors="replace")) for path in files}
    # Fixtures declare spies that the tests including them wait on.
    shared_spies = set().union(*(spy_names(code) for path, code in codes.items() if path.suffix == ".h"))
    for path in files:
        code = codes[path]
        found = [(code.count("\n", 0, m.start()) + 1, m.group(1)) for m in QT_ASSERTION.finditer(code)]
        found += [(code.count("\n", 0, start) + 1, f"unchecked {call}()")
                  for start, call in unchecked_waits(code, spy_names(code) | shared_spies)]
        for number, what in sorted(found):
            yield f"{path.relative_to(root)}:{number}: {what}"


def main(arguments=None) -> int:
    arguments = sys.argv[1:] if arguments is None else arguments
    found = list(offences(pathlib.Path(arguments[0])))
    for offence in found:
        print(offence)
    if found:
        print(f"{len(found)} Qt test assertion(s) or unchecked wait(s): either passes a GoogleTest test whose wait "
              "ran out; use ASSERT_TRUE(KvxTest::WaitFor(...)), ASSERT_TRUE(spy.wait()) or GoogleTest's assertions")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""The wait check on test files made to break it: it names each wait whose
result is thrown away, and no wait whose result a test looks at."""
import contextlib
import io
import pathlib
import tempfile
import unittest

import check_test_waits

HERE = pathlib.Path(__file__).resolve().parent
SPY = "QSignalSpy spy(&button, &QAbstractButton::clicked);\n"

# A test body and what the check says of it, without the file and line.
FORMS = [
    # thrown away
    (SPY + "spy.wait();", ["unchecked spy.wait()"]),
    (SPY + "spy.wait(5000);", ["unchecked spy.wait()"]),
    ("QSignalSpy* spy = new QSignalSpy(&b, &B::clicked);\nspy->wait();", ["unchecked spy.wait()"]),
    ("auto spy = std::make_unique<QSignalSpy>(&b, &B::clicked);\nstd::unique_ptr<QSignalSpy> other;\n"
     "other->wait();", ["unchecked other.wait()"]),
    (SPY + "(void)spy.wait();", ["unchecked spy.wait()"]),
    (SPY + "static_cast<void>(spy.wait());", ["unchecked spy.wait()"]),
    (SPY + "if (ready)\n    spy.wait();\nelse spy.wait();", ["unchecked spy.wait()", "unchecked spy.wait()"]),
    (SPY + "const auto later = [&] { spy.wait(); };", ["unchecked spy.wait()"]),
    ("QTest::qWaitFor([&] { return done; });", ["unchecked QTest::qWaitFor()"]),
    ("QTest::qWaitForWindowExposed(&window);", ["unchecked QTest::qWaitForWindowExposed()"]),
    ("KvxTest::WaitFor([&] { return done; }, \"done\");", ["unchecked KvxTest::WaitFor()"]),
    ("WaitFor([&] { return done; }, \"done\");", ["unchecked WaitFor()"]),
    ("QTRY_VERIFY(done);", ["QTRY_VERIFY"]),
    # looked at
    (SPY + "ASSERT_TRUE(spy.wait());", []),
    (SPY + "EXPECT_TRUE(spy.wait(100)) << \"clicked\";", []),
    (SPY + "if (!spy.wait())\n    return;", []),
    (SPY + "const bool clicked = spy.wait();\nASSERT_TRUE(clicked);", []),
    (SPY + "return spy.wait();", []),
    ("ASSERT_TRUE(KvxTest::WaitFor([&] { return done; }, \"done\"));", []),
    ("ASSERT_TRUE(QTest::qWaitForWindowActive(&window));", []),
    ("return WaitFor([this] { return !Page->Run->IsRunning(); }, \"the install ended\");", []),
    # no wait of a spy: a future's and a condition's waits say nothing
    ("std::future<void> result = std::async([] {});\nresult.wait();", []),
    ("std::condition_variable answered;\nanswered.wait(lock, [] { return true; });", []),
    # nothing in comments and literals
    (SPY + "// spy.wait();\n/* QTest::qWaitFor(done); */\nconst char* text = \"spy.wait();\";", []),
    (SPY + "const char* text = R\"(\nspy.wait();\n)\";", []),
]


class WaitForms(unittest.TestCase):
    def test_each_form_is_judged_by_whether_its_result_is_looked_at(self):
        with tempfile.TemporaryDirectory() as root:
            root = pathlib.Path(root)
            for number, (body, _) in enumerate(FORMS):
                (root / f"Case{number:02}Test.cpp").write_text("TEST(Waits, Case)\n{\n" + body + "\n}\n")
            said = list(check_test_waits.offences(root))
            for number, (body, expected) in enumerate(FORMS):
                with self.subTest(body):
                    named = [line.split(": ", 1)[1] for line in said if line.startswith(f"Case{number:02}Test.cpp:")]
                    self.assertEqual(named, expected)

    def test_a_spy_of_a_fixture_is_known_in_the_tests_that_include_it(self):
        with tempfile.TemporaryDirectory() as root:
            root = pathlib.Path(root)
            (root / "Fixture.h").write_text("class F : public ::testing::Test {\nprotected:\n"
                                            "    QSignalSpy Changes{&Model, &TModel::changed};\n};\n")
            (root / "ModelTest.cpp").write_text("TEST_F(F, Changes)\n{\n    Changes.wait();\n}\n")
            self.assertEqual(list(check_test_waits.offences(root)), ["ModelTest.cpp:3: unchecked Changes.wait()"])


class KnownBadTree(unittest.TestCase):
    def test_every_bad_wait_is_named_and_the_check_fails(self):
        output = io.StringIO()
        with contextlib.redirect_stdout(output):
            self.assertEqual(check_test_waits.main([str(HERE / "known-bad")]), 1)
        self.assertEqual(output.getvalue().splitlines()[:-1], [
            "UncheckedSpyWait.cpp:6: unchecked clicked.wait()",
            "WaitsTheQtWay.cpp:4: QTRY_VERIFY_WITH_TIMEOUT",
        ])


if __name__ == "__main__":
    unittest.main()

#!/usr/bin/env python3
"""Runs scripts/class-files-check.py over small trees made in a temporary folder, each holding what
the check must name, or must let pass, beside a clean file."""

import os
import subprocess
import sys
import tempfile
import textwrap
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "class-files-check.py")

# Present in every tree: a class in its own files, its members defined as the language allows,
# with qualified calls and initializers that are no definitions.
CLEAN = {
    "src/Foo.h": """
        #pragma once
        namespace zarn {
        class Foo {
        public:
            Foo();
            ~Foo();
            bool operator==(const Foo &other) const;
            int operator()(int x) const;
            explicit operator bool() const;
            static const int limit;
        private:
            int a_ = 0;
        };
        } // namespace zarn
    """,
    "src/Foo.cpp": """
        #include "Foo.h"
        namespace zarn {
        namespace {
        // Foo::notHere() in a comment, and "Other::notHere() {" in a string
        const QString kName = QString::fromLatin1("x");
        const auto kMade = Bar::make(1);
        const char *raw = R"(Other::raw() { )";
        } // namespace
        const int Foo::limit = 3;
        Foo::Foo()
            : a_(QString::number(1).size())
        {
            if (a_) {
                Other::call();
            }
        }
        Foo::~Foo() = default;
        bool Foo::operator==(const Foo &other) const { return a_ == other.a_; }
        int Foo::operator()(int x) const { return x; }
        Foo::operator bool() const { return a_ != 0; }
        } // namespace zarn
    """,
}


def tree(files):
    return {**CLEAN, **files}


def found(path, line, what):
    return f"{path}:{line}: {what} defined in a file named after another"


# files of the tree beside the clean ones, what the check prints
CASES = [
    ("a clean tree passes", {}, []),
    (
        "a member defined in another file, each kind of member",
        {
            "src/Other.cpp": """
                #include "Foo.h"
                namespace zarn {
                int Foo::run(int x)
                {
                    return x;
                }
                Foo::Foo() : a_(1) {}
                Foo::~Foo() = default;
                bool Foo::operator==(const Foo &) const noexcept { return true; }
                Foo::operator bool() const { return true; }
                const int Foo::limit = 3;
                std::optional<Foo> Foo::make() -> std::optional<Foo> { return {}; }
                } // namespace zarn
            """
        },
        [
            found("src/Other.cpp", 3, "Foo::run"),
            found("src/Other.cpp", 7, "Foo::Foo"),
            found("src/Other.cpp", 8, "Foo::~Foo"),
            found("src/Other.cpp", 9, "Foo::operator=="),
            found("src/Other.cpp", 10, "Foo::operator bool"),
            found("src/Other.cpp", 11, "Foo::limit"),
            found("src/Other.cpp", 12, "Foo::make"),
        ],
    ),
    (
        "a class with member functions in another file; aggregates may sit anywhere",
        {
            "src/Other.h": """
                #pragma once
                struct Plain {
                    int a = 0;
                    std::function<void(int)> callback;
                    void (*pointer)(int) = nullptr;
                    QString name = QString::fromLatin1("x");
                    friend bool operator==(const Plain &, const Plain &) = default;
                    bool operator<(const Plain &) const = default;
                };
                template <typename T>
                class Holder final : public Base<T> {
                    Q_OBJECT
                public slots:
                    T held() const { return {}; }
                };
                enum class Kind { one, two };
            """,
            "src/Other.cpp": """
                namespace {
                struct Helper {
                    Helper(int x) : x(x) {}
                    int x;
                };
                } // namespace
            """,
        },
        [found("src/Other.cpp", 2, "class Helper"), found("src/Other.h", 11, "class Holder")],
    ),
    (
        "namespaces are not classes, nested classes belong to their outermost one",
        {
            "src/Outer.h": """
                namespace profile {
                struct Outer {
                    struct Inner {
                        void f();
                    };
                };
                void helper();
                }
            """,
            "src/Outer.cpp": """
                void profile::Outer::Inner::f() {}
                void profile::helper() {}
            """,
            "src/Elsewhere.cpp": """
                namespace profile {
                void Outer::Inner::f() {}
                }
                void profile::helper() {}
            """,
        },
        [found("src/Elsewhere.cpp", 2, "Outer::Inner::f")],
    ),
    (
        "a test's own classes stay beside it, a shared fixture in its support files",
        {
            "tests/FooTest.cpp": """
                namespace {
                class FakeThing : public Thing {
                    int value() const override { return 1; }
                };
                class Foos : public ::testing::Test {
                protected:
                    void SetUp() override;
                };
                void Foos::SetUp() {}
                } // namespace
                TEST_F(Foos, Work) { EXPECT_TRUE(zarn::Foo::check()); }
                void zarn::Foo::stolen() {}
            """,
            "tests/WindowTestSupport.h": """
                class WindowTest : public ::testing::Test {
                    void SetUp() override;
                };
                class Answerer {
                    void answer();
                };
            """,
        },
        [
            found("tests/FooTest.cpp", 12, "Foo::stolen"),
            found("tests/WindowTestSupport.h", 4, "class Answerer"),
        ],
    ),
    (
        "both branches of a conditional open a brace",
        {
            "src/Other.cpp": """
                void run()
                {
                #ifdef _WIN32
                    if (windows) {
                #else
                    if (linux) {
                #endif
                        go();
                    }
                }
                void Foo::late() {}
            """
        },
        [found("src/Other.cpp", 11, "Foo::late")],
    ),
]


class ClassFilesCheck(unittest.TestCase):
    def run_check(self, files):
        with tempfile.TemporaryDirectory() as root:
            for path, text in files.items():
                os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
                with open(os.path.join(root, path), "w", encoding="utf-8") as file:
                    file.write(textwrap.dedent(text).lstrip("\n"))
            run = subprocess.run(
                [sys.executable, CHECK, "--root", root, "src", "tests"], capture_output=True, text=True
            )
            return run.returncode, run.stdout.splitlines()

    def test_cases(self):
        for name, files, expected in CASES:
            with self.subTest(name):
                status, lines = self.run_check(tree(files))
                self.assertEqual(lines, expected)
                self.assertEqual(status, 1 if expected else 0)

    def test_braces_it_cannot_follow_fail_the_check(self):
        status, lines = self.run_check(tree({"src/Broken.cpp": "void f() {\n  if (x) {\n}\n"}))
        self.assertEqual(status, 2)
        self.assertEqual(len(lines), 1)
        self.assertTrue(lines[0].startswith("src/Broken.cpp:"), lines)
        self.assertIn("cannot follow the braces", lines[0])


if __name__ == "__main__":
    unittest.main()

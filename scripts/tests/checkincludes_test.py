#!/usr/bin/env python3
"""The include checker over a tiny tree of rooms in a temporary folder: the tree as made
passes, and each forbidden include added to it is named with its file, line and rule."""

import contextlib
import importlib.util
import io
import os
import shutil
import tempfile
import textwrap
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
found = importlib.util.spec_from_file_location(
    "checkincludes", os.path.join(HERE, "..", "checkincludes.py"))
checkincludes = importlib.util.module_from_spec(found)
found.loader.exec_module(checkincludes)

DRAWING = """\
# rooms

```
  app/                          the program
        |
  quiz/   practice/   dialogs/  the capabilities;
  platform/qt/                  beside them the backend
        |
  platform/                     the window layer
        |
  chem/                         formulas
        |
  data/   shapes/               data; the canvas
```
"""

# Every kind of include the map allows, at least once.
TREE = {
    "ARCHITECTURE.md": DRAWING,
    "data/CMakeLists.txt": "kelvora_library(kelvora_data SOURCES ion.cpp other.cpp)",
    "data/ion.h": "#pragma once\n#include <string>\n",
    "data/ion.cpp": '#include "data/ion.h"\n',
    "data/other.h": '#pragma once\n#include "data/ion.h"\n',
    "data/other.cpp": '#include "other.h"\n',
    "data/testing/fake.h": '#include "data/ion.h"\n',
    "shapes/CMakeLists.txt": "add_library(kelvora_shapes INTERFACE)",
    "shapes/canvas.h": "#pragma once\n",
    "shapes/resource.h": "#pragma once\n",
    "chem/CMakeLists.txt":
        "kelvora_library(kelvora_chem SOURCES formula.cpp DEPS kelvora_data kelvora_shapes)",
    "chem/formula.h": '#pragma once\n#include "data/ion.h"\n#include "shapes/canvas.h"\n',
    "chem/formula.cpp": '#include "chem/formula.h"\n',
    "platform/CMakeLists.txt":
        "kelvora_library(kelvora_platform SOURCES window.cpp DEPS kelvora_shapes kelvora_data)",
    "platform/window.h": '#pragma once\n#include "shapes/canvas.h"\n#include "shapes/resource.h"\n',
    "platform/window.cpp": '#include "platform/window.h"\n#include "chem/formula.h"\n',
    "platform/qt/CMakeLists.txt": textwrap.dedent("""\
        kelvora_library(kelvora_platform_qt SOURCES qtwindow.cpp DEPS kelvora_platform)
        kelvora_library(kelvora_platform_qt_testing SOURCES qttesting.cpp)"""),
    "platform/qt/qtwindow.h": '#pragma once\n#include "platform/window.h"\n',
    "platform/qt/qtwindow.cpp": '#include "platform/qt/qtwindow.h"\n#include <QWidget>\n',
    "platform/qt/qttesting.h": '#pragma once\n#include <QtTest/QTest>\n',
    "platform/qt/qttesting.cpp": '#include "platform/qt/qttesting.h"\n',
    "quiz/CMakeLists.txt": textwrap.dedent("""\
        # the two halves
        kelvora_library(kelvora_quiz SOURCES quiz.cpp DEPS kelvora_data kelvora_chem)
        kelvora_library(kelvora_quizwindows
          SOURCES quizwindow.cpp views.h
          DEPS kelvora_quiz kelvora_platform)"""),
    "quiz/quiz.h": '#pragma once\n#include "chem/formula.h"\n#include "shapes/canvas.h"\n',
    "quiz/quiz.cpp": '#include "quiz/quiz.h"\n',
    "quiz/views.h": '#pragma once\n#include "platform/window.h"\n',
    "quiz/quizwindow.h": '#pragma once\n#include "quiz/views.h"\n#include "quiz/quiz.h"\n',
    "quiz/quizwindow.cpp": '#include "quiz/quizwindow.h"\n',
    "quiz/tests/quiz_test.cpp":
        '#include <QWidget>\n#include "data/testing/fake.h"\n#include "app/symbolwindow.h"\n',
    "practice/CMakeLists.txt": textwrap.dedent("""\
        kelvora_library(kelvora_practice SOURCES practice.cpp DEPS kelvora_data)
        kelvora_library(kelvora_practicewindow SOURCES practicewindow.cpp
                        DEPS kelvora_practice kelvora_dialogs)"""),
    "practice/practice.h": '#pragma once\n#include "data/ion.h"\n',
    "practice/practice.cpp": '#include "practice/practice.h"\n',
    "practice/practicewindow.h": '#pragma once\n#include "practice/practice.h"\n',
    "practice/practicewindow.cpp":
        '#include "practice/practicewindow.h"\n#include "dialogs/dialogs.h"\n',
    "dialogs/CMakeLists.txt":
        "kelvora_library(kelvora_dialogs SOURCES dialogs.cpp DEPS kelvora_platform)",
    "dialogs/dialogs.h": '#pragma once\n#include "platform/window.h"\n',
    "dialogs/dialogs.cpp": '#include "dialogs/dialogs.h"\n',
    "app/CMakeLists.txt": textwrap.dedent("""\
        kelvora_library(kelvora_app SOURCES symbolwindow.cpp
          DEPS kelvora_quizwindows kelvora_practicewindow)
        add_executable(kelvora main.cpp)
        target_link_libraries(kelvora PRIVATE kelvora_app kelvora_platform_qt)"""),
    "app/symbolwindow.h":
        '#pragma once\n#include "quiz/quizwindow.h"\n#include "practice/practicewindow.h"\n',
    "app/symbolwindow.cpp": '#include "app/symbolwindow.h"\n',
    "app/main.cpp": '#include "app/symbolwindow.h"\n#include "platform/qt/qtwindow.h"\n',
    "tool/CMakeLists.txt": textwrap.dedent("""\
        add_executable(kelvora-tool main.cpp)
        target_link_libraries(kelvora-tool PRIVATE kelvora_quiz kelvora_practice)"""),
    "tool/commands.h": '#pragma once\n#include "quiz/quiz.h"\n',
    "tool/main.cpp": '#include "tool/commands.h"\n#include "practice/practice.h"\n',
}

LOWER = "a lower room includes a higher one"
SIDE = "rooms side by side include each other"
LOGIC = "logic includes window or platform code"
QT = "Qt outside platform/qt/"
TESTS = "the program includes a file of tests"
CYCLE = "files include each other"

# (file, include added at its end, the rule or rules it breaks)
BAD_INCLUDES = [
    ("data/ion.cpp", '"chem/formula.h"', LOWER),
    ("chem/formula.h", '"platform/window.h"', (LOWER, LOGIC)),
    ("platform/window.cpp", '"platform/qt/qtwindow.h"', LOWER),
    ("platform/window.cpp", '"app/symbolwindow.h"', LOWER),
    ("shapes/canvas.h", '"data/ion.h"', SIDE),
    ("quiz/quizwindow.cpp", '"practice/practicewindow.h"', SIDE),
    ("dialogs/dialogs.cpp", '"practice/practice.h"', SIDE),
    ("platform/qt/qtwindow.cpp", '"quiz/quiz.h"', SIDE),
    ("quiz/quiz.cpp", '"platform/window.h"', LOGIC),
    ("quiz/quiz.h", '"quiz/views.h"', LOGIC),
    ("quiz/quiz.cpp", '"quiz/quizwindow.h"', LOGIC),
    ("chem/formula.cpp", '"shapes/resource.h"', LOGIC),
    ("practice/practice.cpp", '"dialogs/dialogs.h"', LOGIC),
    ("tool/main.cpp", '"platform/window.h"', LOGIC),
    ("tool/commands.h", '"dialogs/dialogs.h"', LOGIC),
    ("app/symbolwindow.cpp", "<QWidget>", QT),
    ("platform/window.h", "<QtCore/QString>", QT),
    ("chem/formula.cpp", "<qglobal.h>", QT),
    ("app/symbolwindow.cpp", '"data/testing/fake.h"', TESTS),
    ("app/main.cpp", '"quiz/tests/quiz_test.cpp"', TESTS),
    ("app/main.cpp", '"platform/qt/qttesting.h"', TESTS),
    ("data/ion.h", '"data/other.h"', CYCLE),
    ("data/ion.h", '"ion.h"', CYCLE),
]


class Fixture(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="checkincludes-")
        self.addCleanup(shutil.rmtree, self.root)
        for path, text in TREE.items():
            self.write(path, text)

    def write(self, path, text):
        full = os.path.join(self.root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)

    def append(self, path, line):
        """Adds a line to path (made if absent) and gives its number."""
        full = os.path.join(self.root, path)
        old = ""
        if os.path.exists(full):
            with open(full, encoding="utf-8") as f:
                old = f.read()
        self.write(path, old + line + "\n")
        return old.count("\n") + 1

    def found(self):
        return [(v.path, v.line, v.rule) for v in checkincludes.check(self.root)]


class CheckIncludes(Fixture):
    def test_the_tree_as_made_keeps_to_the_map(self):
        self.assertEqual(self.found(), [])

    def test_each_forbidden_include_is_named_with_its_file_line_and_rule(self):
        for path, include, rule in BAD_INCLUDES:
            with self.subTest(path=path, include=include):
                self.setUp()
                line = self.append(path, f"#include {include}")
                rules = rule if isinstance(rule, tuple) else (rule,)
                self.assertEqual(self.found(), [(path, line, r) for r in rules])

    def test_a_cycle_through_three_files_is_named_once_with_its_path(self):
        self.write("data/third.h", '#pragma once\n#include "data/other.h"\n')
        line = self.append("data/ion.h", '#include "data/third.h"')
        found = checkincludes.check(self.root)
        self.assertEqual([(v.path, v.line, v.rule) for v in found], [("data/ion.h", line, CYCLE)])
        self.assertEqual(found[0].detail,
                         "data/ion.h -> data/third.h -> data/other.h -> data/ion.h")

    def test_a_header_of_neither_half_is_named_until_its_library_lists_it(self):
        self.write("quiz/loose.h", '#pragma once\n#include "data/ion.h"\n')
        self.assertEqual(self.found(), [("quiz/loose.h", 1, "a file of no library")])
        self.write("quiz/CMakeLists.txt",
                   TREE["quiz/CMakeLists.txt"].replace("quiz.cpp DEPS", "quiz.cpp loose.h DEPS"))
        self.assertEqual(self.found(), [])

    def test_a_source_outside_every_room_is_named(self):
        self.write("extra/thing.cpp", '#include "data/ion.h"\n')
        self.assertEqual(self.found(), [("extra/thing.cpp", 1, "a file in no room of the map")])

    def test_a_logic_library_that_links_the_window_layer_is_named_at_its_line(self):
        self.write("quiz/CMakeLists.txt", TREE["quiz/CMakeLists.txt"].replace(
            "DEPS kelvora_data kelvora_chem)",
            "DEPS kelvora_data kelvora_chem\n  kelvora_platform)"))
        self.assertEqual(self.found(),
                         [("quiz/CMakeLists.txt", 3, "logic links window or platform code")])

    def test_the_command_prints_each_violation_and_fails(self):
        line = self.append("data/ion.cpp", '#include "chem/formula.h"')
        out, err = io.StringIO(), io.StringIO()
        with contextlib.redirect_stdout(out), contextlib.redirect_stderr(err):
            self.assertEqual(checkincludes.main(["checkincludes.py", self.root]), 1)
        self.assertEqual(out.getvalue(), f"data/ion.cpp:{line}: {LOWER}: "
                                         "data/ is below chem/ (chem/formula.h)\n")
        self.setUp()
        with contextlib.redirect_stdout(out), contextlib.redirect_stderr(err):
            self.assertEqual(checkincludes.main(["checkincludes.py", self.root]), 0)


if __name__ == "__main__":
    unittest.main()

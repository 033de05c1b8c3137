#!/usr/bin/env python3
"""Holds the program's #includes to the map of rooms in ARCHITECTURE.md.

    checkincludes.py [ROOT]

Reads every #include of the program's sources under ROOT (the tests', the benchmarks' and
the fuzz targets' are not the program) and prints one line for each that the map forbids,
as FILE:LINE: RULE: DETAIL; exits 1 when there is one, 0 when there is none.

The room order is the drawing at the top of ARCHITECTURE.md: rooms on one line, or on lines
with no "|" between them, stand side by side; a "|" line means "calls go down to". Which
files are logic is read from the CMake libraries (kelvora_library(NAME SOURCES ...)): a
source is its library's, a header its .cpp's, or its folder's when the folder has one
library.
"""

import os
import re
import sys

# Folders whose files are not the program: they drive it from outside.
NOT_PROGRAM = {"tests", "testing", "bench", "fuzz"}
# Folders of tests: the program never includes a file of them.
TEST_FOLDERS = {"tests", "testing"}
# Programs beside the layers, over every room of the drawing. "logic" ones use only the
# logic libraries, as the logic libraries themselves do.
BESIDE = {"tool": "logic", "setupdir": "program"}
# The one include sideways between rooms side by side: the practice window's name dialog.
SIDEWAYS = {("practice", "dialogs")}
LOGIC = {"kelvora_data", "kelvora_chem", "kelvora_ions", "kelvora_quiz", "kelvora_practice"}
# What logic may draw through without being window code.
DRAWING = {"shapes/canvas.h"}
DRAWING_LIBRARY = "kelvora_shapes"
# What a program beside the layers may read its texts' translations through: Qt Core's
# translator behind a plain header, with no window code.
CATALOGUE = {"platform/qt/qtcatalogue.h"}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
QT_HEADER = re.compile(r"^(Q[A-Za-z0-9_]*(/.*)?|q[a-z0-9_]+\.h)$")


class Violation:
    def __init__(self, path, line, rule, detail):
        self.path, self.line, self.rule, self.detail = path, line, rule, detail

    def __str__(self):
        return f"{self.path}:{self.line}: {self.rule}: {self.detail}"


def readrooms(root):
    """The drawing's levels, bottom first: a list of sets of room names (no trailing /)."""
    path = os.path.join(root, "ARCHITECTURE.md")
    with open(path, encoding="utf-8") as f:
        text = f.read()
    block = re.search(r"^```\n(.*?)^```", text, re.S | re.M)
    if not block:
        raise SystemExit(f"{path}: no drawing of the rooms (a ``` block) found")
    levels, current = [], set()
    for line in block.group(1).splitlines():
        words = line.split()
        if words[:1] == ["|"]:
            if current:
                levels.append(current)
            current = set()
            continue
        for word in words:
            if not word.endswith("/"):
                break
            current.add(word.rstrip("/"))
    if current:
        levels.append(current)
    if not levels:
        raise SystemExit(f"{path}: the drawing names no rooms")
    levels.reverse()
    return levels


def stripcomments(text):
    return "\n".join(line.split("#", 1)[0] for line in text.splitlines())


def readtargets(root, folders):
    """The CMake files' libraries, {name: (folder, [sources], [deps], cmakefile, {dep: line})},
    and the program's own executables, {name: [sources]}, with their links added to deps."""
    libraries, executables, links = {}, {}, {}
    for folder in folders:
        cmake = os.path.join(root, folder, "CMakeLists.txt")
        if not os.path.isfile(cmake):
            continue
        with open(cmake, encoding="utf-8") as f:
            raw = f.read()
        text = stripcomments(raw)
        for call in re.finditer(r"\badd_executable\s*\(([^)]*)\)", text):
            words = call.group(1).split()
            if words:
                executables[words[0]] = [os.path.normpath(os.path.join(folder, w))
                                         for w in words[1:] if not w.startswith("$")]
        for call in re.finditer(r"\btarget_link_libraries\s*\(([^)]*)\)", text):
            words = call.group(1).split()
            if words:
                links.setdefault(words[0], []).extend(
                    w for w in words[1:] if w not in ("PRIVATE", "PUBLIC", "INTERFACE"))
        for call in re.finditer(r"\b(kelvora_library|add_library)\s*\(([^)]*)\)", text):
            words = call.group(2).split()
            if not words:
                continue
            name, rest = words[0], words[1:]
            sources, deps, section = [], [], None
            for word in rest:
                if word in ("SOURCES", "DEPS"):
                    section = word
                elif section == "SOURCES" and not word.startswith("$"):
                    sources.append(os.path.normpath(os.path.join(folder, word)))
                elif section == "DEPS":
                    deps.append(word)
            line = text.count("\n", 0, call.start()) + 1
            deplines = {}
            for dep in deps:
                at = re.search(r"\b" + re.escape(dep) + r"\b", text[call.start():])
                deplines[dep] = text.count("\n", 0, call.start() + at.start()) + 1 if at else line
            rel = os.path.relpath(cmake, root)
            libraries[name] = (folder, sources, deps, rel, deplines)
    for name, added in links.items():
        if name in libraries:
            libraries[name][2].extend(added)
    return libraries, executables, links


def isbuildtree(path):
    return os.path.isfile(os.path.join(path, "CMakeCache.txt"))


def programfiles(root):
    """The program's sources, relative to root, and every folder that holds a CMakeLists.txt."""
    files, folders = [], []
    for dirpath, dirnames, filenames in os.walk(root):
        rel = os.path.relpath(dirpath, root)
        dirnames[:] = sorted(d for d in dirnames
                             if not d.startswith(".") and d not in NOT_PROGRAM
                             and not isbuildtree(os.path.join(dirpath, d)))
        if "CMakeLists.txt" in filenames:
            folders.append("" if rel == "." else rel)
        for name in sorted(filenames):
            if name.endswith((".h", ".cpp")) and rel != ".":
                files.append(os.path.normpath(os.path.join(rel, name)))
    return files, folders


class Map:
    def __init__(self, root):
        self.root = root
        self.levels = readrooms(root)
        self.rank = {}
        for rank, level in enumerate(self.levels):
            for room in level:
                self.rank[room] = rank
        top = len(self.levels)
        for room in BESIDE:
            self.rank[room] = top
        self.files, folders = programfiles(root)
        self.libraries, executables, links = readtargets(root, folders)
        self.sourceof = {}
        for name, sources in executables.items():
            for source in sources:
                self.sourceof[source] = name
        # The program: its executables' sources and every library they link, however deep.
        self.program, todo = set(), [d for e in executables for d in links.get(e, [])]
        while todo:
            name = todo.pop()
            if name in self.libraries and name not in self.program:
                self.program.add(name)
                todo.extend(self.libraries[name][2])
        self.libraryof, self.byfolder = {}, {}
        for name, (folder, sources, _, _, _) in self.libraries.items():
            self.byfolder.setdefault(folder, []).append(name)
            for source in sources:
                self.libraryof[source] = name

    def room(self, path):
        """The longest room that holds path, or None."""
        parts = path.split("/")
        for n in range(len(parts) - 1, 0, -1):
            room = "/".join(parts[:n])
            if room in self.rank:
                return room
        return None

    def candidates(self, path):
        """The libraries path may belong to: its own, its .cpp's, else its folder's."""
        if path in self.libraryof:
            return {self.libraryof[path]}
        stem, ending = os.path.splitext(path)
        if ending == ".h" and stem + ".cpp" in self.libraryof:
            return {self.libraryof[stem + ".cpp"]}
        if path in self.sourceof:
            return set()
        return set(self.byfolder.get(os.path.dirname(path), []))

    def unplaced(self, path):
        """True when path's folder holds logic and other libraries and path is in none."""
        return len({name in LOGIC for name in self.candidates(path)}) > 1

    def islogic(self, path):
        libraries = self.candidates(path)
        if libraries:
            return bool(libraries & LOGIC)
        return BESIDE.get(self.room(path)) == "logic"

    def isprogram(self, path):
        libraries = self.candidates(path)
        return not libraries or bool(libraries & self.program)

    def istest(self, path):
        return bool(TEST_FOLDERS & set(path.split("/")[:-1])) or not self.isprogram(path)

    def resolve(self, path, name):
        for base in (os.path.dirname(path), ""):
            candidate = os.path.normpath(os.path.join(base, name))
            if os.path.isfile(os.path.join(self.root, candidate)):
                return candidate
        return None


def readincludes(root, path):
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            match = INCLUDE.match(line)
            if match:
                yield number, match.group(1), match.group(2).strip()


def checkfile(themap, path, graph):
    found = []
    room = themap.room(path)
    if room is None:
        return [Violation(path, 1, "a file in no room of the map",
                          "its folder is neither in ARCHITECTURE.md's drawing nor beside it")]
    if themap.unplaced(path):
        found.append(Violation(
            path, 1, "a file of no library",
            f"{os.path.dirname(path)}/ holds logic and window libraries; list it in the "
            "SOURCES of its own"))
    logic = themap.islogic(path)
    mine = themap.candidates(path)
    who = "/".join(sorted(mine)) if mine else f"{room}/"
    for line, kind, name in readincludes(themap.root, path):
        if kind == "<":
            if QT_HEADER.match(name) and room != "platform/qt":
                found.append(Violation(path, line, "Qt outside platform/qt/", f"<{name}>"))
            continue
        target = themap.resolve(path, name)
        if target is None:
            continue  # not a file of the tree (made by the build)
        if themap.istest(target):
            found.append(Violation(path, line, "the program includes a file of tests", target))
            continue
        graph.setdefault(path, []).append((target, line))
        there = themap.room(target)
        if there is not None and there != room:
            if themap.rank[there] > themap.rank[room]:
                found.append(Violation(path, line, "a lower room includes a higher one",
                                       f"{room}/ is below {there}/ ({target})"))
            elif (themap.rank[there] == themap.rank[room]
                  and (room.split("/")[0], there.split("/")[0]) not in SIDEWAYS):
                found.append(Violation(path, line, "rooms side by side include each other",
                                       f"{room}/ and {there}/ stand side by side ({target})"))
        # Logic draws through the canvas alone; a program beside the layers may use its own
        # room's helpers.
        theirs = themap.candidates(target)
        if (logic and target not in DRAWING and not (theirs and theirs <= LOGIC)
                and not (not theirs and there == room)
                and not (target in CATALOGUE and room in BESIDE)):
            found.append(Violation(path, line, "logic includes window or platform code",
                                   f"{who} is logic and {target} is not"))
    return found


def checkcycles(graph):
    """Every cycle of includes, once: Tarjan's components of more than one file, or a file
    that includes itself."""
    index, low, stack, onstack, components = {}, {}, [], set(), []
    counter = [0]

    def visit(node):
        index[node] = low[node] = counter[0]
        counter[0] += 1
        stack.append(node)
        onstack.add(node)
        for target, _ in graph.get(node, []):
            if target not in index:
                visit(target)
                low[node] = min(low[node], low[target])
            elif target in onstack:
                low[node] = min(low[node], index[target])
        if low[node] == index[node]:
            component = []
            while True:
                top = stack.pop()
                onstack.discard(top)
                component.append(top)
                if top == node:
                    break
            components.append(component)

    sys.setrecursionlimit(max(10000, sys.getrecursionlimit()))
    for node in sorted(graph):
        if node not in index:
            visit(node)
    found = []
    for component in components:
        members = set(component)
        first = min(component)
        if len(component) == 1 and all(t != first for t, _ in graph.get(first, [])):
            continue
        # Walk from the first file back to it inside the component, to name the cycle.
        path, line, seen, node = [first], None, {first}, first
        while True:
            step = next((t, n) for t, n in sorted(graph[node]) if t in members
                        and (t == first or t not in seen))
            if line is None:
                line = step[1]
            if step[0] == first:
                break
            node = step[0]
            seen.add(node)
            path.append(node)
        found.append(Violation(first, line, "files include each other",
                               " -> ".join(path + [first])))
    return found


def checklinks(themap):
    """A logic library links only logic libraries and the shapes."""
    found = []
    for name, (_, _, deps, cmake, deplines) in sorted(themap.libraries.items()):
        if name not in LOGIC:
            continue
        for dep in deps:
            if dep.startswith("kelvora_") and dep not in LOGIC and dep != DRAWING_LIBRARY:
                found.append(Violation(cmake, deplines[dep], "logic links window or platform code",
                                       f"{name} links {dep}"))
    return found


def check(root):
    themap = Map(root)
    found, graph = [], {}
    for path in themap.files:
        if themap.isprogram(path):
            found.extend(checkfile(themap, path, graph))
    found.extend(checkcycles(graph))
    found.extend(checklinks(themap))
    return found


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    found = check(os.path.abspath(root))
    for violation in found:
        print(violation)
    if found:
        print(f"{len(found)} include(s) the map in ARCHITECTURE.md forbids", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

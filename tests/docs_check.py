#!/usr/bin/python3
"""Holds README.md and CONTRIBUTING.md to the tree and to CI:
- every file they name, bare (`pace.cpp`) or with folders
  (`tests/e2e/window_e2e.sh`), is somewhere in the tree; so is every path
  under one of its top folders (`.ci/run`, `debian/tests/control`) and every
  folder (`tests/e2e/`). A name in capitals (ENGINE, VERSION) or a * stands
  for what is there in its place; build/ is made, not kept, and not looked in;
- CONTRIBUTING names every top folder of the tree;
- CONTRIBUTING's table of CI stages (`| stage |`, each stage's whole name in
  backticks) names exactly the stages .ci/run runs, and .ci/run describes
  each on the line above it ("# NAME: what it checks").
The tree is what git would keep: .gitignore's patterns, and any folder that
holds a CMake build (a package's obj-* too), leave out the rest.
Prints each finding with its document and line, and fails if there is one.
Usage: docs_check.py [TOP]"""
import fnmatch
import re
import sys
from pathlib import Path

from findings import report

DOCS = ("README.md", "CONTRIBUTING.md")
PLACEHOLDER = re.compile(r"[A-Z]{3,}|\*")
URL = re.compile(r"\w+://\S+")


class Tree:
    """The files and folders the tree keeps, relative to its top."""

    def __init__(self, top):
        self.top = top
        ignored = [line.strip() for line in (top / ".gitignore").read_text().splitlines()
                   if line.strip() and not line.startswith("#")] if (top / ".gitignore").exists() else []
        self.files, self.folders = set(), set()
        todo = [top]
        while todo:
            for entry in sorted(todo.pop().iterdir()):
                name, is_dir = entry.name, entry.is_dir() and not entry.is_symlink()
                if name == ".git" or any(fnmatch.fnmatch(name, p.rstrip("/")) and (is_dir or not p.endswith("/"))
                                         for p in ignored):
                    continue
                relative = entry.relative_to(top).as_posix()
                if is_dir:
                    if (entry / "CMakeCache.txt").exists():
                        continue  # a build, whatever its name: made, not kept
                    self.folders.add(relative)
                    todo.append(entry)
                else:
                    self.files.add(relative)
        self.top_folders = sorted(f for f in self.folders if "/" not in f)
        self.extensions = {Path(f).suffix for f in self.files if Path(f).suffix}

    def holds(self, name, folder=False):
        """Whether NAME, a file or folder path (placeholders allowed), is
        the tree's, at the top or below any folder."""
        kept = self.folders if folder else self.files
        if not PLACEHOLDER.search(name):
            return any(path == name or path.endswith("/" + name) for path in kept)
        pattern = PLACEHOLDER.sub("*", name)
        return any(fnmatch.fnmatchcase(path, pattern) or fnmatch.fnmatchcase(path, "*/" + pattern)
                   for path in kept)


def named_paths(line, tree):
    """The files and folders a line of a document names: ('file' or
    'folder', NAME)."""
    tops = "|".join(re.escape(f) for f in tree.top_folders)
    text = URL.sub(" ", line)
    for match in re.finditer(r"(?<![\w./$~-])(\.?[\w*+-][\w.*+-]*(?:/[\w.*+-]+)*/?)", text):
        token = match.group(1).rstrip(".,:;")
        if token.startswith("build/"):
            continue
        if token.endswith("/"):
            yield "folder", token[:-1]
        elif re.fullmatch(r"\.[A-Za-z]\w*", Path(token).suffix) and Path(token).suffix in tree.extensions:
            yield "file", token
        elif re.match(rf"(?:{tops})/", token):
            yield "file", token


def missing_paths(tree):
    for doc in DOCS:
        for number, line in enumerate((tree.top / doc).read_text(encoding="utf-8").splitlines(), 1):
            for kind, name in named_paths(line, tree):
                if not tree.holds(name, folder=kind == "folder") and not (
                        kind == "file" and tree.holds(name, folder=True)):
                    yield f"{doc}:{number}: {name} is not in the tree"


def unnamed_folders(tree):
    text = (tree.top / "CONTRIBUTING.md").read_text(encoding="utf-8")
    for folder in tree.top_folders:
        if not re.search(rf"(?<![\w./-]){re.escape(folder)}/", text):
            yield f"CONTRIBUTING.md: the folder {folder}/ is named nowhere"


def ci_stages(run):
    """Each stage .ci/run runs, by its whole name, with whether the line
    above it describes it."""
    lines = run.splitlines()
    for number, line in enumerate(lines):
        above = lines[number - 1] if number else ""
        loop = re.match(r'\s*for (\w+) in ([^;]+); do (?:run|in_background) "\$\1"', line)
        if loop:
            names = loop.group(2).split()
            yield from ((name, above.startswith(f"# {', '.join(names)}: ")) for name in names)
            continue
        stage = re.match(r'\s*(?:run|in_background) "([^"$]+)"', line)
        if stage:
            yield stage.group(1), above.startswith(f"# {stage.group(1)}: ")


def stage_findings(top):
    text = (top / "CONTRIBUTING.md").read_text(encoding="utf-8")
    table = re.search(r"^\| stage \|.*\n\|[-| ]+\|\n((?:\|.*\n?)+)", text, re.M)
    if not table:
        yield "CONTRIBUTING.md: no table of CI stages ('| stage | ...')"
        return
    documented = [name for row in table.group(1).splitlines()
                  for name in re.findall(r"`([^`]+)`", row.split("|")[1])]
    run = dict(ci_stages((top / ".ci" / "run").read_text(encoding="utf-8")))
    yield from (f"CONTRIBUTING.md: the stage '{name}' is not one that .ci/run runs"
                for name in documented if name not in run)
    yield from (f".ci/run: the stage '{name}' is not in CONTRIBUTING.md's table of stages"
                for name in run if name not in documented)
    yield from (f".ci/run: the stage '{name}' has no '# {name}: ...' line above it"
                for name, described in run.items() if not described)


def findings(top):
    tree = Tree(top)
    return [*missing_paths(tree), *unnamed_folders(tree), *stage_findings(top)]


def main():
    top = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent
    return report(findings(top), "named and missing", "the docs name only what the tree and CI have")


if __name__ == "__main__":
    sys.exit(main())

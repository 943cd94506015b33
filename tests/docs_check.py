#!/usr/bin/python3
"""Holds README.md and CONTRIBUTING.md to the tree: every script, file or
folder of the tree that they name must be there, and every CI stage that
CONTRIBUTING's table of stages names must be one that .ci/run runs. A path
with a placeholder in capitals (ENGINE, RELEASE) or a * matches what is
there in its place; what lands in build/ is made, not kept, and is not
looked for. Prints each name that the tree lacks, with its document and
line, and fails if there is one.
Usage: docs_check.py [TOP]"""
import re
import sys
from pathlib import Path

from findings import report

DOCS = ("README.md", "CONTRIBUTING.md")
# A path of the tree: under one of its folders, or a file at its top.
FOLDERS = r"(?:\.ci|bench|cmake|debian|docs|figures|fuzz|resources|scripts|testing|tests|web|window)"
PATH = re.compile(rf"(?<![\w./-])({FOLDERS}/[\w.*/+-]*|(?:README|CONTRIBUTING)\.md|LICENSE|CMakeLists\.txt)")
PLACEHOLDER = re.compile(r"[A-Z]{3,}|\*")


def exists(top, path):
    path = path.rstrip(".,:;")
    if PLACEHOLDER.search(path):
        pattern = PLACEHOLDER.sub("*", path).rstrip("/")
        return any(top.glob(pattern))
    return (top / path).exists()


def missing_paths(top):
    for doc in DOCS:
        for number, line in enumerate((top / doc).read_text(encoding="utf-8").splitlines(), 1):
            for path in PATH.findall(line):
                if not exists(top, path):
                    yield f"{doc}:{number}: {path.rstrip('.,:;')} is not in the tree"


def missing_stages(top):
    text = (top / "CONTRIBUTING.md").read_text(encoding="utf-8")
    table = re.search(r"^\| stage \| what it checks \|\n\|---\|---\|\n((?:\|.*\n)+)", text, re.M)
    if not table:
        yield "CONTRIBUTING.md: no table of CI stages ('| stage | what it checks |')"
        return
    run = (top / ".ci" / "run").read_text(encoding="utf-8")
    for row in table.group(1).splitlines():
        names = row.split("|")[1].strip().removesuffix(" (in the background)")
        # A row may name several stages of one kind: "i386, s390x, ppc64el".
        for name in [names] if names in run else names.split(", "):
            if name not in run:
                yield f"CONTRIBUTING.md: the stage '{name}' is not one that .ci/run runs"


def main():
    top = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent
    found = [*missing_paths(top), *missing_stages(top)]
    return report(found, "named and missing", "the docs name only what the tree and CI have")


if __name__ == "__main__":
    sys.exit(main())

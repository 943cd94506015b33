#!/usr/bin/python3
"""docs_check.py on a small tree of its own: silent on the tree as its docs
describe it, and naming each fault a change to the docs, to CI or to the
tree can bring."""
import shutil
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import docs_check  # noqa: E402

CONTRIBUTING = """# Working on it
The tree: `figures/` (`figures/pace.cpp`, tested in `pace_test.cpp`),
`tests/` with `tests/e2e/`, `.ci/` (`.ci/run`), and `scripts/test.sh`.
Run `scripts/test-cross.sh ARCH`; what it makes lands in `build/ARCH/`.

| stage | read |
|---|---|
| `test` | scripts/test.sh |
| `web, in Debian 12` | the page |
| `i386`, `s390x` | cross |
"""
RUN = """#!/usr/bin/env bash
# test: the README's test command.
run "test" bash scripts/test.sh
# web, in Debian 12: the page.
in_background "web, in Debian 12" bash scripts/test.sh
# i386, s390x: the figures on each.
for arch in i386 s390x; do run "$arch" bash scripts/test-cross.sh "$arch"; done
joined "web, in Debian 12"
"""
FILES = ["figures/pace.cpp", "tests/pace_test.cpp", "tests/e2e/window_e2e.sh", "scripts/test.sh",
         "scripts/test-cross.sh", "README.md"]


class DocsCheckTest(unittest.TestCase):
    def setUp(self):
        self.top = Path(tempfile.mkdtemp(prefix="docs-check-"))
        self.addCleanup(shutil.rmtree, self.top)
        for name in FILES:
            (self.top / name).parent.mkdir(parents=True, exist_ok=True)
            (self.top / name).write_text("")
        # What a build leaves, which git ignores, as the check does.
        (self.top / ".gitignore").write_text("build/\n")
        self.write("build/test/CMakeCache.txt", "")
        self.write("CONTRIBUTING.md", CONTRIBUTING)
        self.write(".ci/run", RUN)

    def write(self, name, text):
        (self.top / name).parent.mkdir(parents=True, exist_ok=True)
        (self.top / name).write_text(text)

    def edit(self, name, old, new):
        text = (self.top / name).read_text()
        self.assertIn(old, text)
        self.write(name, text.replace(old, new, 1))

    def found(self):
        return docs_check.findings(self.top)

    def test_the_tree_as_described(self):
        self.assertEqual(self.found(), [])

    def test_what_each_fault_brings(self):
        faults = [
            ("a file renamed in the doc", "CONTRIBUTING.md", "`figures/pace.cpp`", "`figures/paces.cpp`",
             "CONTRIBUTING.md:2: figures/paces.cpp is not in the tree"),
            ("a bare file name the tree lacks", "CONTRIBUTING.md", "`pace_test.cpp`", "`pace_tests.cpp`",
             "CONTRIBUTING.md:2: pace_tests.cpp is not in the tree"),
            ("a folder the tree lacks", "CONTRIBUTING.md", "`tests/e2e/`", "`tests/e3e/`",
             "CONTRIBUTING.md:3: tests/e3e is not in the tree"),
            ("a path with a placeholder that matches nothing", "CONTRIBUTING.md", "scripts/test-cross.sh ARCH",
             "scripts/cross-ARCH.sh", "CONTRIBUTING.md:4: scripts/cross-ARCH.sh is not in the tree"),
            ("a stage taken out of CI", ".ci/run", '# test: the README\'s test command.\nrun "test" bash scripts/test.sh\n',
             "", "CONTRIBUTING.md: the stage 'test' is not one that .ci/run runs"),
            ("a stage no doc names", ".ci/run", 'joined', '# fuzz: a minute.\nrun "fuzz" bash scripts/test.sh\njoined',
             ".ci/run: the stage 'fuzz' is not in CONTRIBUTING.md's table of stages"),
            ("a stage named by a part of its name", "CONTRIBUTING.md", "`web, in Debian 12`", "`web`",
             "CONTRIBUTING.md: the stage 'web' is not one that .ci/run runs"),
            ("a stage of a loop left out of the table", "CONTRIBUTING.md", ", `s390x`", "",
             ".ci/run: the stage 's390x' is not in CONTRIBUTING.md's table of stages"),
            ("a stage with no description", ".ci/run", "# test: the README's test command.\n", "",
             ".ci/run: the stage 'test' has no '# test: ...' line above it"),
        ]
        for what, name, old, new, expected in faults:
            with self.subTest(what):
                self.setUp()
                self.edit(name, old, new)
                self.assertIn(expected, self.found())

    def test_a_top_folder_no_doc_names(self):
        self.write("bench/speed.cpp", "")
        self.assertEqual(self.found(), ["CONTRIBUTING.md: the folder bench/ is named nowhere"])

    def test_a_build_is_no_folder_of_the_tree(self):
        # A source package keeps no .gitignore, and its build has a name of its own.
        (self.top / ".gitignore").unlink()
        self.write("obj-x86_64-linux-gnu/CMakeCache.txt", "")
        self.write("obj-x86_64-linux-gnu/tests/CTestTestfile.cmake", "")
        self.assertEqual(self.found(), [])

    def test_what_is_made_is_not_looked_for(self):
        self.edit("CONTRIBUTING.md", "`build/ARCH/`", "`build/web/sw.js`, at http://localhost:8000/sw.js")
        self.assertEqual(self.found(), [])


if __name__ == "__main__":
    unittest.main()

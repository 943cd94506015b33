"""What the tree's own checks (behaviours_check.py, docs_check.py) end with:
each finding on a line of its own, then how many, or what holds when there
are none; the exit code, 1 on any finding."""


def report(found, counted, holds):
    for finding in found:
        print(finding)
    print(f"{len(found)} {counted}" if found else holds)
    return 1 if found else 0

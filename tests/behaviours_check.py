#!/usr/bin/python3
"""Holds behaviours.json to its own description of what it may hold
('holds'): names every scenario key, step, step option and check that it
does not describe, where it stands, and fails if there is one. Both front
ends' runners run the table; this is its one check.
Usage: behaviours_check.py [TABLE]"""
import json
import sys
from pathlib import Path

from findings import report


def unknowns_in(steps, holds, where):
    kinds, checks = holds["steps"], holds["checks"]
    takes = {key for kind in kinds.values() for key in kind["with"]}
    for number, step in enumerate(steps, 1):
        at = f"{where}step {number}: "
        named = [key for key in step if key in kinds]
        if len(named) != 1:
            if len(named) > 1:
                yield at + "two steps in one: " + ", ".join(named)
            # What no step takes names the step meant, misspelled.
            yield from (f"{at}no step '{key}'" for key in step if key not in kinds and key not in takes)
            continue
        kind = named[0]
        yield from (f"{at}{kind} takes no '{key}'" for key in step
                    if key != kind and key not in kinds[kind]["with"])
        yield from (f"{at}no check '{check}'" for check in step.get("expect", {}) if check not in checks)
        yield from unknowns_in(step.get("answer", []), holds, at + "answer ")


def unknowns(table):
    holds = table["holds"]
    for scenario in table["scenarios"]:
        name = scenario.get("name", "a scenario with no name")
        for key in scenario:
            if key not in holds["scenario"]:
                yield f"{name}: no scenario key '{key}'"
        for unknown in unknowns_in(scenario.get("steps", []), holds, ""):
            yield f"{name}: {unknown}"


def main():
    path = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).with_name("behaviours.json")
    found = list(unknowns(json.loads(path.read_text(encoding="utf-8"))))
    return report(found, "unknown", "every scenario holds only what the table describes")


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/python3
"""What a scenario of tests/behaviours.json types and expects, for the
checks that drive the real program (on a display, under Wine, through a
screen reader): they type a scenario's texts and expect what the table
holds, so that a result's text is written down once.
  expected.py SCENARIO typed FIELD        the text it last types into FIELD
  expected.py SCENARIO CHECK [FIELD]      what its last check of CHECK holds
                                          (of FIELD): texts, tooltips, reports
  --decimal SEP   figures (typed, texts, tooltips) with SEP for their
                  decimal point, as a locale writes them
Each value on a line of its own; a line break in it as it is. A scenario,
check or field that the table lacks fails, naming it."""
import argparse
import json
import sys
from pathlib import Path

TABLE = Path(__file__).resolve().parent.parent / "tests" / "behaviours.json"


def typed(steps, field):
    texts = [step["text"] for step in steps if field in (step.get("type"), step.get("paste"))]
    return texts[-1] if texts else None


def checked(steps, check, field):
    held = [step["expect"][check] for step in steps if check in step.get("expect", {})]
    if not held:
        return None
    last = held[-1]
    if field is None:
        return last
    found = [expect[field] for expect in held if field in expect]
    return found[-1] if found else None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("scenario")
    parser.add_argument("check")
    parser.add_argument("field", nargs="?")
    parser.add_argument("--decimal", default=".")
    asked = parser.parse_args()
    scenarios = {s["name"]: s for s in json.loads(TABLE.read_text(encoding="utf-8"))["scenarios"]}
    if asked.scenario not in scenarios:
        sys.exit(f"{TABLE.name} has no scenario '{asked.scenario}'")
    steps = scenarios[asked.scenario]["steps"]
    if asked.check == "typed":
        value = typed(steps, asked.field)
    else:
        value = checked(steps, asked.check, asked.field)
    if asked.check in ("typed", "texts", "tooltips") and isinstance(value, str):
        value = value.replace(".", asked.decimal)
    if value is None:
        sys.exit(f"'{asked.scenario}' has no {asked.check} {asked.field or ''}".rstrip())
    if isinstance(value, dict):
        sys.exit(f"name a field of {asked.check}: {', '.join(value)}")
    print("\n".join(value) if isinstance(value, list) else value)


if __name__ == "__main__":
    main()

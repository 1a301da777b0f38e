#!/usr/bin/env python3
"""Usage: check_snippets.py SOURCE_DIR GUIDE...

Every code block of each guide is quoted from a file of examples/, which the
test command builds and runs: the line before the block names the file
(<!-- from examples/hello/main.cpp -->) and the block's text must stand in
that file verbatim, so a guide cannot drift from code that compiles.
Blocks marked sh are commands to type and name no file.
"""
import pathlib
import re
import sys

FENCE = re.compile(r"^```(\S*)\s*$")
SOURCE = re.compile(r"^<!-- from (examples/\S+) -->$")
COMMANDS = {"sh"}


def blocks(lines):
    """Yields (line number, info string, text, the line before) per fenced block."""
    i = 0
    while i < len(lines):
        opening = FENCE.match(lines[i])
        if not opening:
            i += 1
            continue
        start = i
        i += 1
        while i < len(lines) and not FENCE.match(lines[i]):
            i += 1
        if i == len(lines):
            raise ValueError(f"line {start + 1}: a code block is not closed")
        before = lines[start - 1] if start > 0 else ""
        yield start + 1, opening.group(1), "\n".join(lines[start + 1:i]), before
        i += 1


def check(source_dir, guide):
    problems = []
    quoted = 0
    lines = guide.read_text(encoding="utf-8").split("\n")
    for line, info, text, before in blocks(lines):
        where = f"{guide.name}, line {line}"
        if info in COMMANDS:
            continue
        origin = SOURCE.match(before)
        if not origin:
            problems.append(f"{where}: the block names no example file on the line before it")
            continue
        path = source_dir / origin.group(1)
        if not path.is_file():
            problems.append(f"{where}: {origin.group(1)} does not exist")
        elif text not in path.read_text(encoding="utf-8"):
            problems.append(f"{where}: the block is not in {origin.group(1)} as it stands there")
        quoted += 1
    if quoted == 0:
        problems.append(f"{guide.name}: quotes no code at all")
    return problems


def main():
    source_dir = pathlib.Path(sys.argv[1])
    problems = []
    for guide in sys.argv[2:]:
        try:
            problems += check(source_dir, pathlib.Path(guide))
        except ValueError as error:
            problems.append(f"{guide}: {error}")
    for problem in problems:
        print("FAIL:", problem)
    if problems:
        return 1
    print("every code block of the guide stands in its example file")
    return 0


if __name__ == "__main__":
    sys.exit(main())

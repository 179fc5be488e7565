#!/usr/bin/env python3
"""Checks every #include of the program against the layers it may reach.

Usage: check_layers.py ROOT   (the repository: src/, tests/, tools/, bench/, fuzz/)

Prints each include that reaches where its file may not, and exits 1 when there is one;
an include that names no file of the repository (and is no system or Qt header) fails too.
"""

import os
import re
import sys

# What each folder may include, by the folder of the included file (paths from the
# repository's root). The longest folder that holds a file is the one whose rule it follows.
# A file may always include its own folder and everything below it.
#
# Why the table is as it is:
# - platform/text and platform/files stand alone (the standard library, iconv, POSIX).
# - platform/dbf reads text and uses files' durable create and paths.
# - platform/os and platform/print reach the text and files below them; print also reads
#   records (dbf) for its report elements and runs its print command through os.
# - platform/ui is the dialogs facade and the grids over work areas: dbf and text; files for
#   the one file it writes, the grid-width aid's column widths.
# - platform/serial is the modem's port, standing alone.
# - core (subsystem 1) builds on the whole platform, one row a feature, each feature's views/
#   following its feature's row. At the bottom the session (the program-wide variables, the
#   work-area map, the main-console interface) and records (the tables' layouts and the rules
#   of their rows); above them screens (form and reference names, the quit texts, the main
#   screen's choice), then start-up, then queue (load queues, slip issue), masters (whose
#   forms hand picks back into the queues), trucks and sales. At the top the schedule, the
#   status console (which hosts the schedule grid and work) and the shipping-office console
#   (which shows the schedule grid's columns); the two consoles never reach each other.
#   screens/views is the catalogue that declares every screen of core, so it reaches all of it.
# - slips, plant: the subsystems above core; they reach core's session, records, screens,
#   start-up, queue and masters, never the consoles or the schedule; plant also reaches slips.
#   The phone book uses only the platform.
# - app wires everything; tools make samples and dumps from the layouts of core and the phone
#   book, and lay out the tables each subsystem (core, slips, plant) describes; the fuzz
#   targets reach the platform's parsers, core's reading of config.lis and the plant's reading
#   of the panel day file with the table layout it fills; bench and the tests
#   reach anything.
PLATFORM = ["src/platform"]
CORE_BASE = ["src/core/session", "src/core/records"]
CORE_MIDDLE_BASE = CORE_BASE + ["src/core/screens", "src/core/startup"]
CORE_MIDDLE = CORE_MIDDLE_BASE + ["src/core/queue", "src/core/masters", "src/core/trucks", "src/core/sales"]
CORE_FOR_SUBSYSTEMS = CORE_MIDDLE_BASE + ["src/core/queue", "src/core/masters"]
LAYERS = {
    "src/platform/text": [],
    "src/platform/files": [],
    "src/platform/dbf": ["src/platform/text", "src/platform/files"],
    "src/platform/os": ["src/platform/text", "src/platform/files"],
    "src/platform/print": ["src/platform/dbf", "src/platform/text", "src/platform/files", "src/platform/os"],
    "src/platform/ui": ["src/platform/dbf", "src/platform/text", "src/platform/files"],
    "src/platform/serial": [],
    "src/core": PLATFORM,
    "src/core/session": PLATFORM,
    "src/core/records": PLATFORM,
    "src/core/screens": CORE_BASE + PLATFORM,
    "src/core/startup": CORE_BASE + ["src/core/screens"] + PLATFORM,
    "src/core/queue": CORE_MIDDLE_BASE + PLATFORM,
    "src/core/masters": CORE_MIDDLE_BASE + ["src/core/queue"] + PLATFORM,
    "src/core/trucks": CORE_MIDDLE_BASE + PLATFORM,
    "src/core/sales": CORE_MIDDLE_BASE + PLATFORM,
    "src/core/schedule": CORE_MIDDLE + PLATFORM,
    "src/core/console": CORE_MIDDLE + ["src/core/schedule"] + PLATFORM,
    "src/core/shipping": CORE_MIDDLE + ["src/core/schedule"] + PLATFORM,
    "src/core/screens/views": ["src/core"] + PLATFORM,
    "src/slips": CORE_FOR_SUBSYSTEMS + PLATFORM,
    "src/plant": ["src/slips"] + CORE_FOR_SUBSYSTEMS + PLATFORM,
    "src/phonebook": PLATFORM,
    "src/app": ["src"],
    "tools": ["src/core", "src/slips", "src/plant", "src/phonebook", "src/platform"],
    "bench": ["src", "tools/make_sample"],
    "fuzz": ["src/core/session", "src/core/startup", "src/plant/panel_import", "src/plant/unit"] + PLATFORM,
    "tests": ["src", "tools/make_sample", "tools/dbftool"],
}

# The table engine's internals: only the engine, its tests, the benchmarks and the fuzz target.
INTERNAL = "src/platform/dbf/internal"
INTERNAL_USERS = ["src/platform/dbf", "tests/platform/dbf", "bench", "fuzz"]

# Qt (its headers, and our files in qt/ and views/ folders) only in the Qt front end: qt/ and
# views/ folders, the program itself, the benchmarks and the tests.
QT_FOLDERS = ("qt", "views")
QT_USERS = ["src/app", "bench", "tests"]

# Where a quoted include is looked for after the including file's own folder, as the build's
# include directories say.
SEARCH = ["src", "tests", "tools/make_sample", "tools/dbftool"]

SCANNED = ["src", "tests", "tools", "bench", "fuzz"]
SUFFIXES = (".h", ".hpp", ".cpp", ".cc")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def under(path, folder):
    return path == folder or path.startswith(folder + "/")


def rule_of(path):
    best = None
    for folder in LAYERS:
        if under(path, folder) and (best is None or len(folder) > len(best)):
            best = folder
    return best


def in_qt_folder(path):
    return any(part in QT_FOLDERS for part in path.split("/")[:-1])


def may_use_qt(path):
    return in_qt_folder(path) or any(under(path, u) for u in QT_USERS)


def resolve(root, including, name):
    """The included file's path from the root, or None when the repository has no such file."""
    candidates = [os.path.join(os.path.dirname(including), name)] + [os.path.join(d, name) for d in SEARCH]
    for candidate in candidates:
        if os.path.isfile(os.path.join(root, candidate)):
            return os.path.normpath(candidate).replace(os.sep, "/")
    return None


def problems_of(root, path):
    """The faults of one file's includes, as 'file:line: text'."""
    faults = []
    rule = rule_of(path)
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as source:
        for number, line in enumerate(source, 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            kind, name = match.groups()
            where = f"{path}:{number}: #include {kind}{name}{'>' if kind == '<' else kind}"
            if kind == "<":
                if re.match(r"Q[A-Za-z]", name) and not may_use_qt(path):
                    faults.append(f"{where}: Qt outside the Qt front end")
                continue
            target = resolve(root, path, name)
            if target is None:
                faults.append(f"{where}: no such file in the repository")
                continue
            if under(target, INTERNAL) and not any(under(path, u) for u in INTERNAL_USERS):
                faults.append(f"{where}: the table engine's internals, from outside the engine")
                continue
            if in_qt_folder(target) and not may_use_qt(path):
                faults.append(f"{where}: a Qt view or widget, from code without Qt")
                continue
            if rule is None:
                continue
            own = os.path.dirname(path)
            allowed = [rule] + LAYERS[rule]
            if under(target, own) or any(under(target, a) for a in allowed):
                continue
            faults.append(f"{where}: {rule} may not include {os.path.dirname(target)}")
    return faults


def check(root):
    faults = []
    for top in SCANNED:
        for folder, dirs, files in os.walk(os.path.join(root, top)):
            dirs.sort()
            for name in sorted(files):
                if name.endswith(SUFFIXES):
                    path = os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")
                    faults.extend(problems_of(root, path))
    return faults


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    faults = check(argv[1])
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} include(s) against the layers", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

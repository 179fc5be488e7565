#!/usr/bin/env bash
# Fails when C++ lines changed since BASE do not follow .clang-format, printing how they should
# read. BASE: the argument, else the merge base with the branch `main`, else the previous commit.
# Only the changed lines are looked at; the spaces before a trailing // comment are left to the
# writer (the code aligns them by hand). Usage: scripts/check-format.sh [BASE]
set -euo pipefail
cd "$(dirname "$0")/.."
base=${1:-}
if [ -z "$base" ]; then
    base=$(git merge-base HEAD main 2>/dev/null || true)
    [ -z "$base" ] || [ "$base" = "$(git rev-parse HEAD)" ] && base=$(git rev-parse -q --verify HEAD~1 || true)
    if [ -z "$base" ]; then
        echo "check-format: no earlier commit to compare with; nothing checked"
        exit 0
    fi
fi

diff=$(git clang-format-14 --binary clang-format-14 --style file --extensions cpp,h --diff "$base" -- src tests tools bench fuzz)
python3 - "$diff" <<'PY'
import re
import sys

diff = sys.argv[1]
if not diff.startswith("diff"):   # "no modified files to format" and the like
    sys.exit(0)

def normal(lines):
    return [re.sub(r"\s+//", " //", line.rstrip()) for line in lines]

faults = []
file = None
hunk = None
for line in diff.splitlines() + ["diff end"]:
    if (line.startswith("@@") or line.startswith("diff ")) and hunk is not None:
        removed = [l[1:] for l in hunk[1:] if l.startswith("-")]
        added = [l[1:] for l in hunk[1:] if l.startswith("+")]
        if normal(removed) != normal(added):
            faults.append(file + "\n" + "\n".join(hunk))
        hunk = None
    if line.startswith("+++ "):
        file = line[6:] if line.startswith("+++ b/") else line[4:]
    elif line.startswith("@@"):
        hunk = [line]
    elif hunk is not None:
        hunk.append(line)
if faults:
    print("Changed lines that do not follow .clang-format (git clang-format-14 fixes them):")
    print("\n".join(faults))
    sys.exit(1)
PY

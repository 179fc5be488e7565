#!/usr/bin/env bash
# Runs dbf_fuzz once on each finding and prints what went wrong and the innermost frames of
# our code, one finding per paragraph, so that findings with the same cause group together.
# Usage: fuzz/triage.sh [FINDINGS_DIR]   (default fuzz-build/findings)
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="${1:-$root/fuzz-build/findings}"
for f in "$dir"/crash-* "$dir"/leak-* "$dir"/timeout-* "$dir"/oom-*; do
    [ -e "$f" ] || continue
    out="$("$root/fuzz-build/fuzz/dbf_fuzz" -runs=1 "$f" 2>&1)"
    echo "== $(basename "$f") ($(stat -c %s "$f") bytes)"
    grep -m1 -E "what\(\)|ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error" <<<"$out"
    grep -E "#[0-9]+ .* in .* /[^ ]+\.(cpp|h):[0-9]+" <<<"$out" | head -4 \
        | sed -E 's/^ *#[0-9]+ 0x[0-9a-f]+ in /   /'
done

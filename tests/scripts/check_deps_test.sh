#!/usr/bin/env bash
# scripts/check-deps.sh over this build folder: deps.sh's list passes; a list without a
# package the build used fails and names it; no build folder fails.
# Usage: check_deps_test.sh SOURCE_DIR BUILD_DIR GUI(ON|OFF)
set -uo pipefail
root="$1"
build="$2"
gui="$3"
scratch="$build/tests/scripts/check_deps"
rm -rf "$scratch"
mkdir -p "$scratch/empty"
check="$root/scripts/check-deps.sh"
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

"$root/scripts/deps.sh" --list >"$scratch/complete"
"$check" --packages "$scratch/complete" "$build" >"$scratch/out" 2>&1 ||
    fail "the complete list was refused: $(cat "$scratch/out")"

# Short lists: the packages left out, and the one the check must name.
cases=("libgtest-dev libgmock-dev|libgtest-dev")
# Qt's Charts files need Qt's OpenGL development files, which qt6-charts-dev does not pull in.
[ "$gui" = "ON" ] && cases+=("libqt6opengl6-dev|libqt6opengl6-dev")
for c in "${cases[@]}"; do
    left_out="${c%|*}"
    expected="${c#*|}"
    grep -vxF -f <(tr ' ' '\n' <<<"$left_out") "$scratch/complete" >"$scratch/short"
    if "$check" --packages "$scratch/short" "$build" >"$scratch/out" 2>&1; then
        fail "a list without $left_out passed"
    elif ! grep -q "^  $expected  (for /usr/" "$scratch/out"; then
        fail "a list without $left_out did not name $expected: $(cat "$scratch/out")"
    fi
done

"$check" --packages "$scratch/complete" "$scratch/empty" >"$scratch/out" 2>&1
[ $? -eq 2 ] || fail "a folder that is no build folder was not refused"

[ $failures -eq 0 ] && echo "check-deps: all cases hold"
exit $((failures > 0))

#!/usr/bin/env bash
# Start-up time: from process start to the end of the status console's first paint, on a
# sample installation with 10,000 customers and sites and 500 slips of today, made anew at each
# run of this script. Timed offscreen and on a virtual X server (Xvfb, which scripts/deps.sh
# installs), in interleaved launches; prints the minimum and median of each beside the goal
# (under 100 ms on Xvfb) and exits 1 when the Xvfb median misses it.
# Usage: bench/startup.sh [BUILD_DIR] [RUNS]   (default: build-gui-bench, configured as Release;
# 10 runs on each display)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-gui-bench}"
runs="${2:-10}"
goal_ms=100

"$root/scripts/deps.sh"
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DREMICON_TESTS=OFF
fi
cmake --build "$build" --target remicon make_sample

work="$(mktemp -d)"
xvfb_pid=
cleanup() {
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

sample="$work/sample"
"$build/tools/make_sample/make_sample" "$sample" --customers 10000 --loads 500 --today >/dev/null

# A display of its own; Xvfb writes the number it took to the pipe once it accepts clients.
mkfifo "$work/display"
exec 3<> "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
read -r -t 10 display <&3 || { echo "Xvfb did not start" >&2; exit 1; }
exec 3<&-

# One launch; prints the milliseconds from its start to the end of the first paint.
launch() {
    local started painted
    started=$(date +%s%N)
    # The program prints the wall clock of the end of the console's first paint and quits.
    painted=$(REMICON_QUIT_AT_FIRST_PAINT=1 "$@" "$build/src/app/remicon" --station "$sample/station" 2>/dev/null \
              | sed -n 's/^first paint \([0-9]*\)$/\1/p')
    [ -n "$painted" ] || { echo "the program did not report its first paint" >&2; exit 1; }
    echo $(( (painted - started) / 1000000 ))
}

offscreen=()
xvfb=()
for _ in $(seq "$runs"); do
    offscreen+=($(launch env QT_QPA_PLATFORM=offscreen))
    xvfb+=($(launch env QT_QPA_PLATFORM=xcb DISPLAY=":$display"))
done

# "min median" of the arguments.
summary() {
    local sorted
    sorted=($(printf '%s\n' "$@" | sort -n))
    echo "${sorted[0]} ${sorted[$(( ${#sorted[@]} / 2 ))]}"
}
read -r off_min off_median < <(summary "${offscreen[@]}")
read -r x_min x_median < <(summary "${xvfb[@]}")
echo "start-up to the end of the first paint, $runs interleaved runs on each display (ms)"
echo "offscreen: ${offscreen[*]}"
echo "Xvfb:      ${xvfb[*]}"
printf '%-10s %8s %8s\n' display min median
printf '%-10s %8s %8s\n' offscreen "$off_min" "$off_median"
printf '%-10s %8s %8s   goal: under %s ms, %s\n' Xvfb "$x_min" "$x_median" "$goal_ms" \
    "$([ "$x_median" -lt "$goal_ms" ] && echo met || echo MISSED)"
[ "$x_median" -lt "$goal_ms" ]

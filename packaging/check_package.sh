#!/usr/bin/env bash
# Builds the Debian package of a build folder and checks it as a plant's IT person would meet it:
# what it holds and depends on, and, unpacked in a scratch root (dpkg -x, nothing installed on
# this machine), that its programs run from there: make_sample makes an installation and the
# program runs a script on its shipping-office station and issues one slip.
# Usage: packaging/check_package.sh BUILD_DIR SCRATCH
set -euo pipefail
build=$(cd "$1" && pwd)
scratch=$2
fail() {
    echo "check_package: $*" >&2
    exit 1
}

rm -rf "$scratch"
mkdir -p "$scratch/out"
scratch=$(cd "$scratch" && pwd)
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$scratch"/out/*.deb)

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for wanted in $("$(dirname "$0")/../scripts/deps.sh" --runtime); do
    grep -Eq "(^|, )$wanted( |,|$)" <<<"$depends" || fail "the package does not depend on $wanted (scripts/deps.sh --runtime)"
done
# Only what the program needs to run: no headers, compilers, build or test tools.
if grep -Eo '(^|, )[a-z0-9.+-]+' <<<"$depends" | sed 's/^, //' |
    grep -E -- '-dev$|^(gcc|g\+\+|clang|cmake|ninja-build|build-essential|python3|libgtest|libgmock|libbenchmark|qt6-charts)'; then
    fail "the package depends on build or test packages"
fi
contents=$(dpkg-deb -c "$deb")
for file in ./usr/bin/remicon ./usr/bin/make_sample ./usr/bin/dbftool ./usr/share/applications/remicon.desktop \
    ./usr/share/icons/hicolor/scalable/apps/remicon.svg; do
    grep -q " $file$" <<<"$contents" || fail "the package lacks $file"
done

root="$scratch/root"
dpkg -x "$deb" "$root"
export ASAN_OPTIONS=detect_leaks=0
unset DISPLAY WAYLAND_DISPLAY
version=$("$root/usr/bin/remicon" --version)
[[ "$version" == "remicon "* ]] || fail "remicon --version printed: $version"

"$root/usr/bin/make_sample" "$scratch/sample" --today --loads 3 >/dev/null
slips=$(ls "$scratch"/sample/share/VONTA/SODBF/SO"$(date +%y%m%d)".DBF)
count() {
    "$root/usr/bin/dbftool" dump "$slips" >"$scratch/dump.json"
    head -1 "$scratch/dump.json" | grep -o '"records":[0-9]*' | cut -d: -f2
}
before=$(count)
cat >"$scratch/day.txt" <<'SCRIPT'
queue 1 1 CODE=1 LUBE=1.5 S_LUBE=1.5 CNO=1000 NAME=김영수
link 1 on
event 1 print
check
SCRIPT
"$root/usr/bin/remicon" --station "$scratch/sample/chul" --script "$scratch/day.txt" >"$scratch/script.out" ||
    { cat "$scratch/script.out"; fail "the unpacked program's script mode ended with $?"; }
after=$(count)
[ "$after" -eq $((before + 1)) ] || fail "the script issued $((after - before)) slips, not 1"
echo "check_package: $(basename "$deb") runs from $root"

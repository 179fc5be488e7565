#!/usr/bin/env bash
# Installs the Debian packages the build, the tests, the benchmarks and the program need, when
# missing. Usage: scripts/deps.sh [--list | --runtime]
#   --list     print the build list, one package a line, and install nothing
#   --runtime  print what the installed program needs to run (the package's dependencies), one a
#              line, and install nothing
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    clang libclang-rt-14-dev clang-format-14
    qt6-base-dev qt6-serialport-dev qt6-multimedia-dev qt6-charts-dev libqt6opengl6-dev libgl-dev
    qt6-translations-l10n
    libgtest-dev libgmock-dev libbenchmark-dev
    python3 python3-dbf python3-dbfread pgdbf
    fonts-nanum poppler-utils
    xvfb xauth
)

# The program's libraries (the platform plugins come with libqt6gui6), Qt's Korean texts and a
# Korean font. No compiler, header or test tool.
runtime=(
    libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libqt6serialport6 libqt6multimedia6 libqt6charts6
    qt6-translations-l10n fonts-nanum
)

case "${1:-}" in
--list)
    printf '%s\n' "${packages[@]}"
    exit 0
    ;;
--runtime)
    printf '%s\n' "${runtime[@]}"
    exit 0
    ;;
esac

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "installing: ${missing[*]}"
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"

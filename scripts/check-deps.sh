#!/usr/bin/env bash
# Checks that scripts/deps.sh installs every Debian package a build used, so that a fresh
# machine builds what this one built. A build uses a package when CMake found a package folder
# of it (the *_DIR entries of CMakeCache.txt) or the compiler read one of its headers (ninja's
# dependency log). Such a package must come with the list: named in it, pulled in by it as
# apt-get install --no-install-recommends pulls in dependencies, or of priority "required"
# (or essential), which every Debian system has.
#
# Usage: scripts/check-deps.sh [--packages FILE] [BUILD_DIR ...]
#   --packages FILE   the list to check, one package a line (default: scripts/deps.sh --list)
#   BUILD_DIR         default: every folder of the project holding a CMakeCache.txt
# Exit status 1 names the missing packages; 2 when there is no build folder to check.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

list_file=""
builds=()
while [ $# -gt 0 ]; do
    case "$1" in
        --packages) list_file="$2"; shift 2 ;;
        *) builds+=("$1"); shift ;;
    esac
done
if [ ${#builds[@]} -eq 0 ]; then
    for cache in "$root"/*/CMakeCache.txt; do
        [ -f "$cache" ] && builds+=("$(dirname "$cache")")
    done
fi
if [ ${#builds[@]} -eq 0 ]; then
    echo "check-deps: no build folder to check (build first, e.g. ./test.sh)" >&2
    exit 2
fi

if [ -n "$list_file" ]; then
    mapfile -t listed < <(grep -v '^[[:space:]]*$' "$list_file")
    list_name="$list_file"
else
    mapfile -t listed < <("$root/scripts/deps.sh" --list)
    list_name="scripts/deps.sh"
fi

# --- The files the builds used, under /usr (not /usr/local, which no package owns) ---------
used=$(mktemp)
trap 'rm -f "$used"' EXIT
for build in "${builds[@]}"; do
    if [ ! -f "$build/CMakeCache.txt" ]; then
        echo "check-deps: $build is not a build folder (no CMakeCache.txt)" >&2
        exit 2
    fi
    if [ ! -f "$build/.ninja_deps" ]; then
        echo "check-deps: $build has no ninja dependency log (not built with Ninja yet)" >&2
        exit 2
    fi
    # CMake package folders (Foo_DIR, holding FooConfig.cmake or foo-config.cmake): their
    # config files, which name one package where the folder may be shared. Other *_DIR
    # entries (OPENGL_INCLUDE_DIR=/usr/include) are search results, not packages.
    sed -n '/_DIR:PATH=\/usr\/local\//d; s/^[A-Za-z0-9_]*_DIR:PATH=\(\/usr\/.*\)$/\1/p' "$build/CMakeCache.txt" |
        while read -r dir; do
            for config in "$dir"/*Config.cmake "$dir"/*-config.cmake; do
                if [ -f "$config" ]; then printf '%s\n' "$config"; fi
            done
        done >>"$used"
    # Headers the compiler read.
    ninja -C "$build" -t deps | sed -n '/^ *\/usr\/local\//d; s/^ *\(\/usr\/[^ ]*\)$/\1/p' >>"$used"
done
sort -u -o "$used" "$used"

# --- Their packages (dpkg -S), trying the real path and the pre-/usr-merge name too ---------
declare -A owner_of=()   # package -> one file of it the build used
declare -A owned=()      # path asked -> its packages
ask_dpkg() {             # paths on standard input
    local line names p
    while IFS= read -r line; do
        case "$line" in diversion*) continue ;; esac
        names=""
        for p in ${line%%: *}; do       # "libfoo:amd64, libbar: /usr/include/foo.h"
            p="${p%,}"
            names+="${p%%:*} "
        done
        owned["${line#*: }"]="$names"
    done < <(xargs -r -d '\n' dpkg-query -S 2>/dev/null || true)
}
ask_dpkg <"$used"
declare -A other_name=()
while read -r path; do
    [ -n "${owned[$path]:-}" ] && continue
    real=$(realpath -m "$path")
    other_name[$path]="$real"
    [ -n "${owned[$real]:-}" ] || other_name[$path]+=$'\n'"${real#/usr}"
done <"$used"
ask_dpkg < <(printf '%s\n' "${other_name[@]}" | sed '/^$/d')
unowned=()
while read -r path; do
    pkgs="${owned[$path]:-}"
    if [ -z "$pkgs" ]; then
        while read -r name; do
            pkgs="${owned[$name]:-}"
            [ -n "$pkgs" ] && break
        done <<<"${other_name[$path]}"
    fi
    [ -n "$pkgs" ] || { unowned+=("$path"); continue; }
    for p in $pkgs; do
        [ -n "${owner_of[$p]:-}" ] || owner_of[$p]="$path"
    done
done <"$used"

# --- What comes with the list: the list, its dependencies without recommends, "required" ----
# Versions, architecture qualifiers and spaces are dropped from the relations first.
declare -A deps_of=() provides=() installed=() have=()
sep=$'\x1f'
while IFS="$sep" read -r status pkg priority essential provided depends; do
    [ "$status" = "ii " ] || continue
    installed[$pkg]=1
    deps_of[$pkg]="$depends"
    if [ "$priority" = "required" ] || [ "$essential" = "yes" ]; then have[$pkg]=1; fi
    for v in ${provided//,/ }; do provides[$v]+="$pkg "; done
done < <(dpkg-query -W -f="\${db:Status-Abbrev}$sep\${Package}$sep\${Priority}$sep\${Essential}$sep\${Provides}$sep\${Pre-Depends},\${Depends}\n" |
         sed 's/ *([^)]*)//g; s/ *\[[^]]*\]//g; s/:[a-z0-9]*//g; s/ *| */|/g; s/, */,/g')

# The package apt installs for a dependency on `name` (in REPLY): the package itself, else (a
# virtual name) a provider already chosen, else the first provider installed here.
resolve() {
    local p
    REPLY="$1"
    [ -n "${installed[$1]:-}" ] && return
    for p in ${provides[$1]:-}; do
        [ -n "${have[$p]:-}" ] && { REPLY="$p"; return; }
    done
    for p in ${provides[$1]:-}; do REPLY="$p"; return; done
    return 0
}

queue=()
add() {
    resolve "$1"
    [ -n "${have[$REPLY]:-}" ] && return
    have[$REPLY]=1
    queue+=("$REPLY")
}
for p in "${listed[@]}"; do add "$p"; done
# "a|b": apt takes an alternative that is already there, else the first one. Choices wait
# until the plain dependencies are in, so that "already there" sees them.
choices=()
while [ ${#queue[@]} -gt 0 ] || [ ${#choices[@]} -gt 0 ]; do
    while [ ${#queue[@]} -gt 0 ]; do
        p="${queue[-1]}"
        unset 'queue[-1]'
        for dep in ${deps_of[$p]//,/ }; do
            if [[ "$dep" == *"|"* ]]; then choices+=("$dep"); else add "$dep"; fi
        done
    done
    pending=("${choices[@]}")
    choices=()
    for choice in "${pending[@]}"; do
        chosen=""
        for alt in ${choice//|/ }; do
            resolve "$alt"
            [ -n "${have[$REPLY]:-}" ] && { chosen="$alt"; break; }
        done
        [ -n "$chosen" ] || add "${choice%%|*}"
    done
done

# --- The verdict --------------------------------------------------------------------------
missing=()
for p in "${!owner_of[@]}"; do
    [ -n "${have[$p]:-}" ] || missing+=("$p")
done
status=0
if [ ${#missing[@]} -gt 0 ]; then
    echo "check-deps: $list_name does not install these packages, which the build used:"
    for p in $(printf '%s\n' "${missing[@]}" | sort); do
        echo "  $p  (for ${owner_of[$p]})"
    done
    echo "A fresh machine's ./test.sh or ./run.sh fails without them: add them to scripts/deps.sh."
    status=1
fi
if [ ${#unowned[@]} -gt 0 ]; then
    echo "check-deps: the build used files that no Debian package owns (put there by hand?):"
    printf '  %s\n' "${unowned[@]}"
    status=1
fi
[ $status -ne 0 ] || echo "check-deps: the ${#owner_of[@]} packages the builds used (${builds[*]}) come with the list"
exit $status

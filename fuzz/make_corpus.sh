#!/usr/bin/env bash
# Remakes the seed corpus from the fixture tables of dbftool (and a few written by python3-dbf,
# whose headers differ: back-link area on 0xF5, _NullFlags, another memo block size).
# Usage: fuzz/make_corpus.sh DBFTOOL
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
dbftool="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# table bytes + memo bytes + length of the table part (4 bytes, little-endian)
seed() {
    local table="$1" memo="$2" out="$3"
    local n
    n=$(stat -c %s "$table")
    { cat "$table"; [ -n "$memo" ] && cat "$memo"; printf '%08x' "$n" | sed 's/\(..\)\(..\)\(..\)\(..\)/\\x\4\\x\3\\x\2\\x\1/' | xargs -0 printf; } > "$out"
}

for kind in db3 db3memo fpt later log logmemo; do
    "$dbftool" make "$kind" "$work/$kind.DBF" >/dev/null
    memo="$(ls "$work/$kind".{DBT,FPT} 2>/dev/null | head -1 || true)"
    seed "$work/$kind.DBF" "$memo" "$here/corpus/$kind"
done
"$dbftool" append "$work/log.DBF" A 3
seed "$work/log.DBF" "" "$here/corpus/log3"

/usr/bin/python3 - "$work" <<'PY'
import datetime, decimal, sys
import dbf
work = sys.argv[1]
t = dbf.Table(work + '/PFP.DBF', 'NAME C(10); AMT N(7,2); NOTE M', dbf_type='fp', codepage='cp949')
t.open(dbf.READ_WRITE)
t.append(('가나다', decimal.Decimal('1.25'), '메모'))
t.close()
t = dbf.Table(work + '/PLATER.DBF', 'NAME C(10) null; CNT I; STAMP T; RATIO B; NOTE M', dbf_type='vfp', codepage=0x79)
t.open(dbf.READ_WRITE)
t.append(('라마', 3, datetime.datetime(2009, 3, 5, 1, 2, 3), 0.5, '긴 메모 ' * 20))
t.append((None, 0, None, 0.0, ''))
t.close()
PY
seed "$work/PFP.DBF" "$work/PFP.FPT" "$here/corpus/python_fp"
seed "$work/PLATER.DBF" "$work/PLATER.FPT" "$here/corpus/python_later"
ls -l "$here/corpus"

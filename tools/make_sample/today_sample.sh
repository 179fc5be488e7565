#!/usr/bin/env bash
# Makes DIR, the sample installation that ./run.sh opens, with seven past days and today's
# schedule and slips. A sample made on another day (or one without the day it was made,
# DIR/made-on) is made again, so the program always opens on a day with work; one made today
# is kept as it is. Usage: today_sample.sh MAKE_SAMPLE DIR
set -euo pipefail
make_sample=$1
dir=$2
today=$(date +%F)
stamp="$dir/made-on"

if [ -e "$dir" ]; then
    made=$(cat "$stamp" 2>/dev/null || true)
    [ "$made" = "$today" ] && exit 0
    if [ ! -f "$dir/station/config.lis" ] || [ ! -f "$dir/share/ws1.bat" ]; then
        echo "$dir: 견본 설치가 아니어서 다시 만들지 않습니다 (지우거나 옮기십시오)." >&2
        exit 1
    fi
    echo "견본 설치를 오늘($today) 것으로 다시 만듭니다: $dir (전에 만든 날: ${made:-모름})"
    rm -rf -- "$dir"
fi
"$make_sample" "$dir" --days 7 --loads 40 --today
echo "$today" >"$stamp"

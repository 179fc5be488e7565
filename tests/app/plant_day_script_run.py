"""The script step "plant U day DATE" run by the program on a sample installation with past days:
for each plant unit it prints one line with the rows and m3 of the day slip list it built, the
list holds one row per valid slip of the unit plus one per mortar part, the share's day file is
left as it was, and a day without slips ends the run with 1.

usage: plant_day_script_run.py MAKE_SAMPLE REMICON SCRATCH
"""
import datetime
import decimal
import hashlib
import os
import re
import shutil
import subprocess
import sys

import dbfread

make_sample, remicon, scratch = sys.argv[1:4]
shutil.rmtree(scratch, ignore_errors=True)
os.makedirs(scratch)
sample = os.path.join(scratch, "sample")
faults = []


def check(condition, message):
    if not condition:
        faults.append(message)


def rows(path):
    return list(dbfread.DBF(path, encoding="cp949", char_decode_errors="strict"))


def digest(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


made = subprocess.run([make_sample, sample, "--days", "2"], capture_output=True, text=True, timeout=120)
check(made.returncode == 0, "the sample is made: %r" % made.stderr)

day = datetime.date.today() - datetime.timedelta(days=1)
dotted = day.strftime("%Y.%m.%d")
stamp = day.strftime("%y%m%d")
share_file = os.path.join(sample, "share", "VONTA", "SODBF", "SO" + stamp + ".DBF")
before = digest(share_file)
slips = rows(share_file)

script = os.path.join(scratch, "plant.txt")
with open(script, "w", encoding="utf-8") as f:
    f.write("plant 1 day %s\nplant 2 day %s\n" % (dotted, dotted))
env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
env["ASAN_OPTIONS"] = "detect_leaks=0"
run = subprocess.run([remicon, "--station", os.path.join(sample, "station"), "--script", script], env=env,
                     capture_output=True, text=True, timeout=120)
check(run.returncode == 0, "the script ends with 0, not %d: %r %r" % (run.returncode, run.stdout, run.stderr))

for unit in ("1", "2"):
    kinds = (unit, str(int(unit) + 2))
    taken = [s for s in slips if int(s["CHEK"] or 0) not in (1, 5) and s["BNO"] in kinds and int(s["PRT"] or 0) == 0]
    mortar = [s for s in taken if (s["MOLLUBE"] or 0) != 0 and (s["MOLTAL"] or "").strip()]
    expected_rows = len(taken) + len(mortar)
    day_list = os.path.join(sample, "station", "SUPER" + unit, "DATA", "DA" + stamp + ".DBF")
    check(os.path.exists(day_list), "unit %s's day slip list is made" % unit)
    listed = rows(day_list) if os.path.exists(day_list) else []
    volume = sum((decimal.Decimal(str(r["LUBE"])) for r in listed), decimal.Decimal("0"))
    line = re.search(r"^plant %s day %s loads (\d+) volume ([0-9.]+)$" % (unit, re.escape(dotted)), run.stdout,
                     re.M)
    check(line is not None, "unit %s's line is printed: %r" % (unit, run.stdout))
    if line:
        check(int(line.group(1)) == len(listed) == expected_rows,
              "unit %s: %s rows printed, %d listed, %d expected" % (unit, line.group(1), len(listed), expected_rows))
        check(decimal.Decimal(line.group(2)) == volume,
              "unit %s: volume %s printed, %s listed" % (unit, line.group(2), volume))
    check(all((r["MSX"] or "").strip() == "1" for r in listed), "unit %s's rows carry the series" % unit)

check(digest(share_file) == before, "the share's day file is not written")

# A day without a day slip file: the step is refused and the run ends with 1.
with open(script, "w", encoding="utf-8") as f:
    f.write("plant 1 day 2001.01.01\n")
missing = subprocess.run([remicon, "--station", os.path.join(sample, "station"), "--script", script], env=env,
                         capture_output=True, text=True, timeout=120)
check(missing.returncode == 1, "a day without slips ends with 1, not %d: %r" % (missing.returncode, missing.stdout))

for fault in faults:
    print(fault)
sys.exit(1 if faults else 0)

"""The sample installation that ./run.sh opens, and the script example of README.md on it: the
sample holds today's schedule and slips, is kept on the day it was made and made again on a
later one, and the README's script runs on its shipping-office station, ends with 0 and issues
one slip; on a sample without today's schedule the same script ends with 1.

usage: sample_script_run.py MAKE_SAMPLE REMICON SOURCE_DIR SCRATCH
"""
import datetime
import os
import re
import shutil
import subprocess
import sys

import dbfread

make_sample, remicon, source, scratch = sys.argv[1:5]
shutil.rmtree(scratch, ignore_errors=True)
os.makedirs(scratch)
sample = os.path.join(scratch, "sample")
faults = []


def check(condition, message):
    if not condition:
        faults.append(message)


def make():
    return subprocess.run([os.path.join(source, "tools", "make_sample", "today_sample.sh"), make_sample, sample],
                          capture_output=True, text=True, timeout=120)


def rows(path):
    return list(dbfread.DBF(path, encoding="cp949", char_decode_errors="strict"))


stamp = datetime.date.today().strftime("%y%m%d")
vonta = os.path.join(sample, "share", "VONTA")
schedule_file = os.path.join(vonta, "YEDBF", "YE" + stamp + ".DBF")
slips_file = os.path.join(vonta, "SODBF", "SO" + stamp + ".DBF")
made_on = os.path.join(sample, "made-on")
marker = os.path.join(sample, "station", "kept.txt")

first = make()
check(first.returncode == 0, "the sample is made: %r" % first.stderr)
check(os.path.exists(schedule_file) and len(rows(schedule_file)) > 0, "today's schedule has entries")
check(os.path.exists(slips_file) and len(rows(slips_file)) > 0, "today's slips are there")

# Run again the same day: kept as it is.
open(marker, "w").close()
again = make()
check(again.returncode == 0 and again.stdout == "", "the same day keeps the sample: %r" % again.stdout)
check(os.path.exists(marker), "the same day's sample is not made again")

# A sample of an earlier day (or of an older run.sh, without the day) is made again for today.
for earlier in ("2000-01-01\n", None):
    open(marker, "w").close()
    if earlier is None:
        os.remove(made_on)
    else:
        with open(made_on, "w") as f:
            f.write(earlier)
    later = make()
    check(later.returncode == 0 and "다시 만듭니다" in later.stdout, "an old sample is made again: %r" % later.stdout)
    check(not os.path.exists(marker), "the old sample is gone")
    check(open(made_on).read().strip() == datetime.date.today().isoformat(), "the new sample is today's")
    check(os.path.exists(schedule_file), "the new sample has today's schedule")

# A folder that is not a sample is not removed.
other = os.path.join(scratch, "other")
os.makedirs(other)
open(os.path.join(other, "mine.txt"), "w").close()
refused = subprocess.run([os.path.join(source, "tools", "make_sample", "today_sample.sh"), make_sample, other],
                         capture_output=True, text=True, timeout=60)
check(refused.returncode == 1 and os.path.exists(os.path.join(other, "mine.txt")),
      "a folder that is not a sample is left alone: %r" % refused.stderr)

# The README's script example: the indented lines after "# day.txt".
readme = open(os.path.join(source, "README.md"), encoding="utf-8").read()
block = re.search(r"\n    # day\.txt[^\n]*\n((?:    [^\n]+\n)+)", readme)
check(block is not None, "README.md has the script example")
if block:
    script = os.path.join(scratch, "day.txt")
    with open(script, "w", encoding="utf-8") as f:
        f.write("".join(line[4:] + "\n" for line in block.group(1).splitlines()))
    slips_before = len(rows(slips_file))
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    env["ASAN_OPTIONS"] = "detect_leaks=0"
    run = subprocess.run([remicon, "--station", os.path.join(sample, "chul"), "--script", script], env=env,
                         capture_output=True, text=True, timeout=120)
    check(run.returncode == 0, "the README's script ends with 0, not %d: %r" % (run.returncode, run.stderr))
    check("예정에 없는 번호" not in run.stdout, "every entry of the script is on today's schedule: %r" % run.stdout)
    check(len(rows(slips_file)) == slips_before + 1,
          "the script issues one slip (%d before, %d after)" % (slips_before, len(rows(slips_file))))

    # On a sample without today's schedule every step of the script fails, and so does the run.
    past = os.path.join(scratch, "past")
    made = subprocess.run([make_sample, past, "--days", "2"], capture_output=True, text=True, timeout=120)
    check(made.returncode == 0, "the past-days sample is made: %r" % made.stderr)
    failing = subprocess.run([remicon, "--station", os.path.join(past, "chul"), "--script", script], env=env,
                             capture_output=True, text=True, timeout=120)
    check(failing.returncode == 1, "a script whose steps all fail ends with 1, not %d: %r"
          % (failing.returncode, failing.stdout))

for fault in faults:
    print(fault)
sys.exit(1 if faults else 0)

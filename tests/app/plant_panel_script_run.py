"""The script step "plant 1 panel DATE FILE" run by the program on a sample installation with
past days: the panel's day file of yesterday is imported for plant unit 1, FILE gets exactly
the batch list REPORT.TXT's bytes, the line printed counts the batches and the m3 of the day
file's actual records, the panel's file is left as it was, nothing goes to the raw port, and
unit 2 or a day without panel data ends the run with 1.

usage: plant_panel_script_run.py MAKE_SAMPLE REMICON SCRATCH
"""
import datetime
import decimal
import hashlib
import os
import re
import shutil
import subprocess
import sys

make_sample, remicon, scratch = sys.argv[1:4]
shutil.rmtree(scratch, ignore_errors=True)
os.makedirs(scratch)
sample = os.path.join(scratch, "sample")
station = os.path.join(sample, "station")
faults = []


def check(condition, message):
    if not condition:
        faults.append(message)


def read(path):
    with open(path, "rb") as f:
        return f.read()


made = subprocess.run([make_sample, sample, "--days", "2"], capture_output=True, text=True, timeout=120)
check(made.returncode == 0, "the sample is made: %r" % made.stderr)

# A raw port that writes what it is sent, so that anything sent shows.
port = os.path.join(scratch, "port.bin")
with open(os.path.join(station, "station.ini"), "a", encoding="utf-8") as f:
    f.write("[printer]\nraw=%s\n" % port)

day = datetime.date.today() - datetime.timedelta(days=1)
dotted = day.strftime("%Y.%m.%d")
panel_file = os.path.join(sample, "panel", "PANEL1", "day", "day" + day.strftime("%m%d") + ".dat")
panel_bytes = read(panel_file)
lines = panel_bytes.decode("ascii").split("\r\n")
actual = [l for i, l in enumerate(lines) if l and i % 3 == 2]
m3 = sum((decimal.Decimal(l[21:26]) for l in actual), decimal.Decimal("0"))

out_file = os.path.join(scratch, "list.txt")
script = os.path.join(scratch, "panel.txt")
with open(script, "w", encoding="utf-8") as f:
    f.write("plant 1 panel %s %s\n" % (dotted, out_file))
env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
env["ASAN_OPTIONS"] = "detect_leaks=0"


def run_script():
    return subprocess.run([remicon, "--station", station, "--script", script], env=env, capture_output=True,
                          text=True, timeout=120)


run = run_script()
check(run.returncode == 0, "the script ends with 0, not %d: %r %r" % (run.returncode, run.stdout, run.stderr))
line = re.search(r"^plant 1 panel %s batches (\d+) m3 ([0-9.]+)$" % re.escape(dotted), run.stdout, re.M)
check(line is not None, "the step's line is printed: %r" % run.stdout)
if line:
    check(int(line.group(1)) == len(actual) > 0, "%s batches printed, %d in the file" % (line.group(1), len(actual)))
    check(decimal.Decimal(line.group(2)) == m3, "m3 %s printed, %s in the file" % (line.group(2), m3))
report = os.path.join(station, "REPORT.TXT")
check(os.path.exists(out_file) and os.path.exists(report), "the list and REPORT.TXT are written")
if os.path.exists(out_file) and os.path.exists(report):
    listed = read(out_file)
    check(listed == read(report), "FILE holds REPORT.TXT's bytes")
    check(b"\n" not in listed.replace(b"\x0c\r\n", b""), "the list's lines end with CR alone")
    check(listed.count(b"BATCH LIST") == 1, "one title line")
    check(listed.endswith(b"\r\x0c") and b" D.TOTAL" in listed, "the day total ends the list")
    check(("%9.2f" % m3).encode() in listed, "the day total's m3 is printed")
check(os.path.exists(os.path.join(station, "SUPER1", "pdata", "da" + day.strftime("%y%m%d") + ".dat")),
      "the local panel copy is made")
check(read(panel_file) == panel_bytes, "the panel's file is not written")
check(not os.path.exists(port) or read(port) == b"", "nothing is sent to the raw port")

# Unit 2 has no panel import; a day without panel data (No local copy either) is refused.
for words, what in (("plant 2 panel %s %s" % (dotted, out_file), "unit 2"),
                    ("plant 1 panel 2001.01.01 %s" % out_file, "a day without panel data")):
    with open(script, "w", encoding="utf-8") as f:
        f.write(words + "\n")
    refused = run_script()
    check(refused.returncode == 1, "%s ends with 1, not %d: %r" % (what, refused.returncode, refused.stdout))

for fault in faults:
    print(fault)
sys.exit(1 if faults else 0)

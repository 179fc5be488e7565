"""The panel day table and the day totals that the script step "plant 1 panel DATE FILE"
leaves, read by dbfread, python3-dbf and pgdbf: one record a line of the panel's day file,
each field the line's bytes at its place, and DAYHAB's one record all zeros.

usage: plant_panel_script_run.py MAKE_SAMPLE REMICON SCRATCH_DIR
"""

import datetime
import os
import shutil
import subprocess
import sys
from decimal import Decimal

import peerlib

make_sample, remicon, scratch = sys.argv[1:4]
shutil.rmtree(scratch, ignore_errors=True)
os.makedirs(scratch)
sample = os.path.join(scratch, "sample")
subprocess.run([make_sample, sample, "--days", "1"], check=True, stdout=subprocess.DEVNULL)
checker = peerlib.Checker("plant_panel_script_run")
station = os.path.join(sample, "station")

day = datetime.date.today() - datetime.timedelta(days=1)
script = os.path.join(scratch, "panel.txt")
with open(script, "w", encoding="utf-8") as f:
    f.write("plant 1 panel %s %s\n" % (day.strftime("%Y.%m.%d"), os.path.join(scratch, "list.txt")))
env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
run = subprocess.run([remicon, "--station", station, "--script", script], env=env, capture_output=True, text=True,
                     timeout=120)
checker.equal("script status", 0, run.returncode)

with open(os.path.join(sample, "panel", "PANEL1", "day", "day" + day.strftime("%m%d") + ".dat"), "rb") as f:
    lines = [l.decode("cp949") for l in f.read().split(b"\r\n") if l]
table = os.path.join(station, "SUPER1", "pdata", "dS" + day.strftime("%y%m%d") + ".DBF")
dayhab = os.path.join(station, "SUPER1", "SDBF", "DAYHAB.DBF")

_, ours = peerlib.dbfread_rows(table)
theirs = peerlib.python_dbf_rows(table)
fields = list(peerlib.dbfread_table(table).fields)
code, err, columns, pg = peerlib.run_pgdbf(table)
checker.equal("pgdbf status " + err, 0, code)
checker.equal("records", len(lines), len(ours))
checker.equal("python3-dbf records", len(lines), len(theirs))
checker.equal("pgdbf records", len(lines), len(pg))
for n, line in enumerate(lines):
    expected, at = {}, 0
    for field in fields:
        expected[field.name] = line[at:at + field.length].rstrip(" ")
        at += field.length
    if n < len(ours):
        checker.equal("dbfread record %d" % (n + 1), expected, ours[n][1])
    if n < len(theirs):
        checker.equal("python3-dbf record %d" % (n + 1), expected, theirs[n][1])
    if n < len(pg):
        checker.equal("pgdbf record %d" % (n + 1), [expected[f.name] for f in fields],
                      [peerlib.pgdbf_value("C", v) for v in pg[n]])

_, totals = peerlib.dbfread_rows(dayhab)
checker.equal("DAYHAB records", 1, len(totals))
checker.equal("python3-dbf DAYHAB", [v for _, v, _ in totals], [v for _, v in peerlib.python_dbf_rows(dayhab)])
for _, values, _ in totals:
    for name, value in values.items():
        checker.equal("DAYHAB " + name, Decimal(0), value)

checker.finish()

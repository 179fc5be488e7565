"""The script step "plant U sheet DATE FILE" run by the program on a sample installation: a day
slip list written by python3-dbf with loads that cannot be computed among them gives the line
"plant 1 sheet DATE loads N batches B" with the loads printed and their batches, FILE holds the
bytes of SUPER1\\DATA\\DPyymmdd.DBF, dbfread reads the totals of that sheet alone (HAB, MONHAB)
and DAYHAB zeroed, and a second run gives the same file and totals. A past day of the sample
read by "plant 1 day" prints every load that has its mix and its batch row; unit 2 prints its
own day into its own folder. A date without a
day slip list is refused and the run ends with 1.

usage: plant_sheet_script_run.py MAKE_SAMPLE REMICON SCRATCH
"""
import datetime
import decimal
import os
import re
import shutil
import subprocess
import sys

import dbf

import peerlib

Decimal = decimal.Decimal
make_sample, remicon, scratch = sys.argv[1:4]
shutil.rmtree(scratch, ignore_errors=True)
os.makedirs(scratch)
sample = os.path.join(scratch, "sample")
station = os.path.join(sample, "station")
checker = peerlib.Checker("plant_sheet_script_run")

made = subprocess.run([make_sample, sample, "--days", "2"], capture_output=True, text=True, timeout=120)
if made.returncode != 0:
    checker.fail("make_sample", made.stderr)
    checker.finish()

env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
env["ASAN_OPTIONS"] = "detect_leaks=0"


def run_script(lines):
    script = os.path.join(scratch, "plant.txt")
    with open(script, "w", encoding="utf-8") as f:
        f.write("".join(line + "\n" for line in lines))
    return subprocess.run([remicon, "--station", station, "--script", script], env=env, capture_output=True,
                          text=True, timeout=120)


def rows(path):
    return [values for deleted, values, _ in peerlib.dbfread_rows(path)[1] if not deleted]


def read_bytes(path):
    with open(path, "rb") as f:
        return f.read()


sdbf = os.path.join(station, "SUPER1", "SDBF")
data = os.path.join(station, "SUPER1", "DATA")
codes_of = {series: [int(m["CODE"]) for m in rows(os.path.join(sample, "c", "RIRA", "MDBF", "MDESIGN%s.DBF" % series))]
            for series in ("1", "2")}
codes = codes_of["1"]
batch_rows = {Decimal(r["BM3"]): [Decimal(r["BNO%d" % b]) for b in range(1, 9) if r["BNO%d" % b]]
              for r in rows(os.path.join(sdbf, "BATCH.DBF"))}

# A day slip list of 2001.03.20 written by python3-dbf: five loads, two of them refused.
day_list = os.path.join(data, "DA010320.DBF")
shutil.copyfile(os.path.join(data, "SUP_SONG.DBF"), day_list)
table = dbf.Table(day_list)
table.open(dbf.READ_WRITE)
for time, code, lube in (("0900", "1-9999", "6.00"), ("0800", "1-%4d" % codes[0], "6.00"),
                         ("0845", "1-%4d" % codes[0], "5.49"), ("0830", "1-%4d" % codes[1], "5.50"),
                         ("0930", "1-%4d" % codes[0], "6.00")):
    table.append({"time": time, "sno": "00" + time, "bcode": code, "lube": Decimal(lube), "cno": "0123"})
table.close()

sheet = os.path.join(data, "DP010320.DBF")
out = os.path.join(scratch, "sheet.txt")
first = run_script(["plant 1 sheet 2001.03.20 " + out])
checker.equal("exit status", 0, first.returncode)
checker.equal("output line", "plant 1 sheet 2001.03.20 loads 3 batches 6", first.stdout.strip())
checker.equal("FILE holds the sheet's bytes", True, os.path.exists(out) and read_bytes(out) == read_bytes(sheet))
checker.equal("the sheet carries the computed-sheet notice", True,
              os.path.exists(out) and "※ 계산값 출력 (계량 기록 아님)".encode("cp949") in read_bytes(out))
hab = rows(os.path.join(sdbf, "HAB.DBF"))
checker.equal("HAB mixes", sorted([codes[0], codes[1]]), sorted(int(r["SNO"]) for r in hab))
checker.equal("HAB m3", Decimal("17.50"), sum(r["M3"] for r in hab))
month = rows(os.path.join(sdbf, "MONHAB.DBF"))
checker.equal("MONHAB records", 1, len(month))
if month:
    checker.equal("MONHAB date", "20010320", month[0]["MDATE"])
    checker.equal("MONHAB m3", Decimal("17.50"), month[0]["MTM3"])
checker.equal("MONHAB g1 is HAB's", sum(r["G1"] for r in hab), month[0]["MHG1"] if month else None)
for r in rows(os.path.join(sdbf, "DAYHAB.DBF")):
    checker.equal("DAYHAB zeroed", [Decimal(0)] * 2, [r["TM3"], r["HG1"]])
dated = rows(day_list)
checker.equal("every row dated", ["20010320"] * 5, [r["DATE"] for r in dated])

first_bytes = read_bytes(out) if os.path.exists(out) else None
again = run_script(["plant 1 sheet 2001.03.20 " + out])
checker.equal("second run's line", first.stdout, again.stdout)
checker.equal("second run's file", first_bytes, read_bytes(out) if os.path.exists(out) else None)
checker.equal("second run's HAB", hab, rows(os.path.join(sdbf, "HAB.DBF")))
checker.equal("second run's MONHAB", month, rows(os.path.join(sdbf, "MONHAB.DBF")))

# The sample's past day through "plant 1 day" and the sheet of it.
day = datetime.date.today() - datetime.timedelta(days=1)
dotted = day.strftime("%Y.%m.%d")
past_out = os.path.join(scratch, "past.txt")
past = run_script(["plant 1 day " + dotted, "plant 1 sheet %s %s" % (dotted, past_out)])
checker.equal("past day exit status", 0, past.returncode)
listed = rows(os.path.join(data, "DA" + day.strftime("%y%m%d") + ".DBF"))


def computable(r):
    """A load with a time, a volume, its mix in its series' table and its batch row."""
    time = re.match(r" *(\d*)", r["TIME"] or "").group(1)
    code = (r["BCODE"] or "").ljust(6)
    number = re.match(r" *(\d*)", code[-4:]).group(1)
    return (int(time or 0) != 0 and r["LUBE"] and int(number or 0) in codes_of.get(code.strip()[:1], [])
            and Decimal(r["LUBE"]) in batch_rows)


printed = [r for r in listed if computable(r)]
batches = sum(len(batch_rows[Decimal(r["LUBE"])]) for r in printed)
line = re.search(r"^plant 1 sheet %s loads (\d+) batches (\d+)$" % re.escape(dotted), past.stdout, re.M)
checker.equal("past day's line", True, line is not None)
if line:
    checker.equal("past day's loads and batches", (len(printed), batches), (int(line.group(1)), int(line.group(2))))
checker.equal("past day has loads", True, len(printed) > 0)
checker.equal("past day's FILE", True, os.path.exists(past_out)
              and read_bytes(past_out) == read_bytes(os.path.join(data, "DP" + day.strftime("%y%m%d") + ".DBF")))

# Unit 2 prints its own day into its own folder.
unit2_out = os.path.join(scratch, "past2.txt")
unit2 = run_script(["plant 2 day " + dotted, "plant 2 sheet %s %s" % (dotted, unit2_out)])
checker.equal("unit 2 exit status", 0, unit2.returncode)
checker.equal("unit 2's line", True, re.search(r"^plant 2 sheet %s loads \d+ batches \d+$" % re.escape(dotted),
                                               unit2.stdout, re.M) is not None)
unit2_sheet = os.path.join(station, "SUPER2", "DATA", "DP" + day.strftime("%y%m%d") + ".DBF")
checker.equal("unit 2's FILE is its own sheet", True,
              os.path.exists(unit2_out) and read_bytes(unit2_out) == read_bytes(unit2_sheet))
unit2_month = rows(os.path.join(station, "SUPER2", "SDBF", "MONHAB.DBF"))
checker.equal("unit 2's MONHAB date", [day.strftime("%Y%m%d")], [r["MDATE"] for r in unit2_month])
checker.equal("unit 1's MONHAB is its own", [day.strftime("%Y%m%d")],
              [r["MDATE"] for r in rows(os.path.join(sdbf, "MONHAB.DBF"))])

missing = run_script(["plant 1 sheet 2001.03.21 " + os.path.join(scratch, "none.txt")])
checker.equal("a date without a day slip list ends with 1", 1, missing.returncode)
checker.equal("its message names the day step", True, "plant 1 day 2001.03.21" in missing.stdout)
checker.equal("no FILE for it", False, os.path.exists(os.path.join(scratch, "none.txt")))

checker.finish()

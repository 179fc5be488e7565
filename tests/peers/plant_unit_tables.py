"""The plant units' tables of a sample installation, as make_sample lays them out: dbfread and
python3-dbf each read every table of both units' folders and the mix-design series with the
same records and values, and the settings the units open on are there.

usage: plant_unit_tables.py MAKE_SAMPLE SCRATCH_DIR
"""

import os
import shutil
import subprocess
import sys
from decimal import Decimal

import peerlib

make_sample, scratch = sys.argv[1:3]
shutil.rmtree(scratch, ignore_errors=True)
os.makedirs(scratch)
sample = os.path.join(scratch, "sample")
subprocess.run([make_sample, sample], check=True, stdout=subprocess.DEVNULL)
checker = peerlib.Checker("plant_unit_tables")

station = os.path.join(sample, "station")
tables = []
for unit in ("1", "2"):
    folder = os.path.join(station, "SUPER" + unit)
    for name in ("PP", "SUPPAN", "ETC", "RAND", "BATCH", "REV", "HAB", "DAYHAB", "MONHAB"):
        tables.append(os.path.join(folder, "SDBF", name + ".DBF"))
    tables.append(os.path.join(folder, "DATA", "SUP_SONG.DBF"))
    tables.append(os.path.join(folder, "pdata", "dS000000.DBF"))
for series in ("1", "2"):
    tables.append(os.path.join(sample, "c", "RIRA", "MDBF", "MDESIGN" + series + ".DBF"))

read = {}
for path in tables:
    where = os.path.relpath(path, sample)
    if not os.path.exists(path):
        checker.fail(where, "missing")
        continue
    try:
        _, ours = peerlib.dbfread_rows(path)
        theirs = peerlib.python_dbf_rows(path)
    except Exception as e:  # a reader that cannot read the file is the finding
        checker.fail(where, "cannot read: %r" % e)
        continue
    checker.equal(where + " records", len(ours), len(theirs))
    for n, ((_, a, _), (_, b)) in enumerate(zip(ours, theirs)):
        checker.equal("%s record %d" % (where, n + 1), a, b)
    read[where] = [values for _, values, _ in ours]

for unit in ("1", "2"):
    sdbf = os.path.join("station", "SUPER" + unit, "SDBF")
    pp = read.get(os.path.join(sdbf, "PP.DBF"), [])
    checker.equal("unit %s time bands" % unit, 10, len(pp))
    if pp:
        checker.equal("unit %s series" % unit, "1", pp[0]["SX"])
        checker.equal("unit %s meter" % unit, "W1/W2", pp[0]["W1W2"])
    etc = read.get(os.path.join(sdbf, "ETC.DBF"), [])
    checker.equal("unit %s ETC records" % unit, 1, len(etc))
    rand = read.get(os.path.join(sdbf, "RAND.DBF"), [])
    checker.equal("unit %s RAND records" % unit, 1, len(rand))
    if rand:
        checker.equal("unit %s lines per page" % unit, "60", str(rand[0]["KAN"]))
    batch = read.get(os.path.join(sdbf, "BATCH.DBF"), [])
    for row in batch:
        # A blank batch volume is no batch.
        parts = sum(Decimal(str(row["BNO%d" % b])) for b in range(1, 9) if row["BNO%d" % b] not in (None, ""))
        checker.equal("unit %s batch split of %s" % (unit, row["BM3"]), Decimal(str(row["BM3"])), parts)
    for empty in ("SUPPAN", "REV", "HAB", "DAYHAB", "MONHAB"):
        checker.equal("unit %s %s empty" % (unit, empty), 0, len(read.get(os.path.join(sdbf, empty + ".DBF"), [None])))
for series in ("1", "2"):
    mixes = read.get(os.path.join("c", "RIRA", "MDBF", "MDESIGN" + series + ".DBF"), [])
    if not mixes:
        checker.fail("MDESIGN" + series, "no mix design")
    for m in mixes:
        if str(m["CODE"]) in ("", "0"):
            checker.fail("MDESIGN" + series, "a mix design without a code")

checker.finish()

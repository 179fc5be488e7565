"""A queue day through the program's script mode: five trucks in rows 1 to 5 of unit 1 and
seven print and next-truck requests. dbfread then reads five new slips, one per truck, the
entry booked with the five loads, a queue without a load, and a data_send log that hands each
load to the plant once.

usage: shipping_queue_day.py MAKE_SAMPLE REMICON SCRATCH
"""
import collections
import datetime
import os
import re
import shutil
import subprocess
import sys

import dbfread

from peerlib import Checker

checker = Checker("shipping_queue_day")


def check(condition, message):
    if not condition:
        checker.fail("queue day", message)


make_sample, remicon, scratch = sys.argv[1:4]
shutil.rmtree(scratch, ignore_errors=True)
os.makedirs(scratch)
sample = os.path.join(scratch, "sample")
subprocess.run([make_sample, sample, "--today", "--loads", "3"], check=True, stdout=subprocess.DEVNULL)

stamp = datetime.date.today().strftime("%y%m%d")
vonta = os.path.join(sample, "share", "VONTA")
chul = os.path.join(sample, "chul")


def rows(path):
    return [dict(r) for r in dbfread.DBF(path, encoding="cp949", char_decode_errors="strict")]


slips_file = os.path.join(vonta, "SODBF", "SO" + stamp + ".DBF")
trucks = [r["CNO"] for r in rows(os.path.join(vonta, "MADBF", "CARNO.DBF"))][:5]
slips_before = rows(slips_file)
entry_before = next(r for r in rows(os.path.join(vonta, "YEDBF", "YE" + stamp + ".DBF")) if r["CODE"] == 1)

script = "link 1 on\n"
for row, truck in enumerate(trucks, 1):
    script += "queue 1 %d CODE=1 LUBE=6 S_LUBE=6 CNO=%s TIME=0930\n" % (row, truck)
script += "event 1 print\nevent 1 next\ncheck\n" * 7
script_file = os.path.join(scratch, "day.txt")
with open(script_file, "w", encoding="utf-8") as f:
    f.write(script)
env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0")
env.pop("DISPLAY", None)
run = subprocess.run([remicon, "--station", chul, "--script", script_file], env=env, capture_output=True,
                     text=True, timeout=120)
check(run.returncode == 0, "the script ran: %d %s" % (run.returncode, run.stderr))

new = rows(slips_file)[len(slips_before):]
check([s["CNO"] for s in new] == trucks, "one slip per truck, in order: %r" % [s["CNO"] for s in new])
entry = next(r for r in rows(os.path.join(vonta, "YEDBF", "YE" + stamp + ".DBF")) if r["CODE"] == 1)
check(entry["NUGE"] == (entry_before["NUGE"] or 0) + 5, "five loads booked: %r" % entry["NUGE"])
queue = rows(os.path.join(vonta, "MADBF", "CH_IP1.DBF"))
check(all((r["CODE"] or 0) == 0 and not (r["CNO"] or "").strip() for r in queue[:5]),
      "the queue holds no load: %r" % [(r["CODE"], r["CNO"]) for r in queue[:5]])
with open(os.path.join(chul, "data_send.log"), encoding="utf-8") as f:
    handed = collections.Counter(re.search(r"CNO=(\S*)", line).group(1) for line in f)
check(handed == collections.Counter(trucks[1:]), "each load handed to the plant once: %r" % handed)

checker.finish()

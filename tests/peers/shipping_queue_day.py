"""A queue day through the program's script mode: five trucks in rows 1 to 5 of unit 1 and
seven print and next-truck requests. dbfread then reads five new slips, one per truck, the
entry booked with the five loads, a queue without a load, and a data_send log that hands each
load to the plant once.

usage: shipping_queue_day.py MAKE_SAMPLE REMICON SCRATCH
"""
import collections
import os
import re

from peerlib import SampleRun, rows

peer = SampleRun("shipping_queue_day", "queue day", "--today", "--loads", "3")
check = peer.check
vonta, chul, slips_file = peer.vonta, peer.chul, peer.slips_file

trucks = [r["CNO"] for r in rows(os.path.join(vonta, "MADBF", "CARNO.DBF"))][:5]
slips_before = rows(slips_file)
entry_before = peer.entry(1)

script = "link 1 on\n"
for row, truck in enumerate(trucks, 1):
    script += "queue 1 %d CODE=1 LUBE=6 S_LUBE=6 CNO=%s TIME=0930\n" % (row, truck)
script += "event 1 print\nevent 1 next\ncheck\n" * 7
run = peer.run(script)
check(run.returncode == 0, "the script ran: %d %s" % (run.returncode, run.stderr))

new = rows(slips_file)[len(slips_before):]
check([s["CNO"] for s in new] == trucks, "one slip per truck, in order: %r" % [s["CNO"] for s in new])
entry = peer.entry(1)
check(entry["NUGE"] == (entry_before["NUGE"] or 0) + 5, "five loads booked: %r" % entry["NUGE"])
queue = rows(os.path.join(vonta, "MADBF", "CH_IP1.DBF"))
check(all((r["CODE"] or 0) == 0 and not (r["CNO"] or "").strip() for r in queue[:5]),
      "the queue holds no load: %r" % [(r["CODE"], r["CNO"]) for r in queue[:5]])
with open(os.path.join(chul, "data_send.log"), encoding="utf-8") as f:
    handed = collections.Counter(re.search(r"CNO=(\S*)", line).group(1) for line in f)
check(handed == collections.Counter(trucks[1:]), "each load handed to the plant once: %r" % handed)

peer.finish()

"""The shipping office's script mode end to end: a sample installation with today's day, a
script of queue rows and plant events run by the program without a window, and then dbfread
reads what it wrote: the slip, the booking on its entry, the queue after the advance, the
print buffer. A script with a bad line is refused with its line number and changes nothing.

usage: shipping_script_run.py MAKE_SAMPLE REMICON SCRATCH
"""
import datetime
import os

from peerlib import SampleRun, rows

peer = SampleRun("shipping_script_run", "script", "--today", "--loads", "3")
check, run, entry = peer.check, peer.run, peer.entry
vonta, chul, slips_file = peer.vonta, peer.chul, peer.slips_file
queue_file = os.path.join(vonta, "MADBF", "CH_IP1.DBF")


slips_before = rows(slips_file)
entry_before = entry(1)

# A bad line: nothing runs.
refused = run("link 1 on\nevent 1 printt\nqueue 1 9 LUBE=6\n")
check(refused.returncode == 2, "a bad script ends with 2, not %d" % refused.returncode)
check(":2: event 호기 print|next 입니다." in refused.stderr, "line 2 named: %r" % refused.stderr)
check(":3: 줄은 1에서 5까지입니다." in refused.stderr, "line 3 named: %r" % refused.stderr)
check(refused.stdout == "", "no step ran: %r" % refused.stdout)
check(len(rows(slips_file)) == len(slips_before), "a refused script writes no slip")

# A status station does not run the shipping office's steps.
status_station = run("link 1 on\n", peer.office)
check(status_station.returncode == 2, "a status station ends with 2, not %d" % status_station.returncode)
check("출하실 설치(ch_mave \"CHUL\")가 아닙니다." in status_station.stderr, "said why: %r" % status_station.stderr)
check(not os.path.exists(os.path.join(vonta, "CHUL.$$$")), "a status station leaves no running flag")

# Trucks of the sample's truck master (1000, 1347); a UTF-8 BOM at the start is skipped; the
# refused entry number of the last step ends the run with 1.
result = run("\ufeff# one load issued, the queue moves up\n"
             "queue 1 1 CODE=1 LUBE=6 S_LUBE=6 CNO=1000 NAME=김기사 TIME=0930\n"
             "queue 1 2 CODE=2 LUBE=6 S_LUBE=6 CNO=1347 NAME=\"이 기사\"\n"
             "event 1 print\n"
             "check\n"
             "link 1 on\n"
             "check\n"
             "event 1 next\n"
             "check\n"
             "queue 1 3 CODE=99\n")
check(result.returncode == 1, "the refused step ends the run with 1: %d %s" % (result.returncode, result.stderr))
lines = result.stdout.splitlines()
check([line.split(":")[0] for line in lines] == ["2", "3", "4", "5", "6", "7", "8", "9", "10"],
      "one status line a step: %r" % lines)
check(lines[-1] == "10: 예정에 없는 번호입니다: 99", "the refusal in the status line: %r" % lines[-1])

slips = rows(slips_file)
check(len(slips) == len(slips_before) + 1, "one slip issued, %d" % (len(slips) - len(slips_before)))
slip = slips[-1]
check(slip["CODE"] == 1 and slip["CNO"] == "1000" and slip["NAME"] == "김기사", "the slip of row 1: %r" % slip)
check(slip["TIME"] == "0930" and slip["LUBE"] == 6.0, "time and volume: %r" % slip)
check(slip["CONO"] == max([s["CONO"] for s in slips_before] + [0]) + 1, "numbered on: %r" % slip["CONO"])
check(slip["DATE"] == datetime.date.today(), "today's slip")

booked = entry(1)
check(booked["NUGE"] == (entry_before["NUGE"] or 0) + 1, "one more load on the entry")
check(abs(booked["CH"] - ((entry_before["CH"] or 0) + 6.0)) < 1e-9, "6 m3 more shipped: %r" % booked["CH"])
check(booked["F_CARNO"] == "1000" and booked["F_TIME"] == "0930", "last truck and time: %r" % booked)
check(slip["NUGE1"] == booked["NUGE"], "the slip carries the load count")

queue = rows(queue_file)
check(queue[0]["CODE"] == 2 and queue[0]["CNO"] == "1347" and queue[0]["NAME"] == "이 기사",
      "the second load moved up: %r" % queue[0])

buffer = rows(os.path.join(chul, "SODBF", "SONG_PRT.DBF"))
check(len(buffer) == 1 and buffer[0]["CNO"] == "1000", "the unit's print buffer holds the slip")

with open(os.path.join(chul, "data_send.log"), encoding="utf-8") as f:
    sent = f.read().splitlines()
check(len(sent) == 1 and " 1호기 CODE=2 " in sent[0] and "CNO=1347" in sent[0], "the new load handed over: %r" % sent)
check(queue[2]["CODE"] == 0, "the refused entry number wrote nothing: %r" % queue[2])
check(not os.path.exists(os.path.join(vonta, "CHUL.$$$")), "the running flag is gone after the run")

peer.finish()

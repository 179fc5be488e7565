"""The return load and the queue-row dialogs through the script mode on a sample installation,
read back with dbfread: the old slip a return load, the new slip issued through unit 2's row 6,
both entries counting exactly their valid slips, the returned volume and the mortar add-on in
the queue rows. A second return load of the same slip and a mortar add-on on row 5 are refused,
end the run with 1 and write nothing.

usage: slip_return_script_run.py MAKE_SAMPLE REMICON SCRATCH
"""
import os

from peerlib import SampleRun, rows

peer = SampleRun("slip_return_script_run", "script", "--today", "--loads", "3")
check, run, entry = peer.check, peer.run, peer.entry
slips_file, schedule_file = peer.slips_file, peer.schedule_file
queue1_file = os.path.join(peer.vonta, "MADBF", "CH_IP1.DBF")
queue2_file = os.path.join(peer.vonta, "MADBF", "CH_IP2.DBF")


def raw(path):
    with open(path, "rb") as f:
        return f.read()


def counts_its_slips(code):
    valid = [s for s in rows(slips_file) if s["CODE"] == code and int(s["CHEK"] or 0) not in (1, 5)]
    e = entry(code)
    volume = sum(s["LUBE"] for s in valid)
    check(abs((e["CH"] or 0) - volume) < 1e-9, "entry %d: CH %r, its valid slips %r" % (code, e["CH"], volume))
    check((e["NUGE"] or 0) == len(valid), "entry %d: NUGE %r, its valid slips %d" % (code, e["NUGE"], len(valid)))


first = max([s["CONO"] for s in rows(slips_file)] + [0]) + 1
result = run("link 1 on\n"
             "queue 1 1 CODE=1 LUBE=6 S_LUBE=6 CNO=1000 NAME=김기사 TIME=0930\n"
             "event 1 print\n"
             "check\n"
             "return-load %d 2 2 1015\n"
             "returned 1 2 1.5\n"
             "mortar 1 3 1.00 3\n"
             "return-load %d 2 2\n" % (first, first))
check(result.returncode == 1, "the refused last step ends the run with 1: %d %s" % (result.returncode, result.stderr))
lines = result.stdout.splitlines()
check([line.split(":")[0] for line in lines] == [str(n) for n in range(1, 9)], "one status line a step: %r" % lines)
check(lines[4:6] == ["5: 2 호기 송장인쇄", "6:  예정(회차량 : 1.50)을 선택하세요."] and
      lines[7:] == ["8: 이미 회차된 송장입니다."], "the status lines: %r" % lines[4:])

slips = rows(slips_file)
old = next(s for s in slips if s["CONO"] == first)
check(int(old["CHEK"]) == 5 and old["CHEK_CONT"] == "회차", "the old slip is a return load: %r" % old)
fresh = next((s for s in slips if s["CONO"] == first + 1), None)
check(fresh is not None, "the new slip is numbered on")
if fresh:
    check(fresh["CODE"] == 2 and fresh["BNO"] == "2" and fresh["TIME"] == "1015", "the new slip: %r" % fresh)
    check(fresh["CNO"] == "1000" and fresh["NAME"] == "김기사" and fresh["LUBE"] == 6.0, "its truck and load: %r" % fresh)
check(len([s for s in slips if s["CONO"] > first + 1]) == 0, "the refused step issued nothing")
counts_its_slips(1)
counts_its_slips(2)

queue2 = rows(queue2_file)
check(len(queue2) == 6 and queue2[5]["CODE"] == 2 and queue2[5]["CNO"] == "1000", "row 6 of unit 2: %r" % queue2[-1])

queue1 = rows(queue1_file)
check(queue1[1]["LUBE"] == 4.5 and queue1[1]["MOLLUBE"] == 1.5 and queue1[1]["MOLTAL"].strip() == "",
      "the returned volume in row 2: %r" % queue1[1])
check(queue1[2]["LUBE"] == 5.0 and queue1[2]["MOLTAL"] == "3" and queue1[2]["MOLLUBE"] == 1.0,
      "the mortar add-on in row 3: %r" % queue1[2])
check(queue1[3]["BCODE"] == queue1[2]["M_BCODE"] != "" and queue1[3]["LUBE"] == 1.0,
      "the mortar batch in row 4: %r" % queue1[3])
check(len(lines) > 6 and lines[6] == "7: 1 호기입력중  예정(몰탈량 : 1.00(%s))을 선택하세요." % queue1[2]["M_BHAP"].strip(),
      "the mortar's status line: %r" % lines[6:7])

# A mortar add-on on row 5 would land in the spare row: refused, nothing written.
before = raw(queue1_file), raw(slips_file), raw(schedule_file)
refused = run("mortar 1 5 1.00 3\n")
check(refused.returncode == 1, "refused with 1: %d %s" % (refused.returncode, refused.stderr))
check(refused.stdout.strip() == "1: 몰탈추가는 1에서 4 줄까지의 차에만 됩니다: 몰탈은 다음 줄에서 생산합니다.",
      "said why: %r" % refused.stdout)
check((raw(queue1_file), raw(slips_file), raw(schedule_file)) == before, "nothing written")

peer.finish()

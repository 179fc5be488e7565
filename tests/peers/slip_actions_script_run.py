"""The slip actions through the script mode end to end: a sample installation with today's
slips, `slip CONO delete|restore|reissue|swap|mark` steps run by the program without a window,
and then dbfread reads the day's files: each slip's status, its unit, the entries' shipped
volume and load count equal to their valid slips, and the station's work copy aligned with the
day slip file. A refused step ends the run with 1 and writes nothing.

usage: slip_actions_script_run.py MAKE_SAMPLE REMICON SCRATCH
"""
import os

from peerlib import SampleRun, rows

peer = SampleRun("slip_actions_script_run", "script", "--today")
check, run = peer.check, peer.run
slips_file, schedule_file, chul = peer.slips_file, peer.schedule_file, peer.chul
work_copy = os.path.join(chul, "SODBF", "IM_SONG.DBF")


def slip(cono):
    return next(s for s in rows(slips_file) if s["CONO"] == cono)


def valid(s):
    return (s["CHEK"] or 0) not in (1, 5)


def check_entries_count_valid_slips():
    slips = rows(slips_file)
    for e in rows(schedule_file):
        if not e["CODE"]:
            continue
        mine = [s for s in slips if s["CODE"] == e["CODE"] and valid(s)]
        check((e["NUGE"] or 0) == len(mine), "entry %d: NUGE %r, %d valid slips" % (e["CODE"], e["NUGE"], len(mine)))
        check(abs((e["CH"] or 0) - sum(s["LUBE"] or 0 for s in mine)) < 1e-6,
              "entry %d: CH %r, valid slips %r" % (e["CODE"], e["CH"], sum(s["LUBE"] or 0 for s in mine)))


def check_work_copy_aligned():
    day, copy = rows(slips_file), rows(work_copy)
    check(len(copy) == len(day), "the work copy holds every slip: %d of %d" % (len(copy), len(day)))
    for n, (c, d) in enumerate(zip(copy, day), 1):
        c = dict(c)
        if c["CHEK_CONT"] == "복구" and d["CHEK_CONT"] == "":
            c["CHEK_CONT"] = ""
        check(c == d, "record %d differs: %r / %r" % (n, c, d))


day = rows(slips_file)
issued = [s for s in day if (s["CHEK"] or 0) == 0 and s["BNO"] in ("1", "2")]
check(len(issued) >= 3, "the sample has issued slips: %d" % len(issued))
first, second, third = issued[0], issued[1], issued[2]
check_entries_count_valid_slips()

result = run("slip %d delete\n"
             "slip %d restore\n"
             "slip %d delete\n"
             "slip %d swap\n"
             "slip %d mark\n"
             "print-switch 0\n"
             "slip %d reissue\n" % (first["CONO"], first["CONO"], second["CONO"], third["CONO"], third["CONO"],
                                    first["CONO"]))
check(result.returncode == 0, "every step ran: %d %s" % (result.returncode, result.stderr))
lines = result.stdout.splitlines()
check(lines[0] == "1: 송장 %d번 삭제 하였습니다." % first["CONO"], "the status line after the step: %r" % lines)
check(len(lines) == 7, "one status line a step: %r" % lines)

after = slip(first["CONO"])
check(after["CHEK"] == 2 and after["CHEK_CONT"] == "재발", "restored, then reissued: %r" % after)
after = slip(second["CONO"])
check(after["CHEK"] == 1 and after["CHEK_CONT"] == "삭제", "deleted: %r" % after)
after = slip(third["CONO"])
swapped = {"1": "2", "2": "1"}[third["BNO"]]
check(after["CHEK"] == 6 and after["CHEK_CONT"] == "탕수" and after["BNO"] == swapped,
      "unit swapped, then marked: %r" % after)
check_entries_count_valid_slips()
check_work_copy_aligned()
buffer = rows(os.path.join(chul, "SODBF", "SONG3_PRT.DBF"))
check(len(buffer) == 1 and buffer[0]["CONO"] == first["CONO"], "the reissued slip in the print buffer: %r" % buffer)

# A refused step: the run ends with 1 at it, and the step after it does not run.
before = rows(slips_file)
refused = run("slip %d delete\nslip %d swap\n" % (second["CONO"], first["CONO"]))
check(refused.returncode == 1, "a refusal ends the run with 1: %d" % refused.returncode)
check(refused.stdout.splitlines() == ["1: 송장 %d번: 이미 삭제된 송장입니다." % second["CONO"]],
      "the refusal as the status line: %r" % refused.stdout)
check(rows(slips_file) == before, "nothing written")

missing = run("slip 999999 delete\n")
check(missing.returncode == 1 and "999999번이 오늘 송장에 없습니다" in missing.stdout,
      "an unknown slip number is refused: %d %r" % (missing.returncode, missing.stdout))

bad = run("slip %d explode\n" % first["CONO"])
check(bad.returncode == 2 and ":1: 처리는 delete, restore, reissue, swap, mark 가운데 하나입니다: explode" in bad.stderr,
      "a bad action is refused when the script is read: %d %r" % (bad.returncode, bad.stderr))
check(rows(slips_file) == before, "nothing written by the refused runs")
check_entries_count_valid_slips()

peer.finish()

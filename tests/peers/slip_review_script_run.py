"""The period review and the daily report through the script mode end to end, on the office
station of a sample installation with 34 days of slips (across a month end): `review FROM TO` prints the range's
totals as dbfread sums them from the day files; `report 1 FILE.pdf` prints the by-customer grid
(its groups and volumes), the total line and the six boxes, and writes a PDF that pdftotext reads
the heading from; refused ranges and kind 2 end the run with 1 and a Korean message.

usage: slip_review_script_run.py MAKE_SAMPLE REMICON SCRATCH
"""
import datetime
import decimal
import os
import subprocess

from peerlib import SampleRun, rows

peer = SampleRun("slip_review_script_run", "script", "--days", "33", "--loads", "12", "--today")
check, scratch = peer.check, peer.scratch
D = decimal.Decimal

today = datetime.date.today()
first = today - datetime.timedelta(days=33)   # across a month end


def dotted(day):
    return day.strftime("%Y.%m.%d")


def day_rows(kind, day):
    path = peer.day_file(kind, day)
    return rows(path) if os.path.exists(path) else []


def days(start, end):
    while start <= end:
        yield start
        start += datetime.timedelta(days=1)


def money(value):
    return D(str(value or 0)).quantize(D("0.01"))


def valid(s):
    return (s["CHEK"] or 0) not in (1, 5)


def run(script_text):
    return peer.run(script_text, peer.office)


def review_line(start, end):
    entries = [e for d in days(start, end) for e in day_rows("schedule", d)]
    planned = sum((money(e["YE"]) for e in entries), money(0))
    shipped = sum((money(e["CH"]) for e in entries), money(0))
    rate = (shipped / planned * 100).quantize(D("0.1"), decimal.ROUND_HALF_UP) if planned > 0 else D("0.0")
    return "review %s %s planned %s shipped %s remaining %s rate %s" % (
        dotted(start), dotted(end), planned, shipped, planned - shipped, rate)


# The review over the 34 days, over one day, and over days without files.
empty = datetime.date(2001, 2, 27), datetime.date(2001, 3, 2)
ranges = [(first, today), (today, today), empty]
done = run("".join("review %s %s\n" % (dotted(a), dotted(b)) for a, b in ranges))
check(done.returncode == 0, "the reviews run: %d %r" % (done.returncode, done.stderr))
check(done.stdout.splitlines() == [review_line(a, b) for a, b in ranges],
      "the review lines: %r, expected %r" % (done.stdout, [review_line(a, b) for a, b in ranges]))
check("rate 0.0" in review_line(*empty) and "planned 0.00" in review_line(*empty), "an empty range is 0")

# Refused ranges: the message on the output, the run ends with 1 at the refused step.
for words, expected in [
        ("2026.02.30 2026.03.01", "2026.02.30 2026.03.01: "),
        ("%s %s" % (dotted(today), dotted(first)), "%s %s: " % (dotted(today), dotted(first))),
        ("2024.01.01 2025.01.02", "2024.01.01 2025.01.02: ")]:
    refused = run("review %s\nreview %s %s\n" % (words, dotted(today), dotted(today)))
    lines = refused.stdout.splitlines()
    check(refused.returncode == 1 and len(lines) == 1 and lines[0].startswith(expected)
          and any("\uac00" <= c <= "\ud7a3" for c in lines[0]),
          "the range %s is refused in Korean and nothing after it runs: %d %r" % (words, refused.returncode,
                                                                                  refused.stdout))
bad = run("review 2026-01-01 2026.01.02\n")
check(bad.returncode == 2 and "yyyy.mm.dd" in bad.stderr, "a date not yyyy.mm.dd is refused when read: %r" % bad.stderr)

# The by-customer report of the 34 days, with its PDF.
pdf = os.path.join(scratch, "ger_SONG.pdf")
report = run("review %s %s\nreport 1 %s\n" % (dotted(first), dotted(today), pdf))
check(report.returncode == 0, "the report runs: %d %r" % (report.returncode, report.stderr))
lines = report.stdout.splitlines()
check(len(lines) >= 4 and lines[0] == review_line(first, today), "the review line first: %r" % lines[:1])
grid = [line.split("\t") for line in lines[1:]]
header, body = grid[0], grid[1:-2]
check(header == ["예정", "코드", "거 래 처 명", "코드", "현 장 명", "코드", "배합명", "출하량", "차대수"],
      "the header line: %r" % header)
slips = [s for d in days(first, today) for s in day_rows("slips", d) if valid(s)]
groups = {}
for s in slips:
    key = (s["CODE"], s["SCODE"].strip(), s["HCODE"].strip(), s["BCODE"].strip())
    volume, count = groups.get(key, (D(0), 0))
    groups[key] = (volume + money(s["LUBE"]), count + 1)
shown = {}
for row in body:
    check(len(row) == len(header), "a row of every column: %r" % row)
    if len(row) == len(header):
        shown[(int(row[0]), row[1], row[3], row[5])] = (D(row[7]), int(row[8]))
check(len(body) == len(groups) and shown == groups, "the groups: %r, expected %r" % (shown, groups))
check(grid[-2] == ["total"] + [""] * len(header), "kind 1 shows no totals under its grid: %r" % grid[-2])

period = sum((money(s["LUBE"]) for s in slips), money(0))
government = sum((money(s["LUBE"]) for s in slips if s["SCODE"].strip().startswith("2")), money(0))
month = [s for d in days(today.replace(day=1), today) for s in day_rows("slips", d) if valid(s)]
month_gov = sum((money(s["LUBE"]) for s in month if s["SCODE"].strip().startswith("2")), money(0))
month_all = sum((money(s["LUBE"]) for s in month), money(0))
expected_boxes = ["boxes"] + ["{:,.2f}".format(v) for v in (period, period - government, government, month_all,
                                                              month_all - month_gov, month_gov)]
check(grid[-1] == expected_boxes, "the boxes: %r, expected %r" % (grid[-1], expected_boxes))
check(os.path.isfile(pdf), "the PDF is written")
if os.path.isfile(pdf):
    text = subprocess.run(["pdftotext", "-enc", "UTF-8", pdf, "-"], capture_output=True, text=True).stdout
    # pdftotext guesses the gaps between words
    check("거래처별출하일보" in text.replace(" ", "").replace("\x01", ""), "pdftotext reads the heading: %r" % text[:300])

# The other kinds of the same range: kind 5's column sums under its grid equal dbfread's count
# of the period's valid slips with a volume; kind 3's count total is the period's valid slips;
# kind 8 prints every field of its rows; each writes its layout's PDF.
for kind, heading in ((3, "인수증별출하일보"), (5, "차량별출하일보"), (8, "차량일자별출하")):
    kind_pdf = os.path.join(scratch, "kind%d.pdf" % kind)
    out = run("review %s %s\nreport %d %s\n" % (dotted(first), dotted(today), kind, kind_pdf))
    check(out.returncode == 0, "kind %d runs: %d %r" % (kind, out.returncode, out.stderr))
    grid = [line.split("\t") for line in out.stdout.splitlines()[1:]]
    if kind == 3:
        check(grid[0][-1] == "매수" and grid[-2][-1] == str(len(slips)),
              "kind 3's count total: %r, expected %d" % (grid[-2], len(slips)))
    if kind == 5:
        trips = len([s for s in slips if money(s["LUBE"]) != 0])
        check(grid[0][3] == "회전수" and grid[-2][4] == str(trips),
              "kind 5's trips under the grid: %r, expected %d" % (grid[-2], trips))
    if kind == 8:
        check(grid[0][:3] == ["CNO", "NAME", "일1"] and grid[0][-1] == "합", "kind 8's fields: %r" % grid[0][:4])
    if os.path.isfile(kind_pdf):
        text = subprocess.run(["pdftotext", "-enc", "UTF-8", kind_pdf, "-"], capture_output=True, text=True).stdout
        check(heading in text.replace(" ", "").replace("\x01", ""), "kind %d's PDF: %r" % (kind, text[:200]))
    else:
        check(False, "kind %d's PDF is written" % kind)

# Kind 2 is none: refused with a Korean message, the run ends with 1.
two = run("report 2\n")
check(two.returncode == 1 and "2번 일보는 없습니다" in two.stdout, "kind 2 refused: %d %r" % (two.returncode, two.stdout))
bad = run("report 1 out.txt\n")
check(bad.returncode == 2 and ".pdf" in bad.stderr, "a file not .pdf is refused when read: %r" % bad.stderr)

peer.finish()

"""A process killed while it appends: the engine and dbfread still open the table, every
record either reads is whole and the numbers run 0..k-1 without a gap; the next append
after the kill goes on from there.

usage: killed_append.py DBFTOOL SCRATCH_DIR KIND
"""

import os
import signal
import subprocess
import sys
import time

import logtable
import peerlib

DELAYS = [0.2, 0.12, 0.31]   # seconds before the kill, one table each


def check_numbered(check, reader, entries, worker, memo):
    for i, entry in enumerate(entries):
        problem = logtable.malformed(entry, memo)
        if problem:
            check.fail('%s record %d' % (reader, i + 1), problem)
        elif entry[1] != worker or entry[2] != i:
            check.fail('%s record %d' % (reader, i + 1), 'expected %s #%d, got %s #%r'
                       % (worker, i, entry[1], entry[2]))


def one_round(check, dbftool, scratch, kind, delay, memo):
    path = os.path.join(scratch, 'KILL%d.DBF' % int(delay * 1000))
    peerlib.run_dbftool(dbftool, 'make', kind, path)
    proc = subprocess.Popen([dbftool, 'append', path, 'K', '100000000'])
    time.sleep(delay)
    proc.send_signal(signal.SIGKILL)
    proc.wait()
    where = '%s (killed after %.2f s)' % (os.path.basename(path), delay)

    try:
        lines = peerlib.run_dbftool(dbftool, 'dump', path)
    except RuntimeError as e:
        check.fail(where, 'the engine cannot open the table: %s' % e)
        return
    ours = logtable.dump_entries(lines)
    check.equal(where + ' engine count', peerlib.split_dump(lines)[0]['records'], len(ours))
    check_numbered(check, where + ' engine', ours, 'K', memo)
    if not ours:
        check.fail(where, 'no record was appended before the kill; the delay is too short')

    try:
        table, theirs = logtable.dbfread_entries(path)
    except Exception as e:
        check.fail(where, 'dbfread cannot read the table: %r' % e)
        return
    check_numbered(check, where + ' dbfread', theirs, 'K', memo)
    # dbfread reads up to the end-of-file mark, not the header's count: it may see the one
    # record whose count the killed process had not written yet.
    if len(theirs) not in (len(ours), len(ours) + 1):
        check.fail(where, 'engine reads %d records, dbfread %d' % (len(ours), len(theirs)))
    check.note('%s: engine %d records, dbfread %d' % (where, len(ours), len(theirs)))

    # The next appender goes on after the last counted record.
    peerlib.run_dbftool(dbftool, 'append', path, 'A', '3')
    after = logtable.dump_entries(peerlib.run_dbftool(dbftool, 'dump', path))
    check.equal(where + ' records after a further append', len(ours) + 3, len(after))
    check_numbered(check, where + ' engine after a further append', after[:len(ours)], 'K', memo)
    check.equal(where + ' the further append', [('A', 0), ('A', 1), ('A', 2)],
                [(e[1], e[2]) for e in after[len(ours):]])
    _, theirs = logtable.dbfread_entries(path)
    check.equal(where + ' dbfread after a further append', [(e[1], e[2]) for e in after],
                [(e[1], e[2]) for e in theirs])


def main():
    dbftool, scratch, kind = sys.argv[1], peerlib.scratch_dir(sys.argv[2]), sys.argv[3]
    check = peerlib.Checker('a process killed while appending to a %s table' % kind)
    for delay in DELAYS:
        one_round(check, dbftool, scratch, kind, delay, kind == 'logmemo')
    check.finish()


if __name__ == '__main__':
    main()

"""A process killed while it appends, before each of its writes in turn and at moments of
the clock: the engine and dbfread still open the table, every record either reads is whole
(its memo too) and the numbers run 0..k-1 without a gap; the next append after the kill goes
on from there.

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


def check_after_kill(check, dbftool, path, where, memo, some_appended):
    """What the engine and dbfread read of a table whose appender was killed, and the next
    append on it."""
    try:
        lines = peerlib.run_dbftool(dbftool, 'dump', path)
    except RuntimeError as e:
        check.fail(where, 'the engine cannot open the table: %s' % e)
        return
    ours = logtable.dump_entries(lines)
    check.equal(where + ' engine count', peerlib.split_dump(lines)[0]['records'], len(ours))
    check_numbered(check, where + ' engine', ours, 'K', memo)
    if some_appended and not ours:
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


def timed_round(check, dbftool, scratch, kind, delay, memo):
    """A kill at a moment of the clock: wherever the appender happens to be."""
    path = os.path.join(scratch, 'KILL%d.DBF' % int(delay * 1000))
    peerlib.run_dbftool(dbftool, 'make', kind, path)
    proc = subprocess.Popen([dbftool, 'append', path, 'K', '100000000'])
    time.sleep(delay)
    proc.send_signal(signal.SIGKILL)
    proc.wait()
    check_after_kill(check, dbftool, path, '%s (killed after %.2f s)' % (os.path.basename(path), delay),
                     memo, True)


def kill_at_each_write(check, dbftool, scratch, kind, memo):
    """The appender of two records ended before its first write, its second, and so on,
    until one run writes both records: every write of an append is met."""
    for step in range(1, 100):
        path = os.path.join(scratch, 'STEP%d.DBF' % step)
        peerlib.run_dbftool(dbftool, 'make', kind, path)
        rc = subprocess.run([dbftool, 'append', path, 'K', '2', str(step)]).returncode
        where = '%s (killed before write %d)' % (os.path.basename(path), step)
        if rc not in (0, 137):
            check.fail(where, 'the appender ended with %d' % rc)
            return
        check_after_kill(check, dbftool, path, where, memo, False)
        if rc == 0:
            check.note('%s: an append of two records makes %d writes' % (kind, step - 1))
            return
    check.fail(kind, 'the appender was still writing after 99 writes')


def main():
    dbftool, scratch, kind = sys.argv[1], peerlib.scratch_dir(sys.argv[2]), sys.argv[3]
    check = peerlib.Checker('a process killed while appending to a %s table' % kind)
    memo = kind == 'logmemo'
    kill_at_each_write(check, dbftool, scratch, kind, memo)
    for delay in DELAYS:
        timed_round(check, dbftool, scratch, kind, delay, memo)
    check.finish()


if __name__ == '__main__':
    main()

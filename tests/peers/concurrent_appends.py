"""Several processes append to one table at once: afterwards every (worker, number) pair is
there exactly once, no record is torn, and the engine and dbfread agree with the header.

usage: concurrent_appends.py DBFTOOL SCRATCH_DIR KIND [WORKERS [COUNT]]
"""

import collections
import os
import subprocess
import sys

import logtable
import peerlib


def ranges(numbers):
    """'0-4, 7, 9-12' of sorted numbers."""
    out, start = [], None
    for i, n in enumerate(numbers):
        if start is None:
            start = n
        if i + 1 == len(numbers) or numbers[i + 1] != n + 1:
            out.append(str(start) if start == n else '%d-%d' % (start, n))
            start = None
    return ', '.join(out)


def check_reading(check, reader, entries, workers, count, memo):
    seen = collections.Counter()
    for i, entry in enumerate(entries, 1):
        problem = logtable.malformed(entry, memo)
        if problem:
            check.fail('%s record %d' % (reader, i), problem)
        else:
            seen[(entry[1], entry[2])] += 1
    for w in workers:
        missing = [seq for seq in range(count) if seen.get((w, seq), 0) == 0]
        doubled = [seq for seq in range(count) if seen.get((w, seq), 0) > 1]
        if missing:
            check.fail(reader, '%s: %d of %d records missing: %s' % (w, len(missing), count, ranges(missing)))
        if doubled:
            check.fail(reader, '%s: %d records there more than once: %s' % (w, len(doubled), ranges(doubled)))
    strays = [k for k in seen if k[0] not in workers or not 0 <= k[1] < count]
    if strays:
        check.fail(reader, 'records nobody appended: %r' % strays[:10])


def main():
    dbftool, scratch, kind = sys.argv[1], peerlib.scratch_dir(sys.argv[2]), sys.argv[3]
    nworkers = int(sys.argv[4]) if len(sys.argv) > 4 else 8
    count = int(sys.argv[5]) if len(sys.argv) > 5 else 500
    memo = kind == 'logmemo'
    check = peerlib.Checker('%d processes append to one %s table' % (nworkers, kind))
    path = os.path.join(scratch, 'LOG.DBF')
    peerlib.run_dbftool(dbftool, 'make', kind, path)

    workers = ['W%d' % i for i in range(nworkers)]
    procs = [subprocess.Popen([dbftool, 'append', path, w, str(count)], stderr=subprocess.PIPE) for w in workers]
    for w, p in zip(workers, procs):
        _, err = p.communicate()
        if p.returncode != 0:
            check.fail('dbftool append ' + w, 'exit status %d: %s' % (p.returncode, err.decode('utf-8', 'replace')))

    total = nworkers * count
    lines = peerlib.run_dbftool(dbftool, 'dump', path)
    check.equal('engine record count', total, peerlib.split_dump(lines)[0]['records'])
    check_reading(check, 'engine', logtable.dump_entries(lines), workers, count, memo)

    table, entries = logtable.dbfread_entries(path)
    check.equal('dbfread header count', total, table.header.numrecords)
    check.equal('dbfread records read', total, len(entries))
    check_reading(check, 'dbfread', entries, workers, count, memo)

    size = os.path.getsize(path)
    want = table.header.headerlen + total * table.header.recordlen + 1
    check.equal('file size (header, records, end-of-file mark)', want, size)
    check.finish()


if __name__ == '__main__':
    main()

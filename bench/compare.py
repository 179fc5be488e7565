"""Times our scan of the slip table against reading its bytes (in the same process), dbfread's
scan and pgdbf's conversion, in interleaved rounds, and prints each figure's minimum and median,
in wall time and in CPU time, beside the goals.

usage: compare.py DBF_BENCH SLIP_FILE EXPECTED_SUM [ROUNDS]

Each round runs, one after the other: dbf_bench once (our two scans and the read() floor,
each timed over as many iterations as a fifth of a second takes), dbfread's scan once and
each pgdbf conversion once. pgdbf has no option to convert only some fields: it is timed on
the slip table with every field, with and without its cp949 conversion, and on a copy of the
table holding only the two fields we read (CHEK and LUBE).
"""

import json
import os
import resource
import statistics
import struct
import subprocess
import sys
import tempfile
import time
from decimal import Decimal

import dbfread


def dbfread_scan(path):
    total = 0.0
    for rec in dbfread.DBF(path, encoding='cp949'):
        if rec['CHEK'] not in (1, 5):
            total += rec['LUBE']
    return Decimal(total).quantize(Decimal('0.01'))


def pgdbf(path, *options):
    with open(os.devnull, 'wb') as null:
        subprocess.run(['/usr/bin/pgdbf', *options, path], stdout=null, check=True)


def two_field_copy(path, out, names):
    """A copy of the table with only the fields `names`, records and delete marks kept."""
    with open(path, 'rb') as f:
        data = f.read()
    count, header_len, record_len = struct.unpack_from('<IHH', data, 4)
    fields, offset, at = [], 1, 32
    while data[at] != 0x0D:
        name = data[at:at + 11].split(b'\0')[0].decode('ascii')
        width = data[at + 16]
        if name in names:
            fields.append((data[at:at + 32], offset, width))
        offset += width
        at += 32
    new_len = 1 + sum(w for _, _, w in fields)
    header = bytearray(data[:32])
    struct.pack_into('<IHH', header, 4, count, 32 + 32 * len(fields) + 1, new_len)
    for descriptor, _, _ in fields:
        header += descriptor
    header += b'\r'
    body = bytearray()
    for r in range(count):
        rec = data[header_len + r * record_len:header_len + (r + 1) * record_len]
        body += rec[0:1]
        for _, off, width in fields:
            body += rec[off:off + width]
    with open(out, 'wb') as f:
        f.write(bytes(header) + bytes(body) + b'\x1a')


def timed(fn):
    """(wall ms, CPU ms of this process and of the children it waited for), and fn's result."""
    def cpu():
        own = time.process_time()
        children = resource.getrusage(resource.RUSAGE_CHILDREN)
        return own + children.ru_utime + children.ru_stime
    start, start_cpu = time.perf_counter(), cpu()
    result = fn()
    return ((time.perf_counter() - start) * 1e3, (cpu() - start_cpu) * 1e3), result


def ours(dbf_bench):
    """One run of dbf_bench: (wall ms, CPU ms) of each benchmark, and the scan's sum."""
    with tempfile.NamedTemporaryFile(suffix='.json') as out:
        subprocess.run([dbf_bench, '--benchmark_filter=BM_ScanWorkArea|BM_ScanTableRead|BM_ReadFloor',
                        '--benchmark_min_time=0.2', '--benchmark_out=' + out.name,
                        '--benchmark_out_format=json'], stdout=subprocess.DEVNULL, check=True)
        with open(out.name) as f:
            results = json.load(f)
    times, lube = {}, None
    for b in results['benchmarks']:
        scale = {'ns': 1e-6, 'us': 1e-3, 'ms': 1.0, 's': 1e3}[b['time_unit']]
        times[b['name']] = (b['real_time'] * scale, b['cpu_time'] * scale)
        if b['name'] == 'BM_ScanWorkArea':
            lube = b.get('lube_sum')
    return times, lube


def main():
    dbf_bench, path, expected = sys.argv[1], sys.argv[2], Decimal(sys.argv[3])
    rounds = int(sys.argv[4]) if len(sys.argv) > 4 else 7
    two = os.path.join(os.path.dirname(path), 'TWO.DBF')
    two_field_copy(path, two, ('CHEK', 'LUBE'))

    figures = {}   # name: [(wall ms, CPU ms)] of each round
    def add(name, ms):
        figures.setdefault(name, []).append(ms)

    scan_sum = dbfread_sum = None
    for _ in range(rounds):
        times, scan_sum = ours(dbf_bench)
        add('ours: WorkArea::scan', times['BM_ScanWorkArea'])
        add('ours: Table::read loop', times['BM_ScanTableRead'])
        add('read() floor, 64 KiB chunks', times['BM_ReadFloor/65536'])
        add('read() floor, 1 MiB chunks', times['BM_ReadFloor/1048576'])
        add('read() floor (best chunk)', min(times['BM_ReadFloor/65536'], times['BM_ReadFloor/1048576']))
        ms, dbfread_sum = timed(lambda: dbfread_scan(path))
        add('dbfread scan', ms)
        add('pgdbf, every field', timed(lambda: pgdbf(path))[0])
        add('pgdbf -s cp949, every field', timed(lambda: pgdbf(path, '-s', 'cp949'))[0])
        add('pgdbf, copy with CHEK and LUBE only', timed(lambda: pgdbf(two))[0])

    print()
    print('%d interleaved rounds; wall time, and CPU time (user and system), which a busy machine'
          ' disturbs less' % rounds)
    print('%-40s %10s %10s %10s %10s' % ('reader', 'min ms', 'median ms', 'CPU min', 'CPU median'))
    for name, values in figures.items():
        wall, cpu = [v[0] for v in values], [v[1] for v in values]
        print('%-40s %10.2f %10.2f %10.2f %10.2f' % (name, min(wall), statistics.median(wall), min(cpu),
                                                     statistics.median(cpu)))
    print()
    print('sums of LUBE over valid slips: expected %s, ours %.2f, dbfread %s' % (expected, scan_sum, dbfread_sum))

    def ratio(a, b, which=0):
        x, y = [v[which] for v in figures[a]], [v[which] for v in figures[b]]
        return min(x) / min(y), statistics.median(x) / statistics.median(y)

    pairs = [
        ('ours / read() floor', 'ours: WorkArea::scan', 'read() floor (best chunk)', '<= 2', lambda r: r <= 2),
        ('dbfread / ours', 'dbfread scan', 'ours: WorkArea::scan', '>= 200', lambda r: r >= 200),
        ('pgdbf / ours', 'pgdbf, every field', 'ours: WorkArea::scan', '>= 10', lambda r: r >= 10),
    ]
    goals = [(name, ratio(a, b), goal, ok) for name, a, b, goal, ok in pairs]
    cpu_ratio = {name: ratio(a, b, 1) for name, a, b, _, _ in pairs}
    print()
    print('%-28s %8s %8s %8s %8s' % ('ratio', 'of mins', 'medians', 'CPU mins', 'CPU med.'))
    missed = 0
    for name, (of_min, of_median), goal, ok in goals:
        met = ok(of_median)
        missed += not met
        print('%-28s %8.2f %8.2f %8.2f %8.2f   goal %-6s %s' % ((name, of_min, of_median) + cpu_ratio[name] +
                                                               (goal, 'met' if met else 'MISSED')))
    print('%-28s %8.2f %8.2f %8.2f %8.2f   (no goal: pgdbf cannot pick fields)' % (
        ('pgdbf two fields / ours',) + ratio('pgdbf, copy with CHEK and LUBE only', 'ours: WorkArea::scan') +
        ratio('pgdbf, copy with CHEK and LUBE only', 'ours: WorkArea::scan', 1)))
    print('(a goal is judged on the medians of wall time)')
    if dbfread_sum != expected or Decimal('%.2f' % scan_sum) != expected:
        print('the sums disagree')
        missed += 1
    sys.exit(1 if missed else 0)


if __name__ == '__main__':
    main()

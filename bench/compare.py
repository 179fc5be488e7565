"""Times dbfread's and pgdbf's reading of the slip table and prints them beside our
benchmark results (the JSON of dbf_bench).

usage: compare.py OURS_JSON SLIP_FILE EXPECTED_SUM
"""

import json
import subprocess
import sys
import time
from decimal import Decimal

import dbfread

RUNS = 3


def best_of(runs, fn):
    best, result = None, None
    for _ in range(runs):
        start = time.perf_counter()
        result = fn()
        elapsed = time.perf_counter() - start
        best = elapsed if best is None else min(best, elapsed)
    return best, result


def dbfread_scan(path):
    total = 0.0
    for rec in dbfread.DBF(path, encoding='cp949'):
        if rec['CHEK'] not in (1, 5):
            total += rec['LUBE']
    return Decimal(total).quantize(Decimal('0.01'))


def pgdbf(path, *options):
    def run():
        with open('/dev/null', 'wb') as null:
            subprocess.run(['/usr/bin/pgdbf', *options, path], stdout=null, check=True)
    return run


def median_ms(results, name):
    for b in results['benchmarks']:
        if b['name'] == name + '_median':
            scale = {'ns': 1e-6, 'us': 1e-3, 'ms': 1.0, 's': 1e3}[b['time_unit']]
            return b['real_time'] * scale, b.get('lube_sum')
    raise SystemExit('no result for %s' % name)


def main():
    ours_json, path, expected = sys.argv[1], sys.argv[2], Decimal(sys.argv[3])
    with open(ours_json) as f:
        results = json.load(f)
    scan_ms, scan_sum = median_ms(results, 'BM_ScanWorkArea')
    read_ms, _ = median_ms(results, 'BM_ScanTableRead')
    bytes_ms, _ = median_ms(results, 'BM_ReadBytes')

    dbfread_s, dbfread_sum = best_of(RUNS, lambda: dbfread_scan(path))
    pgdbf_s, _ = best_of(RUNS, pgdbf(path))
    pgdbf_cp949_s, _ = best_of(RUNS, pgdbf(path, '-s', 'cp949'))

    print()
    print('%-44s %10s' % ('reader', 'ms'))
    print('%-44s %10.1f' % ('ours: WorkArea::scan (median of 5)', scan_ms))
    print('%-44s %10.1f' % ('ours: Table::read loop (median of 5)', read_ms))
    print('%-44s %10.1f' % ('read() the bytes, 64 KiB chunks (median of 5)', bytes_ms))
    print('%-44s %10.1f' % ('dbfread scan (best of %d)' % RUNS, dbfread_s * 1e3))
    print('%-44s %10.1f' % ('pgdbf to /dev/null (best of %d)' % RUNS, pgdbf_s * 1e3))
    print('%-44s %10.1f' % ('pgdbf -s cp949 to /dev/null (best of %d)' % RUNS, pgdbf_cp949_s * 1e3))
    print()
    print('sums of LUBE over valid slips: expected %s, ours %.2f, dbfread %s' % (expected, scan_sum, dbfread_sum))

    goals = [
        ('dbfread / ours', dbfread_s * 1e3 / scan_ms, '>= 20', lambda r: r >= 20),
        ('pgdbf / ours', pgdbf_s * 1e3 / scan_ms, '> 1', lambda r: r > 1),
        ('ours / bytes', scan_ms / bytes_ms, '<= 5', lambda r: r <= 5),
    ]
    print()
    missed = 0
    for name, ratio, goal, ok in goals:
        met = ok(ratio)
        missed += not met
        print('%-16s %8.2f   goal %-6s %s' % (name, ratio, goal, 'met' if met else 'MISSED'))
    if dbfread_sum != expected or Decimal('%.2f' % scan_sum) != expected:
        print('the sums disagree')
        missed += 1
    sys.exit(1 if missed else 0)


if __name__ == '__main__':
    main()

"""The engine writes a fixture table (`dbftool make KIND`); the engine itself, dbfread,
python3-dbf and pgdbf must each read back every value the fixture holds.

usage: readers_read_ours.py DBFTOOL SCRATCH_DIR KIND
"""

import os
import sys

import peerlib
from peerlib import Decimal


def shape(f):
    """A field as the checks compare it; decimals count for N, F and B only."""
    return (f['name'], f['type'], f['width'], f['decimals'] if f['type'] in 'NFB' else 0)


def check_dump(check, expected, dumped):
    """The engine reads back exactly what it was given."""
    exp_structure, exp_records = peerlib.split_dump(expected)
    structure, records = peerlib.split_dump(dumped)
    check.equal('dump structure', exp_structure, structure)
    check.equal('dump record count', len(exp_records), len(records))
    for exp, got in zip(exp_records, records):
        where = 'dump record %d' % exp['recno']
        check.equal(where + ' deleted', exp['deleted'], got['deleted'])
        for name, value in exp['values'].items():
            check.equal('%s %s' % (where, name), value, got['values'].get(name))


def check_dbfread(check, path, structure, records):
    types = {f['name']: f['type'] for f in structure['fields']}
    try:
        table, rows = peerlib.dbfread_rows(path)
    except Exception as e:  # a reader that cannot read the file at all is the finding
        check.fail('dbfread', 'cannot read the file: %r' % e)
        return
    check.equal('dbfread header type', int(structure['type'], 16), table.header.dbversion)
    check.equal('dbfread code page byte', 0x79, table.header.language_driver)
    check.equal('dbfread record count', structure['records'], table.header.numrecords)
    fields = [shape({'name': f.name, 'type': f.type, 'width': f.length, 'decimals': f.decimal_count})
              for f in table.fields]
    check.equal('dbfread fields', [shape(f) for f in structure['fields']], fields)

    expected = [r for r in records if not r['deleted']] + [r for r in records if r['deleted']]
    check.equal('dbfread records read', len(expected), len(rows))
    for exp, (deleted, values, hexes) in zip(expected, rows):
        where = 'dbfread record %d' % exp['recno']
        check.equal(where + ' deleted', exp['deleted'], deleted)
        for name, value in exp['values'].items():
            t = types[name]
            check.equal('%s %s' % (where, name), peerlib.canon_dump(t, value), values.get(name))
            if t == 'C':
                check.equal('%s %s bytes' % (where, name), value['hex'], hexes.get(name))


def check_python_dbf(check, path, structure, records):
    types = {f['name']: f['type'] for f in structure['fields']}
    try:
        rows = peerlib.python_dbf_rows(path)
    except Exception as e:
        check.fail('python3-dbf', 'cannot read the file: %r' % e)
        return
    check.equal('python3-dbf records read', len(records), len(rows))
    for exp, (deleted, values) in zip(records, rows):
        where = 'python3-dbf record %d' % exp['recno']
        check.equal(where + ' deleted', exp['deleted'], deleted)
        for name, value in exp['values'].items():
            t = types[name]
            want = peerlib.canon_dump(t, value)
            if t == 'C' and want != values.get(name) and want.lstrip(' ') == values.get(name):
                check.note('python3-dbf drops the leading blanks of text as it reads (%s %s)' % (where, name))
                continue
            check.equal('%s %s' % (where, name), want, values.get(name))


def check_pgdbf(check, path, structure, records):
    """pgdbf leaves deleted records out. Where it prints a value less precisely than the file
    holds it (see the notes), the check accepts its rendering and says so."""
    fields = structure['fields']
    rc, err, columns, rows = peerlib.run_pgdbf(path)
    if rc != 0:
        check.fail('pgdbf', 'exit status %d: %s' % (rc, err.strip()))
        return
    check.equal('pgdbf columns', [f['name'].lower() for f in fields], columns)
    live = [r for r in records if not r['deleted']]
    check.equal('pgdbf rows', len(live), len(rows))
    for exp, row in zip(live, rows):
        where = 'pgdbf record %d' % exp['recno']
        if len(row) != len(fields):
            check.fail(where, 'expected %d columns, got %d: %r' % (len(fields), len(row), row))
            continue
        for f, text in zip(fields, row):
            t, name = f['type'], f['name']
            want = peerlib.canon_dump(t, exp['values'][name])
            got = peerlib.pgdbf_value(t, text)
            if want == got:
                continue
            if t == 'L' and want is None and got is False:
                check.note('pgdbf prints a blank logical as false (%s %s)' % (where, name))
            elif t == 'T' and want is not None and got == (want[0], want[1] // 1000 * 1000):
                check.note('pgdbf drops the milliseconds of a date-time (%s %s: %r)' % (where, name, text))
            elif t == 'B' and got == float(round(Decimal(repr(want)), f['decimals'])):
                check.note('pgdbf prints a double with the field\'s %d decimals (%s %s: %r for %r)'
                           % (f['decimals'], where, name, text, want))
            else:
                check.equal('%s %s' % (where, name), want, got)


def main():
    dbftool, scratch, kind = sys.argv[1], peerlib.scratch_dir(sys.argv[2]), sys.argv[3]
    check = peerlib.Checker('readers read the engine\'s %s table' % kind)
    path = os.path.join(scratch, kind.upper() + '.DBF')
    expected = peerlib.run_dbftool(dbftool, 'make', kind, path)
    structure, records = peerlib.split_dump(expected)
    check_dump(check, expected, peerlib.run_dbftool(dbftool, 'dump', path))
    check_dbfread(check, path, structure, records)
    check_python_dbf(check, path, structure, records)
    check_pgdbf(check, path, structure, records)
    check.finish()


if __name__ == '__main__':
    main()

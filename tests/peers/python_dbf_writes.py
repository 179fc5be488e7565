"""python3-dbf writes tables of each header type; `dbftool dump` must read back exactly the
values python wrote, field by field.

usage: python_dbf_writes.py DBFTOOL SCRATCH_DIR
"""

import datetime
import os
import sys

import dbf

import peerlib
from peerlib import Decimal

PLAIN_SPEC = 'NAME C(20); CODE C(6); AMT N(9,2); QTY N(5,0); RATE F(12,4); DAY D; OK L; BIG N(19,0)'
LATER_SPEC = '; CNT I; PRICE Y; STAMP T; RATIO B'
# BIG is the widest N field python3-dbf makes; it writes N values through a double, so BIG's
# values are ones a double holds exactly. PRICE takes both ends of the Y range, RATIO infinities.

LONG_MEMO = '긴 메모: ' + '레미콘 출하 기록 0123456789; ' * 30

# One row per record: plain fields, the memo, then I, Y, T, B; (deleted, values).
ROWS = [
    (False, ['대한건설(주)', '100234', Decimal('12.50'), 7, 3.1416, datetime.date(2009, 3, 5), True, Decimal('123456789012345680')],
     '배합 메모\r\n둘째 줄', [42, Decimal('1.2345'), datetime.datetime(2009, 3, 5, 13, 45, 10), 2.25]),
    (True, ['똠방각하 레미콘', '200001', Decimal('-1234.56'), -9999, -0.001, datetime.date(1999, 12, 31), False, Decimal('-100000000000000000')],
     LONG_MEMO, [-2147483646, Decimal('-12345678901234.5678'), datetime.datetime(1999, 12, 31, 23, 59, 59), -0.5]),
    (False, ['', '', None, None, None, None, None, None],
     '', [0, Decimal('0'), None, 0.0]),
    (False, ['ABCDEFGHIJ가나다라마', '000000', Decimal('999999.99'), 0, 12345.6789, datetime.date(2024, 2, 29), True, Decimal('999999999999999872')],
     'x', [2147483646, Decimal('922337203685.4775'), datetime.datetime(2024, 2, 29, 0, 0, 0), 1234.5625]),
    (True, ['  앞 공백', 'A-1', Decimal('0.05'), 1, 0.0, datetime.date(2000, 1, 1), False, Decimal('0')],
     '삭제된 레코드의 메모', [-1, Decimal('-0.0001'), datetime.datetime(2000, 1, 1, 0, 0, 1), 0.1]),
    (False, ['따옴표"와 \\역슬래시', '9', Decimal('-0.01'), 12345, -9999.9999, datetime.date(1899, 12, 30), False, Decimal('-1')],
     'A' * 504, [7, Decimal('7'), datetime.datetime(2009, 3, 5, 12, 0, 0), 1e300]),
    (False, ['쏼라쑝 뷁', 'X', Decimal('0.00'), -1, 0.5, datetime.date(2100, 12, 31), None, Decimal('7')],
     '가' * 255 + 'B', [100, Decimal('0.5'), datetime.datetime(1753, 1, 1, 0, 0, 0), -1234567.125]),
    (False, ['Y 끝값', 'Y', Decimal('1'), 2, 3.0, datetime.date(2009, 3, 6), True, Decimal('-12345678901234568')],
     '', [3, Decimal('-922337203685477.5807'), datetime.datetime(2009, 3, 6, 0, 0, 0), float('inf')]),
    (False, ['B 음의 무한', 'Z', Decimal('2'), 3, 4.0, datetime.date(2009, 3, 7), False, Decimal('5')],
     '', [4, Decimal('922337203685477.5807'), datetime.datetime(2009, 3, 7, 0, 0, 0), float('-inf')]),
    (False, ['가' * 10, 'W', Decimal('3'), 4, 5.0, datetime.date(2009, 3, 8), True, None],
     '가' * 255 + 'B', [100, Decimal('0.5'), datetime.datetime(1753, 1, 1, 0, 0, 0), -1234567.125]),
]

# (file name, python3-dbf type, with memo, with I Y T B, code page, header byte expected)
TABLES = [
    ('PDB3.DBF', 'db3', False, False, 'cp949', 0x03),
    ('PDB3MEMO.DBF', 'db3', True, False, 'cp949', 0x83),
    ('PFP.DBF', 'fp', True, False, 0x79, 0xF5),
    ('PLATER.DBF', 'vfp', True, True, 0x79, 0x30),
]


def write_table(path, dbf_type, memo, later, codepage):
    spec = PLAIN_SPEC + ('; NOTE M' if memo else '') + (LATER_SPEC if later else '')
    table = dbf.Table(path, spec, dbf_type=dbf_type, codepage=codepage)
    table.open(dbf.READ_WRITE)
    rows = []
    for deleted, plain, note, extra in ROWS:
        values = list(plain) + ([note] if memo else []) + (list(extra) if later else [])
        table.append(tuple(values))
        if deleted:
            dbf.delete(table[-1])
        rows.append((deleted, values))
    table.close()
    return rows


def field_list(path):
    """[(NAME, type letter, width, decimals)] as python3-dbf defined them."""
    table = dbf.Table(path)
    table.open(dbf.READ_ONLY)
    try:
        out = []
        for n in table.field_names:
            info = table.field_info(n)
            out.append((n.upper(), chr(info.field_type), info.length, info.decimal))
        return out
    finally:
        table.close()


def header_bytes(path):
    with open(path, 'rb') as f:
        head = f.read(32)
    return head[0], head[29]


def check_table(check, dbftool, path, rows, expected_type):
    name = os.path.basename(path)
    fields = field_list(path)
    type_byte, codepage_byte = header_bytes(path)
    check.equal(name + ' header type written by python3-dbf', expected_type, type_byte)
    check.note('%s: python3-dbf wrote header type 0x%02x, code page byte 29 = 0x%02x'
               % (name, type_byte, codepage_byte))

    # Where python3-dbf reads back something else than it was given, say so: the engine
    # must still read what python was given.
    own = peerlib.python_dbf_rows(path)
    for i, ((deleted, given), (own_deleted, own_values)) in enumerate(zip(rows, own), 1):
        for (fname, ftype, _, _), value in zip(fields, given):
            if peerlib.canon_python(ftype, value) != own_values[fname] and not (
                    ftype == 'C' and value.lstrip(' ') == own_values[fname]):
                check.note('%s record %d %s: python3-dbf was given %r and reads back %r'
                           % (name, i, fname, value, own_values[fname]))

    try:
        lines = peerlib.run_dbftool(dbftool, 'dump', path)
    except RuntimeError as e:
        check.fail(name, str(e))
        return
    structure, records = peerlib.split_dump(lines)
    check.equal(name + ' header type', '0x%02x' % type_byte, structure['type'])
    check.equal(name + ' code page', '0x%02x' % codepage_byte, structure['codepage'])
    check.equal(name + ' record count', len(rows), structure['records'])
    # Decimals count only where they say something: Y always has four implied decimals.
    def shape(n, t, w, d):
        return (n, t, w, d if t in 'NFB' else 0)
    ours = [shape(f['name'], f['type'], f['width'], f['decimals']) for f in structure['fields'] if f['type'] != '0']
    check.equal(name + ' fields', [shape(*f) for f in fields], ours)
    types = {f[0]: f[1] for f in fields}

    for i, ((deleted, given), rec) in enumerate(zip(rows, records), 1):
        where = '%s record %d' % (name, i)
        check.equal(where + ' recno', i, rec['recno'])
        check.equal(where + ' deleted', deleted, rec['deleted'])
        for fname, value in zip([f[0] for f in fields], given):
            ftype = types[fname]
            got = rec['values'].get(fname)
            if ftype == 'C' and value is not None:
                value = value.lstrip(' ')   # python3-dbf drops leading blanks as it writes
            check.equal('%s %s' % (where, fname), peerlib.canon_python(ftype, value), peerlib.canon_dump(ftype, got))
            if ftype in 'CM' and value is not None:
                check.equal('%s %s bytes' % (where, fname), peerlib.cp949_hex(ftype, value), peerlib.dump_hex(ftype, got))


def check_nullable(check, dbftool, scratch):
    """A later-type table with nullable fields carries the hidden _NullFlags field: the
    engine opens it and reads the other fields as written."""
    path = os.path.join(scratch, 'PNULL.DBF')
    table = dbf.Table(path, 'NAME C(10) null; AMT N(9,2) null; QTY N(3,0)', dbf_type='vfp', codepage=0x79)
    table.open(dbf.READ_WRITE)
    table.append(('가나', Decimal('1.50'), 3))
    table.append((None, None, 4))
    table.close()
    try:
        lines = peerlib.run_dbftool(dbftool, 'dump', path)
    except RuntimeError as e:
        check.fail('PNULL.DBF', str(e))
        return
    structure, records = peerlib.split_dump(lines)
    check.equal('PNULL.DBF fields', ['NAME', 'AMT', 'QTY', '_NULLFLAGS'], [f['name'] for f in structure['fields']])
    check.equal('PNULL.DBF record 1 NAME', '가나', peerlib.canon_dump('C', records[0]['values']['NAME']))
    check.equal('PNULL.DBF record 1 AMT', Decimal('1.50'), peerlib.canon_dump('N', records[0]['values']['AMT']))
    check.equal('PNULL.DBF record 2 QTY', Decimal(4), peerlib.canon_dump('N', records[1]['values']['QTY']))
    check.note('PNULL.DBF record 2 (NAME and AMT null): engine reads NAME %r, AMT %r, _NULLFLAGS %r' % (
        records[1]['values']['NAME'], records[1]['values']['AMT'], records[1]['values'].get('_NULLFLAGS')))


def main():
    dbftool, scratch = sys.argv[1], peerlib.scratch_dir(sys.argv[2])
    check = peerlib.Checker('python3-dbf writes, the engine reads')
    for fname, dbf_type, memo, later, codepage, expected_type in TABLES:
        path = os.path.join(scratch, fname)
        rows = write_table(path, dbf_type, memo, later, codepage)
        check_table(check, dbftool, path, rows, expected_type)
    check_nullable(check, dbftool, scratch)
    check.finish()


if __name__ == '__main__':
    main()

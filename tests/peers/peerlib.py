"""Shared helpers of the peer checks: running dbftool, reading tables with dbfread,
python3-dbf and pgdbf, comparing what each reader saw in one canonical form, and running the
program's script mode on a sample installation.

Canonical values: C -> str (trailing blanks removed); M -> str; N, F, I, Y -> Decimal;
D -> 'yyyymmdd'; L -> True/False; T -> ('yyyymmdd', milliseconds); B -> float;
a blank N, F, D, L or T -> None.
"""

import datetime
import decimal
import glob
import json
import os
import re
import shutil
import struct
import subprocess
import sys

import dbf
import dbfread

Decimal = decimal.Decimal


# --- reporting ---------------------------------------------------------------------------

class Checker:
    """Collects mismatches so that one run shows all of them."""

    def __init__(self, name):
        self.name = name
        self.failures = []
        self.notes = []

    def fail(self, where, message):
        self.failures.append('%s: %s' % (where, message))

    def note(self, message):
        self.notes.append(message)

    def equal(self, where, expected, actual):
        if expected != actual:
            self.fail(where, 'expected %r, got %r' % (expected, actual))
            return False
        return True

    def finish(self):
        for n in self.notes:
            print('note: ' + n)
        if self.failures:
            print('%s: %d mismatch(es)' % (self.name, len(self.failures)))
            for f in self.failures[:200]:
                print('  ' + f)
            if len(self.failures) > 200:
                print('  ... %d more' % (len(self.failures) - 200))
            sys.exit(1)
        print('%s: ok' % self.name)
        sys.exit(0)


def scratch_dir(path):
    shutil.rmtree(path, ignore_errors=True)
    os.makedirs(path)
    return path


# --- dbftool -------------------------------------------------------------------------------

def run_dbftool(dbftool, *args):
    """Runs dbftool and returns its stdout as a list of JSON objects."""
    proc = subprocess.run([dbftool] + [str(a) for a in args], capture_output=True)
    if proc.returncode != 0:
        raise RuntimeError('dbftool %s failed (%d): %s' % (
            ' '.join(str(a) for a in args), proc.returncode, proc.stderr.decode('utf-8', 'replace')))
    return [json.loads(line) for line in proc.stdout.decode('utf-8').splitlines() if line.strip()]


def split_dump(lines):
    """(structure, records) of a dump or of what `make` printed."""
    return lines[0]['structure'], lines[1:]


def canon_dump(ftype, value):
    """A value in dump notation, canonical."""
    if value is None:
        return None
    if ftype in 'CM':
        return value['text']
    if ftype in 'NFIY':
        return Decimal(value)
    if ftype == 'D':
        return value
    if ftype == 'L':
        return value
    if ftype == 'T':
        return (value['date'], value['ms'])
    if ftype == 'B':
        return float(value)
    return value


def dump_hex(ftype, value):
    """The stored bytes of a C or M value of a dump, trailing blanks removed, as hex."""
    return value['hex'] if ftype in 'CM' and value is not None else None


# --- canonical forms of Python values ------------------------------------------------------

def canon_python(ftype, value):
    """A value as dbfread or python3-dbf give it, canonical."""
    if ftype == 'C':
        return '' if value is None else value.rstrip(' ')
    if ftype == 'M':
        return '' if value is None else value
    if value is None:
        return None
    if ftype in 'NFIY':
        if isinstance(value, float):
            return Decimal(repr(value))
        return Decimal(value)
    if ftype == 'D':
        return value.strftime('%Y%m%d')
    if ftype == 'L':
        return bool(value)
    if ftype == 'T':
        ms = ((value.hour * 60 + value.minute) * 60 + value.second) * 1000 + round(value.microsecond / 1000)
        return (value.strftime('%Y%m%d'), ms)
    if ftype == 'B':
        return float(value)
    return value


def cp949_hex(ftype, text):
    """The bytes a C or M value is stored as, as a dump shows them."""
    return (text.rstrip(' ') if ftype == 'C' else text).encode('cp949').hex()


# --- dbfread -------------------------------------------------------------------------------

class ExactParser(dbfread.FieldParser):
    """dbfread's parser with N and F read as Decimal (its own gives float) and T kept to the
    millisecond (its own goes through a float of seconds)."""

    def parseN(self, field, data):
        data = data.strip().strip(b'*')
        return Decimal(data.decode('ascii')) if data else None

    parseF = parseN

    def parseT(self, field, data):
        if not data.strip(b'\0 '):
            return None
        day, ms = struct.unpack('<LL', data)
        if not day:
            return None
        date = datetime.date.fromordinal(day - 1721425)
        return (date.strftime('%Y%m%d'), ms)


def dbfread_table(path, raw=False):
    return dbfread.DBF(path, encoding='cp949', char_decode_errors='strict', parserclass=ExactParser,
                       ignore_missing_memofile=False, raw=raw, lowernames=False)


def dbfread_value(ftype, value):
    if ftype == 'T':
        return value  # already canonical from ExactParser
    return canon_python(ftype, value)


def dbfread_rows(path):
    """[(deleted, {name: canonical value}, {name: hex of C bytes})] as dbfread reads them:
    live records first, then deleted ones, each in file order."""
    table = dbfread_table(path)
    raw = dbfread_table(path, raw=True)
    types = {f.name: f.type for f in table.fields}
    rows = []
    for deleted, records, raws in ((False, table, raw), (True, table.deleted, raw.deleted)):
        for rec, rawrec in zip(list(records), list(raws)):
            values = {n: dbfread_value(types[n], v) for n, v in rec.items()}
            hexes = {n: v.rstrip(b' \0').hex() for n, v in rawrec.items() if types[n] == 'C'}
            rows.append((deleted, values, hexes))
    return table, rows


# --- python3-dbf ---------------------------------------------------------------------------

def python_dbf_rows(path):
    """[(deleted, {NAME: canonical value})] in file order, as python3-dbf reads them."""
    table = dbf.Table(path)
    table.open(dbf.READ_ONLY)
    try:
        names = table.field_names
        types = {}
        for n in names:
            info = table.field_info(n)
            types[n] = chr(info.field_type) if isinstance(info.field_type, int) else str(info.field_type)
        rows = []
        for rec in table:
            values = {}
            for n in names:
                v = rec[n]
                values[n.upper()] = canon_python(types[n], v)
            rows.append((dbf.is_deleted(rec), values))
        return rows
    finally:
        table.close()


# --- pgdbf ---------------------------------------------------------------------------------

COPY_ESCAPES = {'b': '\b', 'f': '\f', 'n': '\n', 'r': '\r', 't': '\t', 'v': '\v', '\\': '\\'}


def copy_unescape(field):
    if field == '\\N':
        return None
    out = []
    i = 0
    while i < len(field):
        c = field[i]
        if c == '\\' and i + 1 < len(field):
            n = field[i + 1]
            if n in COPY_ESCAPES:
                out.append(COPY_ESCAPES[n])
                i += 2
                continue
            m = re.match(r'[0-7]{1,3}', field[i + 1:])
            if m:
                out.append(chr(int(m.group(0), 8)))
                i += 1 + len(m.group(0))
                continue
        out.append(c)
        i += 1
    return ''.join(out)


def memo_file_of(path):
    """The memo file next to a table, whatever the case of its name, or None."""
    base = os.path.splitext(path)[0]
    for candidate in glob.glob(glob.escape(base) + '.*'):
        if os.path.splitext(candidate)[1].lower() in ('.dbt', '.fpt'):
            return candidate
    return None


def run_pgdbf(path):
    """(returncode, stderr, column names, rows of COPY fields unescaped)."""
    args = ['/usr/bin/pgdbf', '-s', 'cp949']
    memo = memo_file_of(path)
    if memo:
        args += ['-m', memo]
    proc = subprocess.run(args + [path], capture_output=True)
    out = proc.stdout.decode('utf-8', 'replace')
    columns = []
    m = re.search(r'CREATE TABLE \S+ \((.*)\);', out)
    if m:
        columns = [c.strip().split(' ')[0] for c in re.split(r',\s*(?![^()]*\))', m.group(1))]
    rows = []
    in_copy = False
    for line in out.split('\n'):
        if line.startswith('\\COPY'):
            in_copy = True
        elif line == '\\.':
            in_copy = False
        elif in_copy:
            rows.append([copy_unescape(f) for f in line.split('\t')])
    return proc.returncode, proc.stderr.decode('utf-8', 'replace'), columns, rows


def pgdbf_value(ftype, text):
    """A COPY field of pgdbf, canonical (within what pgdbf prints: see the callers)."""
    if ftype == 'C':
        return '' if text is None else text.rstrip(' ')
    if ftype == 'M':
        return '' if text is None else text
    if text is None:
        return None
    if ftype in 'NFIY':
        return Decimal(text)
    if ftype == 'D':
        return text.replace('-', '')
    if ftype == 'L':
        return text == 't'
    if ftype == 'T':
        m = re.match(r'J(\d+) (\d\d):(\d\d):(\d\d)(?:\.(\d+))?$', text)
        if not m:
            return ('unparsed', text)
        date = datetime.date.fromordinal(int(m.group(1)) - 1721425)
        ms = ((int(m.group(2)) * 60 + int(m.group(3))) * 60 + int(m.group(4))) * 1000
        if m.group(5):
            ms += round(float('0.' + m.group(5)) * 1000)
        return (date.strftime('%Y%m%d'), ms)
    if ftype == 'B':
        return float(text)
    return text


# --- the program's script mode on a sample installation -----------------------------------

def rows(path):
    """The records of a table as dbfread reads them, each a dict by field name."""
    return [dict(r) for r in dbfread.DBF(path, encoding='cp949', char_decode_errors='strict')]


DAY_FILES = {'slips': ('SODBF', 'SO'), 'schedule': ('YEDBF', 'YE')}


class SampleRun:
    """The opening of a check of the script mode, whose arguments are MAKE_SAMPLE REMICON
    SCRATCH: a sample installation made afresh in SCRATCH/sample with make_sample's options,
    its shared folder and stations, today's day files, and check() collecting into a Checker."""

    def __init__(self, name, where, *options):
        make_sample, self.remicon, self.scratch = sys.argv[1:4]
        self.checker = Checker(name)
        self.where = where
        scratch_dir(self.scratch)
        self.sample = os.path.join(self.scratch, 'sample')
        subprocess.run([make_sample, self.sample] + list(options), check=True, stdout=subprocess.DEVNULL)
        self.vonta = os.path.join(self.sample, 'share', 'VONTA')
        self.chul = os.path.join(self.sample, 'chul')        # the shipping office
        self.office = os.path.join(self.sample, 'station')   # a status station
        self.slips_file = self.day_file('slips')
        self.schedule_file = self.day_file('schedule')

    def day_file(self, kind, day=None):
        """The day's file of slips or of the schedule (today's when no day is given)."""
        folder, prefix = DAY_FILES[kind]
        day = day or datetime.date.today()
        return os.path.join(self.vonta, folder, prefix + day.strftime('%y%m%d') + '.DBF')

    def entry(self, code):
        """Today's schedule entry of that number."""
        return next(r for r in rows(self.schedule_file) if r['CODE'] == code)

    def check(self, condition, message):
        if not condition:
            self.checker.fail(self.where, message)

    def run(self, script_text, station=None):
        """The program run on the script without a window, at the shipping office unless another
        station is given."""
        script = os.path.join(self.scratch, 'script.txt')
        with open(script, 'w', encoding='utf-8') as f:
            f.write(script_text)
        env = dict(os.environ, ASAN_OPTIONS='detect_leaks=0')
        env.pop('DISPLAY', None)
        return subprocess.run([self.remicon, '--station', station or self.chul, '--script', script], env=env,
                              capture_output=True, text=True, timeout=180)

    def finish(self):
        self.checker.finish()


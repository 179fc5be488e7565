"""The records that `dbftool append` writes, and their check from either reader."""

import peerlib


def body(worker, seq):
    unit = '%s#%d#출하;' % (worker, seq)
    return unit * (120 // len(unit.encode('cp949')))


def dump_entries(lines):
    """[(deleted, worker, seq, body, note)] of a dump of a log table."""
    out = []
    for rec in peerlib.split_dump(lines)[1]:
        v = rec['values']
        seq = v['SEQ']
        note = v['NOTE']['text'] if 'NOTE' in v else None
        out.append((rec['deleted'], v['WORKER']['text'], None if seq is None else int(seq), v['BODY']['text'], note))
    return out


def dbfread_entries(path):
    """[(deleted, worker, seq, body, note)] as dbfread reads a log table (live records only;
    a log table has no deleted ones), and the table for its header."""
    table, rows = peerlib.dbfread_rows(path)
    out = []
    for deleted, v, _ in rows:
        seq = v['SEQ']
        out.append((deleted, v['WORKER'], None if seq is None else int(seq), v['BODY'], v.get('NOTE')))
    return table, out


def malformed(entry, memo):
    """What is wrong with one record, or None."""
    deleted, worker, seq, text, note = entry
    if deleted:
        return 'deleted'
    if seq is None or not worker:
        return 'worker or sequence number blank'
    if text != body(worker, seq):
        return 'body %r does not belong to %s #%d' % (text, worker, seq)
    if memo and note != body(worker, seq) * 5:
        return 'memo %r does not belong to %s #%d' % ((note or '')[:60], worker, seq)
    return None

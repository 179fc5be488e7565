// The queue advance: when a truck leaves, the loads below the current row move up one row,
// each with its row-issued flag.
#pragma once

namespace core {

class Session;

// Advances the unit's queue from row p = its current row (ip_pos / ip_pos2): for r = p to 4,
// row r takes every field of row r+1 and flag r takes flag r+1. Row 5 and flag 5 keep their
// values until the console writes that row (clearQueueRow). Row 6 and flag 6 are never touched;
// with p of 5 or more (or below 1) nothing moves. The queue's cursor is left on row p.
void advanceQueue(Session& session, int unit);

// The console writes a row without a load: every field blank, CODE 0, and the row's flag
// cleared. After each advance row 5 is written so, and its load is not in two rows.
void clearQueueRow(Session& session, int unit, int row);

void up_data(Session& session);    // unit 1, from ip_pos
void up2_data(Session& session);   // unit 2, from ip_pos2

} // namespace core

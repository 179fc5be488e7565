// What changed on the status console, for its view to redraw.
#pragma once

namespace core {

// What changed, for the view to redraw.
enum class ConsoleChange {
    Status,          // status line text or colour
    Totals,          // the five totals boxes
    Queues,          // the queue grids re-read
    TripsUnbound,    // the trip result is about to be replaced: let go of it
    Trips,           // a new trip result: bind it
    TripOrder,       // the trip grid's order and sort mark
    ScheduleGrid,    // the schedule grid initialized: bind area 10 again, record order
    ScheduleRows,    // the schedule's rows re-read
    Label,           // the alternating label
    TripGridSize,    // enlarged or reduced
    ScheduleCursor,  // the schedule grid's cursor is to go where ScheduleGrid::cursor() says
    ScheduleLook,    // the schedule grid's columns: site name editable, the delete-mark column
    ScheduleWork,    // the schedule-work controls: day label, panel and arrows, the two boxes
    Everything,      // the whole console (the shipper box among it)
};

} // namespace core

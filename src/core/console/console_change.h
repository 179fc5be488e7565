// What changed on the status console, for its view to redraw (the schedule grid has its own
// listener: ScheduleChange).
#pragma once

namespace core {

// What changed, for the view to redraw.
enum class ConsoleChange {
    Status,       // status line text or colour
    Totals,       // the five totals boxes
    Queues,       // the queue grids re-read
    TripsUnbound, // the trip result is about to be replaced: let go of it
    Trips,        // a new trip result: bind it
    TripOrder,    // the trip grid's order and sort mark
    Label,        // the alternating label
    TripGridSize, // enlarged or reduced
    ScheduleWork, // the schedule-work controls: day label, panel and arrows, the two boxes
    Everything,   // the whole console (the shipper box among it)
};

} // namespace core

// The main screens' handler gate: one handler at a time, none after the screen stopped, and
// the gate open again after a handler that threw.
#include "platform/ui/handler_gate.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace ui {
namespace {

using Ran = HandlerGate::Ran;

TEST(HandlerGate, AHandlerRunsAloneAndSaysWhetherTheProgramGoesOn)
{
    HandlerGate gate;
    Ran inner = Ran::GoingOn;
    bool busyInside = false;
    const Ran outer = gate.run([&] {
        busyInside = gate.busy();
        inner = gate.run([] { return true; }); // a timer firing while a box is open
        return true;
    });
    EXPECT_EQ(outer, Ran::GoingOn);
    EXPECT_TRUE(busyInside);
    EXPECT_EQ(inner, Ran::No);
    EXPECT_FALSE(gate.busy());
    EXPECT_EQ(gate.run([] { return false; }), Ran::End);
    EXPECT_FALSE(gate.stopped()); // the screen stops itself
}

TEST(HandlerGate, NothingRunsOnceTheScreenHasStopped)
{
    HandlerGate gate;
    gate.stop();
    int runs = 0;
    EXPECT_EQ(gate.run([&] { return ++runs, true; }), Ran::No);
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(gate.stopped());
}

TEST(HandlerGate, AHandlerThatThrowsLeavesTheGateOpen)
{
    HandlerGate gate;
    EXPECT_THROW(gate.run([]() -> bool { throw std::runtime_error("no handler"); }), std::runtime_error);
    EXPECT_FALSE(gate.busy());
    EXPECT_EQ(gate.run([] { return true; }), Ran::GoingOn);
}

} // namespace
} // namespace ui

// Running a program from an argument vector, without a shell.
#pragma once

#include <string>
#include <vector>

namespace os {

// Starts arguments[0] (looked up in PATH when it holds no slash) with the arguments as they
// are, waits for it, and returns true when it exited with status 0. A program that cannot be
// started, an empty vector or an argument holding a NUL byte gives false.
bool runCommand(const std::vector<std::string>& arguments);

} // namespace os

// Failures of printing: a layout that cannot be read, a port or printer that refuses the job.
// Messages are UTF-8 Korean for the operator and name the layout, device or command.
#pragma once

#include <stdexcept>

namespace print {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace print

// What the widget tests share: the application object and a folder for table files.
#pragma once

#include <QColor>

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <unistd.h>

namespace ui::testing {

// A fresh folder for the test, removed afterwards.
class TempDir : public testsupport::TempDir {
public:
    TempDir() : testsupport::TempDir("ui-qt") {}
};

// Runs the deletes that closed windows asked for.
void runDeferredDeletes();

} // namespace ui::testing

// Colours in failure messages as RGB(r,g,b).
inline void PrintTo(const QColor& colour, std::ostream* out)
{
    *out << "RGB(" << colour.red() << "," << colour.green() << "," << colour.blue() << ")";
}

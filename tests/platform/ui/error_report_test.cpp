#include "platform/ui/error_report.h"

#include "platform/dbf/error.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// The report names the line and file of its caller, under every compiler we build with.
TEST(ErrorReport, NamesTheCallersLineAndFile)
{
    const int line = __LINE__ + 1;
    const ui::ErrorReport report = ui::reportOf(dbf::Error(dbf::ErrorCode::FileNotFound, "ger.dbf"), "USE GER");
    EXPECT_EQ(report.line, line);
    EXPECT_EQ(report.module, "error_report_test");
    EXPECT_EQ(report.number, 1);
    EXPECT_EQ(report.statement, "USE GER");
}

TEST(ErrorReport, AnyOtherExceptionIsTheUserDefinedErrorWithItsText)
{
    const ui::ErrorReport report = ui::reportOf(std::runtime_error("디스크가 가득 찼습니다"), "COPY");
    EXPECT_EQ(report.number, 1098);
    EXPECT_EQ(report.text, "디스크가 가득 찼습니다");
}

} // namespace

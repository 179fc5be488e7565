/*
 * Checks that the sales entries are added to a menu only when the station has the sales program's
 * configuration, and that each added action leads back to its procedure. SalesMenu decides this
 * when it is constructed, so the configuration is written before the second menu is built.
 */
#include "core/sales/views/sales_menu.h"

#include "../sales_fixture.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

namespace core::testing {
namespace {

class SalesMenuTest : public SalesTest {};

// Separators are left out, so the comparisons hold whether or not the sales entries are set off by
// one.
QStringList captions(const QMenu& menu)
{
    QStringList all;
    for (const QAction* action : menu.actions())
        if (!action->isSeparator())
            all << action->text();
    return all;
}

TEST_F(SalesMenuTest, OfferedOnlyWhereTheSalesProgramIs)
{
    {
        QMenu menu;
        menu.addAction(QStringLiteral("전화번호부"));
        const sales::SalesMenu entries(menu, *session);
        EXPECT_EQ(captions(menu), QStringList{QStringLiteral("전화번호부")});
        EXPECT_FALSE(entries.procedureOf(menu.actions().front()));
    }
    writeConfig('C');
    QMenu menu;
    menu.addAction(QStringLiteral("전화번호부"));
    const sales::SalesMenu entries(menu, *session);
    EXPECT_EQ(captions(menu), (QStringList{QStringLiteral("전화번호부"), QStringLiteral("영업 자료 복사"),
                                           QStringLiteral("거래처 미수"), QStringLiteral("관수 배정량")}));
    const QList<QAction*> actions = menu.actions();
    EXPECT_FALSE(entries.procedureOf(actions.front()));
    EXPECT_EQ(entries.procedureOf(actions.back()), sales::SalesProcedure::Allocation);
    // The three sales entries come last, so the third from the end is the copy.
    EXPECT_EQ(entries.procedureOf(actions[actions.size() - 3]), sales::SalesProcedure::Copy);
}

} // namespace
} // namespace core::testing

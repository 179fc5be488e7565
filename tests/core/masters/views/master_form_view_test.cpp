// The master form's window over the site and customer forms: the caller disabled while it is
// open and enabled last, keys, the header mark and the row colours of both modes.
#include "core/masters/masters_fixture.h"

#include "core/masters/customer_form.h"
#include "core/masters/grid_color.h"
#include "core/masters/site_form.h"
#include "core/masters/views/master_form_view.h"
#include "platform/ui/qt/qt_screen_host.h"
#include "platform/ui/qt/record_grid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace core::testing {
namespace {

// Drives the site and customer windows through a QtScreenHost with synthetic Qt events, then
// checks what the window shows against the session globals and the tables. Records are added
// before open(), which sets the globals first and then has the host build the view around a new
// form. While a window is up its caller widget is disabled, and closing enables it again. A closed
// window goes by deferred deletion, so those events are flushed before the host is asked whether
// the window is gone.
QColor qcolour(const Rgb& c)
{
    return QColor(c.r, c.g, c.b);
}

// Notes, when the caller is enabled again, what the release had done by then.
class EnabledWatch final : public QObject {
public:
    std::function<void()> onEnabled;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Qt sends EnabledChange in both directions, after the state has changed, so isEnabled()
        // picks out the switch to enabled. The cast requires that the filter is installed on
        // widgets only.
        if (event->type() == QEvent::EnabledChange && static_cast<QWidget*>(watched)->isEnabled() && onEnabled)
            onEnabled();
        // False lets the event go on to the widget; true would swallow it.
        return false;
    }
};

class MasterView : public MastersTest {
protected:
    void SetUp() override
    {
        MastersTest::SetUp();
        // A fatal assertion in the base SetUp returns from that function only, so the code below
        // would otherwise run on a half-built station.
        if (HasFatalFailure())
            return;
        host = std::make_unique<ui::QtScreenHost>(dialogs);
        // The factory runs when the form is opened, not here, and dereferences session and host at
        // that moment. The view takes ownership of the form.
        host->registerScreen(kSiteFormName, [this] {
            return new MasterFormView(std::make_unique<SiteForm>(*session, *host), *session);
        });
        host->registerScreen(kCustomerFormName, [this] {
            return new MasterFormView(std::make_unique<CustomerForm>(*session, *host), *session);
        });
        caller = std::make_unique<QWidget>();
        host->registerOpener("caller", caller.get());
    }
    void TearDown() override
    {
        // Closes a window that a test left open. A form that is not open gives a null widget,
        // which the cast passes on as null, so it is skipped.
        for (const char* form : {kSiteFormName, kCustomerFormName})
            if (auto* view = dynamic_cast<MasterFormView*>(host->widget(form)))
                view->changed(MasterChange::Closed);
        // No event loop runs here, so pending deletions must be sent by hand. They go before
        // host.reset() and the base TearDown because the forms were built on the host and the
        // session.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        host.reset();
        MastersTest::TearDown();
    }
    // The globals must be set before host->open(), as the form starts from them. The result is
    // null when no such view came up, so callers assert on it; a function that returns a value
    // cannot use ASSERT itself.
    MasterFormView* open(const char* form, int head, const std::string& look, bool editing)
    {
        session->g.HEAD = head;
        session->g.LOOK_CODE = look;
        session->g.isEditing = editing;
        EXPECT_TRUE(host->open(form, "caller"));
        return dynamic_cast<MasterFormView*>(host->widget(form));
    }
    static void press(QWidget* w, int key)
    {
        // sendEvent delivers at once, so the event may live on the stack and its effect can be
        // checked on the next line.
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(w, &event);
    }
    QColor back(MasterFormView* view, int row, int column)
    {
        return view->model()->data(view->model()->index(row, column), Qt::BackgroundRole).value<QColor>();
    }

    std::unique_ptr<ui::QtScreenHost> host;
    std::unique_ptr<QWidget> caller;
};

TEST_F(MasterView, SelectModeRowsAndEscClose)
{
    addSite("1000");
    addSite("2000");
    addSite("3000");
    // "2000" is the second site added: model row 1, counted from 0, and NOW_RECNO 2, counted from
    // 1.
    MasterFormView* view = open(kSiteFormName, 1, "2000", false);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(caller->isEnabled());
    EXPECT_EQ(view->titleLabel()->text(), QStringLiteral("현  장 선택"));
    EXPECT_EQ(view->grid()->toolTip(), QString::fromUtf8(kMasterGridTooltip));
    EXPECT_EQ(view->model()->currentRow(), 1);
    EXPECT_EQ(session->g.NOW_RECNO, 2u);
    EXPECT_EQ(back(view, 1, 1), qcolour(kSelectCell));   // the current row gold
    EXPECT_EQ(back(view, 0, 1), qcolour(kOtherRow));     // the others blue
    EXPECT_FALSE(view->model()->flags(view->model()->index(1, 0)) & Qt::ItemIsEditable);

    press(view->grid(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(host->widget(kSiteFormName), nullptr);
    EXPECT_TRUE(caller->isEnabled());
}

TEST_F(MasterView, F2EditModeLooksAndHeaderMark)
{
    addCustomer("100000", "가");
    addCustomer("100001", "나");
    MasterFormView* view = open(kCustomerFormName, 10, "", true);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->titleLabel()->text(), QStringLiteral("거래처 관리"));
    EXPECT_EQ(back(view, 0, 0), qcolour(kCodeColumn));
    EXPECT_EQ(back(view, 0, 2), qcolour(kWhite));
    EXPECT_TRUE(view->model()->flags(view->model()->index(0, 1)) & Qt::ItemIsEditable);

    // Moves off row 0 first, so that the gold cell expected in row 1 after F2 shows that the
    // colour follows the current row.
    view->grid()->setCurrentIndex(view->model()->index(1, 0));
    press(view->grid(), Qt::Key_F2);
    EXPECT_FALSE(session->g.isEditing);
    EXPECT_EQ(view->titleLabel()->text(), QStringLiteral("거래처 선택"));
    EXPECT_EQ(back(view, 1, 0), qcolour(kSelectCell));

    // Emitting the signal stands for a click on the header of column 1; the red mark must appear
    // there and not on column 0.
    emit view->grid()->headerClicked(1);
    EXPECT_EQ(view->model()->headerData(1, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
    EXPECT_NE(view->model()->headerData(0, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
}

TEST_F(MasterView, LeavingADuplicateCodeCellEmptiesItsRow)
{
    addSite("1000");
    // Keeps the record number, because the grid row of a record is looked up with rowOf() rather
    // than assumed.
    const std::uint32_t typed = addSite("");
    addSite("2000");
    MasterFormView* view = open(kSiteFormName, 10, "", true);
    ASSERT_NE(view, nullptr);
    const int row = view->model()->rowOf(typed);
    view->grid()->setCurrentIndex(view->model()->index(row, 0));
    // Typing a code that already exists is accepted by setData; the duplicate is caught only when
    // the cell is left.
    ASSERT_TRUE(view->model()->setData(view->model()->index(row, 0), QStringLiteral("1000"), Qt::EditRole));
    // Drops earlier messages so that the count of one below belongs to leaving the cell.
    dialogs.clear();
    view->grid()->setCurrentIndex(view->model()->index(view->model()->rowOf(1), 0));   // down to another row
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, "이미존재");
    // trimmed() reads the current record, so the area is first put back on the typed one. The
    // record still exists; its code has been emptied.
    area(area::kSites).go(typed);
    EXPECT_EQ(area(area::kSites).trimmed("HCODE"), "");
}

TEST_F(MasterView, DeletedRowViewShowsTheMarkColumn)
{
    addSite("1000");
    MasterFormView* view = open(kSiteFormName, 10, "", true);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->grid()->isColumnHidden(view->deletionMarkColumn()));
    // A double click on the title toggles the view: the first shows the mark column and stops
    // hiding deleted records, the second hides the column again.
    QTest::mouseDClick(view->titleLabel(), Qt::LeftButton);
    EXPECT_FALSE(view->grid()->isColumnHidden(view->deletionMarkColumn()));
    EXPECT_FALSE(session->areas.hideDeleted());
    QTest::mouseDClick(view->titleLabel(), Qt::LeftButton);
    EXPECT_TRUE(view->grid()->isColumnHidden(view->deletionMarkColumn()));
}

TEST_F(MasterView, ShippingOfficeCallerIsEnabledLast)
{
    session->g.ch_mave = "CHUL";
    ShippingOfficeDouble office(*host);
    session->g.mave = &office;
    addCustomer("100000");
    MasterFormView* view = open(kCustomerFormName, 10, "", true);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(std::filesystem::exists(station / "GER.$$$"));
    // Raised while the window is open, so the request is still pending when the window closes.
    session->g.plant.다음차1 = 1;

    EnabledWatch watch;
    bool flagGone = false, eventsHandled = false;
    // Runs inside the enabling itself and records the state at that instant. Checks made after the
    // click would see only the end state and could not prove the order. Both flags start false, so
    // a callback that never ran fails the test too.
    watch.onEnabled = [&] {
        flagGone = !std::filesystem::exists(station / "GER.$$$");
        eventsHandled = session->g.plant.다음차1 == 0;
    };
    caller->installEventFilter(&watch);
    view->chooseButton()->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(caller->isEnabled());
    EXPECT_TRUE(flagGone);
    EXPECT_TRUE(eventsHandled);
}

} // namespace
} // namespace core::testing

// The status console's window on a sample installation with today's schedule (5 March 2009,
// six entries) on a station allowed to work on other days, for the schedule grid's wiring and
// the schedule-work controls. The screens it opens are recorded, or, with a real host, made.
#pragma once

#include "core/started_station_fixture.h"

#include "core/console/views/status_console_view.h"
#include "core/schedule/views/schedule_grid_view.h"
#include "core/schedule/views/schedule_work_controls.h"
#include "core/screens/views/core_screens.h"
#include "core/session/session.h"
#include "core/session/work_area_map.h"
#include "core/startup/startup.h"
#include "platform/dbf/record.h"
#include "platform/dbf/table.h"
#include "platform/files/temp_folder.h"
#include "platform/text/cp949.h"
#include "platform/text/decimal.h"
#include "platform/ui/qt/qt_screen_host.h"
#include "platform/ui/qt/record_grid.h"
#include "platform/ui/screen_host.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyle>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace core::testing {

class ScheduleViewTest : public StartedStationTest {
protected:
    // Before SetUp: whether the station may work on other days (settings record yejung), and
    // whether the screens are made by the program's host (else recorded).
    bool permitted = true;
    // Set this in a derived fixture's constructor, as SchedulePickView does; gtest calls SetUp
    // before the test body, which would be too late.
    bool realHost = false;

    void SetUp() override
    {
        StartedStationTest::SetUp();
        makeSample();
        if (!permitted) {
            auto settings = dbf::Table::open(station / "madbf" / "etc.dbf");
            dbf::Record r = settings->read(1);
            r.setText("yejung", "N");
            settings->write(1, r);
        }

        makeSession();
        if (realHost) {
            qtHost = std::make_unique<ui::QtScreenHost>(dialogs);
            declareScreens(catalogue);
            catalogue.installInto(*qtHost, *session);
        }
        ASSERT_NO_FATAL_FAILURE(runStartup([this](const std::string& formName) {
            if (realHost) {
                view = dynamic_cast<StatusConsoleView*>(qtHost->openMain(formName, [] {}));
            } else {
                owned = std::make_unique<StatusConsoleView>(*session, screens);
                view = owned.get();
                ASSERT_TRUE(view->open());
            }
        }));
        ASSERT_TRUE(view);
        ASSERT_TRUE(dialogs.shown().empty()) << dialogs.shown().front().text;
        view->resize(1000, 700);
        view->show();
        view->linkTimer()->stop();
        view->refreshTimer()->stop();
    }
    void TearDown() override
    {
        if (view)
            view->stop();
        if (realHost) {
            for (const char* form : {"ger", "hyun", "bhap", "gol", "siment"})
                delete qtHost->widget(form);
            delete view;   // the host's main screen
        }
        owned.reset();
        qtHost.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        StartedStationTest::TearDown();
    }

    ScheduleGridView& scheduleView() { return view->scheduleView(); }
    ScheduleWorkControls& controls() { return view->scheduleWorkControls(); }
    ui::RecordGrid* grid3() { return view->grid(3); }
    ui::RecordTableModel* model() { return scheduleView().model(); }
    dbf::WorkArea& schedule() { return session->areas.at(area::kSchedule.number); }
    static int column(ScheduleCell cell) { return gridColumnOf(cell); }

    // Whether a cell of `grid` shows its text whole, not cut short with an ellipsis: the text
    // and the item view's margins on both sides fit into the column.
    static bool showsWhole(const ui::RecordGrid* grid, int row, int column)
    {
        const ui::RecordTableModel* rows = grid->recordModel();
        const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
        const QString shown = QString::fromStdString(rows->displayText(row, column));
        return grid->fontMetrics().horizontalAdvance(shown) + 2 * margin <= grid->columnWidth(column);
    }

    // The user puts the cursor on a cell.
    void moveTo(int row, ScheduleCell cell) { grid3()->setCurrentIndex(model()->index(row, column(cell))); }
    // The index holds only until the model changes its rows; fetch a new one after a re-read.
    QModelIndex at(int row, ScheduleCell cell) { return model()->index(row, column(cell)); }
    static void press(QWidget* w, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The event is delivered synchronously and carries no text, so it suits command keys;
        // typed input goes through setText or QTest::keyClicks.
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(w, &event);
    }
    void doubleClickBelowTheLastRow()
    {
        QWidget* viewport = grid3()->viewport();
        // Four pixels above the viewport's bottom edge: a height of 400 gives (40, 396). This is
        // blank area only while the rows do not fill the grid.
        const QPointF point(40, viewport->height() - 4);
        QMouseEvent event(QEvent::MouseButtonDblClick, point, viewport->mapToGlobal(point), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    }

    // Another station changes an entry in the shared file (volumes as text).
    void setVolumes(std::uint32_t recno, const char* ye, const char* ch, const char* scode = nullptr)
    {
        // The write bypasses the console's own work area, so the grid shows it only after
        // linkTick().
        auto file = dbf::Table::open(share / "VONTA" / "YEDBF" / "YE090305.DBF");
        dbf::Record r = file->read(recno);
        r.setNumber("YE", *text::Decimal::parse(ye));
        r.setNumber("CH", *text::Decimal::parse(ch));
        // The remaining volume is kept consistent with the other two: "10" and "4" store 6, "6"
        // and "7.5" store -1.5. Both texts must parse as decimals.
        r.setNumber("JAN", *text::Decimal::parse(ye) - *text::Decimal::parse(ch));
        if (scode)
            r.setText("SCODE", scode);
        file->write(recno, r);
    }
    // The entry as the file holds it now.
    dbf::Record onDisk(std::uint32_t recno)
    {
        auto file = dbf::Table::open(share / "VONTA" / "YEDBF" / "YE090305.DBF");
        return file->read(recno);
    }
    std::uint32_t recordsOnDisk()
    {
        // Records marked deleted still count, so right after an append this is also the new
        // record's number.
        return dbf::Table::open(share / "VONTA" / "YEDBF" / "YE090305.DBF")->recordCount();
    }
    // Filled only by the recording host; with realHost set it stays empty, and tests ask qtHost
    // instead.
    std::vector<std::string> openedForms() const
    {
        std::vector<std::string> forms;
        for (const auto& o : screens.opened)
            forms.push_back(o.screen);
        return forms;
    }
    std::vector<std::string> messages() const
    {
        std::vector<std::string> texts;
        for (const ui::Message& m : dialogs.shown())
            texts.push_back(m.text);
        return texts;
    }

    ui::RecordingScreenHost screens;
    ScreenCatalogue catalogue;
    std::unique_ptr<ui::QtScreenHost> qtHost;
    std::unique_ptr<StatusConsoleView> owned;
    StatusConsoleView* view = nullptr;
};

} // namespace core::testing

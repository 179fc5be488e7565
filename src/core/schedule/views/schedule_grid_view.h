// The schedule grid Grid3 of the status console as the schedule editor: every cell event, key,
// click and header click goes to the ScheduleGrid with the record of its row, and the grid
// redraws from it as it tells its listener, this view (rows, cursor, code columns, site-name
// editability, delete marks).
// The grid never writes a typed value itself: the controller does, by its rules.
#pragma once

#include "core/schedule/schedule_cells.h"
#include "core/schedule/schedule_change.h"

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QKeyEvent;
class QLineEdit;
class QWidget;

namespace ui {
class RecordGrid;
class RecordTableModel;
} // namespace ui

namespace core {

class Session;
class ScheduleGrid;
class ScheduleViewHost;
class ScheduleWork;

// The view listens to `grid` from its making, for as long as the grid lives (the window that
// holds both lets go of them together).
class ScheduleGridView final : public QObject, public ScheduleListener {
    Q_OBJECT
public:
    ScheduleGridView(ScheduleGrid& grid, ScheduleWork& work, Session& session, ScheduleViewHost& host, QWidget* parent);

    // ScheduleListener
    void changed(ScheduleChange change) override;

    ui::RecordGrid* grid() const { return grid_; }
    ui::RecordTableModel* model() const { return model_; }
    // The grid column of the delete marks, after the seventeen cells (shown in restore mode).
    static constexpr int kDeleteMarkColumn = kScheduleCellCount;
    // The cell editor while a cell is edited, or nullptr.
    QLineEdit* editor() const;
    bool editing() const;

    // ---- redraws ----
    // The grid initialized: area 10 bound again (none on a share drive "C:"), the code
    // columns by the controller, the cursor into its cell. Waits while a cell is edited.
    void bind();
    // The rows read again. While a cell is edited this waits until the edit has ended, so
    // that neither the editor nor what is being typed is lost.
    void reloadRows();
    bool reloadWaits() const { return reloadWaits_ || bindWaits_; }
    // The cursor where ScheduleGrid::cursor() says (recno 0: the first row).
    void placeCursor();
    // The delete-mark column and the cells' editability.
    void showLook();
    // The program ends: the grid lets go of the table.
    void release();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void widenMaterialColumns();
    struct Place {
        std::uint32_t recno = 0;
        int column = -1;
        friend bool operator==(const Place&, const Place&) = default;
    };
    // What was typed into a cell and committed, for the cell's leaving.
    struct Committed {
        Place place;
        std::string text;
    };

    void build(QWidget* parent);
    // Runs a user's event through the host; an edit's commit inside a running handler runs
    // as part of it, so that what was typed is never dropped.
    void dispatch(const char* statement, const std::function<void()>& action);
    void commit(int row, int column, const QString& typed);
    void cellChanged(int row, int column);
    void editorOpened(QWidget* editor, int row, int column);
    void editEnded();
    void runWaiting();
    // Puts the cursor on (row, column) as the controller's doing: no cell events.
    void putCursor(int row, int column);
    void moveToNextCell();
    void closeEditor();
    bool cellKey(QKeyEvent* event, bool inEditor);
    void blankAreaDoubleClicked(const QPoint& at);
    void showLeftEdge();
    void inputMethodFor(std::optional<ScheduleCell> cell);
    std::string typedIn(const Place& place) const;
    std::optional<ScheduleCell> cellOf(int column) const { return scheduleCellAt(column); }
    std::uint32_t recnoAt(int row) const;
    int currentColumn() const;

    ScheduleGrid& schedule_;
    ScheduleWork& work_;
    Session& session_;
    ScheduleViewHost& host_;
    ui::RecordTableModel* model_ = nullptr;
    ui::RecordGrid* grid_ = nullptr;
    QPointer<QWidget> editor_;      // the editor last made (a QLineEdit)
    Place at_;                       // the cell with the cursor, as the controller last heard
    std::optional<Committed> committed_;
    bool placing_ = false;           // the cursor is being put where the controller said
    bool leftArrow_ = false;         // the last key was the left arrow
    bool reloadWaits_ = false;
    bool bindWaits_ = false;
    int columnBeforeReset_ = -1;
    std::vector<int> codeWidths_; // the columns' widths before the name columns take the code columns' room
};

} // namespace core

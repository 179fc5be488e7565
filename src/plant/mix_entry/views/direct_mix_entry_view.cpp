/*
 * Browses the mix-design table in a grid that is made on the first notice after a successful open,
 * because the columns are not known earlier. Cursor moves report the record to the DirectMixEntry,
 * so closing the window hands over the row the cursor was on. Escape closes the window, and Down
 * on the last row appends a copy of it. Closing always goes through closeEvent(), where the entry
 * finishes the choice.
 */
#include "plant/mix_entry/views/direct_mix_entry_view.h"

#include "core/screens/screen_names.h"
#include "core/session/session.h"
#include "core/session/work_area_map.h"
#include "plant/settings/views/column_grid.h"
#include "platform/ui/qt/record_grid.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace plant {

DirectMixEntryView::DirectMixEntryView(std::unique_ptr<DirectMixEntry> entry, core::Session& session)
    : entry_(std::move(entry)), session_(session)
{
    entry_->setListener(this);
    setObjectName(core::kPlantMixEntryForm);
    setWindowTitle(QString::fromUtf8(kMixEntryTitle));
    resize(900, 400);
    // Just the layout is made here; changed() puts the grid into it later.
    new QVBoxLayout(this);
}

DirectMixEntryView::~DirectMixEntryView() { entry_->setListener(nullptr); }

bool DirectMixEntryView::openScreen()
{
    if (!entry_->open())
        return false;
    // open() has already notified by now, so the grid normally exists, but it is missing when no
    // columns were set.
    if (grid_)
        grid_->setFocus();
    return true;
}

void DirectMixEntryView::changed(MixEntryChange change)
{
    // The grid is made once; later notices fall through to the reload at the end.
    if (change == MixEntryChange::Everything && !grid_ && !entry_->columns().empty()) {
        grid_ = columnGrid(
            entry_->columns(), {true, false, 48},
            [this](std::uint32_t recno, int column, const QString& typed) {
                return entry_->storeCell(recno, column, typed.toStdString());
            },
            this);
        grid_->setObjectName("Grid1");
        layout()->addWidget(grid_);
        grid_->installEventFilter(this);
        connect(grid_, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
            if (index.column() == 0)
                entry_->toggleDeleteMark(grid_->recordModel()->recnoAt(index.row()));
        });
        grid_->recordModel()->showArea(session_.areas, core::area::kPlantMixDesign.number);
        // Connected after the area is shown, so filling the model reports no row. An invalid
        // index, as after the selection is cleared, is ignored and the entry keeps its last
        // record.
        connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this](const QModelIndex& now, const QModelIndex&) {
                    if (now.isValid())
                        entry_->rowChanged(grid_->recordModel()->recnoAt(now.row()));
                });
        // Column 0 is the delete mark, so the cursor starts on column 1. Setting it runs the
        // handler above, which makes the first row the current mix.
        if (grid_->recordModel()->rowCount() > 0)
            grid_->setCurrentIndex(grid_->recordModel()->index(0, 1));
        return;
    }
    if (grid_)
        grid_->recordModel()->reload();
}

void DirectMixEntryView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void DirectMixEntryView::closeEvent(QCloseEvent* event)
{
    // Called before the base class handles the event; the entry itself guards against a repeated
    // close.
    entry_->closed();
    QWidget::closeEvent(event);
}

bool DirectMixEntryView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != grid_ || event->type() != QEvent::KeyPress || grid_->isEditing())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Escape is caught here before the grid can use it. During editing the test above lets it
    // through, so it reaches the editor and does not close the window.
    if (key->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    const QModelIndex at = grid_->currentIndex();
    if (key->key() == Qt::Key_Down && at.isValid() && at.row() == grid_->recordModel()->rowCount() - 1) {
        // appendRow() notifies before it returns, so the grid is already reloaded when rowOf()
        // looks for the new record. In CODE order the copy need not be the last row.
        if (const auto added = entry_->appendRow(grid_->recordModel()->recnoAt(at.row()))) {
            const int row = grid_->recordModel()->rowOf(*added);
            if (row >= 0)
                grid_->setCurrentIndex(grid_->recordModel()->index(row, at.column()));
        }
        return true;
    }
    return false;
}

} // namespace plant

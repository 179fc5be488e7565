/*
 * Builds the data-conditions dialog at fixed coordinates and ties its widgets to the
 * DataConditions controller it owns. Input goes to the controller through grid edits, option
 * clicks and the event filter on the text boxes, which stores a box when the focus leaves it.
 * Results come back through changed(), which repaints the widgets from the controller and from PP.
 * The constructor only lays the widgets out; openScreen() has to follow before they show data.
 * closing_ separates normal use from the shutdown, when nothing more may be stored.
 */
#include "plant/conditions/views/data_conditions_view.h"

#include "core/screens/screen_names.h"
#include "core/screens/views/icon_folder_picture.h"
#include "core/session/session.h"
#include "core/session/work_area_map.h"
#include "plant/settings/views/bound_grid_model.h"
#include "platform/ui/qt/form_parts.h"
#include "platform/ui/qt/record_grid.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>

namespace plant {
namespace {

// A caption: an inactive button beside the control it names.
void caption(const char* text, QWidget* parent, int x, int y, int w)
{
    auto* label = new QPushButton(QString::fromUtf8(text), parent);
    label->setEnabled(false);
    label->setFocusPolicy(Qt::NoFocus);
    label->setGeometry(x, y, w, 24);
}

} // namespace

DataConditionsView::DataConditionsView(std::unique_ptr<DataConditions> dialog, core::Session& session)
    : dialog_(std::move(dialog)), session_(session)
{
    dialog_->setListener(this);
    setObjectName(core::kPlantDataConditionsForm);
    setWindowTitle("자료 조건");
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    resize(720, 250);

    ui::placedLabel("동하중 관리 위한 기초자료", this, 10, 8, 300);
    caption("배합자료", this, 10, 40, 80);
    std::vector<ui::Column> columns;
    for (const MaterialColumn& m : kMaterialColumns) {
        ui::Column c;
        c.caption = m.header;
        c.field = m.field;
        c.width = 36;
        c.mask = "99";
        c.align = ui::Align::Right;
        c.readOnly = false;
        columns.push_back(c);
    }
    // The model's first callback argument is left unused: storeMaterial() needs only the column
    // and the text, because the grid stands for a single PP record. Its result tells the model
    // whether the value was taken.
    auto* model = new BoundGridModel(
        std::move(columns), 0, 1,
        [this](std::uint32_t, int column, const QString& typed) {
            return dialog_->storeMaterial(column, typed.toStdString());
        },
        this);
    ui::GridOptions options;
    options.recordMarker = false;
    options.verticalScrollBar = false;
    grid_ = new ui::RecordGrid(model, options, this);
    grid_->setObjectName("Grid1");
    for (int c = 0; c < static_cast<int>(kMaterialColumns.size()); ++c)
        grid_->setEditMask(c, "99");
    grid_->setGeometry(95, 36, 620, 50);
    // The filter on the grid serves the Down and Page Down keys, see eventFilter().
    grid_->installEventFilter(this);

    caption("물", this, 10, 96, 80);
    // The button ids 1 and 2 are the controller's own option numbers, so they pass unchanged to
    // chooseWaterSource(); the array index is the id less one. idClicked comes from user clicks
    // only, so setChecked() in changed() does not call the controller again.
    auto* water = new QButtonGroup(this);
    for (int o = 1; o <= 2; ++o) {
        auto* option = new QRadioButton(QString::fromUtf8(kWaterSources[o - 1]), this);
        option->setObjectName(QString("Option%1").arg(o));
        option->setGeometry(95 + (o - 1) * 90, 96, 88, 24);
        water->addButton(option, o);
        water_[static_cast<std::size_t>(o - 1)] = option;
    }
    connect(water, &QButtonGroup::idClicked, this, [this](int o) { dialog_->chooseWaterSource(o); });

    caption("표면수", this, 300, 96, 70);
    auto* meter = new QButtonGroup(this);
    // The meter may be 0, no option at all, and an exclusive group would not let its last checked
    // button go out. changed() checks the buttons against meter(), which leaves at most one of
    // them on.
    meter->setExclusive(false);
    for (int o = 1; o <= 3; ++o) {
        auto* option = new QRadioButton(QString::fromUtf8(kMeters[o - 1]), this);
        // Object names run on from the water options: meter option 1 is "Option3" and meter option
        // 3 is "Option5".
        option->setObjectName(QString("Option%1").arg(o + 2));
        option->setAutoExclusive(false);
        option->setGeometry(375 + (o - 1) * 80, 96, 78, 24);
        meter->addButton(option, o);
        meter_[static_cast<std::size_t>(o - 1)] = option;
    }
    connect(meter, &QButtonGroup::idClicked, this, [this](int o) { dialog_->chooseMeter(o); });

    caption("비  율", this, 10, 130, 80);
    ui::placedLabel("W1     W2", this, 95, 112, 100);
    ratio_[0] = box(95, 130, 40, "Text1");
    ui::placedLabel(":", this, 138, 132, 8);
    ratio_[1] = box(148, 130, 40, "Text2");
    caption("뱃치 간격", this, 300, 130, 70);
    interval_ = box(375, 130, 40, "Text3");

    for (int d = 0; d < 2; ++d) {
        caption(d == 0 ? "희석1" : "희석2", this, 10 + d * 290, 164, 80);
        QLineEdit* one = ui::displayBox(this, 95 + d * 290, 164, 24, Qt::AlignRight);
        one->setText("1");
        one->setEnabled(false);
        ui::placedLabel(":", this, 122 + d * 290, 166, 8);
        dilution_[static_cast<std::size_t>(d)] = ui::displayBox(this, 132 + d * 290, 164, 40, Qt::AlignRight);
        dilution_[static_cast<std::size_t>(d)]->setEnabled(false);
    }

    quit_ = new QPushButton(this);
    quit_->setObjectName("Command1");
    quit_->setIcon(core::iconFolderPicture(session_, "quit.ico", QStyle::SP_DialogCloseButton, quit_));
    quit_->setIconSize(QSize(28, 28));
    quit_->setToolTip("기초자료 관리 나가기!!!");
    quit_->setGeometry(660, 200, 40, 36);
    // quit() has the last word: on false the window stays open. On true close() leads to
    // closeEvent(), which tells the controller.
    connect(quit_, &QPushButton::clicked, this, [this] {
        if (dialog_->quit())
            close();
    });
}

// The listener is taken off while the view is still whole; dialog_ is destroyed only after this
// body, and must not notify a view that is being torn down.
DataConditionsView::~DataConditionsView() { dialog_->setListener(nullptr); }

// Makes one number box, owned by the window. The event filter is essential: without it the box
// would accept typing but its value would never reach the controller.
QLineEdit* DataConditionsView::box(int x, int y, int w, const char* name)
{
    auto* edit = new QLineEdit(this);
    edit->setObjectName(name);
    edit->setGeometry(x, y, w, 24);
    edit->setAlignment(Qt::AlignRight);
    edit->setValidator(ui::maskValidator("999", 3, edit));
    edit->installEventFilter(this);
    return edit;
}

bool DataConditionsView::openScreen()
{
    // Inside an MDI area the frame belongs to the sub-window, so the window's own frameless flag
    // is not enough. With another parent, or none, the cast gives null and this is skipped.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint);
    if (!dialog_->open())
        return false;
    grid_->setFocus();
    return true;
}

// Both option groups are repainted on every change; the grid, boxes and dilution rows only on
// Everything.
void DataConditionsView::changed(ConditionsChange change)
{
    for (int o = 1; o <= 2; ++o)
        water_[static_cast<std::size_t>(o - 1)]->setChecked(dialog_->waterSource() == o);
    for (int o = 1; o <= 3; ++o)
        meter_[static_cast<std::size_t>(o - 1)]->setChecked(dialog_->meter() == o);
    // Stopping here keeps an option click from overwriting text in the boxes with the stored
    // values.
    if (change != ConditionsChange::Everything)
        return;
    grid_->recordModel()->showArea(session_.areas, core::area::kPlantSettings.number);
    ratio_[0]->setText(QString::fromStdString(dialog_->boxText("lq1")));
    ratio_[1]->setText(QString::fromStdString(dialog_->boxText("lq2")));
    interval_->setText(QString::fromStdString(dialog_->boxText("spc_time")));
    for (int d = 0; d < 2; ++d)
        dilution_[static_cast<std::size_t>(d)]->setText(QString::fromStdString(dialog_->dilutionText(d + 1)));
}

void DataConditionsView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept(); // the quit button is the only way out
        return;
    }
    QWidget::keyPressEvent(event);
}

void DataConditionsView::closeEvent(QCloseEvent* event)
{
    // The flag is set before closed() is called, so a focus change during the shutdown stores
    // nothing, and a second close event does not report the closing again.
    if (!closing_) {
        closing_ = true;
        dialog_->closed();
    }
    QWidget::closeEvent(event);
}

// Stores a box on focus loss and redirects two grid keys. Returning false lets the watched widget
// handle the event as usual.
bool DataConditionsView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Switching to another window or opening a popup takes the focus although the user has not
        // finished with the box, so its half-typed text is not stored.
        if (closing_ || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            return false;
        // The results of the store calls are dropped: a refused value does not hold the focus in
        // its box.
        if (watched == ratio_[0])
            dialog_->storeRatio(1, ratio_[0]->text().toStdString());
        else if (watched == ratio_[1])
            dialog_->storeRatio(2, ratio_[1]->text().toStdString());
        else if (watched == interval_)
            dialog_->storeInterval(interval_->text().toStdString());
        return false;
    }
    if (watched == grid_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // While a cell is being edited these keys are left to the grid.
        if ((key->key() == Qt::Key_Down || key->key() == Qt::Key_PageDown) && !grid_->isEditing()) {
            // Record 1 only: the cursor stays, the focus goes to the first meter option.
            meter_[0]->setFocus();
            // Returning true swallows the key, so the grid does not act on it after the focus has
            // moved.
            return true;
        }
    }
    return false;
}

} // namespace plant

#include "plant/past_day/views/data_reading_view.h"

#include "core/screens/screen_names.h"
#include "core/screens/views/icon_folder_picture.h"
#include "core/session/session.h"
#include "core/session/work_area_map.h"
#include "plant/settings/views/column_grid.h"
#include "plant/past_day/views/input_pump.h"
#include "platform/text/number_format.h"
#include "platform/ui/qt/form_parts.h"
#include "platform/ui/qt/record_grid.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>

namespace plant {

DataReadingView::DataReadingView(std::unique_ptr<DataReading> reading, core::Session& session)
    : reading_(std::move(reading)), session_(session)
{
    reading_->setListener(this);
    setObjectName(core::kPlantDataReadingForm);
    setWindowTitle("자료 읽기");
    resize(640, 520);

    heading_ = ui::placedLabel("", this, 10, 8, 200);
    ui::placedLabel("읽어올 날자", this, 10, 40, 80);
    date_ = new QLineEdit(this);
    date_->setObjectName("Text1");
    date_->setGeometry(95, 38, 100, 24);
    date_->setInputMask("0000.00.00");
    date_->installEventFilter(this);

    auto* choices = new QButtonGroup(this);
    slips_ = new QRadioButton("자료 읽어오기", this);
    slips_->setObjectName("Option1");
    slips_->setGeometry(330, 38, 120, 24);
    auto* panel = new QRadioButton("자료 읽어오기", this);
    panel->setObjectName("Option2");
    panel->setGeometry(330, 66, 120, 24);
    choices->addButton(slips_, 1);
    choices->addButton(panel, 2);
    auto* slipLabel = ui::placedLabel("송  장   자  료", this, 220, 40, 100);
    slipLabel->setEnabled(false);
    auto* panelLabel = ui::placedLabel("생  산   자  료", this, 220, 68, 100);
    panelLabel->setEnabled(false);
    connect(slips_, &QRadioButton::clicked, this, [this] { reading_->readSlips(date_->text().toStdString()); });
    connect(panel, &QRadioButton::clicked, this,
            [this] { reading_->secondChoice(date_->text().toStdString(), windows_); });
    reading_->setMainCaption([this](const std::string& caption) {
        if (QWidget* main = window(); main && main != this)
            main->setWindowTitle(QString::fromStdString(caption));
    });

    grid_ = columnGrid(
        DataReading::columns(), {},
        [this](std::uint32_t recno, int column, const QString& typed) {
            return reading_->storeCell(recno, column, typed.toStdString());
        },
        this);
    grid_->setObjectName("Grid1");
    grid_->setGeometry(10, 100, 460, 400);

    totalLabel_ = ui::placedLabel("", this, 480, 100, 150);
    total_ = ui::displayBox(this, 480, 124, 100);
    total_->setObjectName("Text2");
    source_ = ui::displayBox(this, 10, 504, 460);
    source_->setObjectName("Text3");
    progress_ = ui::displayBox(this, 480, 160, 150);
    progress_->setObjectName("Text4");
    reading_->setEventPump(inputPump([this] { reading_->escPressed(); }));

    add_ = new QPushButton("자료추가", this);
    add_->setObjectName("Command2");
    add_->setGeometry(480, 200, 140, 28);
    connect(add_, &QPushButton::clicked, this, [this] {
        if (const auto recno = reading_->addRow()) {
            const int row = grid_->recordModel()->rowOf(*recno);
            if (row >= 0)
                grid_->setCurrentIndex(grid_->recordModel()->index(row, 1));
            grid_->setFocus();
        }
    });
    sort_ = new QPushButton(this);
    sort_->setObjectName("Command3");
    sort_->setGeometry(480, 236, 140, 28);
    connect(sort_, &QPushButton::clicked, this, [this] { reading_->sortToggled(); });
    quit_ = new QPushButton(this);
    quit_->setObjectName("Command1");
    quit_->setIcon(core::iconFolderPicture(session_, "quit.ico", QStyle::SP_DialogCloseButton, quit_));
    quit_->setToolTip("출하관리 프로그램을 끝냄니다.");
    quit_->setGeometry(580, 8, 40, 36);
    connect(quit_, &QPushButton::clicked, this, [this] { close(); });
}

DataReadingView::~DataReadingView() { reading_->setListener(nullptr); }

bool DataReadingView::openScreen()
{
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint);
    if (!reading_->open())
        return false;
    slips_->setChecked(true);
    date_->setFocus();
    return true;
}

void DataReadingView::changed(ReadingChange change)
{
    heading_->setText(QString::fromStdString(reading_->heading()));
    totalLabel_->setText(QString::fromStdString(reading_->totalLabel()));
    total_->setText(QString::fromStdString(text::str(reading_->total(), 7, 2)));
    source_->setText(QString::fromStdString(reading_->source()));
    progress_->setText(QString::fromStdString(reading_->progress()));
    if (change == ReadingChange::Progress)
        return;
    sort_->setText(QString::fromUtf8(reading_->sortCaption().c_str()));
    if (change == ReadingChange::Date || change == ReadingChange::Everything)
        date_->setText(QString::fromStdString(reading_->dateText()));
    if (change == ReadingChange::Everything || grid_->recordModel()->shownArea() != core::area::kPlantStaging.number)
        grid_->recordModel()->showArea(session_.areas, core::area::kPlantStaging.number);
    else
        grid_->recordModel()->reload();
}

void DataReadingView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool DataReadingView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == date_ && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    return false;
}

} // namespace plant

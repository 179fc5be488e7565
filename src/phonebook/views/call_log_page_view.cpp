/*
 * Builds the call log page: a grid over the log table with a row of buttons below it. User actions
 * are handed to run_ together with a name for the action, and the work itself is done by the
 * book's CallLogPage. The constructor makes the columns and the connections but gives the model no
 * work area; that happens in refresh(), which has to be called before the grid can show records.
 * No handler here calls refresh() itself.
 */
#include "call_log_page_view.h"

#include "phonebook/phone_book.h"

#include "platform/ui/qt/record_grid.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

namespace phonebook {

CallLogPageView::CallLogPageView(PhoneBook& book, Run run, QWidget* parent)
    : QWidget(parent), book_(book), run_(std::move(run))
{
    const auto column = [](const char* caption, const char* field, int width) {
        ui::Column c;
        c.caption = caption;
        c.field = field;
        c.width = width;
        c.readOnly = false;
        return c;
    };
    std::vector<ui::Column> columns{column("성  명", "name", 90), column("상  호", "company", 120),
                                    column("상대전화", "othertel", 120), column("나의전화", "mytel", 110)};
    ui::Column vms;
    vms.caption = "VMS";
    vms.width = 40;
    vms.align = ui::Align::Center;
    // A calculated column: it names no field, and its text is worked out from the record. Only the
    // value 1 gives the ticked box.
    vms.value = [](const dbf::Record& r) { return std::string(r.number("vms").toInt() == 1 ? "☑" : "☐"); };
    columns.push_back(vms);
    ui::Column when;
    when.caption = "통화일시";
    when.width = 150;
    when.value = [this](const dbf::Record& r) {
        return book_.tables().dateText(std::get<dbf::DateTime>(r.value("nalja")));
    };
    columns.push_back(when);
    model_ = new ui::RecordTableModel(std::move(columns), this);
    model_->setWriteFailureHandler([this](const std::exception& e) { run_.failed(e, "grid cell"); });
    grid_ = new ui::RecordGrid(model_, {}, this);
    grid_->setToolTip(QStringLiteral("헤더를 클릭하면 그 순으로 정렬됩니다."));
    connect(grid_, &ui::RecordGrid::currentRowChanged, this, [this](int row) {
        // Record number 0 means the row has no record, so nothing is done.
        if (const std::uint32_t recno = model_->recnoAt(row))
            run_("row change", [&] { book_.tables().callLog().go(recno); });
    });
    connect(grid_->verticalHeader(), &QHeaderView::sectionClicked, this, [this](int row) {
        if (const std::uint32_t recno = model_->recnoAt(row))
            run_("delete mark", [&] {
                // deleteRow() takes no row, so the area must first be put on the record whose
                // header was clicked.
                book_.tables().callLog().go(recno);
                book_.callLog().deleteRow();
            });
    });
    connect(grid_, &ui::RecordGrid::headerClicked, this, [this](int c) {
        run_("sort by header", [&] { book_.callLog().sortBy(c); });
    });

    book_.callLog().setTableChooser([this]() -> std::optional<std::filesystem::path> {
        const QString file = QFileDialog::getOpenFileName(this, QStringLiteral("열기"), QString(),
                                                          QStringLiteral("DBF (*.dbf *.DBF)"));
        // The dialog returns an empty name when it is cancelled; nullopt passes that on as no
        // choice.
        if (file.isEmpty())
            return std::nullopt;
        return std::filesystem::path(file.toStdString());
    });

    auto* buttons = new QHBoxLayout;
    const std::pair<const char*, void (CallLogPage::*)()> operations[] = {
        {"자료삭제", &CallLogPage::deleteRow}, {"자료정리", &CallLogPage::pack}, {"전화걸기", &CallLogPage::callAgain}};
    for (const auto& [caption, operation] : operations) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        buttons->addWidget(b);
        // The member pointer and the caption are copied into the lambda, because the loop's
        // bindings are gone by the time of a click.
        connect(b, &QPushButton::clicked, this, [this, op = operation, caption = caption] {
            run_(caption, [&] { (book_.callLog().*op)(); });
        });
    }
    buttons->addStretch();
    auto* page = new QVBoxLayout(this);
    page->addWidget(grid_, 1);
    page->addLayout(buttons);
}

void CallLogPageView::refresh()
{
    // Bound afresh every time: a pack reopens the table in a new work area.
    model_->setWorkArea(book_.tables().areas().find(kCallLog));
    // Comes after the binding, since the cursor to follow is that of the area just set.
    model_->followAreaCursor();
}

void CallLogPageView::focusGrid()
{
    grid_->setFocus();
}

} // namespace phonebook

/*
 * Joins two tools on one page: a search over the entries and an editor for two short lists. Button
 * and grid actions go through run_ to the book, and refresh writes the book's state back while
 * refreshing_ mutes the handlers that would send it round again. The search text lives in the book
 * and is updated as the user types, on leaving the box and before a search. Both lists keep their
 * own model and grid for the page's lifetime, and the value of EditedList is the index into each
 * of them. detach must run before the tables close.
 */
#include "search_lists_page_view.h"

#include "phonebook/phone_book.h"

#include "platform/ui/qt/record_grid.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace phonebook {

SearchListsPageView::SearchListsPageView(PhoneBook& book, Run run, QWidget* parent)
    : QWidget(parent), book_(book), run_(std::move(run))
{
    auto* search = new QGroupBox(this);
    auto* searchLayout = new QVBoxLayout(search);
    searchLayout->addWidget(new QLabel(QStringLiteral("검색제한항목"), search));
    auto* fieldButtons = new QGridLayout;
    fields_ = new QButtonGroup(this);
    // The button id is the SearchFields value, counted from 1, and three buttons fill a row. Group
    // 5 gets row (5 - 1) / 3 = 1 and column (5 - 1) % 3 = 1.
    for (int group = 1; group <= 6; ++group) {
        auto* b = new QPushButton(QString::fromUtf8(searchFieldsCaption(static_cast<SearchFields>(group))), search);
        b->setCheckable(true);
        fields_->addButton(b, group);
        fieldButtons->addWidget(b, (group - 1) / 3, (group - 1) % 3);
    }
    // idClicked comes from clicks and not from setChecked, so refresh can check a button without
    // choosing the fields again.
    connect(fields_, &QButtonGroup::idClicked, this, [this](int group) {
        book_.entries().chooseSearchFields(static_cast<SearchFields>(group));
    });
    searchLayout->addLayout(fieldButtons);
    searchLayout->addWidget(new QLabel(QStringLiteral("검색문자열"), search));
    searchBox_ = new QComboBox(search);
    searchBox_->setEditable(true);
    // Without this, Enter would add the typed text to the list of names.
    searchBox_->setInsertPolicy(QComboBox::NoInsert);
    searchBox_->lineEdit()->installEventFilter(this);
    searchLayout->addWidget(searchBox_);
    auto* searchButtons = new QHBoxLayout;
    auto* find = new QPushButton(QStringLiteral("검색시작"), search);
    auto* clear = new QPushButton(QStringLiteral("Clear"), search);
    searchButtons->addWidget(find);
    searchButtons->addWidget(clear);
    searchLayout->addLayout(searchButtons);
    searchLayout->addStretch();
    // The text is handed over again just before the search, so that the search uses what the box
    // shows at that moment.
    const auto startSearch = [this] {
        run_("search", [&] {
            book_.entries().setSearchText(us(searchBox_->currentText()));
            book_.entries().search();
        });
    };
    // refresh empties and refills the box, which changes its text to nothing and then to the first
    // name. Without the test those values would overwrite the search text kept in the book.
    connect(searchBox_, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        if (!refreshing_)
            book_.entries().setSearchText(us(text));
    });
    connect(find, &QPushButton::clicked, this, startSearch);
    connect(searchBox_->lineEdit(), &QLineEdit::returnPressed, this, startSearch);
    connect(clear, &QPushButton::clicked, this, [this] {
        run_("clear search", [&] { book_.entries().clearSearch(); });
    });

    auto* lists = new QGroupBox(this);
    auto* listLayout = new QVBoxLayout(lists);
    auto* chooserRow = new QHBoxLayout;
    chooserRow->addWidget(new QLabel(QStringLiteral("선택"), lists));
    chooser_ = new QComboBox(lists);
    // The items must stand in the order of the EditedList values, because the index is cast to
    // that type and back.
    chooser_->addItem(QString::fromUtf8(listCaption(EditedList::OwnNumbers)));
    chooser_->addItem(QString::fromUtf8(listCaption(EditedList::GroupNames)));
    chooserRow->addWidget(chooser_, 1);
    listLayout->addLayout(chooserRow);
    // activated is sent for a choice by the user only, so setCurrentIndex in refresh does not
    // trigger it.
    connect(chooser_, &QComboBox::activated, this, [this](int index) {
        run_("choose list", [&] {
            book_.lists().choose(static_cast<EditedList>(index));
        });
    });
    // One grid a list, each under its own header; the chooser shows one of them.
    stack_ = new QStackedWidget(lists);
    for (int list = 0; list < 2; ++list) {
        const auto shown = static_cast<EditedList>(list);
        std::vector<ui::Column> column(1);
        column[0].caption = listCaption(shown);
        column[0].field = ListEditor::fieldOf(shown);
        column[0].width = 200;
        column[0].readOnly = false;
        auto* model = new ui::RecordTableModel(column, this);
        // A failed cell write is raised inside the model and not inside a run_ call, so it is
        // passed to run_.failed by hand.
        model->setWriteFailureHandler([this](const std::exception& e) { run_.failed(e, "grid cell"); });
        model->setWorkArea(&book_.lists().areaOf(shown));
        auto* grid = new ui::RecordGrid(model, {}, stack_);
        connect(grid, &ui::RecordGrid::currentRowChanged, this, [this, model](int row) {
            // Record number 0 means that the row has no record, and then the area is not moved.
            // During refresh the area leads and the grid follows, so row changes are ignored.
            if (const std::uint32_t recno = model->recnoAt(row); recno && !refreshing_)
                run_("row change", [&] { book_.lists().area().go(recno); });
        });
        models_[list] = model;
        grids_[list] = grid;
        stack_->addWidget(grid);
    }
    listLayout->addWidget(stack_, 1);
    auto* listButtons = new QHBoxLayout;
    auto* add = new QPushButton(QStringLiteral("추가"), lists);
    add->setToolTip(QStringLiteral("추가"));
    auto* remove = new QPushButton(QStringLiteral("삭제"), lists);
    remove->setToolTip(QStringLiteral("삭제"));
    listButtons->addWidget(add);
    listButtons->addWidget(remove);
    listLayout->addLayout(listButtons);
    connect(add, &QPushButton::clicked, this, [this] { run_("add row", [&] { book_.lists().add(); }); });
    connect(remove, &QPushButton::clicked, this, [this] { run_("delete row", [&] { book_.lists().remove(); }); });

    auto* page = new QHBoxLayout(this);
    page->addWidget(search, 1);
    page->addWidget(lists, 1);
}

void SearchListsPageView::refresh()
{
    refreshing_ = true;
    if (fields_->checkedId() != static_cast<int>(book_.entries().searchFields()))
        fields_->button(static_cast<int>(book_.entries().searchFields()))->setChecked(true);
    // The names are not refilled while the user is in the box, since clearing it would wipe out
    // what is being typed and the cursor position.
    if (!searchBox_->hasFocus()) {
        searchBox_->clear();
        for (const std::string& name : book_.entries().names())
            searchBox_->addItem(qs(name));
    }
    // Restores the stored text after the refill, which leaves the first name in the box. Equal
    // text is not set again.
    if (searchBox_->currentText() != qs(book_.entries().searchText()))
        searchBox_->setCurrentText(qs(book_.entries().searchText()));
    chooser_->setCurrentIndex(static_cast<int>(book_.lists().list()));
    const int list = static_cast<int>(book_.lists().list());
    stack_->setCurrentIndex(list);
    // The rows are reloaded first, so that the cursor is looked up among the current records. Only
    // the shown list is brought up to date.
    models_[list]->reload();
    models_[list]->followAreaCursor();
    refreshing_ = false;
}

void SearchListsPageView::detach()
{
    // Covers the hidden list too, as its model holds a work area just like the shown one.
    for (ui::RecordTableModel* model : models_)
        model->setWorkArea(nullptr);
}

EditedList SearchListsPageView::list() const
{
    return book_.lists().list();
}

bool SearchListsPageView::eventFilter(QObject* watched, QEvent* event)
{
    // Entering the box is reported to the book, and leaving it stores the text before
    // leaveSearchBox runs. The event still goes on to the line edit.
    if (watched == searchBox_->lineEdit()) {
        if (event->type() == QEvent::FocusIn) {
            run_("enter search box", [&] { book_.entries().enterSearchBox(); });
            // Queued, so the text is selected after the line edit has finished with the focus
            // event, which could otherwise change the selection.
            QMetaObject::invokeMethod(searchBox_->lineEdit(), &QLineEdit::selectAll, Qt::QueuedConnection);
        } else if (event->type() == QEvent::FocusOut) {
            book_.entries().setSearchText(us(searchBox_->currentText()));
            book_.entries().leaveSearchBox();
            // Read back from the book, so the box shows the stored text whatever leaveSearchBox
            // did with it.
            searchBox_->setCurrentText(qs(book_.entries().searchText()));
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SearchListsPageView::focusSearchBox()
{
    searchBox_->setFocus();
}

void SearchListsPageView::focusListGrid()
{
    // The grid of the other list sits on a hidden stack page, so the index has to come from the
    // list now chosen.
    grids_[static_cast<int>(book_.lists().list())]->setFocus();
}

} // namespace phonebook

/*
 * Builds the page of entries: an editable grid, boxes for the current entry, dial buttons and jump
 * buttons. Choosing a grid row moves the table's cursor to that record, and refresh() then fills
 * every control from it. Leaving a box sends its text through writeField() to the record under the
 * cursor, so the cursor decides which entry an edit reaches. The flag refreshing_ is set while
 * refresh() fills the controls, and the row and text handlers do nothing during that time.
 */
#include "entries_page_view.h"

#include "phonebook/phone_book.h"

#include "platform/ui/qt/record_grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace phonebook {

namespace {

// Runs `action` when the box gets (FocusIn) or loses (FocusOut) the focus.
class FocusFilter final : public QObject {
public:
    // The filter is a child of the object passed as parent, here the watched box itself, so the
    // two are destroyed together.
    FocusFilter(QObject* parent, QEvent::Type type, std::function<void()> action)
        : QObject(parent), type_(type), action_(std::move(action))
    {
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The action runs before the box has handled the event. The base class then returns false,
        // so the box still receives it.
        if (event->type() == type_)
            action_();
        return QObject::eventFilter(watched, event);
    }

private:
    QEvent::Type type_;
    std::function<void()> action_;
};

} // namespace

EntriesPageView::EntriesPageView(PhoneBook& book, Run run, QWidget* parent)
    : QWidget(parent), book_(book), run_(std::move(run))
{
    std::vector<ui::Column> columns(2);
    columns[0].caption = "성  명";
    columns[0].field = "name";
    columns[0].width = 110;
    columns[0].readOnly = false;
    columns[1].caption = "상  호";
    columns[1].field = "company";
    columns[1].width = 150;
    columns[1].readOnly = false;
    model_ = new ui::RecordTableModel(std::move(columns), this);
    grid_ = new ui::RecordGrid(model_, {}, this);
    grid_->setToolTip(QStringLiteral("헤더를 클릭하면 그 순으로 정렬됩니다."));
    // Bound once, here; refresh() only reloads the model.
    model_->setWorkArea(&book_.tables().entries());
    model_->setWriteFailureHandler([this](const std::exception& e) { run_.failed(e, "grid cell"); });
    connect(grid_, &ui::RecordGrid::currentRowChanged, this, &EntriesPageView::rowChanged);
    connect(grid_, &ui::RecordGrid::headerClicked, this, [this](int column) {
        run_("sort by header", [&] { book_.entries().sortBy(column); });
    });
    connect(grid_->verticalHeader(), &QHeaderView::sectionClicked, this, [this](int row) {
        // The record number is passed along, so the click need not move the table's cursor first.
        // A row without a record gives 0 and is ignored.
        if (const std::uint32_t recno = model_->recnoAt(row))
            run_("delete mark", [&] { book_.entries().markDeleted(recno); });
    });
    connect(grid_, &ui::RecordGrid::cellRightClicked, this, [this](int, int column) {
        if (column == 0)
            run_("copy entry", [&] { book_.entries().copyEntry(); });
    });

    auto* details = new QFormLayout;
    const std::pair<const char*, const char*> fields[] = {{"성명", "name"},    {"회사", "company"},
                                                          {"FAX", "fax"},      {"전화", "tel"},
                                                          {"핸드폰", "cellular"}, {"호출", "pager"},
                                                          {"주소", "address"}};
    // Two fields bring an extra control: "address" shares its row with the zip code box, and
    // "pager" is followed by the voice mailbox tick.
    for (const auto& [label, field] : fields) {
        auto* box = new QLineEdit(this);
        bindBox(box, field);
        if (std::string(field) == "address") {
            auto* zip = new QLineEdit(this);
            zip->setMaximumWidth(80);
            zip->setToolTip(QStringLiteral("우측을 Click하면 우편번호부가 작동됩니다."));
            bindBox(zip, "zipcode");
            auto* row = new QHBoxLayout;
            row->addWidget(zip);
            row->addWidget(box, 1);
            details->addRow(QString::fromUtf8(label), row);
        } else {
            details->addRow(QString::fromUtf8(label), box);
        }
        if (std::string(field) == "pager") {
            voiceMailbox_ = new QCheckBox(QStringLiteral("음성사서함"), this);
            details->addRow(QString(), voiceMailbox_);
            // clicked comes only from the user, unlike toggled, so the setChecked() in refresh()
            // does not write the value back.
            connect(voiceMailbox_, &QCheckBox::clicked, this, [this](bool on) {
                run_("pagervms", [&] {
                    if (!book_.tables().entries().eof())
                        book_.tables().entries().replace("pagervms", text::Decimal(on ? 1 : 0));
                });
            });
        }
    }
    comment_ = new QPlainTextEdit(this);
    // QPlainTextEdit has no editingFinished signal, so losing the focus marks the end of an edit.
    comment_->installEventFilter(new FocusFilter(comment_, QEvent::FocusOut, [this] {
        if (!refreshing_)
            writeField("comment", toTable(comment_->toPlainText()));
    }));
    details->addRow(QStringLiteral("메모"), comment_);

    // The dial buttons share one parent widget so that refresh() can show or hide them together.
    dialButtons_ = new QWidget(this);
    auto* dialRow = new QHBoxLayout(dialButtons_);
    dialRow->setContentsMargins(0, 0, 0, 0);
    const std::pair<const char*, void (EntriesPage::*)()> dials[] = {{"전  화", &EntriesPage::dialPhone},
                                                                    {"핸드폰", &EntriesPage::dialMobile},
                                                                    {"호출기", &EntriesPage::dialPager},
                                                                    {"재다이얼", &EntriesPage::redial}};
    for (const auto& [caption, operation] : dials) {
        auto* b = new QPushButton(QString::fromUtf8(caption), dialButtons_);
        // The caption is also the key by which button(), refresh() and focusPagerButton() find a
        // button, so the texts must match to the last space.
        buttons_[caption] = b;
        dialRow->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, op = operation] {
            run_("dial", [&] { (book_.entries().*op)(); });
        });
    }
    auto* callBackRow = new QHBoxLayout;
    callBackRow->addWidget(new QLabel(QStringLiteral("호출받을전화번호"), this));
    callBack_ = new QComboBox(this);
    callBack_->setToolTip(QStringLiteral("호출받을 전화번호 목록입니다."));
    callBackRow->addWidget(callBack_, 1);
    // activated is sent only for a choice by the user; refilling the list in refresh() does not
    // choose a number.
    connect(callBack_, &QComboBox::activated, this, [this](int row) {
        run_("call-back number", [&] { book_.entries().chooseCallBack(row); });
    });

    auto* jumps = new QHBoxLayout;
    for (std::size_t i = 0; i < consonantJumps().size(); ++i) {
        auto* b = new QPushButton(QString::fromUtf8(consonantJumps()[i].button), this);
        b->setFixedWidth(28);
        buttons_[consonantJumps()[i].button] = b;
        jumps->addWidget(b);
        // The position in consonantJumps() is what jumpToConsonant() receives, so buttons must be
        // made in the order of that list.
        connect(b, &QPushButton::clicked, this, [this, i] {
            run_("consonant jump", [&] { book_.entries().jumpToConsonant(static_cast<int>(i)); });
        });
    }
    jumps->addWidget(new QLabel(QStringLiteral("영문"), this));
    letters_ = new QComboBox(this);
    letters_->setToolTip(QStringLiteral("영문검색을 합니다."));
    // The items must run from A without gaps, because the handler below counts from 'A': index 2
    // becomes 'C'.
    for (char c = 'A'; c <= 'Z'; ++c)
        letters_->addItem(QString(QChar(c)));
    jumps->addWidget(letters_);
    connect(letters_, &QComboBox::activated, this, [this](int index) {
        run_("letter jump", [&] { book_.entries().jumpToLetter(static_cast<char>('A' + index)); });
    });
    auto* showAll = new QPushButton(QStringLiteral("전체자료보기"), this);
    buttons_["전체자료보기"] = showAll;
    jumps->addWidget(showAll);
    connect(showAll, &QPushButton::clicked, this, [this] { run_("show all", [&] { book_.entries().showAll(); }); });

    auto* right = new QVBoxLayout;
    right->addLayout(details);
    right->addLayout(callBackRow);
    right->addWidget(dialButtons_);
    auto* top = new QHBoxLayout;
    top->addWidget(grid_, 1);
    top->addLayout(right, 1);
    auto* page = new QVBoxLayout(this);
    page->addLayout(top, 1);
    page->addLayout(jumps);
}

QPushButton* EntriesPageView::button(const std::string& caption) const
{
    // find() rather than [], which would add a null button for an unknown caption; the caller gets
    // nullptr instead.
    const auto it = buttons_.find(caption);
    return it == buttons_.end() ? nullptr : it->second;
}

void EntriesPageView::writeField(const char* field, const std::string& cp949)
{
    run_(field, [&] {
        dbf::WorkArea& entries = book_.tables().entries();
        // Boxes are also left without a change, and then nothing is written or reloaded. Both
        // forms are compared because a box shows the trimmed text: with "Kim  " stored and "Kim"
        // in the box, only the second comparison matches.
        if (entries.eof() || entries.text(field) == cp949 || entries.trimmed(field) == cp949)
            return;
        entries.replace(field, cp949);
        // Lets the grid show the new name or company.
        model_->reload();
    });
}

// The handlers keep the field pointer itself, so it must outlive the box; the callers pass string
// literals. The entry in boxes_ is what makes refresh() fill the box.
void EntriesPageView::bindBox(QLineEdit* box, const char* field)
{
    boxes_[field] = box;
    // A single-line box selects its whole text when entered.
    box->installEventFilter(new FocusFilter(box, QEvent::FocusIn, [box] {
        // Queued, because the filter runs before the box's own focus handling, which could
        // otherwise undo the selection.
        QMetaObject::invokeMethod(box, &QLineEdit::selectAll, Qt::QueuedConnection);
    }));
    connect(box, &QLineEdit::editingFinished, this, [this, box, field] {
        if (!refreshing_)
            writeField(field, toTable(box->text()));
    });
}

void EntriesPageView::rowChanged(int row)
{
    // followAreaCursor() in refresh() can change the grid's row, which would lead back here and
    // start another refresh.
    if (refreshing_)
        return;
    const std::uint32_t recno = model_->recnoAt(row);
    if (recno == 0)
        return;
    run_("row change", [&] {
        // The cursor moves first, since refresh() reads the boxes from the record it stands on.
        book_.tables().entries().go(recno);
        refresh();
    });
}

void EntriesPageView::refresh()
{
    refreshing_ = true;
    dbf::WorkArea& entries = book_.tables().entries();
    model_->reload();
    // Filtered rows are hidden, not removed, so a grid row still has the same number as its row in
    // the model.
    for (int row = 0; row < model_->rowCount(); ++row)
        grid_->setRowHidden(row, !book_.entries().passes(model_->recordAt(row)));
    model_->followAreaCursor();
    model_->markSortColumn(book_.entries().sortColumn(), ui::SortMark::ColumnAndHeader);
    for (auto& [field, box] : boxes_)
        box->setText(fromTable(entries.trimmed(field)));
    voiceMailbox_->setChecked(entries.number("pagervms").toInt() == 1);
    // Taken untrimmed, unlike the boxes, so blanks and line ends around the memo stay visible.
    comment_->setPlainText(fromTable(entries.text("comment")));

    const std::vector<std::string> numbers = book_.entries().callBackNumbers();
    callBack_->clear();
    for (const std::string& n : numbers)
        callBack_->addItem(fromTable(n));
    // The box is not editable, so this selects an item only if the number is in the list;
    // otherwise the first one added stays current.
    callBack_->setCurrentText(fromTable(book_.entries().callBackNumber()));

    dialButtons_->setVisible(book_.dialBox().dialButtonsShown());
    buttons_["재다이얼"]->setEnabled(book_.dialBox().redialEnabled());
    buttons_["전체자료보기"]->setEnabled(book_.entries().showAllEnabled());
    // Cleared last, after everything that could set off a handler.
    refreshing_ = false;
}

void EntriesPageView::focusGrid()
{
    grid_->setFocus();
}

void EntriesPageView::focusPagerButton()
{
    buttons_["호출기"]->setFocus();
}

} // namespace phonebook

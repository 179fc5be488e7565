/*
 * Draws the keypad and three groups of twelve speed-dial buttons, with ManualDialPage holding the
 * state behind them. Clicks go through run_ to that page, while right clicks and hovering are
 * caught by eventFilter(), as the widgets have no signals for them. refresh() copies the page's
 * state back to the widgets and lays the name editors and the group chooser over the button or
 * label they belong to. Groups and buttons count from 1 towards the page and from 0 in the arrays.
 */
#include "manual_dial_page_view.h"

#include "phonebook/phone_book.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolTip>
#include <QVBoxLayout>

namespace phonebook {

namespace {
// In the order of a telephone's keys, three to a row: '0' has index 10 and so lands in grid row 4,
// column 1, under the 8.
const char kKeys[] = "123456789*0#";
}

ManualDialPageView::ManualDialPageView(PhoneBook& book, Run run, QWidget* parent)
    : QWidget(parent), book_(book), run_(std::move(run))
{
    auto* keypad = new QGroupBox(this);
    auto* keyLayout = new QGridLayout(keypad);
    display_ = new QLineEdit(keypad);
    display_->setReadOnly(true);
    display_->setFocusPolicy(Qt::NoFocus);
    keyLayout->addWidget(display_, 0, 0, 1, 3);
    for (int i = 0; i < 12; ++i) {
        const char c = kKeys[i];
        // The ampersand makes the character the button's shortcut, so Alt+5 presses 5.
        auto* b = new QPushButton(QStringLiteral("&") + QChar(c), keypad);
        // key() finds the button by this name, for example "key5".
        b->setObjectName(QStringLiteral("key") + QChar(c));
        keyLayout->addWidget(b, 1 + i / 3, i % 3);
        connect(b, &QPushButton::clicked, this, [this, c] { run_("key", [&] { book_.manualDial().press(c); }); });
    }
    auto* call = new QPushButton(QStringLiteral("전화걸기"), keypad);
    auto* clear = new QPushButton(QStringLiteral("Clear"), keypad);
    clear->setToolTip(QStringLiteral("초기화"));
    keyLayout->addWidget(call, 5, 0, 1, 2);
    keyLayout->addWidget(clear, 5, 2);
    connect(call, &QPushButton::clicked, this, [this] { run_("keypad dial", [&] { book_.manualDial().call(); }); });
    // Clear alone bypasses run_, so it has to refresh the view itself.
    connect(clear, &QPushButton::clicked, this, [this] {
        book_.manualDial().clear();
        refresh();
    });

    auto* page = new QHBoxLayout(this);
    page->addWidget(keypad);
    for (int g = 1; g <= 3; ++g) {
        auto* box = new QGroupBox(this);
        groups_[g - 1] = box;
        auto* layout = new QGridLayout(box);
        labels_[g - 1] = new QLabel(box);
        labels_[g - 1]->setFrameShape(QFrame::Panel);
        labels_[g - 1]->setFixedHeight(26);
        labels_[g - 1]->setAlignment(Qt::AlignCenter);
        labels_[g - 1]->installEventFilter(this);
        layout->addWidget(labels_[g - 1], 0, 0, 1, 2);
        for (int n = 1; n <= 12; ++n) {
            auto* b = new QPushButton(box);
            // Without tracking, mouse moves would arrive only while a mouse button is held down.
            b->setMouseTracking(true);
            b->installEventFilter(this);
            buttons_[g - 1][n - 1] = b;
            // Two to a row below the label: n = 1 goes to row 1, column 0, and n = 12 to row 6,
            // column 1.
            layout->addWidget(b, 1 + (n - 1) / 2, (n - 1) % 2);
            connect(b, &QPushButton::clicked, this, [this, g, n] {
                run_("speed dial", [&] { book_.manualDial().speedDial(g, n); });
            });
        }
        // The empty row after the last buttons takes up spare height, so the buttons stay
        // together.
        layout->setRowStretch(7, 1);
        // Both editors are children of the group box but not of its layout; refresh() places them
        // by hand.
        nameBoxes_[g - 1] = new QLineEdit(box);
        nameBoxes_[g - 1]->hide();
        nameBoxes_[g - 1]->setFocusPolicy(Qt::ClickFocus);
        connect(nameBoxes_[g - 1], &QLineEdit::editingFinished, this, [this, g] {
            // The signal also comes when the box loses the focus by being hidden, and that must
            // not count as a typed name.
            if (!refreshing_ && book_.manualDial().nameEditorsShown(g))
                run_("name editor", [&] { book_.manualDial().typeName(g, us(nameBoxes_[g - 1]->text())); });
        });
        nameCombos_[g - 1] = new QComboBox(box);
        nameCombos_[g - 1]->hide();
        nameCombos_[g - 1]->setFocusPolicy(Qt::ClickFocus);
        connect(nameCombos_[g - 1], &QComboBox::activated, this, [this, g](int index) {
            run_("name choice", [&] {
                book_.manualDial().chooseName(g, us(nameCombos_[g - 1]->itemText(index)));
            });
        });
        page->addWidget(box);
    }
    // One chooser serves all three groups, so it belongs to the view and can lie over any of their
    // labels.
    chooser_ = new QComboBox(this);
    chooser_->hide();
    connect(chooser_, &QComboBox::activated, this, [this](int index) {
        run_("group chooser", [&] { book_.manualDial().pickGroup(us(chooser_->itemText(index))); });
    });
}

// Gives nullptr for a character that has no key.
QPushButton* ManualDialPageView::key(char c) const
{
    return findChild<QPushButton*>(QStringLiteral("key") + QChar(c));
}

bool ManualDialPageView::eventFilter(QObject* watched, QEvent* event)
{
    for (int g = 1; g <= 3; ++g) {
        if (watched == labels_[g - 1] && event->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
            run_("group chooser", [&] { book_.manualDial().openGroupChooser(g); });
            // The press ends here and does not reach the label; the same holds for a right press
            // on a speed button below.
            return true;
        }
        for (int n = 1; n <= 12; ++n) {
            if (watched != buttons_[g - 1][n - 1])
                continue;
            QPushButton* b = buttons_[g - 1][n - 1];
            if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
                // The tool tip is looked up while the pointer is over the button, and the event
                // still goes on to the button.
                run_("hover look-up", [&] { b->setToolTip(qs(book_.manualDial().hover(g, n))); });
            } else if (event->type() == QEvent::MouseButtonPress &&
                       static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
                run_("name editors", [&] { book_.manualDial().openNameEditors(g, n); });
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ManualDialPageView::refresh()
{
    refreshing_ = true;
    ManualDialPage& page = book_.manualDial();
    display_->setText(qs(page.display()));
    for (int g = 1; g <= 3; ++g) {
        labels_[g - 1]->setText(qs(page.groupLabel(g)));
        for (int n = 1; n <= 12; ++n)
            buttons_[g - 1][n - 1]->setText(qs(page.caption(g, n)));
        QLineEdit* box = nameBoxes_[g - 1];
        QComboBox* combo = nameCombos_[g - 1];
        if (page.nameEditorsShown(g)) {
            const QRect at = buttons_[g - 1][page.nameEditorButton(g) - 1]->geometry();
            // The editors are refilled only when they open or change place, so a refresh during
            // typing keeps the text. Only the corner is compared, because the box has half the
            // button's height.
            const bool moved = box->isHidden() || box->geometry().topLeft() != at.topLeft();
            // The two editors split the button: one 30 high at y = 40 gives the box 40 to 55 and
            // the list the 15 below. No mapping is needed, as all three share a parent.
            box->setGeometry(at.x(), at.y(), at.width(), at.height() / 2);
            combo->setGeometry(at.x(), at.y() + at.height() / 2, at.width(), at.height() / 2);
            if (moved) {
                box->setText(qs(page.nameEditorText(g)));
                combo->clear();
                // A blank first item stays selected when the current name is not among the
                // entries.
                combo->addItem(QString());
                for (const std::string& name : page.entryNames())
                    combo->addItem(qs(name));
                combo->setCurrentText(qs(page.nameEditorText(g)));
            }
            box->show();
            combo->show();
            box->raise();
            combo->raise();
        } else {
            box->hide();
            combo->hide();
        }
    }
    if (page.groupChooserShown()) {
        QLabel* label = labels_[page.groupChooserGroup() - 1];
        // The label's position is relative to its group box, the chooser's to the view.
        const QPoint at = label->mapTo(this, QPoint(0, 0));
        chooser_->setGeometry(at.x(), at.y(), label->width(), label->height());
        // Filled only on opening, so later refreshes leave the user's selection alone.
        if (chooser_->isHidden()) {
            chooser_->clear();
            for (const std::string& name : page.groupNames())
                chooser_->addItem(qs(name));
            chooser_->setCurrentText(label->text().trimmed());
            chooser_->show();
            chooser_->raise();
            chooser_->setFocus();
        }
    } else {
        chooser_->hide();
    }
    refreshing_ = false;
}

} // namespace phonebook

/*
 * Offers one box for adding and one for deleting a mix-design series, and hands each choice to the
 * MixDesignFiles dialog it owns. Mouse choices and Enter both end in chosen(), which puts the box
 * back to "0" and moves the focus to the check button. Messages and file work stay with the
 * dialog; changed() just resets the boxes.
 */
#include "plant/mix_designs/views/mix_design_files_view.h"

#include "core/screens/screen_names.h"
#include "core/screens/views/icon_folder_picture.h"
#include "core/session/session.h"
#include "platform/ui/qt/form_parts.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace plant {

MixDesignFilesView::MixDesignFilesView(std::unique_ptr<MixDesignFiles> dialog, core::Session& session)
    : dialog_(std::move(dialog)), session_(session)
{
    dialog_->setListener(this);
    setObjectName(core::kPlantMixDesignFilesForm);
    setWindowTitle("배합 자료");
    setWindowModality(Qt::ApplicationModal);
    resize(320, 200);
    ui::placedLabel("시 방 배 합 자 료", this, 10, 8, 200);
    // Builds one box with its labels and handlers, so adding and deleting differ only in the
    // pointer kept. The entries come from the session's amsx in its order, and the resets to index
    // 0 expect "0" to stand first there.
    const auto box = [this](const char* name, int y, const char* action) {
        auto* combo = new QComboBox(this);
        combo->setObjectName(name);
        for (const std::string& s : session_.g.amsx)
            combo->addItem(QString::fromStdString(s));
        combo->setGeometry(10, y, 50, 24);
        combo->setToolTip("'0' 번 취소");
        combo->installEventFilter(this);
        ui::placedLabel("번배합", this, 64, y + 2, 50);
        ui::placedLabel(action, this, 116, y + 2, 40);
        // activated fires on a user's choice, also when the same entry is picked again, and not on
        // setCurrentIndex(), so the reset in chosen() does not start a second action.
        connect(combo, &QComboBox::activated, this, [this, combo](int) { chosen(combo); });
        return combo;
    };
    add_ = box("Combo1", 40, "추가");
    delete_ = box("Combo2", 72, "삭제");
    check_ = new QPushButton("확  인", this);
    check_->setObjectName("Command1");
    check_->setToolTip("자료를 확인합니다.");
    check_->setGeometry(10, 110, 90, 28);
    connect(check_, &QPushButton::clicked, this, [this] {
        dialog_->check();
        end_->setFocus();
    });
    end_ = new QPushButton("Command2", this);
    end_->setObjectName("Command2");
    end_->setToolTip("끝");
    end_->setGeometry(110, 110, 90, 28);
    quit_ = new QPushButton(this);
    quit_->setObjectName("Command3");
    quit_->setIcon(core::iconFolderPicture(session_, "quit.ico", QStyle::SP_DialogCloseButton, quit_));
    quit_->setToolTip("자료 관리 나가기!!!");
    quit_->setGeometry(270, 4, 40, 36);
    connect(quit_, &QPushButton::clicked, this, [this] { close(); });
}

// Taken off before the dialog member is destroyed, so it keeps no pointer to a window that is
// going away.
MixDesignFilesView::~MixDesignFilesView() { dialog_->setListener(nullptr); }

bool MixDesignFilesView::openScreen()
{
    if (!dialog_->open())
        return false;
    add_->setFocus();
    return true;
}

void MixDesignFilesView::changed(MixFilesChange change)
{
    // A Focus notice needs nothing here, since chosen() and the check button's handler set the
    // focus themselves after the dialog returns.
    if (change == MixFilesChange::Everything) {
        add_->setCurrentIndex(0);
        delete_->setCurrentIndex(0);
    }
}

// A digit chosen in a box acts once; the box shows "0" again and the focus goes to the check.
void MixDesignFilesView::chosen(QComboBox* box)
{
    // The text must be read before the reset, or each choice would arrive as the entry at index 0.
    const std::string series = box->currentText().toStdString();
    box->setCurrentIndex(0);
    if (box == add_)
        dialog_->addChosen(series);
    else
        dialog_->deleteChosen(series);
    check_->setFocus();
}

bool MixDesignFilesView::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QComboBox*>(watched);
    if (box && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter acts on the entry shown and is consumed, so the box does not handle it too. With
        // "0" shown the dialog does nothing, and just the focus moves.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            chosen(box);
            return true;
        }
    }
    return false;
}

} // namespace plant

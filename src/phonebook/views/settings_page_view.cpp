/*
 * Shows the settings and passes each change to the book's SettingsPage as soon as it is made;
 * there is no save step. Option groups number their buttons from 1, and those ids are the values
 * exchanged with the settings. Most changes go through run_, and where one affects other widgets
 * the handler calls refresh, which reads the whole page back. Files for the sounds and the
 * background picture come from a shared chooser, whose empty result means that nothing is changed.
 */
#include "settings_page_view.h"

#include "phonebook/phone_book.h"

#include <QButtonGroup>
#include <QColorDialog>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace phonebook {

namespace {

QColor colourOf(std::uint32_t bgr)
{
    // Red is in the lowest byte: 0x0080FF gives red 255, green 128 and blue 0. The shift binds
    // tighter than the mask, so each byte is moved down before it is cut out.
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>(bgr >> 8 & 0xFF), static_cast<int>(bgr >> 16 & 0xFF));
}

// Ids follow the order of the captions, starting at 1. Reordering the captions at a call changes
// which setting a button stands for.
QButtonGroup* options(QWidget* parent, QHBoxLayout* row, const std::vector<const char*>& captions)
{
    auto* group = new QButtonGroup(parent);
    int id = 1;
    for (const char* caption : captions) {
        auto* b = new QRadioButton(QString::fromUtf8(caption), parent);
        group->addButton(b, id++);
        row->addWidget(b);
    }
    row->addStretch();
    return group;
}

// Asks for a file; the chooser's file-name prompt reads "열기". Empty when cancelled.
QString chooseFile(QWidget* parent, const QString& filter)
{
    QFileDialog dialog(parent, QString(), QString(), filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Native dialogs may ignore the label texts set below, so Qt's own dialog is used.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("열기"));
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("열기"));
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first()
                                                                                 : QString();
}

} // namespace

SettingsPageView::SettingsPageView(PhoneBook& book, Run run, QWidget* parent)
    : QWidget(parent), book_(book), run_(std::move(run))
{
    auto* grid = new QGridLayout(this);
    int row = 0;

    auto* backRow = new QHBoxLayout;
    background_ = options(this, backRow, {"배경색", "배경그림"});
    swatch_ = new QPushButton(this);
    swatch_->setFixedSize(60, 24);
    picture_ = new QLabel(this);
    picture_->setFixedSize(80, 60);
    picture_->setFrameShape(QFrame::Box);
    picture_->setScaledContents(true);
    // A QLabel has no clicked signal; the filter turns a mouse release on the picture into opening
    // the file chooser.
    picture_->installEventFilter(this);
    // options has already put two buttons and a stretch in the row. Inserting at 2 and 3 places
    // the swatch and the picture before the stretch, next to the buttons.
    backRow->insertWidget(2, swatch_);
    backRow->insertWidget(3, picture_);
    grid->addWidget(new QLabel(QStringLiteral("화면 배색 :"), this), row, 0);
    grid->addLayout(backRow, row++, 1);
    // Only clicks send idClicked, so the setChecked calls in refresh do not come back here. The
    // refresh enables the swatch or the picture to suit the choice.
    connect(background_, &QButtonGroup::idClicked, this, [this](int id) {
        run_("back", [&] { book_.settings().chooseBackground(static_cast<Background>(id)); });
        refresh();
    });
    connect(swatch_, &QPushButton::clicked, this, [this] {
        const QColor chosen = QColorDialog::getColor(colourOf(book_.settings().backColour()), this);
        // The colour is invalid when the dialog is cancelled; the setting is then left alone.
        if (!chosen.isValid())
            return;
        run_("backcolor", [&] {
            // The reverse of colourOf: red 64, green 128 and blue 255 become 0x40 | 0x80 << 8 |
            // 0xFF << 16 = 0xFF8040.
            book_.settings().setBackColour(static_cast<std::uint32_t>(chosen.red()) |
                                           static_cast<std::uint32_t>(chosen.green()) << 8 |
                                           static_cast<std::uint32_t>(chosen.blue()) << 16);
        });
        refresh();
    });

    auto* lineRow = new QHBoxLayout;
    outsideLine_ = options(this, lineRow, {"시내 통화", "시외 통화"});
    grid->addLayout(lineRow, row++, 1);
    connect(outsideLine_, &QButtonGroup::idClicked, this, [this](int id) {
        // Id 2 is the second caption, so it passes true and id 1 passes false. The refresh then
        // updates which of the two line boxes is enabled.
        book_.settings().chooseLongDistance(id == 2);
        refresh();
    });
    auto* digits = new QHBoxLayout;
    line1_ = new QLineEdit(this);
    line2_ = new QLineEdit(this);
    for (int n = 1; n <= 2; ++n) {
        QLineEdit* box = n == 1 ? line1_ : line2_;
        box->setMaxLength(1);
        box->setFixedWidth(30);
        digits->addWidget(box);
        // editingFinished comes on Enter or when the box loses focus, so the value is not stored
        // at each keystroke. box and n are captured by value because they change with each turn of
        // the loop.
        connect(box, &QLineEdit::editingFinished, this, [this, box, n] {
            run_(n == 1 ? "line1" : "line2", [&] { book_.settings().setLine(n, us(box->text())); });
        });
    }
    digits->addStretch();
    grid->addWidget(new QLabel(QStringLiteral("외부 회선을 사용할 때 처음 누를 번호 :"), this), row, 0);
    grid->addLayout(digits, row++, 1);

    auto* toneRow = new QHBoxLayout;
    tone_ = options(this, toneRow, {"크게", "중간", "작게", "MUTE"});
    grid->addWidget(new QLabel(QStringLiteral("소리 조절 :"), this), row, 0);
    grid->addLayout(toneRow, row++, 1);
    // The id goes in unchanged, 1 to 4 from the first caption to the last.
    connect(tone_, &QButtonGroup::idClicked, this, [this](int id) {
        run_("tone", [&] { book_.settings().setTone(id); });
    });

    auto* portRow = new QHBoxLayout;
    port_ = options(this, portRow, {"COM1", "COM2", "COM3", "COM4", "COM5"});
    grid->addWidget(new QLabel(QStringLiteral("통신 포트 :"), this), row, 0);
    grid->addLayout(portRow, row++, 1);
    // The id equals the number in the caption, so COM3 passes 3; a new port has to be added in
    // sequence.
    connect(port_, &QButtonGroup::idClicked, this, [this](int id) {
        run_("portno", [&] { book_.settings().setPort(id); });
    });

    grid->addWidget(new QLabel(QStringLiteral("소리 설정 :"), this), row++, 0);
    // r is both the SoundRow value and the index into soundBoxes_, and refresh fills the boxes by
    // the same rule. The boxes are read-only, so a sound is changed through the chooser alone.
    for (int r = 0; r < 4; ++r) {
        const auto sound = static_cast<SoundRow>(r);
        auto* soundRow = new QHBoxLayout;
        auto* box = new QLineEdit(this);
        box->setReadOnly(true);
        soundBoxes_[r] = box;
        auto* openButton = new QPushButton(style()->standardIcon(QStyle::SP_DirOpenIcon), QString(), this);
        auto* playButton = new QPushButton(style()->standardIcon(QStyle::SP_MediaPlay), QString(), this);
        soundRow->addWidget(box, 1);
        soundRow->addWidget(openButton);
        soundRow->addWidget(playButton);
        grid->addWidget(new QLabel(QString::fromUtf8(soundCaption(sound)), this), row, 0);
        grid->addLayout(soundRow, row++, 1);
        connect(openButton, &QPushButton::clicked, this, [this, sound] {
            const QString file = chooseFile(this, QStringLiteral("WAV (*.wav *.WAV)"));
            if (file.isEmpty())
                return;
            // The statement name passed to run_ is the field of this row, so an error report tells
            // the four sounds apart.
            run_(soundField(sound), [&] { book_.settings().chooseSound(sound, us(file)); });
            refresh();
        });
        connect(playButton, &QPushButton::clicked, this, [this, sound] {
            run_("play sound", [&] { book_.settings().play(sound); });
        });
    }
    // row is now one past the last used row. Giving it the stretch lets it take the spare height
    // and keeps the settings together at the top.
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(1, 1);
}

bool SettingsPageView::eventFilter(QObject* watched, QEvent* event)
{
    // An event filter sees mouse events even for a disabled widget, so the enabled state has to be
    // tested here. The release is consumed whether or not a file was chosen.
    if (watched == picture_ && event->type() == QEvent::MouseButtonRelease && picture_->isEnabled()) {
        const QString file = chooseFile(this, QStringLiteral("BMP (*.bmp *.BMP)"));
        if (!file.isEmpty()) {
            run_("backimage", [&] { book_.settings().setBackImage(us(file)); });
            refresh();
        }
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void SettingsPageView::refresh()
{
    SettingsPage& s = book_.settings();
    // button() returns null for an id that is not in the group, so the background must be 1 or 2,
    // and below the tone 1 to 4 and the port 1 to 5.
    background_->button(static_cast<int>(s.background()))->setChecked(true);
    swatch_->setEnabled(s.swatchEnabled());
    swatch_->setStyleSheet(QStringLiteral("background: %1").arg(colourOf(s.backColour()).name()));
    picture_->setEnabled(s.pictureEnabled());
    // The file is read again at each refresh, and the label scales the image to its fixed size. A
    // file that cannot be loaded leaves the label blank.
    picture_->setPixmap(QPixmap(qs(book_.fileOf(s.backImage()).string())));
    outsideLine_->button(s.longDistance() ? 2 : 1)->setChecked(true);
    line1_->setEnabled(s.line1Enabled());
    line2_->setEnabled(s.line2Enabled());
    // A box with the focus is skipped, since its text may not have been stored yet and would be
    // replaced by the old value.
    if (!line1_->hasFocus())
        line1_->setText(fromTable(s.line(1)));
    if (!line2_->hasFocus())
        line2_->setText(fromTable(s.line(2)));
    tone_->button(s.tone())->setChecked(true);
    port_->button(s.port())->setChecked(true);
    for (int r = 0; r < 4; ++r)
        soundBoxes_[r]->setText(qs(s.soundFile(static_cast<SoundRow>(r))));
}

} // namespace phonebook

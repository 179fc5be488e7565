// The window of every master-data form: title label Label1, grid Grid1 over the master table,
// choose button Command1 and the search boxes Text1 and Text2, as the form's spec lays them
// out; every event goes to the MasterForm controller, and the window goes when it is released.
#pragma once

#include "core/masters/master_form.h"
#include "platform/ui/qt/screen_window.h"

#include <QWidget>

#include <cstdint>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {
class RecordGrid;
class RecordTableModel;
} // namespace ui

namespace core {

class Session;

class MasterFormView : public QWidget, public ui::ChangeListener<MasterChange>, public ui::ScreenWindow {
    Q_OBJECT
public:
    MasterFormView(std::unique_ptr<MasterForm> form, Session& session);
    ~MasterFormView() override;

    bool openScreen() override;
    MasterForm& form() { return *form_; }

    void changed(MasterChange change) override;

    // The controls, by their names on the form.
    QLabel* titleLabel() const { return label1_; }
    ui::RecordGrid* grid() const { return grid1_; }
    ui::RecordTableModel* model() const { return model_; }
    QPushButton* chooseButton() const { return command1_; }
    QLineEdit* codeSearchBox() const { return text1_; }   // nullptr where the form has none
    QLineEdit* nameSearchBox() const { return text2_; }
    // The grid column of the deletion marks (hidden but in the deleted-row view).
    int deletionMarkColumn() const;

    // The key code the forms know for a Qt key, or 0.
    static int keyCode(int qtKey);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void run(const char* statement, const std::function<void()>& action);
    // A key of a cell (1-based column); true when the form took it.
    bool cellKey(int code, int modifiers, const QString& editorText, bool inEditor);
    void followTable();
    // Puts the cursor on (row, column) as the form's doing: no cell events.
    void place(int row, int column);
    void cellMoved(int row, int column);
    void checkCommittedCode();
    void showMode();
    int currentColumn() const;

    Session& session_;
    std::unique_ptr<MasterForm> form_;
    ui::RecordTableModel* model_ = nullptr;
    ui::RecordGrid* grid1_ = nullptr;
    QLabel* label1_ = nullptr;
    QPushButton* command1_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QLineEdit* editor_ = nullptr;   // the cell editor while a cell is edited
    int lastColumn_ = 0;
    std::uint32_t lastRecno_ = 0;   // the row of the cell with the cursor
    bool closing_ = false;
    bool placing_ = false;            // the cursor is being put where the form said
    bool moving_ = false;             // a move's cell handlers are running
    std::uint32_t committedCode_ = 0; // the row whose code cell an edit has just written
};

} // namespace core

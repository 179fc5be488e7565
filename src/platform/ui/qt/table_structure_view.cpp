/*
 * Builds a dialog that lists a table's fields in a four-column grid, under a note with the field
 * count and record length. The fields to show are gathered first, because the note and the grid's
 * row count both need their number. The cells hold copies of the text, so the finished dialog no
 * longer needs the structure.
 */
#include "platform/ui/qt/table_structure_view.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ui {

namespace {

QString typeName(dbf::FieldType type)
{
    using dbf::FieldType;
    switch (type) {
    case FieldType::Character: return QStringLiteral("C 문자");
    case FieldType::Numeric: return QStringLiteral("N 숫자");
    case FieldType::Float: return QStringLiteral("F 부동소수");
    case FieldType::Date: return QStringLiteral("D 날짜");
    case FieldType::Logical: return QStringLiteral("L 논리");
    case FieldType::Memo: return QStringLiteral("M 메모");
    case FieldType::Integer: return QStringLiteral("I 정수");
    case FieldType::Currency: return QStringLiteral("Y 통화");
    case FieldType::DateTime: return QStringLiteral("T 일시");
    case FieldType::Double: return QStringLiteral("B 실수");
    case FieldType::NullFlags: return QStringLiteral("0 시스템");
    }
    // A value outside the cases above is shown as its own character, so a type with the code 'G'
    // reads "G" instead of leaving the cell blank.
    return QString(QLatin1Char(static_cast<char>(type)));
}

// Leaving out the editable flag keeps the cell read-only while it can still be selected. The item
// has no owner until setItem hands it to the table.
QTableWidgetItem* cell(const QString& text, Qt::Alignment align)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(align | Qt::AlignVCenter);
    return item;
}

} // namespace

QDialog* makeTableStructureView(const dbf::Structure& structure, const QString& tableName, QWidget* parent)
{
    auto* view = new QDialog(parent);
    view->setAttribute(Qt::WA_DeleteOnClose);
    view->setWindowTitle(tableName + QStringLiteral(" 구조 보기 (읽기 전용)"));

    // The pointers refer to the structure's own definitions and are used just while the dialog is
    // being filled.
    std::vector<const dbf::FieldDef*> fields;
    for (const dbf::FieldDef& field : structure.fields())
        if (field.type != dbf::FieldType::NullFlags)   // the later types' hidden system field
            fields.push_back(&field);

    // The count leaves out the system field but the record length is the whole structure's, so the
    // widths listed need not add up to it.
    auto* note = new QLabel(QStringLiteral("구조 보기 (읽기 전용): 필드 %1개, 레코드 길이 %2바이트. "
                                           "이 프로그램에서는 테이블 구조를 바꿀 수 없습니다.")
                                .arg(fields.size())
                                .arg(structure.recordLength()),
                            view);
    note->setWordWrap(true);

    // The row and column counts are set up front because setItem does not grow the table.
    auto* table = new QTableWidget(static_cast<int>(fields.size()), 4, view);
    table->setHorizontalHeaderLabels({QStringLiteral("필드 이름"), QStringLiteral("형식"), QStringLiteral("폭"),
                                      QStringLiteral("소수")});
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->setDefaultSectionSize(21);
    for (int r = 0; r < static_cast<int>(fields.size()); ++r) {
        const dbf::FieldDef& f = *fields[static_cast<std::size_t>(r)];
        table->setItem(r, 0, cell(QString::fromStdString(f.name), Qt::AlignLeft));
        table->setItem(r, 1, cell(typeName(f.type), Qt::AlignLeft));
        table->setItem(r, 2, cell(QString::number(f.width), Qt::AlignRight));
        table->setItem(r, 3, cell(QString::number(f.decimals), Qt::AlignRight));
    }
    // Columns are measured by their contents, so this has to come after the rows are filled.
    table->resizeColumnsToContents();

    auto* buttons = new QDialogButtonBox(view);
    buttons->addButton(QStringLiteral("닫기"), QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::rejected, view, &QDialog::reject);

    auto* layout = new QVBoxLayout(view);
    layout->addWidget(note);
    layout->addWidget(table);
    layout->addWidget(buttons);
    view->resize(420, 480);
    return view;
}

// Blocks in exec() until the dialog closes; the dialog then deletes itself, so nothing is freed
// here.
void showTableStructure(const dbf::Structure& structure, const QString& tableName, QWidget* parent)
{
    makeTableStructureView(structure, tableName, parent)->exec();
}

} // namespace ui

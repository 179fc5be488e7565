/*
 * Builds placed labels and display boxes, which belong to the parent widget they are given, and
 * fills in grid columns that are returned by value.
 */
#include "platform/ui/qt/form_parts.h"

#include <QLabel>
#include <QLineEdit>

namespace ui {

QLabel* placedLabel(const char* utf8, QWidget* parent, int x, int y, int w, int h)
{
    auto* l = new QLabel(QString::fromUtf8(utf8), parent);
    l->setGeometry(x, y, w, h);
    return l;
}

QLineEdit* displayBox(QWidget* parent, int x, int y, int w, Qt::Alignment align)
{
    auto* box = new QLineEdit(parent);
    box->setReadOnly(true);
    // Read-only alone would still let a click or Tab put the cursor in the box.
    box->setFocusPolicy(Qt::NoFocus);
    // The caller chooses the horizontal alignment; vertical centring is added to it.
    box->setAlignment(align | Qt::AlignVCenter);
    box->setGeometry(x, y, w, 22);
    return box;
}

Column readOnlyColumn(const char* caption, const char* field, int width, const char* mask, Align align)
{
    Column c;
    c.caption = caption;
    c.field = field;
    c.width = width;
    c.mask = mask;
    c.align = align;
    c.readOnly = true;
    return c;
}

} // namespace ui

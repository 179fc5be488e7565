// A table's structure shown read-only: what stands in for the table-structure designer.
#pragma once

#include "platform/dbf/structure.h"

#include <QString>

class QDialog;
class QWidget;

namespace ui {

// The name, type, width and decimals of every field, in a dialog titled
// "<tableName> 구조 보기 (읽기 전용)". Deleted when closed.
QDialog* makeTableStructureView(const dbf::Structure& structure, const QString& tableName, QWidget* parent);

// Shows it modally; returns when the user has closed it.
void showTableStructure(const dbf::Structure& structure, const QString& tableName, QWidget* parent);

} // namespace ui

// The plain-text editor window over a printer text file (a batch sheet, a batch list): the
// Korean code page shown as text, every line's own ending and the form feeds kept, changes
// saved with "저장" or Ctrl+S, written whole under a temporary name and put in place.
#pragma once

#include <QString>

#include <filesystem>

class QDialog;
class QWidget;

namespace ui {

// The window, not yet shown; deleted when closed. Closing it with unsaved changes asks whether
// to save them. A file that cannot be read opens an empty window that says so in its title.
QDialog* makeTextFileEditor(const std::filesystem::path& file, const QString& title, QWidget* parent);

// Shows it modally; returns when the user has closed it.
void editTextFile(const std::filesystem::path& file, const QString& title, QWidget* parent);

// A form feed is shown as this sign and saved as a form feed again.
inline constexpr char16_t kFormFeedSign = u'\u240C';

} // namespace ui

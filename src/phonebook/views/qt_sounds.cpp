/*
 * Plays one WAV file at a time through a single effect, so a new sound cuts off the one still
 * playing.
 */
#include "qt_sounds.h"

#include <QUrl>

#include <system_error>

namespace phonebook {

void QtSounds::play(const std::filesystem::path& wav)
{
    std::error_code error;
    if (wav.empty() || !std::filesystem::is_regular_file(wav, error) || std::filesystem::file_size(wav, error) == 0 ||
        error)
        return;
    effect_.stop();
    effect_.setSource(QUrl::fromLocalFile(QString::fromStdString(wav.string())));
    effect_.play();
}

} // namespace phonebook

// WAV files through Qt Multimedia; a missing or empty file plays nothing and says nothing.
#pragma once

#include "phonebook/sounds.h"

#include <QSoundEffect>

namespace phonebook {

class QtSounds final : public Sounds {
public:
    void play(const std::filesystem::path& wav) override;

private:
    QSoundEffect effect_;
};

} // namespace phonebook

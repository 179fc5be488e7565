// Playing the phone book's WAV files. A missing or empty file plays nothing and says nothing.
#pragma once

#include <filesystem>
#include <vector>

namespace phonebook {

class Sounds {
public:
    virtual ~Sounds() = default;
    virtual void play(const std::filesystem::path& wav) = 0;
};

class RecordedSounds final : public Sounds {
public:
    void play(const std::filesystem::path& wav) override { played.push_back(wav); }
    std::vector<std::filesystem::path> played;
};

} // namespace phonebook

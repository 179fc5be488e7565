// Page 5 "수동걸기": the keypad and its display, and three speed-dial groups of twelve buttons
// bound by name to entries of the phone book.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace phonebook {

class PhoneBook;

class ManualDialPage {
public:
    static constexpr int kGroups = 3;
    static constexpr int kButtons = 12;

    explicit ManualDialPage(PhoneBook& book);
    // Captions and group labels from grphone1 to grphone3; editors hidden, display empty.
    void load();

    // The keypad. "*" and "#" append themselves, as the digits do.
    const std::string& display() const { return display_; }
    void press(char key);                 // '0'-'9', '*', '#'
    void clear() { display_.clear(); }    // "Clear"
    void call();                          // "전화걸기"

    // Speed-dial buttons, group 1 to 3, button 1 to 12. Texts here are UTF-8.
    const std::string& caption(int group, int button) const;
    const std::string& groupLabel(int group) const;
    // The pointer over a button: its tool tip, and the entry found becomes the current one.
    std::string hover(int group, int button);
    const std::string& toolTip(int group, int button) const;
    void speedDial(int group, int button);

    // Name editors of a group (right click on a button).
    void openNameEditors(int group, int button);
    bool nameEditorsShown(int group) const { return editorsShown_.at(index(group)); }
    int nameEditorButton(int group) const { return editorButton_.at(index(group)); }
    const std::string& nameEditorText(int group) const { return editorText_.at(index(group)); }
    void typeName(int group, const std::string& text);       // confirmed or left
    void chooseName(int group, const std::string& name);     // from the combo
    std::vector<std::string> entryNames();                   // the combo's list

    // The group chooser (right click on a group label).
    void openGroupChooser(int group);
    bool groupChooserShown() const { return chooserGroup_ != 0; }
    int groupChooserGroup() const { return chooserGroup_; }
    std::vector<std::string> groupNames();                   // gr_code.name
    void pickGroup(const std::string& name);

private:
    static std::size_t index(int group) { return static_cast<std::size_t>(group - 1); }
    static std::size_t index(int group, int button)
    {
        return static_cast<std::size_t>((group - 1) * kButtons + button - 1);
    }
    void bind(int group, int button, const std::string& name);
    void hideEditors(int group);
    bool lookUp(const std::string& utf8Name);
    void dial(bool fromEntry);

    PhoneBook& book_;
    std::string display_;
    std::array<std::string, kGroups * kButtons> captions_{}, toolTips_{};
    std::array<std::string, kGroups> labels_{};
    std::array<bool, kGroups> editorsShown_{};
    std::array<int, kGroups> editorButton_{};
    std::array<std::string, kGroups> editorText_{};
    int chooserGroup_ = 0;
};

} // namespace phonebook

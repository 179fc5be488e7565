/*
 * Runs the keypad and the speed-dial buttons. load() copies each group's label and button names
 * from the first record of its table into UTF-8 arrays; bind() and pickGroup() write table and
 * array together to keep them in step. A button stores only a name: hover() looks it up among the
 * entries, which makes that entry current, and builds the tip text. speedDial() cuts the number
 * out of that tip and dials it, logging the entry the look-up left current.
 */
#include "manual_dial_page.h"

#include "phone_book.h"

#include "platform/text/bytes.h"
#include "platform/text/cp949.h"

namespace phonebook {

namespace {

// Button 3 is stored in field "name3"; the fields count from 1 like the buttons.
std::string nameField(int button)
{
    return "name" + std::to_string(button);
}

bool inRange(int group, int button)
{
    return group >= 1 && group <= ManualDialPage::kGroups && button >= 1 && button <= ManualDialPage::kButtons;
}

} // namespace

ManualDialPage::ManualDialPage(PhoneBook& book) : book_(book) {}

void ManualDialPage::load()
{
    display_.clear();
    for (int g = 1; g <= kGroups; ++g) {
        dbf::WorkArea& group = book_.tables().group(g);
        group.goTop();
        labels_[index(g)] = text::cp949ToUtf8(group.trimmed("gr_code"));
        for (int n = 1; n <= kButtons; ++n) {
            captions_[index(g, n)] = text::cp949ToUtf8(group.trimmed(nameField(n)));
            // Tips are not built here but by hover(), one button at a time, when they are asked
            // for.
            toolTips_[index(g, n)].clear();
        }
        hideEditors(g);
    }
    // 0 means that no group chooser is open, as groups count from 1; pickGroup() relies on it.
    chooserGroup_ = 0;
}

void ManualDialPage::press(char key)
{
    // Other keys are ignored without a redraw, so the keypad adds only characters a dial string
    // accepts.
    if ((key >= '0' && key <= '9') || key == '*' || key == '#') {
        display_ += key;
        book_.changed();
    }
}

void ManualDialPage::call()
{
    dial(false);
}

void ManualDialPage::dial(bool fromEntry)
{
    DialBox& box = book_.dialBox();
    box.setRequest({text::trim(display_), {}, false, DialMode::Phone});
    // A speed dial logs its button's entry; a number typed on the keypad belongs to no entry,
    // so a logged row of that number keeps its name (a new row has none).
    box.dial(book_.settings().dialSettings(), fromEntry ? std::optional(book_.currentParty()) : std::nullopt);
}

const std::string& ManualDialPage::caption(int group, int button) const
{
    return captions_.at(index(group, button));
}

const std::string& ManualDialPage::groupLabel(int group) const
{
    return labels_.at(index(group));
}

const std::string& ManualDialPage::toolTip(int group, int button) const
{
    return toolTips_.at(index(group, button));
}

// On a hit the entries stay on the found record, and hover(), speedDial() and the call log depend
// on that. The current table and the name order stay changed even on a miss; only the position is
// put back. As a prefix match, "Kim" also finds "Kim Min".
bool ManualDialPage::lookUp(const std::string& utf8Name)
{
    dbf::WorkArea& entries = book_.tables().entries();
    book_.setCurrentTable(kEntries);
    entries.setOrder(kByName);
    const std::string name = text::utf8ToCp949(text::trim(utf8Name));
    // Prefix match; a miss must not move the entries the way near seek would.
    const std::uint32_t before = entries.recno();
    const bool atEnd = entries.eof();
    if (entries.seek(name, dbf::SeekMode::Prefix))
        return true;
    if (atEnd)
        entries.goBottom(), entries.skip(1);
    else
        entries.go(before);
    return false;
}

std::string ManualDialPage::hover(int group, int button)
{
    if (!inRange(group, button))
        return {};
    std::string& tip = toolTips_[index(group, button)];
    const std::string& name = captions_[index(group, button)];
    // A blank caption is dealt with before the look-up, so an unused button does not move the
    // entries.
    if (text::trim(name).empty()) {
        tip = "미사용중입니다.";
        return tip;
    }
    if (!lookUp(name)) {
        tip = "등록이 되지 않은 이름입니다.";
        return tip;
    }
    dbf::WorkArea& entries = book_.tables().entries();
    const std::string company = text::cp949ToUtf8(entries.trimmed("company"));
    // speedDial() reads this text back: the number must stand between the first ":" and the next
    // ",", and the two messages above must contain no ":". A change of wording here has to keep
    // that.
    tip = "전화번호 : " + text::cp949ToUtf8(entries.trimmed("tel")) + " , 회사 : " +
          (company.empty() ? std::string("미등록") : company);
    return tip;
}

void ManualDialPage::speedDial(int group, int button)
{
    if (!inRange(group, button))
        return;
    // A fresh look-up, so that a button reached by the keyboard dials its entry too.
    const std::string tip = hover(group, button);
    const std::size_t colon = tip.find(':');
    // No colon means the tip is one of hover()'s messages, for an unused button or an unknown
    // name, so it is shown as a notice and nothing is dialled.
    if (colon == std::string::npos) {
        book_.services().notices.show({tip, 2, true});
        return;
    }
    const std::size_t comma = tip.find(',', colon + 1);
    // From "전화번호 : 02-123 , 회사 : 미등록" this takes " 02-123 ", and dial() trims the blanks. When
    // `tel` holds "02-1,02-2" the cut ends at the first comma, so the first number is dialled.
    display_ = tip.substr(colon + 1, comma == std::string::npos ? std::string::npos : comma - colon - 1);
    book_.changed();
    dial(true);
}

void ManualDialPage::hideEditors(int group)
{
    editorsShown_[index(group)] = false;
}

void ManualDialPage::openNameEditors(int group, int button)
{
    if (!inRange(group, button))
        return;
    // A group has one set of editors; the button is remembered so that typeName() and chooseName()
    // know where the name goes. Opening them for another button of the group replaces it.
    editorsShown_[index(group)] = true;
    editorButton_[index(group)] = button;
    editorText_[index(group)] = text::trim(captions_[index(group, button)]);
    book_.changed();
}

void ManualDialPage::bind(int group, int button, const std::string& name)
{
    dbf::WorkArea& record = book_.tables().group(group);
    record.goTop();
    // A group's names live in a single record, so an empty table needs one before replace() has
    // something to write to.
    if (record.eof())
        record.appendBlank();
    record.replace(nameField(button), text::utf8ToCp949(name));
    captions_[index(group, button)] = name;
}

void ManualDialPage::typeName(int group, const std::string& typed)
{
    if (group < 1 || group > kGroups || !editorsShown_[index(group)])
        return;
    const std::string name = text::trim(typed);
    editorText_[index(group)] = typed;
    const int button = editorButton_[index(group)];
    // The button gets the name as typed, trimmed, not the full name of the entry that the prefix
    // found.
    if (lookUp(name)) {
        bind(group, button, name);
        hideEditors(group);
        book_.changed();
        return;
    }
    if (book_.services().dialogs.confirm("등록된 이름이 아닙나다\r등록 하시겠습니까", "확인")) {
        dbf::WorkArea& entries = book_.tables().entries();
        entries.appendBlank();
        entries.replace("name", text::utf8ToCp949(name));
        book_.services().notices.show({"전화번호를 등록하셔야 합니다.", 0, true});
        hideEditors(group);
    } else {
        // The editors stay open with the typed text in them, so the name can be corrected.
        book_.services().notices.show({"등록이 취소 되었습니다", 0, true});
    }
    book_.changed();
}

void ManualDialPage::chooseName(int group, const std::string& name)
{
    if (group < 1 || group > kGroups || !editorsShown_[index(group)])
        return;
    // Bound as given, without the look-up typeName() makes.
    bind(group, editorButton_[index(group)], text::trim(name));
    hideEditors(group);
    book_.changed();
}

std::vector<std::string> ManualDialPage::entryNames()
{
    return book_.entries().names();
}

void ManualDialPage::openGroupChooser(int group)
{
    if (group < 1 || group > kGroups)
        return;
    chooserGroup_ = group;
    book_.changed();
}

std::vector<std::string> ManualDialPage::groupNames()
{
    std::vector<std::string> names;
    dbf::WorkArea& list = book_.tables().groupNames();
    // The list editor's add and remove work on this table's current row, so reading the names must
    // not move it.
    const std::uint32_t at = list.recno();
    const bool atEnd = list.eof();
    list.scan([&](const dbf::Record& r) { names.push_back(text::cp949ToUtf8(r.trimmed("name"))); });
    if (atEnd)
        list.goBottom(), list.skip(1);
    else
        list.go(at);
    return names;
}

void ManualDialPage::pickGroup(const std::string& picked)
{
    if (chooserGroup_ == 0)
        return;
    const int group = chooserGroup_;
    const std::string name = text::trim(picked);
    dbf::WorkArea& record = book_.tables().group(group);
    record.goTop();
    if (record.eof())
        record.appendBlank();
    // The name itself is stored, not a reference to its row in the list of group names.
    record.replace("gr_code", text::utf8ToCp949(name));
    labels_[index(group)] = name;
    // Closes the chooser: a further pick is ignored until openGroupChooser() names a group again.
    chooserGroup_ = 0;
    book_.changed();
}

} // namespace phonebook

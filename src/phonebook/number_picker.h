// The number picker `cntTelNo` ("전화번호선택"): one row per number of a `tel` that lists
// several; the picked row is cleaned into a dial string's number.
#pragma once

#include "dial_string.h"

#include <string>
#include <vector>

namespace phonebook {

class NumberPicker {
public:
    void show(std::string_view tel)
    {
        rows_ = numbersOf(tel);
        selected_ = 0;
        shown_ = true;
    }
    void hide() { shown_ = false; }
    bool shown() const { return shown_; }
    const std::vector<std::string>& rows() const { return rows_; }   // code page 949
    int selected() const { return selected_; }
    void select(int row)
    {
        if (row >= 0 && row < static_cast<int>(rows_.size()))
            selected_ = row;
    }
    // The selected row cleaned; hides the picker.
    std::string pick()
    {
        hide();
        return rows_.empty() ? std::string() : pickedNumber(rows_[static_cast<std::size_t>(selected_)]);
    }

private:
    std::vector<std::string> rows_;
    int selected_ = 0;
    bool shown_ = false;
};

} // namespace phonebook

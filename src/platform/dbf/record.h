// One record of a table: its bytes as stored, and the memo texts that belong to it.
#pragma once

#include "structure.h"
#include "value.h"

#include <map>
#include <string>
#include <string_view>

namespace dbf {

class Record {
public:
    // A blank record: every field blank, not deleted.
    explicit Record(StructurePtr structure);
    // A record from its stored bytes (delete mark first); throws Error(TableCorrupt) on a wrong length.
    Record(StructurePtr structure, std::string bytes);

    // A copy (and a move) of a view owns its bytes.
    Record(const Record& other);
    Record(Record&& other) noexcept;
    Record& operator=(const Record& other);
    Record& operator=(Record&& other) noexcept;
    ~Record() = default;

    const Structure& structure() const { return *structure_; }
    const StructurePtr& structurePtr() const { return structure_; }
    // The stored bytes; a view copies them here first.
    const std::string& bytes() const;

    // Points the record at stored bytes held elsewhere (a table's block), without a copy: every
    // reading works on them, and the first change (or bytes()) copies them. The bytes must stay
    // while the record views them. For tables without memo fields: a view has no memo texts.
    void view(const char* bytes)
    {
        view_ = bytes;
        memos_.clear();
        memoDirty_.clear();
    }
    bool isView() const { return view_ != nullptr; }
    // The bytes, viewed or held; recordLength() of them.
    const char* data() const { return view_ ? view_ : bytes_.data(); }

    bool deleted() const { return data()[0] == '*'; }
    void setDeleted(bool deleted) { own()[0] = deleted ? '*' : ' '; }

    // Reading. Each throws Error(WrongType) when the field's type has no such reading.
    // C: the stored bytes, trailing blanks kept; M: the memo text.
    std::string text(int field) const;
    // As text(), trailing blanks removed.
    std::string trimmed(int field) const;
    // N, F, I, Y, B (B rounded to the field's decimals). Blank or unreadable digits read as 0;
    // a value of more than 18 digits throws Error(NumericOverflow).
    text::Decimal number(int field) const;
    text::Date date(int field) const;     // D; T gives its date
    bool logical(int field) const;        // T, t, Y, y are true
    Value value(int field) const;
    bool isBlank(int field) const;        // every byte of the field blank (a memo: empty text)

    // Writing; the record changes in memory only, a table writes it.
    // C: cut to the width without splitting a double-byte character, padded with blanks.
    // M: the memo text.
    void setText(int field, std::string_view bytes);
    // N, F: rounded half away from zero to the field's decimals and right-aligned; throws
    // Error(NumericOverflow) when the value does not fit the width. I, Y, B as their kinds.
    void setNumber(int field, const text::Decimal& value);
    void setDate(int field, const text::Date& value);
    void setLogical(int field, bool value);
    // Converts between kinds where a copy by field name needs it (number <-> text digits,
    // date <-> text yyyymmdd); throws Error(WrongType) where there is no sensible conversion.
    void setValue(int field, const Value& value);
    void blank(int field);

    // The same by field name (case-insensitive); an unknown name throws Error(FieldNotFound).
    std::string text(std::string_view name) const { return text(structure_->require(name)); }
    std::string trimmed(std::string_view name) const { return trimmed(structure_->require(name)); }
    text::Decimal number(std::string_view name) const { return number(structure_->require(name)); }
    text::Date date(std::string_view name) const { return date(structure_->require(name)); }
    bool logical(std::string_view name) const { return logical(structure_->require(name)); }
    Value value(std::string_view name) const { return value(structure_->require(name)); }
    bool isBlank(std::string_view name) const { return isBlank(structure_->require(name)); }
    void setText(std::string_view name, std::string_view v) { setText(structure_->require(name), v); }
    void setNumber(std::string_view name, const text::Decimal& v) { setNumber(structure_->require(name), v); }
    void setDate(std::string_view name, const text::Date& v) { setDate(structure_->require(name), v); }
    void setLogical(std::string_view name, bool v) { setLogical(structure_->require(name), v); }
    void setValue(std::string_view name, const Value& v) { setValue(structure_->require(name), v); }
    void blank(std::string_view name) { blank(structure_->require(name)); }

    // The raw bytes of one field as stored.
    std::string_view fieldBytes(int field) const;

    // Memo bookkeeping for the table that reads and writes this record.
    // A memo text set here is "dirty" until the table has stored it.
    const std::map<int, std::string>& memos() const { return memos_; }
    bool memoDirty(int field) const;
    void loadMemo(int field, std::string text);       // from the memo file; not dirty
    void setFieldBytes(int field, std::string_view raw);  // exact width; for block pointers
    void markMemosClean();

private:
    text::Decimal numberOf(int field) const;
    char* own(); // the held bytes, copied from the view first
    void storeNumber(int field, const text::Decimal& value);

    StructurePtr structure_;
    mutable std::string bytes_;
    mutable const char* view_ = nullptr;
    std::map<int, std::string> memos_;
    std::map<int, bool> memoDirty_;
};

} // namespace dbf

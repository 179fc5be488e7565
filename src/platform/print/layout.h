// A report layout as the renderer walks it: paper, margins, bands and their elements.
// Lengths are millimetres from the top left of the band (bands) or the printable area (page).
// Pure data: the file says what stands where; nothing in it is evaluated as code.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace print {

enum class Orientation { Portrait, Landscape };
enum class Align { Left, Center, Right };

struct Font {
    std::string family = "NanumGothic";
    double sizePt = 10;
    bool bold = false;
};

// A test on one field of the record (or a byte range of it) that decides whether an element
// is drawn. Texts are compared without their leading and trailing blanks; numbers are the value
// of the leading digits, as the field's text reads (0 when there are none).
struct Condition {
    enum class Test { Blank, NotBlank, OneOf, Below, AtLeast, Equals };
    std::string field;
    int fromByte = 0;    // 1-based; 0 = the whole field
    int byteCount = 0;
    Test test = Test::NotBlank;
    std::vector<std::string> texts;   // OneOf, UTF-8
    double number = 0;                // Below, AtLeast, Equals
};

struct Element {
    enum class Kind {
        Label,   // a fixed text
        Field,   // a field of the current record
        Value,   // a program-wide value handed in with the job (ReportJob::values)
        Total,   // the sum of a numeric field, or the count of records, up to this band
        Line,    // from (x, y) to (x + width, y + height)
        Box,     // a rectangle
        SignOff, // the sign-off boxes, titled as the job says (ReportJob::signOff)
        Picture, // a picture handed in with the job (ReportJob::pictures), by its name, fitted into the element
    };
    enum class Sum { Sum, Count };

    Kind kind = Kind::Label;
    double x = 0, y = 0, width = 0, height = 0;
    Font font;
    Align align = Align::Left;
    double lineWidth = 0.3;   // lines, boxes and the sign-off block

    std::string text;         // Label: UTF-8; SignOff: the caption of its first column (may be empty)
    std::string field;        // Field, Total (the field summed)
    std::string otherField;   // Field: shown instead when `field` is blank
    std::string value;        // Value, Picture: its name
    std::string mask;         // display mask (text masks for texts and dates, number masks for numbers)
    int fromByte = 0;         // Field: a byte range of the field's text, 1-based; 0 = whole
    int byteCount = 0;
    double divideBy = 1;      // Field of a number (or of digits): shown divided by this
    Sum sum = Sum::Sum;       // Total
    double titleHeight = 0;   // SignOff: height of the title row (0: a third of the height)
    std::vector<Condition> onlyIf;   // all must hold for the element to be drawn
};

struct Band {
    double height = 0;
    std::vector<Element> elements;
};

struct Layout {
    std::string name;          // as the job named it ("print\SONG10")
    double paperWidth = 210;   // as the paper is fed, before orientation
    double paperHeight = 297;
    Orientation orientation = Orientation::Portrait;
    double marginLeft = 10, marginTop = 10, marginRight = 10, marginBottom = 10;
    Font font;                 // the default of every element
    std::optional<Band> title;        // once, at the top of the first page
    std::optional<Band> pageHeader;   // at the top of every page (below the title on the first)
    std::optional<Band> detail;       // once a record
    std::optional<Band> summary;      // once, after the last record

    // The page as printed (orientation applied) and the area inside the margins.
    double pageWidth() const { return orientation == Orientation::Portrait ? paperWidth : paperHeight; }
    double pageHeight() const { return orientation == Orientation::Portrait ? paperHeight : paperWidth; }
    double printableWidth() const { return pageWidth() - marginLeft - marginRight; }
    double printableHeight() const { return pageHeight() - marginTop - marginBottom; }

    // Every field name the layout reads (elements and conditions), once each.
    std::vector<std::string> fieldNames() const;
};

} // namespace print

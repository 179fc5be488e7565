#include "platform/text/cp949.h"

#include <cerrno>
#include <iconv.h>

namespace text {

namespace {

// One conversion descriptor per thread and direction, opened on first use.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter()
    {
        // A failed iconv_open returns -1, which must not be passed to iconv_close.
        if (ok())
            iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Converts `in`; at a sequence it cannot convert calls `onBad(in, out)`, which appends its
    // replacement and returns how many input bytes to skip.
    template <typename OnBad>
    std::string run(std::string_view in, std::size_t sizeHint, OnBad onBad)
    {
        std::string out;
        out.reserve(sizeHint);
        // The descriptor is used again from call to call, so it is put back into its initial state
        // first.
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        // iconv takes a non-const pointer but does not change the input.
        char* src = const_cast<char*>(in.data());
        std::size_t srcLeft = in.size();
        char buf[4096];
        while (srcLeft > 0) {
            char* dst = buf;
            std::size_t dstLeft = sizeof buf;
            const std::size_t rc = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
            // Saved at once, because the append below may allocate and change errno.
            const int err = errno;
            // Output made before an error or a full buffer is kept.
            out.append(buf, static_cast<std::size_t>(dst - buf));
            if (rc != static_cast<std::size_t>(-1))
                continue;
            // The output buffer was full: src and srcLeft already stand at the unread rest, so the
            // loop goes on from there.
            if (err == E2BIG)
                continue;
            // EILSEQ or EINVAL (a sequence cut by the end of the input).
            std::size_t skip = onBad(std::string_view(src, srcLeft), out);
            // A skip of 0 would loop forever, and one beyond the rest would make srcLeft wrap.
            if (skip == 0 || skip > srcLeft)
                skip = srcLeft;
            src += skip;
            srcLeft -= skip;
            iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        }
        return out;
    }

private:
    iconv_t cd_;
};

bool isAscii(std::string_view s)
{
    for (unsigned char c : s)
        if (c >= 0x80)
            return false;
    return true;
}

bool isTrailByte(unsigned char b)
{
    // ASCII letters are valid second bytes, which is why callers must test the lead byte first.
    return (b >= 0x41 && b <= 0x5A) || (b >= 0x61 && b <= 0x7A) || (b >= 0x81 && b <= 0xFE);
}

// Length of the (possibly malformed) UTF-8 sequence at the front of `s`, at least 1.
std::size_t utf8SequenceLength(std::string_view s)
{
    const auto lead = static_cast<unsigned char>(s[0]);
    std::size_t n = 1;
    if (lead >= 0xC0 && lead < 0xE0)
        n = 2;
    else if (lead >= 0xE0 && lead < 0xF0)
        n = 3;
    else if (lead >= 0xF0 && lead < 0xF8)
        n = 4;
    // Counts only the continuation bytes really present, so an ASCII character after a broken
    // sequence is not swallowed: EA B0 41 gives 2, and the 'A' is read next. `s` must not be
    // empty.
    std::size_t len = 1;
    while (len < n && len < s.size() && (static_cast<unsigned char>(s[len]) & 0xC0) == 0x80)
        ++len;
    return len;
}

constexpr std::string_view kReplacement = "\xEF\xBF\xBD"; // U+FFFD

} // namespace

std::string cp949ToUtf8(std::string_view cp949)
{
    if (isAscii(cp949))
        return std::string(cp949);
    const auto bad = [](std::string_view rest, std::string& out) -> std::size_t {
        out += kReplacement;
        // iconv can refuse a sequence it has already consumed whole: nothing is left to skip.
        return rest.empty() ? 0 : charBytesAt(rest, 0);
    };
    thread_local Converter conv("UTF-8", "CP949");
    if (!conv.ok()) {
        std::string out;
        for (std::size_t i = 0; i < cp949.size();) {
            if (static_cast<unsigned char>(cp949[i]) < 0x80) {
                out += cp949[i++];
            } else {
                out += kReplacement;
                i += charBytesAt(cp949, i);
            }
        }
        return out;
    }
    return conv.run(cp949, cp949.size() * 3 / 2 + 8, bad);
}

std::string utf8ToCp949(std::string_view utf8)
{
    if (isAscii(utf8))
        return std::string(utf8);
    const auto bad = [](std::string_view rest, std::string& out) -> std::size_t {
        out += '?';
        return rest.empty() ? 0 : utf8SequenceLength(rest);
    };
    thread_local Converter conv("CP949", "UTF-8");
    if (!conv.ok()) {
        std::string out;
        for (std::size_t i = 0; i < utf8.size();) {
            if (static_cast<unsigned char>(utf8[i]) < 0x80) {
                out += utf8[i++];
            } else {
                out += '?';
                i += utf8SequenceLength(utf8.substr(i));
            }
        }
        return out;
    }
    return conv.run(utf8, utf8.size() + 8, bad);
}

bool isLeadByte(unsigned char byte)
{
    return byte >= 0x81 && byte <= 0xFE;
}

std::size_t charBytesAt(std::string_view s, std::size_t i)
{
    if (i >= s.size())
        return 1;
    if (isLeadByte(static_cast<unsigned char>(s[i])) && i + 1 < s.size() &&
        isTrailByte(static_cast<unsigned char>(s[i + 1])))
        return 2;
    return 1;
}

std::string_view cutBytes(std::string_view s, std::size_t width)
{
    std::size_t i = 0;
    while (i < s.size()) {
        const std::size_t len = charBytesAt(s, i);
        // Stops before a character that would cross the width: B0 A1 B0 A1 at width 3 gives two
        // bytes.
        if (i + len > width)
            break;
        i += len;
    }
    return s.substr(0, i);
}

std::string fitBytes(std::string_view s, std::size_t width)
{
    std::string out(cutBytes(s, width));
    out.resize(width, ' ');
    return out;
}

std::string substrBytes(std::string_view s, std::size_t start, std::size_t length)
{
    if (start >= s.size() || length == 0)
        return {};
    // Compared by subtraction, so a huge `length` cannot overflow start + length; `start` is known
    // to be below the size.
    const std::size_t end = length < s.size() - start ? start + length : s.size();
    std::string out;
    out.reserve(end - start);
    // Starts at 0 and not at `start`, or a trail byte there could be taken for a lead byte.
    std::size_t i = 0;
    while (i < end) {
        const std::size_t len = charBytesAt(s, i);
        // From B0 A1 B0 A1, start 1 and length 2 cut both characters, and the result is two
        // blanks.
        if (i >= start && i + len <= end)
            out.append(s.substr(i, len));
        else if (i + len > start)
            out += ' '; // the one byte of a cut double-byte character that falls inside
        i += len;
    }
    return out;
}

} // namespace text

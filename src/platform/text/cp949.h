// Code page 949 (Korean) byte strings: conversion to and from UTF-8 and byte-width cutting.
// Table text is kept as code page 949 bytes; conversion happens only at the edge.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace text {

// Unconvertible bytes become U+FFFD; never throws.
std::string cp949ToUtf8(std::string_view cp949);
// Characters code page 949 lacks become '?'; never throws.
std::string utf8ToCp949(std::string_view utf8);

// True for the bytes that begin a double-byte character (0x81 to 0xFE).
bool isLeadByte(unsigned char byte);
// Number of bytes of the character that starts at byte `i` of `s`: 2 for a lead byte followed by
// a trail byte, otherwise 1 (a lead byte without its trail byte counts as one broken character).
std::size_t charBytesAt(std::string_view s, std::size_t i);
// The longest prefix of `s` of at most `width` bytes that ends on a character boundary.
std::string_view cutBytes(std::string_view s, std::size_t width);
// `s` cut as above and padded with blanks to exactly `width` bytes.
std::string fitBytes(std::string_view s, std::size_t width);
// Bytes `start` (from 0) to `start + length` with the same care at both ends: a double-byte
// character cut by either end is replaced by a blank, so what is shown never holds half of one.
std::string substrBytes(std::string_view s, std::size_t start, std::size_t length);

} // namespace text

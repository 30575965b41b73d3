#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Text conversions between the encodings met by the program: CP932 (Windows
// Shift_JIS, the old file formats), UTF-8 (narrow strings in the program) and
// UTF-16 (char16_t, the wide strings of the file structures).
//
// None of them fails: undecodable input becomes U+FFFD and decoding goes on;
// characters CP932 cannot represent become '?'.

std::u16string Cp932ToUtf16(std::string_view bytes);
std::string Utf16ToCp932(std::u16string_view text);
std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);

// Copies src into the fixed array dst[capacity]: at most capacity - 1 code
// units, never ending on a high surrogate whose partner was cut, then a NUL;
// the rest of the array is zero-filled so that the array's bytes are
// deterministic when it is written to a file.
void CopyToFixed(char16_t* dst, std::size_t capacity, std::u16string_view src);

// The text stored in a fixed array: up to the first NUL, or the whole array.
std::u16string_view FixedView(const char16_t* buf, std::size_t capacity);

// The first maxChars units of text, as a fixed-size file field gives them
// back. A high surrogate left at the end loses its partner: it is dropped
// when the partner was cut off, and a lone one becomes U+FFFD (a
// NUL-terminated copy would drop it one load later).
std::u16string ReadableText(std::u16string_view text, std::size_t maxChars);

// text (UTF-8) as plain text for a message: what is no UTF-8, the control
// characters (C0, DEL, C1), the line and paragraph separators and the
// invisible characters that steer how text is laid out (direction marks,
// embeddings and isolates, joiners, the byte order mark, tags) become
// U+FFFD, so that a name that another program chose for itself can neither
// turn nor break the line it is shown in.
std::string PlainText(std::string_view text);

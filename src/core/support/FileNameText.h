#pragma once
// File names are bytes on the system; the windows hold them as text. A name
// that is not UTF-8 (Latin-1 from an old archive or a copied disk) must come
// back to the same bytes, or the windows would open, save and remember
// another file than the one named, where the command line, which keeps the
// bytes, opens it. Each byte that is not part of a UTF-8 character is kept
// in the text as the lone surrogate U+DC80 to U+DCFF, and written back as
// that byte (the "surrogate escape" of other programs).

#include <string>
#include <string_view>

namespace scour {

// The text (UTF-16) of file name Bytes; valid UTF-8 is decoded as such.
std::u16string FileNameToText(std::string_view bytes);
// The bytes of a file name held as Text: UTF-8, the escaped bytes as they
// were. A lone surrogate that is no escaped byte is written as U+FFFD.
std::string FileNameFromText(std::u16string_view text);

} // namespace scour

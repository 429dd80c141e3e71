#include "support/FileNameText.h"

#include <gtest/gtest.h>

using namespace scour;

// Every name comes back to its bytes; valid UTF-8 reads as its characters,
// and every other byte as an escape of its own.
TEST(FileNameText, NamesComeBackToTheirBytes)
{
    struct Case {
        std::string bytes;
        std::u16string text;
    };
    const Case cases[] = {
        { "/home/eng/bridge.scf", u"/home/eng/bridge.scf" },
        { "/p/caf\xC3\xA9.scf", u"/p/caf\u00E9.scf" }, // UTF-8
        { "/p/\xF0\x9F\x8C\x89.scf", u"/p/\U0001F309.scf" }, // beyond the 16-bit plane
        { "/p/caf\xE9.scf", u"/p/caf\xDCE9.scf" }, // Latin-1
        { "\xC3", u"\xDCC3" }, // a character cut short at the end
        { "\xC0\xAF", u"\xDCC0\xDCAF" }, // an overlong slash
        { "\xED\xA0\x80", u"\xDCED\xDCA0\xDC80" }, // an encoded surrogate
        { "\xF4\x90\x80\x80", u"\xDCF4\xDC90\xDC80\xDC80" }, // beyond U+10FFFF
        { "\x80x\xFF", u"\xDC80x\xDCFF" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileNameToText(c.bytes), c.text) << c.bytes;
        EXPECT_EQ(FileNameFromText(c.text), c.bytes) << c.bytes;
    }
    // A lone surrogate that escapes no byte has no bytes of its own.
    EXPECT_EQ(FileNameFromText(u"a\xD800"
                               u"b\xDC41"),
        "a\xEF\xBF\xBD"
        "b\xEF\xBF\xBD");
}

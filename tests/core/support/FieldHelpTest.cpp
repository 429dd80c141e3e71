// The help texts data file: its reader takes what it should and names the
// line of what it does not.

#include "support/FieldHelp.h"

#include "ExpectError.h"

#include <gtest/gtest.h>

using namespace scour;

TEST(FieldHelp, EntriesPartsAndParagraphs)
{
    const FieldHelpTexts texts = parseFieldHelp("# the pier fields\r\n"
                                                "\r\n"
                                                "[3010]\r\n"
                                                "meaning: Depth of the flow.\r\n"
                                                "meaning: A second paragraph.\r\n"
                                                "used: Froude number: Fr\r\n"
                                                "[3011]\n"
                                                "\n"
                                                "[3012]\n"
                                                "range: 1 to 20 fps",
        "fields.txt");
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(fieldHelp(texts, 3010),
        (FieldHelpEntry { "Depth of the flow.\nA second paragraph.", "", "Froude number: Fr" }));
    EXPECT_EQ(fieldHelp(texts, 3011), FieldHelpEntry {});
    EXPECT_EQ(fieldHelp(texts, 3012).range, "1 to 20 fps");
    EXPECT_EQ(fieldHelp(texts, 9999), FieldHelpEntry {});
}

TEST(FieldHelp, AWrongLineIsNamed)
{
    const std::pair<const char*, const char*> cases[] = {
        { "meaning: before any number", "fields.txt line 1: the meaning stands before the first help number" },
        { "[2080]\nmeaning: a\nrange: b\nmeaning: c", "fields.txt line 4: help number 2080 has a meaning above" },
        { "[2080]\n[2080]", "fields.txt line 2: help number 2080 has an entry above" },
        { "[20x0]", "fields.txt line 1: \"[20x0]\" is not a help number in brackets, such as [2080]" },
        { "[0]", "fields.txt line 1: \"[0]\" is not a help number in brackets, such as [2080]" },
        { "[2080]\nuse: typo",
            "fields.txt line 2: \"use: typo\" is neither \"meaning: \", \"range: \" nor \"used: \" "
            "and a text" },
        { "[2080]\nrange: ", "fields.txt line 2: the range of help number 2080 is empty" },
    };
    for (const auto& [content, message] : cases)
        EXPECT_EQ(errorOf([c = content] { parseFieldHelp(c, "fields.txt"); }), message) << content;
}

// Texts cut to fit a fixed buffer: copied and formatted, they end at a whole character.
#include "draw/text_fit.h"

#include <gtest/gtest.h>

#include <string>

#include "app/options.h"

TEST(TextFit, CopiesEndAtAWholeCharacter) {
    struct Case {
        const char *what;
        std::string text;
        size_t size;
        std::string copied;
    } cases[] = {
        {"fits with its terminator", "ab\xE2\x82\xAC", 6, "ab\xE2\x82\xAC"},
        {"one byte short: the character goes", "ab\xE2\x82\xAC", 5, "ab"},
        {"a 4-byte character, three bytes of it in", "a\xF0\x9F\x8E\xA8", 5, "a"},
        {"room for the terminator only", "\xC3\xA9", 1, ""},
        {"a text that is not UTF-8 is cut by bytes", "\xFF\xFE\xFD\xFC", 3, "\xFF\xFE"},
    };
    for (const Case &c : cases) {
        char out[16];
        memset(out, 'x', sizeof out);
        CopyText(out, c.size, c.text.c_str());
        EXPECT_EQ(std::string(out), c.copied) << c.what;
    }
}

TEST(TextFit, AFormattedTextCutShortEndsAtAWholeCharacter) {
    for (size_t size = 2; size <= 9; size++) {
        char out[16];
        const int whole = FormatText(out, size, "%s %d", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8E\xA8", 42);
        EXPECT_EQ(whole, 12);
        // The longest start of the whole text that fits: é (2), é€ (5), é€ and the emoji (9).
        const size_t kept = size - 1 >= 9 ? 9 : size - 1 >= 5 ? 5 : size - 1 >= 2 ? 2 : 0;
        EXPECT_EQ(strlen(out), kept) << "size " << size;
    }
}

// An option's message quotes what was given; a long value in another script is cut between its characters.
TEST(TextFit, AnOptionsMessageQuotingALongValueEndsAtAWholeCharacter) {
    std::string value;
    for (int i = 0; i < 100; i++) value += "\xC3\xA9";
    const char *argv[] = {"skin_picker", "--sheet", "a.png", "--which", value.c_str()};
    Options o;
    ParseOptions(5, argv, &o);
    ASSERT_EQ(o.task, Task::Error);
    const std::string error = o.error;
    ASSERT_GE(error.size(), sizeof o.error - 2);  // cut short
    const size_t first = error.find('\xC3');
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ((error.size() - first) % 2, 0u) << "ends inside a character: " << error;
}

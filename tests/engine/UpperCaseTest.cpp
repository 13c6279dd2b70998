// Capitals for the scripts of the game's languages, and nothing touched that has no case.
#include <gtest/gtest.h>

#include "engine/ui/UpperCase.h"

TEST(UpperCase, EachScriptTakesItsCapitals) {
    struct Case {
        const char* text;
        const char* upper;
    };
    const Case cases[] = {
        {"ready, set: go! 42", "READY, SET: GO! 42"},       // ASCII; digits and signs stay
        {"prêt à l'école, ça", "PRÊT À L'ÉCOLE, ÇA"},       // Latin-1
        {"größe", "GRÖSSE"},                                 // ß has two letters for its capital
        {"ÿ÷µ", "Ÿ÷Μ"},                                      // ÿ's capital is outside Latin-1; ÷ is no letter
        {"œuvre łódź ĳ ŉ ı ſ ĸ", "ŒUVRE ŁÓDŹ Ĳ ʼN I S ĸ"},   // Latin Extended-A, both pairings
        {"ελληνικά ς ώ ΐ", "ΕΛΛΗΝΙΚΆ Σ Ώ \u0399\u0308\u0301"},  // Greek: accents, final sigma, ΐ in three
        {"ёлка щи ў ґ ӂ ӏ ә", "ЁЛКА ЩИ Ў Ґ Ӂ Ӏ Ә"},          // Cyrillic
        {"ａｂｃ ＡＢＣ", "ＡＢＣ ＡＢＣ"},                   // fullwidth Latin
        {"准备好了 スタート ひらがな", "准备好了 スタート ひらがな"},  // no case: unchanged
        {"ALREADY UPPER Ё Σ", "ALREADY UPPER Ё Σ"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(eng::ToUpper(c.text), c.upper) << c.text;
}

TEST(UpperCase, BadBytesPassThroughUntouched) {
    EXPECT_EQ(eng::ToUpper("a\x80" "b\xC3"), "A\x80" "B\xC3");
}

/*
 * Feeds one table of paths through the three quoting functions for systemd units and compares the
 * exact text, because each position has its own rules. A percent sign is doubled everywhere, a
 * dollar sign only in command arguments. Quotes, backslashes and control characters are escaped or
 * kept in arguments and environment values, but make the executable form throw.
 */
#include "platform/background/SystemdUnitEscaping.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using Platform::Background::SystemdUnitEscaping;

namespace {

struct QuoteCase {
    const char* name;
    std::string input;
    std::optional<std::string> executable; // nothing: systemd cannot run such a path
    std::string argument;
    std::string environment; // as Environment="V=..."
};

// Expected texts are raw strings, so their backslashes are literal characters, while the inputs
// use ordinary escapes. Hex escapes have two digits: a newline followed by b gives \x0ab, where
// the b is the next letter of the path.
const QuoteCase QuoteCases[] = {
    {"plain path", "/usr/lib/zandrell/zandrell-bgtask", R"("/usr/lib/zandrell/zandrell-bgtask")",
     R"("/usr/lib/zandrell/zandrell-bgtask")", R"("V=/usr/lib/zandrell/zandrell-bgtask")"},
    {"space stays inside the quotes", "/opt/my apps/bg", R"("/opt/my apps/bg")", R"("/opt/my apps/bg")",
     R"("V=/opt/my apps/bg")"},
    {"specifier sign doubled", "/opt/100%/bg", R"("/opt/100%%/bg")", R"("/opt/100%%/bg")", R"("V=/opt/100%%/bg")"},
    {"dollar doubled in arguments only", "/opt/$HOME/bg", R"("/opt/$HOME/bg")", R"("/opt/$$HOME/bg")",
     R"("V=/opt/$HOME/bg")"},
    {"double quote escaped", "/opt/a\"b", std::nullopt, R"("/opt/a\"b")", R"("V=/opt/a\"b")"},
    {"single quote kept", "/opt/it's", std::nullopt, R"("/opt/it's")", R"("V=/opt/it's")"},
    {"backslash escaped", "/opt/a\\b", std::nullopt, R"("/opt/a\\b")", R"("V=/opt/a\\b")"},
    {"newline and tab as hex", "/opt/a\nb\tc", std::nullopt, R"("/opt/a\x0ab\x09c")", R"("V=/opt/a\x0ab\x09c")"},
    {"delete as hex", "/opt/a\x7f", std::nullopt, R"("/opt/a\x7f")", R"("V=/opt/a\x7f")"},
    {"bytes beyond ASCII as hex", "/opt/\xc3\xbc", R"("/opt/\xc3\xbc")", R"("/opt/\xc3\xbc")", R"("V=/opt/\xc3\xbc")"},
    {"semicolon kept as text", "/opt/;", R"("/opt/;")", R"("/opt/;")", R"("V=/opt/;")"},
};

} // namespace

TEST(BackgroundUnitEscapingTest, QuotesSoThatSystemdReadsTheSameBytes)
{
    for (const QuoteCase& c : QuoteCases) {
        // An input rejected as an executable must still be quoted correctly by the other two
        // functions.
        if (c.executable) {
            EXPECT_EQ(SystemdUnitEscaping::QuoteExecutable(c.input), *c.executable) << c.name;
        } else {
            EXPECT_THROW(SystemdUnitEscaping::QuoteExecutable(c.input), std::invalid_argument) << c.name;
        }
        EXPECT_EQ(SystemdUnitEscaping::QuoteCommandArgument(c.input), c.argument) << c.name;
        // The opening quote comes before the variable name, so the whole assignment is one quoted
        // word.
        EXPECT_EQ(SystemdUnitEscaping::QuoteEnvironmentAssignment("V", c.input), c.environment) << c.name;
    }
}

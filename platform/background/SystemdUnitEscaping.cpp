#include "platform/background/SystemdUnitEscaping.h"

#include <stdexcept>

namespace Platform::Background {

namespace {

void AppendEscaped(std::string& out, std::string_view text, bool doubleDollar)
{
    static constexpr char Hex[] = "0123456789abcdef";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\' || c == '"') {
            out += '\\';
            out += c;
        } else if (c == '%') {
            out += "%%";
        } else if (c == '$' && doubleDollar) {
            out += "$$";
        } else if (byte < 0x20 || byte >= 0x7f) {
            out += "\\x";
            out += Hex[byte >> 4];
            out += Hex[byte & 0x0f];
        } else {
            out += c;
        }
    }
}

} // namespace

std::string SystemdUnitEscaping::QuoteExecutable(std::string_view path)
{
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\'' || c == '\\' || byte < 0x20 || byte == 0x7f) {
            throw std::invalid_argument("systemd cannot run the task host \"" + std::string(path) +
                                        "\": its path holds a quote, a backslash or a control character");
        }
    }
    std::string out = "\"";
    AppendEscaped(out, path, false);
    out += '"';
    return out;
}

std::string SystemdUnitEscaping::QuoteCommandArgument(std::string_view argument)
{
    std::string out = "\"";
    AppendEscaped(out, argument, true);
    out += '"';
    return out;
}

std::string SystemdUnitEscaping::QuoteEnvironmentAssignment(std::string_view name, std::string_view value)
{
    std::string out = "\"";
    AppendEscaped(out, name, false);
    out += '=';
    AppendEscaped(out, value, false);
    out += '"';
    return out;
}

} // namespace Platform::Background

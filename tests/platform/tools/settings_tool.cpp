// Reads and writes the local settings container of $ZANDRELL_HOME from a process of its own:
//   settings_tool write KEY KIND VALUE                 KIND: bool int32 int64 double string
//   settings_tool write KEY composite NAME KIND VALUE...
//   settings_tool read KEY                             prints "absent", "KIND VALUE", or
//                                                      "Composite" and one "NAME KIND VALUE" a line
//   settings_tool hammer WRITER ROUNDS WRITERS         the concurrent-writer exercise
//   settings_tool --uid UID COMMAND...                 the same as another user (run as root)
// Exit status: 0 done, 1 a check failed, 2 bad arguments, 3 a settings store error.

#include "platform/storage/ApplicationData.h"
#include "tests/platform/tools/SettingsHammer.h"

#include <cstdint>
#include <cstdio>
#include <iostream>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

using Platform::CompositeValue;
using Platform::Object;
using Platform::Storage::ApplicationData;

namespace {

// Turns a kind and its text into a typed value. Numbers that cannot be read or do not fit make the
// std::sto functions throw, which main reports with status 2.
Object ParseValue(const std::string& kind, const std::string& text)
{
    // A bool with any other text, such as "yes", matches no branch below and ends at the throw.
    if (kind == "bool" && (text == "true" || text == "false")) {
        return text == "true";
    }
    if (kind == "int32") {
        return std::int32_t{std::stoi(text)};
    }
    if (kind == "int64") {
        return std::int64_t{std::stoll(text)};
    }
    if (kind == "double") {
        return std::stod(text);
    }
    if (kind == "string") {
        return text;
    }
    throw std::invalid_argument("cannot make a " + kind + " of \"" + text + "\"");
}

// The text that Read prints after the kind; a kind without a case here, such as a nested
// composite, prints as "?".
std::string FormatValue(const Object& value)
{
    switch (value.GetKind()) {
    case Object::Kind::Boolean:
        return value.As<bool>() ? "true" : "false";
    case Object::Kind::Int32:
        return std::to_string(value.As<std::int32_t>());
    case Object::Kind::Int64:
        return std::to_string(value.As<std::int64_t>());
    case Object::Kind::Double: {
        char text[32];
        // Seventeen significant digits are enough to read the same double back, so 0.1 prints as
        // 0.10000000000000001. The longest result has 24 characters and fits the buffer.
        std::snprintf(text, sizeof text, "%.17g", value.As<double>());
        return text;
    }
    case Object::Kind::String:
        return value.As<std::string>();
    default:
        return "?";
    }
}

int Write(const std::vector<std::string>& arguments)
{
    // The count includes the word "write" itself. This case comes first, so "write K composite X"
    // ends up in ParseValue, which refuses "composite" as a kind.
    if (arguments.size() == 4) {
        ApplicationData::Current().LocalSettings().Insert(arguments[1], ParseValue(arguments[2], arguments[3]));
        return 0;
    }
    // Members come in threes after the first three words: 9 arguments make two members, and
    // exactly 3 make an empty composite.
    if (arguments.size() >= 3 && arguments[2] == "composite" && (arguments.size() - 3) % 3 == 0) {
        CompositeValue composite;
        for (std::size_t i = 3; i < arguments.size(); i += 3) {
            composite.Insert(arguments[i], ParseValue(arguments[i + 1], arguments[i + 2]));
        }
        // Stored once, after all members are parsed, so a bad member leaves the stored value as it
        // was.
        ApplicationData::Current().LocalSettings().Insert(arguments[1], composite);
        return 0;
    }
    throw std::invalid_argument("write KEY KIND VALUE, or write KEY composite NAME KIND VALUE...");
}

// A missing key is an answer, not a failure: the status is 0 and callers must look at the output.
int Read(const std::string& key)
{
    const std::optional<Object> value = ApplicationData::Current().LocalSettings().Lookup(key);
    if (!value) {
        std::cout << "absent\n";
    } else if (value->Is<CompositeValue>()) {
        std::cout << "Composite\n";
        for (const auto& [name, member] : value->AsComposite().Values()) {
            std::cout << name << ' ' << Object::KindName(member.GetKind()) << ' ' << FormatValue(member) << '\n';
        }
    } else {
        std::cout << Object::KindName(value->GetKind()) << ' ' << FormatValue(*value) << '\n';
    }
    return 0;
}

// Runs one writer's rounds and stops at the first bad read with status 1. Slots are reused in
// turn: after 7 rounds slot 0 holds 5, slot 1 holds 6 and slot 2 still holds 2. Zero rounds write
// nothing and succeed.
int Hammer(int writer, int rounds, int writers)
{
    const auto container = ApplicationData::Current().LocalSettings();
    for (int sequence = 0; sequence < rounds; ++sequence) {
        if (const std::string problem = SettingsHammer::Round(container, writer, sequence, writers, rounds);
            !problem.empty()) {
            std::cerr << "writer " << writer << ", round " << sequence << ": " << problem << '\n';
            return 1;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> arguments(argv + 1, argv + argc);
    try {
        if (arguments.size() >= 2 && arguments[0] == "--uid") {
            const auto uid = static_cast<uid_t>(std::stoul(arguments[1]));
            // The group is changed first, because once setuid has given up root the process may no
            // longer change it. The same number serves as group id.
            if (::setgid(uid) != 0 || ::setuid(uid) != 0) {
                throw std::runtime_error("cannot become user " + arguments[1]);
            }
            // Removing the two words lets the commands below count their arguments as if the
            // option were not there. The switch comes before any command, so the settings are
            // opened as the new user.
            arguments.erase(arguments.begin(), arguments.begin() + 2);
        }
        if (!arguments.empty() && arguments[0] == "write") {
            return Write(arguments);
        }
        if (arguments.size() == 2 && arguments[0] == "read") {
            return Read(arguments[1]);
        }
        if (arguments.size() == 4 && arguments[0] == "hammer") {
            return Hammer(std::stoi(arguments[1]), std::stoi(arguments[2]), std::stoi(arguments[3]));
        }
        std::cerr << "usage: settings_tool [--uid UID] write|read|hammer ...\n";
    } catch (const Platform::Storage::SettingsStoreError& error) {
        // Handlers are tried in order, so this one stands ahead of the general one to keep store
        // errors at status 3.
        std::cerr << "settings_tool: " << error.what() << '\n';
        return 3;
    } catch (const std::exception& error) {
        std::cerr << "settings_tool: " << error.what() << '\n';
    }
    // Reached after the usage message and after any other exception.
    return 2;
}

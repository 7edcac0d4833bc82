#include "SystemdUnitFile.h"

#include <gtest/gtest.h>

#include <fstream>

namespace TestSupport::SystemdUnitFile {

namespace {

// Undoes a doubled sign the way systemd does after unquoting.
std::string Undouble(const std::string& word, const std::string& signs)
{
    std::string out;
    for (std::size_t i = 0; i < word.size(); ++i) {
        out += word[i];
        if (signs.find(word[i]) != std::string::npos && i + 1 < word.size() && word[i + 1] == word[i]) {
            ++i;
        }
    }
    return out;
}

// Splits a value into words as systemd does: whitespace between words, double quotes around
// one, inside them \\, \" and \xNN.
std::vector<std::string> QuotedWords(const std::string& value)
{
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < value.size()) {
        if (value[i] == ' ') {
            ++i;
            continue;
        }
        std::string word;
        if (value[i] == '"') {
            for (++i; i < value.size() && value[i] != '"'; ++i) {
                if (value[i] != '\\') {
                    word += value[i];
                } else if (value[i + 1] == 'x') {
                    word += static_cast<char>(std::stoi(value.substr(i + 2, 2), nullptr, 16));
                    i += 3;
                } else {
                    word += value[++i];
                }
            }
            ++i;
        } else {
            for (; i < value.size() && value[i] != ' '; ++i) {
                word += value[i];
            }
        }
        words.push_back(word);
    }
    return words;
}

} // namespace

Unit ParseUnit(const std::filesystem::path& file)
{
    std::ifstream in(file);
    EXPECT_TRUE(in) << file;
    Unit unit;
    std::string section;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        if (line.front() == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
            continue;
        }
        const std::size_t equals = line.find('=');
        EXPECT_NE(equals, std::string::npos) << line;
        unit[section].emplace_back(line.substr(0, equals), line.substr(equals + 1));
    }
    return unit;
}

std::vector<std::string> Values(const Unit& unit, const std::string& section, const std::string& key)
{
    std::vector<std::string> values;
    if (const auto found = unit.find(section); found != unit.end()) {
        for (const auto& [name, value] : found->second) {
            if (name == key) {
                values.push_back(value);
            }
        }
    }
    return values;
}

// Specifiers are expanded in every word, variables in the arguments after the program only.
std::vector<std::string> ExecStartWords(const std::string& value)
{
    std::vector<std::string> words = QuotedWords(value);
    for (std::size_t i = 0; i < words.size(); ++i) {
        words[i] = Undouble(words[i], i == 0 ? "%" : "%$");
    }
    return words;
}

std::string EnvironmentWord(const std::string& value)
{
    const std::vector<std::string> words = QuotedWords(value);
    EXPECT_EQ(words.size(), 1u) << value;
    return words.empty() ? std::string() : Undouble(words[0], "%");
}

} // namespace TestSupport::SystemdUnitFile

// A playtest script: plain lines a person can write, one command to a line, with includes expanded.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace playtest {

/// One command: its words (quotes removed) and where it was written.
struct Line {
    std::string file;
    int number = 0;
    std::vector<std::string> words;
    std::string text;

    /// "file:line", for messages.
    std::string Where() const;
    const std::string& Verb() const { return words.front(); }
    /// The word at `index`, or empty.
    std::string Word(std::size_t index) const { return index < words.size() ? words[index] : std::string(); }
};

/// Reads a script and every script it includes, in order. Throws std::runtime_error naming file and line on a
/// missing file, an unterminated quote or an include cycle.
std::vector<Line> Load(const std::filesystem::path& path);

/// Splits a line into words; text in double quotes is one word.
std::vector<std::string> Split(const std::string& text, bool& unterminated);

} // namespace playtest

/*
 * Turns a script file into one flat list of commands, with each include replaced in place by the
 * lines of the script it names. Load starts the list and the stack of open scripts, and LoadInto
 * calls itself for each include, so both are shared through the whole descent. Split does the word
 * work for each line and reports an open quote through its flag, which LoadInto turns into an
 * exception with file and line.
 */
#include "Script.h"

#include <fstream>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

namespace playtest {
namespace {

void LoadInto(const std::filesystem::path& path, std::vector<Line>& out, std::vector<std::filesystem::path>& stack) {
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(path);
    // The stack holds just the scripts still being read, so including one script twice in a row is
    // fine, while a.txt including b.txt including a.txt throws.
    for (const auto& open : stack)
        if (open == canonical) throw std::runtime_error(fmt::format("{}: includes itself", path.string()));
    std::ifstream file(path);
    if (!file) throw std::runtime_error(fmt::format("{}: cannot be read", path.string()));
    stack.push_back(canonical);
    std::string text;
    int number = 0;
    while (std::getline(file, text)) {
        ++number;
        // Split drops comments itself, since a hash inside quotes is text.
        bool unterminated = false;
        std::vector<std::string> words = Split(text, unterminated);
        if (unterminated) throw std::runtime_error(fmt::format("{}:{}: a quote is not closed", path.string(), number));
        // Blank and comment-only lines stop here, which keeps every Line with at least one word;
        // Verb takes the front word without checking.
        if (words.empty()) continue;
        Line line{path.string(), number, std::move(words), text};
        if (line.Verb() == "include") {
            if (line.words.size() != 2)
                throw std::runtime_error(fmt::format("{}: include takes one script", line.Where()));
            // The name is resolved against the folder of the including script, not the working
            // directory.
            LoadInto(path.parent_path() / line.words[1], out, stack);
            continue;
        }
        out.push_back(std::move(line));
    }
    stack.pop_back();
}

} // namespace

std::string Line::Where() const { return fmt::format("{}:{}", file, number); }

// Quotes join rather than split: `a"b c"d` is the single word `ab cd`. There is no escape, so a
// word cannot hold a double quote.
std::vector<std::string> Split(const std::string& text, bool& unterminated) {
    std::vector<std::string> words;
    std::string word;
    bool quoted = false, inWord = false;
    unterminated = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"')
                quoted = false;
            else
                word += c;
            continue;
        }
        if (c == '#') break;
        if (c == '"') {
            // Setting inWord here makes `""` count as an empty word instead of vanishing.
            quoted = inWord = true;
            continue;
        }
        // Carriage return counts as a space so that files with Windows line ends give clean last
        // words.
        if (c == ' ' || c == '\t' || c == '\r') {
            if (inWord) words.push_back(std::exchange(word, {}));
            inWord = false;
            continue;
        }
        word += c;
        inWord = true;
    }
    if (quoted) unterminated = true;
    if (inWord) words.push_back(word);
    return words;
}

std::vector<Line> Load(const std::filesystem::path& path) {
    std::vector<Line> lines;
    std::vector<std::filesystem::path> stack;
    LoadInto(path, lines, stack);
    return lines;
}

} // namespace playtest

/*
 * Runs a script of text commands against a `Session`. `runScript` takes it line by line,
 * `parseLine` cuts a line into one `Words` queue per command, and `runCommand` looks the first
 * word up in `kCommands` and hands the rest to its function. Each function takes its arguments
 * from the front of the queue, so the order of the calls is the order of the words. A `Failure`
 * from any of them ends the script and is given the line's number and text on the way out.
 */
#include "drive/Script.h"

#include <algorithm>
#include <charconv>
#include <deque>
#include <ranges>

#include <fmt/core.h>

#include "drive/Session.h"
#include "drive/Sight.h"
#include "state/FieldLookup.h"
#include "ui/Metrics.h"

namespace mv::drive {

namespace {

/// The words of one command, taken from the front.
class Words {
public:
    void push(std::string text, bool quoted) { m_words.push_back({std::move(text), quoted}); }

    bool empty() const { return m_words.empty(); }
    bool nextIsQuoted() const { return !empty() && m_words.front().quoted; }

    std::string text() {
        if (empty()) throw Failure("an argument is missing");
        std::string word = std::move(m_words.front().text);
        m_words.pop_front();
        return word;
    }

    /// Takes the next word if it is that keyword.
    bool accept(std::string_view keyword) {
        // A quoted word is never a keyword: `until "no"` waits for the text no.
        if (empty() || nextIsQuoted() || m_words.front().text != keyword) return false;
        m_words.pop_front();
        return true;
    }

    template <typename T = int>
    T number() {
        const std::string word = text();
        T value{};
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // `end` may point at the string's closing zero, so reading it is valid; in "12x" it points
        // at the x, and the word is refused. A number too big for `T` is refused too.
        if (error != std::errc{} || *end) throw Failure(fmt::format("\"{}\" is not a number", word));
        return value;
    }

    int numberOr(int fallback) { return empty() ? fallback : number(); }

    /// Two numbers in units, or a frame or text in quotes, which "#2" may follow for the second from the top. In
    /// points, as the session takes it.
    Point place() {
        if (!nextIsQuoted()) {
            const Point inUnits{number<float>(), number<float>()}; // braces read x first
            return inUnits * unit();
        }
        const std::string name = text();
        if (empty() || !m_words.front().text.starts_with('#')) return locate(name);
        // "#2" loses its mark and is read as 2, which skips one match.
        m_words.front().text.erase(0, 1);
        return locate(name, number() - 1);
    }

private:
    struct Word {
        std::string text;
        bool quoted;
    };

    std::deque<Word> m_words;
};

std::string takeQuoted(std::string_view& line) {
    std::string text;
    // Starts behind the opening quote. A backslash keeps the next character as it is, apart from
    // `\n`, which becomes a line break, so `\"` does not end the text.
    for (size_t i = 1; i < line.size(); ++i) {
        if (line[i] == '"') {
            line.remove_prefix(i + 1);
            return text;
        }
        const bool escaped = line[i] == '\\' && i + 1 < line.size();
        i += escaped;
        text += escaped && line[i] == 'n' ? '\n' : line[i];
    }
    throw Failure("a quote is not closed");
}

// Returns at least one command, which may have no words, as after a closing semicolon;
// `runCommand` passes over those.
std::vector<Words> parseLine(std::string_view line) {
    std::vector<Words> commands(1);
    while (true) {
        line.remove_prefix(std::min(line.size(), line.find_first_not_of(" \t\r")));
        // Only a "#" that stands alone begins a remark, which leaves "#2" free for `Words::place`.
        if (line.empty() || line == "#" || line.starts_with("# ")) return commands;

        if (line.front() == '"') {
            commands.back().push(takeQuoted(line), true);
        } else if (line.front() == ';') {
            commands.emplace_back();
            line.remove_prefix(1);
        } else {
            // A semicolon ends a word without a space before it, so "wait 5;back" is two commands.
            const std::string_view word = line.substr(0, line.find_first_of(" \t\r;"));
            commands.back().push(std::string(word), false);
            line.remove_prefix(word.size());
        }
    }
}

// Gives the live field of the game's record, so that `set` can write through it.
int& field(const std::string& name) {
    int* value = findField(game(), name);
    if (!value) throw Failure(fmt::format("the record has no field {}", name));
    return *value;
}

void untilCommand(Session& session, Words& words) {
    constexpr int kPatience = 600;
    const bool wanted = !words.accept("no");
    const bool quoted = words.nextIsQuoted();
    const std::string name = words.text();
    // Quoted names are looked for among the texts and frames on show, others compared with the
    // running scene's name.
    const auto present = [&] { return quoted ? !lookFor(name).empty() : session.screen() == name; };
    session.until(wanted ? name : "end of " + name, words.numberOr(kPatience), [&] { return present() == wanted; });
}

void expectCommand(Session& session, Words& words) {
    // Three forms: a quoted text or frame that is shown, one bare word for the screen, or a field
    // and its number. `expect no MyGold 5` fails when the field is 5.
    const bool wanted = !words.accept("no");
    const bool quoted = words.nextIsQuoted();
    const std::string name = words.text();
    if (quoted) {
        if (lookFor(name).empty() == wanted)
            throw Failure(fmt::format("it is {}shown on {}", wanted ? "not " : "", session.screen()));
    } else if (words.empty()) {
        if ((session.screen() == name) != wanted) throw Failure("the screen is " + session.screen());
    } else if ((field(name) == words.number()) != wanted) {
        throw Failure(fmt::format("{} is {}", name, field(name)));
    }
}

void dumpCommand(Session& session, Words& words) {
    // Indexed by the value of `Sighting::Kind`, so the order must match that enum.
    constexpr std::array kKinds{"picture", "label", "button"};
    const bool all = words.accept("all");
    fmt::print("screen {}\n", session.screen());
    for (auto [kind, name, box, details] : look(all)) {
        if (kind == Sighting::Kind::Picture && !all) continue;
        // Keeps each sighting on one line, in the form that `takeQuoted` reads back.
        for (size_t at = 0; (at = name.find('\n', at)) != name.npos;) name.replace(at, 1, "\\n");
        fmt::print("  {} \"{}\" at {:.0f} {:.0f} size {:.0f}x{:.0f}{}\n", kKinds[static_cast<int>(kind)], name,
                   box.centre().x, box.centre().y, box.width, box.height, details);
    }
}

void dragCommand(Session& session, Words& words) {
    const Point from = words.place();
    const Point to = words.place();
    words.empty() ? session.drag(from, to) : session.drag(from, to, words.number());
}

void setCommand(Session&, Words& words) {
    int& value = field(words.text());
    value = words.number();
}

void printCommand(Session&, Words& words) {
    const std::string name = words.text();
    fmt::print("{} {}\n", name, field(name));
}

template <void (Input::*kEvent)(int, Point)>
void fingerCommand(Session& session, Words& words) {
    // The place comes before the optional finger in the script, so it is taken in a statement of
    // its own: the order in which arguments are evaluated is not fixed.
    const Point place = words.place();
    (director().input().*kEvent)(words.numberOr(0), place);
    session.wait(1);
}

struct Command {
    std::string_view name;
    void (*run)(Session&, Words&);
};

constexpr auto kCommands = std::to_array<Command>({
    {"wait", [](Session& session, Words& words) { session.wait(words.number()); }},
    {"until", untilCommand},
    {"tap", [](Session& session, Words& words) { session.tap(words.place()); }},
    {"drag", dragCommand},
    {"press", fingerCommand<&Input::press>},
    {"move", fingerCommand<&Input::move>},
    {"release", fingerCommand<&Input::release>},
    {"key", [](Session& session, Words& words) { session.key(words.text()); }},
    {"back", [](Session& session, Words&) { session.back(); }},
    {"background", [](Session& session, Words&) { session.background(); }},
    {"foreground", [](Session& session, Words&) { session.foreground(); }},
    {"restart", [](Session& session, Words&) { session.restart(); }},
    {"new-game", [](Session& session, Words& words) { session.newGame(words.number()); }},
    {"open", [](Session& session, Words& words) { session.open(words.text()); }},
    {"set", setCommand},
    {"expect", expectCommand},
    {"print", printCommand},
    {"dump", dumpCommand},
    {"shot", [](Session& session, Words& words) { session.shot(words.text()); }},
});

void runCommand(Session& session, Words& words) {
    if (words.empty()) return;
    const std::string name = words.text();
    const auto command = std::ranges::find(kCommands, name, &Command::name);
    if (command == kCommands.end()) throw Failure(fmt::format("there is no command {}", name));
    command->run(session, words);
    // Checked after the command has run, since only the command knows how many words it takes.
    if (!words.empty()) throw Failure(fmt::format("\"{}\" is one word too many", words.text()));
}

} // namespace

void runScript(Session& session, std::string_view script) {
    int number = 0;
    for (const auto range : std::views::split(script, '\n')) {
        const std::string_view line(range.begin(), range.end());
        ++number;
        try {
            // The whole line is parsed first, so an unclosed quote stops it before its first
            // command runs.
            for (Words& words : parseLine(line)) runCommand(session, words);
        } catch (const Failure& failure) {
            throw Failure(fmt::format("line {}: {}: {}", number, line, failure.what()));
        }
    }
}

} // namespace mv::drive

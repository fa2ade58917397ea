/*
 * Recognises a built-in command at the current token and turns it into a Command node. A static
 * table gives the words of a command, whether an operand follows, and its labelled parameters and
 * flags. Both at_command and parse_command go through spec_at, which compares the table with the
 * tokens and settles names that are also ordinary words by what follows them. parse_command then
 * takes the name, handles a few commands with a grammar of their own, and reads the others by
 * their table row. Operands and parameters become children of the node, and labels tell the
 * parameters apart.
 */
#include "parser.h"

#include "script_error.h"

#include <algorithm>
#include <vector>

namespace {

// Tells the general part of parse_command whether to read an operand after the name. Required
// parses an expression and so fails when none is there, Optional first checks that a value can
// start here, and Application wants the word `application` or `app`, so a bare `activate` has no
// operand. Commands with a branch of their own, such as `offset`, ignore this.
enum class Direct { None, Optional, Required, Application };

// Names, labels and flags are split at spaces and compared exactly with the tokens' text, hence
// `posix file` in lower case. A phrase may stand in both lists: `with hidden answer` is read as a
// flag, a plain `hidden answer` as a label with a value.
struct CommandSpec {
    const char *name;
    Direct direct;
    std::vector<const char *> labels;  // "with title" is stored under "title"
    std::vector<const char *> flags;   // given as `with flag` / `without flag`
};

// The commands of the language and its standard additions. Longer names come first.
const std::vector<CommandSpec> &commands()
{
    // Built once, on the first call, and constant from then on, so spec_at can hand out pointers
    // into it. The first matching row wins: if `open` stood above `open location`, the longer
    // command would not be found.
    static const std::vector<CommandSpec> table = {
        {"display dialog", Direct::Required,
         {"with title", "with icon", "buttons", "default button", "cancel button", "default answer",
          "giving up after", "hidden answer"}, {"hidden answer"}},
        {"display alert", Direct::Required, {"message", "buttons", "default button", "cancel button", "giving up after"}, {}},
        {"display notification", Direct::Optional, {"with title", "subtitle", "sound name"}, {}},
        {"choose from list", Direct::Required,
         {"with prompt", "with title", "default items", "ok button name", "cancel button name"},
         {"multiple selections allowed", "empty selection allowed"}},
        {"choose file name", Direct::Optional, {"with prompt", "default name", "default location"}, {}},
        {"choose file", Direct::Optional, {"with prompt", "of type", "default location"},
         {"invisibles", "multiple selections allowed", "showing package contents"}},
        {"choose folder", Direct::Optional, {"with prompt", "default location"},
         {"invisibles", "multiple selections allowed", "showing package contents"}},
        {"choose application", Direct::Optional, {"with title", "with prompt"}, {"multiple selections allowed"}},
        {"choose color", Direct::Optional, {"default color"}, {}},
        {"choose url", Direct::Optional, {"showing"}, {"editable url"}},
        {"do shell script", Direct::Required, {"user name", "password"}, {"administrator privileges", "altering line endings"}},
        {"open location", Direct::Required, {"error reporting"}, {}},
        {"open for access", Direct::Required, {}, {"write permission"}},
        {"close access", Direct::Required, {}, {}},
        {"start current screen saver", Direct::None, {}, {}},
        {"play track", Direct::Required, {"in context"}, {}},
        {"do script", Direct::Optional, {"in"}, {}},
        {"reveal", Direct::Required, {}, {}},
        {"open", Direct::Required, {"using"}, {}},
        {"next track", Direct::None, {}, {}},
        {"previous track", Direct::None, {}, {}},
        {"back track", Direct::None, {}, {}},
        {"empty the trash", Direct::None, {}, {}},
        {"empty trash", Direct::None, {}, {}},
        {"key code", Direct::Required, {"using"}, {}},
        {"key down", Direct::Required, {}, {}},
        {"exists", Direct::Required, {}, {}},
        {"key up", Direct::Required, {}, {}},
        {"system attribute", Direct::Optional, {}, {}},
        {"system info", Direct::None, {}, {}},
        {"current date", Direct::None, {}, {}},
        {"random number", Direct::Optional, {"from", "to", "with seed"}, {}},
        {"ascii character", Direct::Required, {}, {}},
        {"ascii number", Direct::Required, {}, {}},
        {"character id", Direct::Required, {}, {}},
        {"string id", Direct::Required, {}, {}},
        {"time to gmt", Direct::None, {}, {}},
        {"info for", Direct::Required, {}, {}},
        {"localized string", Direct::Required, {"from table", "in bundle"}, {}},
        {"load script", Direct::Required, {}, {}},
        {"run script", Direct::Required, {"with parameters", "in"}, {}},
        {"store script", Direct::Required, {"in"}, {"replacing"}},
        {"mount volume", Direct::Required, {"on server", "as user name", "with password"}, {}},
        {"list disks", Direct::None, {}, {}},
        {"list folder", Direct::Required, {}, {"invisibles"}},
        {"clipboard info", Direct::None, {}, {}},
        {"volume settings", Direct::None, {}, {}},
        {"get eof", Direct::Required, {}, {}},
        {"set eof", Direct::Required, {"to"}, {}},
        {"path to", Direct::None, {}, {}},
        {"posix file", Direct::Required, {}, {}},
        {"say", Direct::Required,
         {"using", "speaking rate", "pitch", "modulation", "volume", "waiting until completion", "saving to",
          "displaying"}, {}},
        {"delay", Direct::Optional, {}, {}},
        {"beep", Direct::Optional, {}, {}},
        {"log", Direct::Optional, {}, {}},
        {"get", Direct::Required, {}, {}},
        {"error", Direct::Optional, {"number", "partial result", "from", "to"}, {}},
        {"activate", Direct::Application, {}, {}},
        {"quit", Direct::Application, {"saving"}, {}},
        {"launch session", Direct::Required, {}, {}},
        {"launch", Direct::Application, {}, {}},
        {"reopen", Direct::Application, {}, {}},
        {"keystroke", Direct::Required, {"using"}, {}},
        {"playpause", Direct::None, {}, {}},
        {"play", Direct::None, {}, {}},
        {"pause", Direct::None, {}, {}},
        {"stop", Direct::None, {}, {}},
        {"clipboard", Direct::None, {}, {}},
        {"round", Direct::Required, {}, {}},
        {"count", Direct::Required, {}, {}},
        {"offset", Direct::None, {}, {}},
        {"read", Direct::Required, {"from", "for", "to", "until", "before", "as", "using delimiter"}, {}},
        {"write text", Direct::Required, {}, {}},
        {"create window", Direct::None, {}, {"default profile"}},
        {"create tab", Direct::None, {}, {"default profile"}},
        {"make new terminal", Direct::None, {}, {}},
        {"write", Direct::Required, {"to", "starting at", "for", "as"}, {}},
        {"date", Direct::Required, {}, {}},
        {"file", Direct::Required, {}, {}},
        {"alias", Direct::Required, {}, {}},
        {"folder", Direct::Required, {}, {}},
    };
    return table;
}

// Cuts a phrase at spaces and drops empty pieces. For `key code` the first space is at 3, giving
// `key`; the search from 4 finds none, so min turns npos into the length 8, giving `code`, and at
// becomes 9, which ends the loop.
std::vector<std::string> split(const std::string &phrase)
{
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < phrase.size()) {
        const std::size_t end = std::min(phrase.find(' ', at), phrase.size());
        if (end > at)
            words.emplace_back(phrase, at, end - at);
        at = end + 1;
    }
    return words;
}

// The words of every command's name, in the order of commands(): looked at for every word
// of a script, so split once.
const std::vector<std::vector<std::string>> &command_words()
{
    // Entry n belongs to entry n of commands(), and spec_at uses one index for both, so neither
    // table may be reordered or filtered alone.
    static const std::vector<std::vector<std::string>> table = [] {
        std::vector<std::vector<std::string>> words;
        for (const CommandSpec &spec : commands())
            words.push_back(split(spec.name));
        return words;
    }();
    return table;
}

std::string without_with(const std::string &label) { return label.rfind("with ", 0) == 0 ? label.substr(5) : label; }

} // namespace

namespace {

// Returns the table row of the command that starts at pos, or null, without taking tokens. The
// first row whose words all match settles the answer: if a name such as `file` or `date` lacks the
// follower it needs, the result is null and later rows are not tried. A piped word matches no
// command, so it stays a name. The token list must not be empty, since size() - 1 would wrap
// around.
const CommandSpec *spec_at(const std::vector<Token> &tokens, std::size_t pos, const std::set<std::string> &variables)
{
    const auto word_at = [&](std::size_t i) -> const Token * {
        // Looking past the end gives the last token again, which keeps the index valid for a
        // command at the very end.
        const std::size_t index = std::min(pos + i, tokens.size() - 1);
        const Token &t = tokens[index];
        return t.kind == Token::Kind::Word && !t.piped ? &t : nullptr;
    };
    for (std::size_t n = 0; n < commands().size(); ++n) {
        const CommandSpec &spec = commands()[n];
        const std::vector<std::string> &words = command_words()[n];
        bool all = true;
        for (std::size_t i = 0; i < words.size() && all; ++i) {
            const Token *t = word_at(i);
            all = t && t->text == words[i];
        }
        if (!all)
            continue;
        const Token &next = tokens[std::min(pos + words.size(), tokens.size() - 1)];
        const std::string name = spec.name;
        // Without `of` behind it the word stays free as a name, as in `set offset to 3`.
        // parse_command relies on this check and takes the `of` unseen.
        if (name == "offset")
            return next.kind == Token::Kind::Word && next.text == "of" ? &spec : nullptr;
        if (name == "file" || name == "alias" || name == "folder") {
            if (next.kind == Token::Kind::String)
                return &spec;
            // `open folder (POSIX file p)`, `folder POSIX file p`: a path worked out in place,
            // unless the parentheses hold an index (`folder (i) of home`).
            const std::size_t first = pos + words.size();
            if (next.kind == Token::Kind::Word && next.text == "posix" && first + 1 < tokens.size()
                && tokens[first + 1].kind == Token::Kind::Word && tokens[first + 1].text == "file")
                return &spec;
            if (next.kind == Token::Kind::Symbol && next.text == "(" && first + 1 < tokens.size()
                && tokens[first + 1].kind != Token::Kind::Number) {
                // Walks to the parenthesis that closes the first one: for `((a) & b)` the count of
                // open ones runs 1, 2, 1, 0 and the walk stops there. The token after it decides,
                // since `of`, `in` or `whose` means an element of some container, and anything
                // else a path.
                std::size_t at = first;
                for (int open = 0; at < tokens.size() && tokens[at].kind != Token::Kind::End
                     && tokens[at].kind != Token::Kind::Newline;
                     ++at) {
                    if (tokens[at].kind == Token::Kind::Symbol && tokens[at].text == "(")
                        ++open;
                    else if (tokens[at].kind == Token::Kind::Symbol && tokens[at].text == ")" && --open == 0)
                        break;
                }
                const Token &closing_next = tokens[std::min(at + 1, tokens.size() - 1)];
                return closing_next.kind == Token::Kind::Word
                        && (closing_next.text == "of" || closing_next.text == "in" || closing_next.text == "whose")
                    ? nullptr
                    : &spec;
            }
            // `read file p`: a variable holding the path; `file i of folder` stays an element.
            const Token &after = tokens[std::min(pos + words.size() + 1, tokens.size() - 1)];
            // A bare word counts as a path if the script sets or declares that name somewhere, so
            // `file` before an unknown word is no command. `folder` is excluded even before a
            // known variable.
            const bool variable = name != "folder" && next.kind == Token::Kind::Word && variables.count(next.text)
                && !(after.kind == Token::Kind::Word
                                                 && (after.text == "of" || after.text == "in" || after.text == "whose"));
            return variable ? &spec : nullptr;
        }
        if (name == "date" || name == "open" || name == "reveal" || name == "play track") {
            // These names also occur as plain words, so a value has to follow. The listed words
            // carry on the surrounding code instead: `set date to y` and `if c is date then` hold
            // no command, while `open f` does.
            const bool operand = next.kind == Token::Kind::String || (next.kind == Token::Kind::Symbol && next.text == "(")
                || (next.kind == Token::Kind::Word && next.text != "then" && next.text != "is" && next.text != "and"
                    && next.text != "or" && next.text != "else" && next.text != "of" && next.text != "string"
                    && next.text != "to" && next.text != "as" && next.text != "isn't");
            return operand ? &spec : nullptr;
        }
        if (name == "volume settings" || name == "clipboard")
            return &spec;
        return &spec;
    }
    return nullptr;
}

} // namespace

bool Parser::at_command() const { return spec_at(tokens_, pos_, variable_names_) != nullptr; }

Node Parser::parse_direct() { return parse_expression(); }

void Parser::parse_labeled(Node &command, const char *label)
{
    Node value = parse_expression();
    value.label = label;
    command.children.push_back(std::move(value));
}

// The caller must have seen at_command() return true at this position, because the result of
// spec_at is dereferenced directly. A direct operand is pushed ahead of the labelled values. In
// the general part, reading stops at the first word that fits nothing in the table row, and that
// word is left for the caller.
Node Parser::parse_command()
{
    const CommandSpec &spec = *spec_at(tokens_, pos_, variable_names_);
    Node node = make(Node::Kind::Command, peek().start);
    node.text = spec.name;
    for (std::size_t i = 0; i < split(spec.name).size(); ++i)
        take();
    if (node.text == "empty the trash")
        node.text = "empty trash";
    if (node.text == "back track")
        node.text = "previous track";
    const std::string &name = node.text;
    if (name == "offset") {
        take();
        // Level 5 is kConcat in parser_expressions.cpp. It takes in `&` and arithmetic but leaves
        // coercions and comparisons outside, so `offset of "b" in "abc" > 0` compares the finished
        // result with 0.
        Node needle = parse_level(5);
        needle.label = "of";
        node.children.push_back(std::move(needle));
        expect_word("in");
        Node haystack = parse_level(5);
        haystack.label = "in";
        node.children.push_back(std::move(haystack));
        close(node);
        return node;
    }
    if (name == "count") {
        if (at_word("of") || at_word("in") || at_word("each"))
            take();
        // A postfix expression ends before operators, so `count of L + 1` adds 1 to the count.
        node.children.push_back(parse_postfix(true));
        close(node);
        return node;
    }
    if (name == "path to") {
        Node folder = make(Node::Kind::String, peek().start);
        // What can be a value of its own is parsed as one and replaces the empty String node.
        // Otherwise the words are joined into its text: `path to desktop folder` stores `desktop
        // folder`.
        if (at_word("application") || at_word("app") || at_word("me") || at_word("it")
            || peek().kind == Token::Kind::String || at_symbol("(")) {
            folder = parse_unary();
        } else {
            // The stop words belong to the surrounding code: in `copy path to desktop to p` the
            // second `to` is the copy's.
            while (peek().kind == Token::Kind::Word && !at_word("from") && !at_word("as") && !at_word("with")
                   && !at_word("without") && !at_word("then") && !at_word("to") && !at_word("and")
                   && !at_word("or") && !at_word("else"))
                folder.text += (folder.text.empty() ? "" : " ") + take().text;
            if (folder.text.empty())
                fail_expected("folder");
            close(folder);
        }
        node.children.push_back(std::move(folder));
        if (match_words({"from"})) {
            while (peek().kind == Token::Kind::Word && !at_word("as") && !at_word("with") && !at_word("without")
                   && !at_word("then"))
                take();
        }
        if (at_words({"with", "folder", "creation"}) || at_words({"without", "folder", "creation"})) {
            take();
            take();
            take();
        }
        close(node);
        return node;
    }
    if (name == "round") {
        node.children.push_back(parse_direct());
        if (match_words({"rounding"})) {
            Node mode = make(Node::Kind::String, peek().start);
            mode.label = "rounding";
            // A form is compared as a whole before any word of it is taken, so `to` without
            // `nearest` leaves the position alone and ends in the error below.
            for (const char *form : {"up", "down", "toward zero", "to nearest", "as taught in school"}) {
                const std::vector<std::string> words = split(form);
                bool all = true;
                for (std::size_t i = 0; i < words.size(); ++i)
                    all = all && at_word(words[i].c_str(), i);
                if (all) {
                    for (std::size_t i = 0; i < words.size(); ++i)
                        take();
                    mode.text = form;
                    break;
                }
            }
            if (mode.text.empty())
                fail_expected("“up”, “down”, “toward zero”, “to nearest” or “as taught in school”");
            close(mode);
            node.children.push_back(std::move(mode));
        }
        close(node);
        return node;
    }
    if (name == "date" || name == "file" || name == "alias" || name == "folder" || name == "posix file") {
        // The operand ends before binary operators: in `date "…" as text` the coercion applies to
        // the date, not to the string.
        node.children.push_back(parse_unary());
        close(node);
        return node;
    }
    // Looks ahead without taking tokens. The result is both the answer and the number of tokens to
    // take, with 0 for no match.
    const auto at_phrase = [&](const std::string &phrase) {
        const std::vector<std::string> words = split(phrase);
        for (std::size_t i = 0; i < words.size(); ++i)
            if (!at_word(words[i].c_str(), i))
                return std::size_t(0);
        return words.size();
    };
    const auto at_label = [&]() {
        if (at_word("with") || at_word("without"))
            return true;
        for (const char *label : spec.labels)
            if (at_phrase(label))
                return true;
        return false;
    };
    const Token &t = peek();
    bool has_direct = false;
    switch (spec.direct) {
    case Direct::None:
        break;
    case Direct::Required:
        has_direct = true;
        break;
    case Direct::Application:
        has_direct = at_word("application") || at_word("app");
        break;
    case Direct::Optional:
        // An operand is read if the token can begin a value and does not begin a label. In `random
        // number from 1 to 6` the word `from` is a label, so there is no operand, and the loop
        // below stores 1 under `from` and 6 under `to`.
        has_direct = !at_line_end() && !at_label()
            && (t.kind == Token::Kind::Number || t.kind == Token::Kind::String || at_symbol("(") || at_symbol("{")
                || at_symbol("-") || (t.kind == Token::Kind::Word && (at_name() || at_word("the") || at_word("my")
                                                                      || at_word("item") || at_word("application")
                                                                      || at_word("true") || at_word("false")
                                                                      || at_word("result") || at_word("quote"))));
        break;
    }
    if (has_direct)
        node.children.push_back(parse_direct());
    // Parameters may come in any order, one per round. A round that matches nothing ends the loop,
    // and a match takes at least one token, so the loop cannot stall.
    while (!at_line_end()) {
        bool matched = false;
        if (at_word("with") || at_word("without")) {
            const bool on = at_word("with");
            for (const char *flag : spec.flags) {
                // `with invisibles` becomes a Boolean 1 labelled `invisibles`, and `without
                // invisibles` a 0. At most one of the two counts is nonzero.
                const std::size_t words = at_phrase(std::string("with ") + flag);
                const std::size_t negated = at_phrase(std::string("without ") + flag);
                if (words || negated) {
                    Node value = make(Node::Kind::Boolean, peek().start);
                    for (std::size_t i = 0; i < (words ? words : negated); ++i)
                        take();
                    value.number = on ? 1 : 0;
                    value.label = flag;
                    close(value);
                    node.children.push_back(std::move(value));
                    matched = true;
                    break;
                }
            }
        }
        for (const char *label : spec.labels) {
            if (matched)
                break;
            const std::size_t words = at_phrase(label);
            if (!words)
                continue;
            for (std::size_t i = 0; i < words; ++i)
                take();
            const std::string key = without_with(label);
            // These words are kept as constants. `stop` is also a command in the table, so
            // parse_expression could read it as that.
            if (key == "icon" && (at_word("stop") || at_word("note") || at_word("caution"))) {
                Node value = make(Node::Kind::Constant, peek().start);
                value.text = take().text;
                value.label = key;
                close(value);
                node.children.push_back(std::move(value));
            } else {
                Node value = parse_expression();
                value.label = key;
                node.children.push_back(std::move(value));
            }
            matched = true;
        }
        if (!matched)
            break;
    }
    close(node);
    return node;
}

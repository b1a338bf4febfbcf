/*
 * Splits script text into tokens that carry their line numbers, then walks the tokens with one of
 * two checkers. Each checker fills a result record with error messages and with the names the
 * script refers to. CheckAnimationScript reads event blocks command by command and consumes the
 * fixed argument pattern of each verb. It returns at the first structural error, because after
 * that the cursor no longer sits on a command. CheckKeyValues reads name and value pairs while
 * tracking brace depth. Both checkers share ScriptTokens, Lower and the number and coordinate
 * tests, and Ok() is true only when no error was added.
 */
#pragma once
// Readers of the game's two script grammars, stricter than the game itself,
// for checking the files the generators write:
// - the HUD animation script: the game drops the whole file at an unknown
//   command and reads a missing or unknown interpolator as Linear (shifting
//   the times into the wrong fields), and draws a colour the scheme lacks in
//   pink; the check reports each of these and collects the colour names;
// - KeyValues (".res"): braces closed, keys with values; collects font and
//   colour names.
// Tokens follow the game's reader: blanks (CR included) separate, "//" starts
// a comment, a quoted token ends at the next quote (no escapes), and
// { } ( ) ' : stand alone.

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace KvxTest {

// One token. Quoted tells a quoted "{" apart from a real brace, and Line is the line where the
// token starts, which the error messages use.
struct TScriptToken {
    std::string Text;
    bool Quoted = false;
    int Line = 0;
};

inline std::vector<TScriptToken> ScriptTokens(std::string_view text)
{
    std::vector<TScriptToken> tokens;
    // Lines count from 1. Line feeds inside a quoted token are added after that token is pushed,
    // so the token keeps its starting line and the next token gets the right one.
    int line = 1;
    const auto isBreak = [](char c) { return c == '{' || c == '}' || c == '(' || c == ')' || c == '\'' || c == ':'; };
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\n') {
            ++line;
            ++i;
        } else if (static_cast<unsigned char>(c) <= ' ') {
            ++i;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            // The comment stops at the line feed without consuming it, so the next pass still
            // counts that line.
            while (i < text.size() && text[i] != '\n')
                ++i;
        } else if (c == '"') {
            const std::size_t end = text.find('"', i + 1);
            // An unclosed quote takes the rest of the text as its token. stop then equals size,
            // and i becomes size + 1, which ends the loop.
            const std::size_t stop = end == std::string_view::npos ? text.size() : end;
            const std::string_view quoted = text.substr(i + 1, stop - i - 1);
            tokens.push_back({std::string(quoted), true, line});
            line += static_cast<int>(std::count(quoted.begin(), quoted.end(), '\n'));
            i = stop + 1;
        } else if (isBreak(c)) {
            tokens.push_back({std::string(1, c), false, line});
            ++i;
        } else {
            const std::size_t start = i;
            // A plain token ends at a blank, a quote or a break character, so x{ gives the two
            // tokens x and {, and a"b" gives a and the quoted b.
            while (i < text.size() && static_cast<unsigned char>(text[i]) > ' ' && text[i] != '"' && !isBreak(text[i]))
                ++i;
            tokens.push_back({std::string(text.substr(start, i - start)), false, line});
        }
    }
    return tokens;
}

inline std::string Lower(std::string text)
{
    // Lowers byte by byte through an unsigned char so that tolower never sees a negative value.
    // Every keyword and verb comparison below goes through this, so the game's words match in any
    // case.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// A plain decimal number such as "0", "0.250" or "-3".
inline bool IsNumber(const std::string& text)
{
    if (text.empty())
        return false;
    char* end = nullptr;
    std::strtod(text.c_str(), &end);
    // strtod must consume the whole text, and only signs, dots and digits may appear. So "1e3", "
    // 5" and "inf" fail even though strtod reads them, and "1-2" fails because strtod stops at the
    // second sign.
    return end == text.c_str() + text.size() && text.find_first_not_of("-+.0123456789") == std::string::npos;
}

// "12", "c-64", "r10": a coordinate of the 640 x 480 screen.
inline bool IsPositionText(const std::string& text)
{
    std::string number = text;
    // Exactly one leading c/C or r/R is dropped. The rest must be digits with a minus only in
    // front, so "c-64" and "-3" pass while "r", "5-" and "cc5" fail.
    if (!number.empty() && (number[0] == 'c' || number[0] == 'C' || number[0] == 'r' || number[0] == 'R'))
        number.erase(0, 1);
    return !number.empty() && number.find_first_not_of("-0123456789") == std::string::npos &&
           number.find('-', 1) == std::string::npos;
}

// Result of one animation script check: errors as "line N: message", the colour and font names to
// look up in the scheme, the event names in lower case for duplicate detection, and the panel
// names as written.
struct TAnimationScriptCheck {
    std::vector<std::string> Errors;
    std::set<std::string> ColorNames;
    std::set<std::string> FontNames;
    std::set<std::string> Events;
    std::set<std::string> Panels;
    bool Ok() const { return Errors.empty(); }
};

// Checks a whole HUD animation script.
inline TAnimationScriptCheck CheckAnimationScript(std::string_view text)
{
    TAnimationScriptCheck check;
    const std::vector<TScriptToken> tokens = ScriptTokens(text);
    std::size_t at = 0;
    const auto error = [&](const std::string& what) {
        // The line is that of the token at the cursor. Past the end it is the last token's line,
        // and 0 when the text had no tokens at all.
        const int line = at < tokens.size() ? tokens[at].Line : (tokens.empty() ? 0 : tokens.back().Line);
        check.Errors.push_back("line " + std::to_string(line) + ": " + what);
    };
    // Advances the cursor. nullptr at the end of the tokens is how every reader below notices a
    // file that stops early.
    const auto next = [&]() -> const TScriptToken* { return at < tokens.size() ? &tokens[at++] : nullptr; };
    // A command argument: any token but a brace.
    const auto argument = [&](const char* what) -> const TScriptToken* {
        const TScriptToken* token = next();
        // A quoted brace is an ordinary argument, while a bare one means the command ended early.
        // The brace has been consumed either way.
        if (!token || (!token->Quoted && (token->Text == "{" || token->Text == "}"))) {
            error(std::string("missing ") + what);
            return nullptr;
        }
        // Any argument that still contains ### is a placeholder that was left unfilled.
        if (token->Text.find("###") != std::string::npos)
            error("placeholder left: " + token->Text);
        return token;
    };
    // Reads an argument and adds a second error when the argument is present but is not a plain
    // number. A missing argument gives only the "missing" error.
    const auto number = [&](const char* what) {
        const TScriptToken* token = argument(what);
        if (token && !IsNumber(token->Text))
            error(std::string(what) + " is not a number: '" + token->Text + "'");
    };

    // Each pass reads one event: the keyword, the name, '{', its commands and '}'.
    while (at < tokens.size()) {
        const TScriptToken* keyword = next();
        // keyword cannot be null here, because the loop condition guarantees that a token is left.
        if (Lower(keyword->Text) != "event") {
            error("expected 'event', found '" + keyword->Text + "'");
            return check;
        }
        const TScriptToken* name = argument("event name");
        if (!name)
            return check;
        // Names compare case-insensitively, so "Foo" after "foo" is reported as a duplicate.
        if (!check.Events.insert(Lower(name->Text)).second)
            error("event defined twice (the later one replaces the earlier): " + name->Text);
        const TScriptToken* open = next();
        if (!open || open->Quoted || open->Text != "{") {
            error("expected '{' after event " + name->Text);
            return check;
        }
        bool closed = false;
        // Running out of tokens inside an event ends this loop with closed still false.
        while (const TScriptToken* command = next()) {
            if (!command->Quoted && command->Text == "}") {
                closed = true;
                break;
            }
            // Each branch consumes exactly the arguments of its verb, so the next token read is
            // the next command.
            const std::string verb = Lower(command->Text);
            if (verb == "animate") {
                const TScriptToken* panel = argument("panel");
                const TScriptToken* variable = argument("variable");
                const TScriptToken* value = argument("value");
                // Animate stops when one of its first three arguments is missing, because the
                // value checks below need all three.
                if (!panel || !variable || !value)
                    return check;
                check.Panels.insert(panel->Text);
                const std::string var = Lower(variable->Text);
                if (var == "position" || var == "size") {
                    // The quoted value is tokenised again. "c-64 r10" gives two coordinates and
                    // passes, while "10" or "1 2 3" fails.
                    const std::vector<TScriptToken> pair = ScriptTokens(value->Text);
                    if (pair.size() != 2 || !IsPositionText(pair[0].Text) || !IsPositionText(pair[1].Text))
                        error(variable->Text + " needs two coordinates: '" + value->Text + "'");
                } else if (var == "xpos" || var == "ypos" || var == "wide" || var == "tall") {
                    // The single-axis variables take one coordinate each.
                    if (!IsPositionText(value->Text))
                        error(variable->Text + " needs a coordinate: '" + value->Text + "'");
                } else if (value->Text.empty()) {
                    // An empty value is caught here before the next test, because ScriptTokens of
                    // an empty text gives no token for front() to read.
                    error("empty value");
                } else if (!IsNumber(ScriptTokens(value->Text).front().Text)) {
                    // Not a number: the game looks the text up as a scheme colour.
                    check.ColorNames.insert(value->Text);
                }
                // The interpolator follows the value. Pulse and Flicker take one extra number
                // before the two times.
                const TScriptToken* interpolator = argument("interpolator");
                if (!interpolator)
                    return check;
                const std::string kind = Lower(interpolator->Text);
                if (kind == "pulse" || kind == "flicker")
                    number("interpolator parameter");
                else if (kind != "linear" && kind != "accel" && kind != "deaccel" && kind != "spline" && kind != "bounce")
                    error("unknown interpolator '" + interpolator->Text + "'");
                // For Animate HudAmmo Wide "124" Deaccel 0.0 0.3, these two calls read 0.0 and
                // 0.3.
                number("start time");
                number("duration");
            } else if (verb == "runevent" || verb == "stopevent" || verb == "stoppanelanimations") {
                argument("name");
                number("start time");
            } else if (verb == "stopanimation") {
                argument("panel");
                argument("variable");
                number("start time");
            } else if (verb == "runeventchild") {
                argument("panel");
                argument("event");
                number("start time");
            } else if (verb == "firecommand") {
                // FireCommand puts its start time before the command, the reverse of the other
                // verbs.
                number("start time");
                argument("command");
            } else if (verb == "setvisible") {
                argument("panel");
                const TScriptToken* visible = argument("visibility");
                // Only the exact texts "0" and "1" pass, so "1.0" or "true" is reported.
                if (visible && visible->Text != "0" && visible->Text != "1")
                    error("visibility is not 0 or 1: '" + visible->Text + "'");
                number("start time");
            } else if (verb == "setfont") {
                argument("panel");
                argument("variable");
                // The font names are collected so that the caller can look them up in the scheme.
                if (const TScriptToken* font = argument("font"))
                    check.FontNames.insert(font->Text);
                number("start time");
            } else if (verb == "settexture" || verb == "setstring") {
                argument("panel");
                argument("variable");
                argument("value");
                number("start time");
            } else {
                // The argument count of an unknown verb is unknown, so the following tokens cannot
                // be read as commands and the check ends here.
                error("unknown command '" + command->Text + "' in event " + name->Text);
                return check;
            }
        }
        // Reached when the tokens ran out before this event's '}'.
        if (!closed) {
            error("event " + name->Text + " is not closed");
            return check;
        }
    }
    return check;
}

// Result of a KeyValues check. Sections holds the names of the blocks directly inside the root
// block.
struct TKeyValuesCheck {
    std::vector<std::string> Errors;
    // Leaf keys (lower case) with every value they were given.
    std::multimap<std::string, std::string> Values;
    // Names as written, not lower-cased. A repeated name is kept once.
    std::set<std::string> Sections;
    bool Ok() const { return Errors.empty(); }
};

// Reads a KeyValues text: a root name and block, sections of keys with
// quoted or plain values, every brace closed.
inline TKeyValuesCheck CheckKeyValues(std::string_view text)
{
    TKeyValuesCheck check;
    const std::vector<TScriptToken> tokens = ScriptTokens(text);
    // Counts the open braces. The root block is depth 1, so its direct children open depth 2.
    int depth = 0;
    // Each pass reads either a lone '}' or a name together with the token after it.
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const TScriptToken& token = tokens[i];
        if (!token.Quoted && token.Text == "}") {
            // A surplus '}' stops the check at once.
            if (--depth < 0) {
                check.Errors.push_back("line " + std::to_string(token.Line) + ": '}' without '{'");
                return check;
            }
            continue;
        }
        // A '{' where a key is expected has no name in front of it.
        if (!token.Quoted && token.Text == "{") {
            check.Errors.push_back("line " + std::to_string(token.Line) + ": '{' without a name");
            return check;
        }
        // The last token has no partner, so it is a key without a value.
        if (i + 1 >= tokens.size()) {
            check.Errors.push_back("line " + std::to_string(token.Line) + ": key '" + token.Text + "' without value");
            return check;
        }
        // The value is consumed here, so the loop's ++i moves on to the next name. For example,
        // with Root { Font "Arial" }, Root opens depth 1, ("font", "Arial") is stored, and the
        // brace brings the depth back to 0.
        const TScriptToken& value = tokens[++i];
        if (!value.Quoted && value.Text == "{") {
            ++depth;
            // Only depth 2 is recorded, so blocks nested deeper are not counted as sections.
            if (depth == 2)
                check.Sections.insert(token.Text);
        } else if (!value.Quoted && value.Text == "}") {
            check.Errors.push_back("line " + std::to_string(token.Line) + ": key '" + token.Text + "' without value");
            return check;
        } else if (depth == 0) {
            check.Errors.push_back("line " + std::to_string(token.Line) + ": value outside the root block");
            return check;
        } else {
            // Keys are lower-cased and values are kept as written. A key that appears in several
            // sections keeps every value.
            check.Values.emplace(Lower(token.Text), value.Text);
        }
    }
    // No line is given, because the missing brace belongs at the end of the text.
    if (depth != 0)
        check.Errors.push_back("a block is not closed");
    return check;
}

} // namespace KvxTest

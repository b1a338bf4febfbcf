/*
 * Reads KeyValues text into a tree of entries and writes such a tree back. TTokenizer turns the
 * text into braces, quoted or bare words, bracketed conditions and a damaged mark. ParseList
 * builds each list from these tokens, recursing into blocks, and any token out of place fails the
 * whole parse. FormatList writes the tree back, picking for each key and value a quoted or bare
 * form the tokenizer reads back as the same text.
 */
#include "gamefiles/KeyValuesText.h"

#include <algorithm>

namespace NS_KVX {

namespace {

// What ends a word written without quotes.
constexpr std::string_view BareEnds = " \t\r\n\f\v\"{}";
// Dropped by the tokenizer only at the very start of the text.
constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

enum class TTokenKind { End, Open, Close, Text, Condition, Damaged };

struct TToken {
    TTokenKind Kind = TTokenKind::End;
    std::string Text;
};

class TTokenizer {
public:
    TTokenizer(std::string_view text, TKeyValuesEscapes escapes) : Text(text), Escapes(escapes)
    {
        if (Text.starts_with(Utf8Bom))
            Text.remove_prefix(Utf8Bom.size());
    }

    TToken Next()
    {
        SkipSpaceAndComments();
        if (Position >= Text.size())
            return {TTokenKind::End, {}};
        // The first character picks the token: a brace, a quote, or '[' for a condition. Anything
        // else starts a bare word, which is never empty, since spaces and comments were just
        // skipped.
        const char c = Text[Position];
        if (c == '{' || c == '}') {
            ++Position;
            return {c == '{' ? TTokenKind::Open : TTokenKind::Close, {}};
        }
        if (c == '"')
            return Quoted();
        if (c == '[')
            return Condition();
        return Bare();
    }

    TToken Peek()
    {
        // Next moves only Position, so restoring it undoes the read.
        const std::size_t saved = Position;
        TToken token = Next();
        Position = saved;
        return token;
    }

private:
    void SkipSpaceAndComments()
    {
        // A comment runs to its line end, or to the end of the text when no line end follows; the
        // line end is then skipped as space. "//" counts only where a token would start.
        while (Position < Text.size()) {
            const char c = Text[Position];
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v')
                ++Position;
            else if (Text.substr(Position, 2) == "//")
                Position = std::min(Text.find('\n', Position), Text.size());
            else
                break;
        }
    }

    // The text between the quotes as written; with escapes, a backslash keeps
    // the next character inside the value.
    TToken Quoted()
    {
        // Position steps over the opening quote.
        const std::size_t start = ++Position;
        const bool escapes = Escapes == TKeyValuesEscapes::Backslash;
        // With escapes, a backslash jumps two characters, so a quote after it stays in the text;
        // the escape is kept as written, not decoded.
        while (Position < Text.size() && Text[Position] != '"')
            Position += escapes && Text[Position] == '\\' ? 2 : 1;
        // A missing closing quote is damage, including a last backslash that jumps past the end.
        if (Position >= Text.size())
            return {TTokenKind::Damaged, {}};
        return {TTokenKind::Text, std::string(Text.substr(start, Position++ - start))};
    }

    TToken Condition()
    {
        // A condition must close on its own line; an unclosed '[' is damage.
        const std::size_t end = Text.find_first_of("]\n", Position);
        if (end == std::string_view::npos || Text[end] != ']')
            return {TTokenKind::Damaged, {}};
        std::string condition(Text.substr(Position + 1, end - Position - 1));
        Position = end + 1;
        return {TTokenKind::Condition, std::move(condition)};
    }

    TToken Bare()
    {
        const std::size_t start = Position;
        // A bare word may hold '[' and '/' after its first character; only space, a quote or a
        // brace ends it.
        while (Position < Text.size() && BareEnds.find(Text[Position]) == std::string_view::npos)
            ++Position;
        return {TTokenKind::Text, std::string(Text.substr(start, Position - start))};
    }

    std::string_view Text;
    TKeyValuesEscapes Escapes;
    std::size_t Position = 0;
};

bool ParseList(TTokenizer& tokens, TKeyValuesList& entries, std::size_t depth)
{
    // Lists at depths 0 to 64 are read; a block opening a 65th level fails the parse.
    if (depth > MaxKeyValuesDepth)
        return false;
    for (;;) {
        TToken key = tokens.Next();
        // The end of the text closes only the top list and a '}' only a nested one, so an
        // unmatched brace in either direction fails.
        if (key.Kind == TTokenKind::End)
            return depth == 0;
        if (key.Kind == TTokenKind::Close)
            return depth > 0;
        if (key.Kind != TTokenKind::Text)
            return false;
        TKeyValuesEntry entry;
        entry.Key = std::move(key.Text);
        TToken value = tokens.Next();
        // A condition may come before the value or after it; when both appear, the one after is
        // kept.
        if (value.Kind == TTokenKind::Condition) {
            entry.Condition = std::move(value.Text);
            value = tokens.Next();
        }
        if (value.Kind == TTokenKind::Open) {
            entry.IsBlock = true;
            if (!ParseList(tokens, entry.Children, depth + 1))
                return false;
        } else if (value.Kind == TTokenKind::Text) {
            entry.Value = std::move(value.Text);
        } else {
            return false;
        }
        if (tokens.Peek().Kind == TTokenKind::Condition)
            entry.Condition = tokens.Next().Text;
        // Duplicate keys are all kept, in their order.
        entries.push_back(std::move(entry));
    }
}

char LowerAscii(char c)
{
    // Only ASCII letters fold; other bytes, UTF-8 ones included, must match exactly.
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool IsDirective(std::string_view key)
{
    return SameKey(key, "#base") || SameKey(key, "#include");
}

// Whether the text reads back whole between quotes: a backslash keeps the
// next character in, so a quote of its own or a last backslash would not.
bool QuotesHold(std::string_view text)
{
    // Scans as a backslash-escaping reader would: "ab\" fails because the last backslash jumps
    // past the end, "a"b" fails at its quote, and the empty text holds.
    std::size_t at = 0;
    while (at < text.size() && text[at] != '"')
        at += text[at] == '\\' ? 2 : 1;
    return at == text.size();
}

bool BareHolds(std::string_view text)
{
    // Rejects what the tokenizer would read otherwise: a word with space, a quote or a brace, one
    // starting with '[' (read as a condition) or with "//" (read as a comment), and the empty
    // word.
    return !text.empty() && text.find_first_of(BareEnds) == std::string_view::npos && text.front() != '[' &&
           !text.starts_with("//");
}

// Quoted where quotes hold the text; else (a word of the game's that ends in
// a backslash) bare, as it was read, unless a bare word would not hold it
// either: quoted, the engine reads it back whole.
std::string Written(const std::string& text)
{
    return QuotesHold(text) || !BareHolds(text) ? "\"" + text + "\"" : text;
}

void FormatList(const TKeyValuesList& entries, std::size_t depth, std::string_view lineEnd, std::string& out)
{
    const std::string indent(depth, '\t');
    for (const TKeyValuesEntry& entry : entries) {
        out += indent;
        // Only top-level directives go bare; a nested "#base" key is written like any other key.
        out += IsDirective(entry.Key) && depth == 0 ? entry.Key : Written(entry.Key);
        // A block's condition follows its key and a value's follows its value; the parser accepts
        // either place.
        const std::string condition = entry.Condition.empty() ? std::string() : " [" + entry.Condition + "]";
        if (entry.IsBlock) {
            out += condition;
            out += lineEnd;
            out += indent + "{";
            out += lineEnd;
            FormatList(entry.Children, depth + 1, lineEnd, out);
            out += indent + "}";
        } else {
            out += "\t" + Written(entry.Value) + condition;
        }
        out += lineEnd;
    }
}

} // namespace

bool SameKey(std::string_view a, std::string_view b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

TKeyValuesEntry* TKeyValuesEntry::Find(std::string_view key, std::string_view condition)
{
    // The condition is compared exactly, so the default empty condition finds only entries that
    // have none.
    const auto found = std::find_if(Children.begin(), Children.end(), [&](const TKeyValuesEntry& child) {
        return SameKey(child.Key, key) && child.Condition == condition;
    });
    return found == Children.end() ? nullptr : &*found;
}

const TKeyValuesEntry* TKeyValuesEntry::Find(std::string_view key, std::string_view condition) const
{
    // Shares the search with the non-const overload, which changes nothing.
    return const_cast<TKeyValuesEntry*>(this)->Find(key, condition);
}

std::optional<TKeyValuesList> ParseKeyValues(std::string_view text, TKeyValuesEscapes escapes)
{
    // The limit applies to the whole input, bytes past a zero byte included.
    if (text.size() > MaxKeyValuesTextSize)
        return std::nullopt;
    // find gives npos when there is no zero byte, and substr then keeps the whole text.
    TTokenizer tokens(text.substr(0, text.find('\0')), escapes);
    TKeyValuesList entries;
    if (!ParseList(tokens, entries, 0))
        return std::nullopt;
    return entries;
}

std::string FormatKeyValues(const TKeyValuesList& entries, std::string_view lineEnd)
{
    std::string out;
    FormatList(entries, 0, lineEnd, out);
    // The reader drops a byte-order mark that starts the text: a first key
    // written bare that starts with one keeps it behind a line end.
    if (out.starts_with(Utf8Bom))
        out.insert(0, lineEnd);
    return out;
}

} // namespace NS_KVX

// The game-file writers over any settings files: whatever "Config.ini" and
// the command file hold, every file written reads as the game reads it
// (quotes closed, braces balanced, every key with a value) and no
// placeholder is left outside a quoted value.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "generators/ChatScoreboardSpectator.h"
#include "generators/ClientScheme.h"
#include "generators/HudAnimationsFile.h"
#include "generators/HudLayoutFile.h"
#include "generators/WeaponScripts.h"
#include "install/InstallFiles.h"
#include "install/InstallSteps.h"
#include "model/TextConversions.h"
#include "packdata/HudConfigParts.h"
#include "packdata/PackSource.h"
#include "packdata/PackedFileReader.h"
#include "settings/SettingsLoad.h"
#include "settings/SettingsNames.h"

using namespace NS_KVX;
namespace fs = std::filesystem;

namespace {

// One token of a KeyValues or animation-script text: a quoted string, a
// brace, or a word; "//" comments and "[$...]" conditions are skipped.
class TTokens {
public:
    // The tokenizer walks the text once, with at_ only moving forward through the given view.
    explicit TTokens(std::string_view text) : text_(text) {}

    enum class TKind { End, Open, Close, Quoted, Word };

    // Returns the kind of the next token. For quoted strings and words, token is set to a view
    // into the original text, without the quotes.
    TKind Next(std::string_view& token)
    {
        SkipSpaceAndComments();
        if (at_ >= text_.size())
            return TKind::End;
        const char c = text_[at_];
        if (c == '{' || c == '}') {
            ++at_;
            return c == '{' ? TKind::Open : TKind::Close;
        }
        if (c == '"') {
            // No escapes are honoured: a quoted string ends at the next double quote.
            const std::size_t end = text_.find('"', at_ + 1);
            KvxFuzz::Require(end != std::string_view::npos, "every quoted string is closed");
            token = text_.substr(at_ + 1, end - at_ - 1);
            at_ = end + 1;
            return TKind::Quoted;
        }
        // A word ends at whitespace, a brace or a quote; at the end of text it takes the rest.
        const std::size_t end = text_.find_first_of(" \t\r\n{}\"", at_);
        token = text_.substr(at_, end == std::string_view::npos ? std::string_view::npos : end - at_);
        at_ += token.size();
        // The placeholder check runs only on bare words, so "###" inside a quoted value is
        // allowed.
        KvxFuzz::Require(token.find("###") == std::string_view::npos, "no placeholder outside a quoted value");
        return TKind::Word;
    }

private:
    void SkipSpaceAndComments()
    {
        while (at_ < text_.size()) {
            // Loops until the next byte is neither space nor the start of a comment or condition.
            if (std::string_view(" \t\r\n").find(text_[at_]) != std::string_view::npos)
                ++at_;
            else if (text_.substr(at_, 2) == "//")
                at_ = std::min(text_.find('\n', at_), text_.size());
            else if (text_.substr(at_, 2) == "[$")
                at_ = std::min(text_.find(']', at_) + 1, text_.size());
            else
                return;
        }
    }

    std::string_view text_;
    // Offset of the next unread byte in text_.
    std::size_t at_ = 0;
};

// KeyValues: key, then a value or a block, to the end; braces balance.
void CheckKeyValues(std::string_view text)
{
    // The text is read as repeated key-value pairs. For example, `A { B "c" }` reads A then an
    // open brace (depth 1), B then "c", a close brace (depth 0), then End.
    TTokens tokens(text);
    int depth = 0;
    std::string_view token;
    for (;;) {
        TTokens::TKind kind = tokens.Next(token);
        if (kind == TTokens::TKind::End)
            break;
        if (kind == TTokens::TKind::Close) {
            // A close brace ends a block at any point, and may never take the depth below zero.
            KvxFuzz::Require(--depth >= 0, "no closing brace without its opening one");
            continue;
        }
        // An open brace where a key should be means a block with no key.
        KvxFuzz::Require(kind != TTokens::TKind::Open, "every block has a key");
        kind = tokens.Next(token);
        KvxFuzz::Require(kind != TTokens::TKind::End && kind != TTokens::TKind::Close, "every key has a value");
        // Only a block raises the depth; a quoted or word value is a leaf and the loop goes on to
        // the next key.
        depth += kind == TTokens::TKind::Open ? 1 : 0;
    }
    KvxFuzz::Require(depth == 0, "every block is closed");
}

// The animation script: events of words and quoted strings in balanced braces.
void CheckAnimationScript(std::string_view text)
{
    TTokens tokens(text);
    int depth = 0;
    std::string_view token;
    // Only braces are counted here; words and quoted strings between them are not checked.
    for (TTokens::TKind kind; (kind = tokens.Next(token)) != TTokens::TKind::End;) {
        if (kind == TTokens::TKind::Open)
            ++depth;
        else if (kind == TTokens::TKind::Close)
            KvxFuzz::Require(--depth >= 0, "no closing brace without its opening one");
    }
    KvxFuzz::Require(depth == 0, "every event is closed");
}

// The shipped data folder's packs, loaded once.
TPackSource ShippedPacks()
{
    // Appending an empty name gives the folder path a trailing separator.
    static const fs::path folder = fs::path(KVX_DATA_DIR) / "";
    static TPackedFileReader reader;
    static THudConfigParts parts;
    // A static initialiser, so zlib and the template parts load once, on the first input only. A
    // failed Require there stops the run.
    static const bool ready = [] {
        KvxFuzz::Require(reader.LoadZlib(), "zlib loads");
        KvxFuzz::Require(LoadHudConfigParts(reader, folder, parts), "the template parts load");
        return true;
    }();
    (void)ready;
    // The returned source refers to the static reader and parts, which outlive every call.
    return {folder, reader, parts};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const TPackSource packs = ShippedPacks();
    // The input is split into two texts, one per settings file, so the fuzzer varies both.
    const auto input = KvxFuzz::SplitSettingsInput(std::string_view(reinterpret_cast<const char*>(data), size));
    const fs::path settings = KvxFuzz::EmptyFolder("settings");
    KvxFuzz::WriteFile(settings / SettingsFileName, input.Config);
    KvxFuzz::WriteFile(settings / MenuCommandsFileName, input.Commands);
    TAppSettings loaded;
    // The settings must load whatever bytes they hold; the writers then run on whatever values
    // resulted.
    KvxFuzz::Require(LoadSettings(loaded, settings), "regular settings files always load");

    const fs::path out = KvxFuzz::EmptyFolder("generated");
    const TAppSettings& s = loaded;
    TInstallContext context;
    TDirectFileWriter files(context);
    // The && chain stops at the first writer that fails, so the Require also fails and the later
    // writers do not run.
    KvxFuzz::Require(WriteClientScheme(packs, s, out, files) && WriteChatScoreboardSpectatorRes(packs, s, out, files) &&
                         GenerateHudLayout(packs, s, out, files) && GenerateHudAnimations(packs, s, out, files) &&
                         WriteWeaponScripts(packs, s, out, TNoGameFiles(), files) &&
                         WriteSourceScheme(packs, s, out, files, context) &&
                         WriteChatScheme(packs, s, out, files, context) &&
                         WriteGameMenuResource(s.MainMenu, out, files, context),
                     "every writer writes its file");
    // Every file the writers left in the output folder is checked.
    for (const fs::directory_entry& entry : fs::directory_iterator(out)) {
        const std::string text = KvxFuzz::ReadFile(entry.path());
        // Names are compared case-insensitively. The animation script follows other rules than
        // KeyValues, so it gets its own check.
        if (ToLowerString(entry.path().filename().string()) == ToLowerString(std::string(HudAnimationsFileName)))
            CheckAnimationScript(text);
        else
            CheckKeyValues(text);
    }
    return 0;
}

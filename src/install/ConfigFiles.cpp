// Console configuration and start-up files.

#include "files/WholeFiles.h"
#include "generators/GeneratorFrame.h"
#include "install/InstallSteps.h"
#include "packdata/PackedTemplates.h"

namespace NS_KVX {

namespace {

constexpr TCfgDirFileIndex UserDefaultEntry{1};
constexpr TCfgDirFileIndex ValveRcEntry{2};

// Fills valve.rc's four placeholders. With the filter off, all four keep their default values and
// the two sub-options are ignored. With the filter on, sequence filtering off and async filtering
// on, the mode becomes 2, the hidden text stays an empty quoted string, and the fixes become 0 and
// 1.
TPlaceholderList ValveRcPlaceholders(const TConsoleFilterSettings& filters)
{
    std::string mode = "0 // default value";
    std::string hiddenText = "\"\"";
    std::string asyncFix1 = "1 // default value";
    std::string asyncFix2 = "0 // default value";
    if (filters.EnableConsoleFilter) {
        mode = "2 // enable console text filtering and highlights visible messages";
        if (filters.FilterPlayingSequenceErrors)
            hiddenText = "\"playing sequence\" // hide messages with this text";
        if (filters.FilterAsyncInputOutputErrors) {
            asyncFix1 = "0 // disable some I/O errors";
            asyncFix2 = "1 // disable errors \"Async I/O Force...\"";
        }
    }
    return {{"###REPLACE_ME__CONSOLE_FILTER###", mode},
            {"###REPLACE_ME__PLAYING_SEQUENCE_FILTER###", hiddenText},
            {"###REPLACE_ME__ASYNC_MSG_FIX_1###", asyncFix1},
            {"###REPLACE_ME__ASYNC_MSG_FIX_2###", asyncFix2}};
}

} // namespace

bool WriteConsoleConfigFiles(const TPackSource& packs, const TConsoleFilterSettings& filters, const TFolder& cfg,
                             TFileWriter& out, TInstallContext& context)
{
    // user_default.scr is extracted with no placeholders. If it fails, the step returns before
    // valve.rc is tried and before progress moves.
    if (!ExtractPackedEntry(packs, UserDefaultEntry, GameFilePath(cfg, "user_default.scr"), {}, out))
        return false;
    const bool written =
        ExtractPackedEntry(packs, ValveRcEntry, GameFilePath(cfg, "valve.rc"), ValveRcPlaceholders(filters), out);
    // Progress is set whether or not valve.rc was written; its result is returned only afterwards.
    context.SetProgress(3);
    return written;
}

bool WriteStartupVidsFile(const TFolder& media, TFileWriter& out, TInstallContext& context)
{
    // An empty list: the game starts without its intro videos.
    const bool created = out.WriteFile(GameFilePath(media, "StartupVids.txt"), {});
    // Progress moves even when the file could not be created; the caller learns of that from the
    // returned flag.
    context.SetProgress(30);
    return created;
}

} // namespace NS_KVX

/*
 * Fills the placeholders of pack entries and reads or writes those entries through a TPackSource.
 * Both FillPlaceholders overloads turn their pairs into views and run FillPlaceholderViews, which
 * keeps, through TNextPlaceholders, the next position of every placeholder and works from left to
 * right: copy the text up to the earliest one, append its value, then search again only the
 * placeholders left behind. ReadPackedEntryWithReplacements reads one entry and fills it;
 * ReadPackedEntryText and WritePackedEntry build on it. ReadPackedEntriesSideBySide reads several
 * entries of one pack at once and hands them back in the order of the indices.
 */
#include "packdata/PackedTemplates.h"

#include <future>
#include <optional>
#include <span>
#include <system_error>
#include <vector>

namespace NS_KVX {

namespace {

using TPlaceholderView = std::pair<std::string_view, std::string_view>;

// Where each placeholder is next found at or after `from`; npos when never.
class TNextPlaceholders {
public:
    // An empty placeholder keeps npos and is never chosen; find("") would match at every position
    // with length zero, so the cursor would never move past it.
    TNextPlaceholders(std::string_view text, std::span<const TPlaceholderView> placeholders)
        : text_(text), placeholders_(placeholders), at_(placeholders.size(), std::string_view::npos)
    {
        for (std::size_t i = 0; i < placeholders_.size(); ++i)
            if (!placeholders_[i].first.empty())
                at_[i] = text_.find(placeholders_[i].first);
    }

    // The placeholder found first; the longer one where two start at one place,
    // the first listed where they are the same. None when nothing is left.
    std::optional<std::size_t> First() const
    {
        std::optional<std::size_t> first;
        for (std::size_t i = 0; i < at_.size(); ++i) {
            if (at_[i] == std::string_view::npos)
                continue;
            // Ties go to the longer token: with "$A" and "$AB" both at 5, "$AB" wins because 3 >
            // 2; equal lengths keep the earlier index because the test is strict.
            if (!first || at_[i] < at_[*first] ||
                (at_[i] == at_[*first] && placeholders_[i].first.size() > placeholders_[*first].first.size()))
                first = i;
        }
        return first;
    }
    std::size_t At(std::size_t i) const { return at_[i]; }

    // Searches again, from `from` on, every placeholder found before it.
    void SkipTo(std::size_t from)
    {
        // Only positions behind the cursor are stale; those at or after it stay valid because
        // `text_` never changes. Example: in "$AB $A" after "$AB" at 0 is replaced, from is 3, and
        // "$A" found at 0 is searched again from 3, giving 4.
        for (std::size_t i = 0; i < at_.size(); ++i)
            if (at_[i] != std::string_view::npos && at_[i] < from)
                at_[i] = text_.find(placeholders_[i].first, from);
    }

private:
    std::string_view text_;
    std::span<const TPlaceholderView> placeholders_;
    std::vector<std::size_t> at_;
};

std::string FillPlaceholderViews(std::string_view text, std::span<const TPlaceholderView> placeholders)
{
    std::string filled;
    filled.reserve(text.size());
    TNextPlaceholders next(text, placeholders);
    std::size_t copiedUpTo = 0;
    // The loop ends because each replacement moves copiedUpTo past a non-empty token, so SkipTo
    // pushes every stale position forward.
    while (const std::optional<std::size_t> found = next.First()) {
        const auto& [placeholder, value] = placeholders[*found];
        // Values go only into `filled`, never into `text`, so a value is not scanned for tokens.
        filled.append(text, copiedUpTo, next.At(*found) - copiedUpTo);
        filled.append(value);
        copiedUpTo = next.At(*found) + placeholder.size();
        next.SkipTo(copiedUpTo);
    }
    // Copies the tail after the last replaced token, or the whole text when none was found.
    filled.append(text, copiedUpTo);
    return filled;
}

} // namespace

std::string FillPlaceholders(std::string_view text, const TPlaceholderList& placeholders)
{
    // The views point into the caller's strings, which outlive this call.
    std::vector<TPlaceholderView> views(placeholders.begin(), placeholders.end());
    return FillPlaceholderViews(text, views);
}

std::string FillPlaceholders(std::string_view text, TPlaceholderViews placeholders)
{
    return FillPlaceholderViews(text, std::span<const TPlaceholderView>(placeholders.begin(), placeholders.size()));
}

namespace {

std::string_view BytesOf(const TByteBuffer& entry)
{
    // A view over the inflated bytes with their recorded size; no terminator is needed.
    return {reinterpret_cast<const char*>(entry.Data.get()), entry.Size};
}

} // namespace

std::string ReadPackedEntryWithReplacements(const TPackSource& packs, std::uint16_t index,
                                            std::string_view packFileName, const TPlaceholderList& placeholders)
{
    const TByteBuffer entry = packs.ReadEntry(packFileName, index);
    if (entry.Empty())
        return {};
    return FillPlaceholders(BytesOf(entry), placeholders);
}

bool ReadPackedEntryText(const TPackSource& packs, std::uint16_t index, std::string& output,
                         std::string_view packFileName, const TPlaceholderList& placeholders)
{
    output = ReadPackedEntryWithReplacements(packs, index, packFileName, placeholders);
    // A read that fails and an entry whose filled text is empty both report false.
    return !output.empty();
}

bool WritePackedEntry(const TPackSource& packs, std::uint16_t index, std::string_view packFileName,
                      const std::filesystem::path& target, const TPlaceholderList& placeholders, TFileWriter& out)
{
    // Textures and fonts, most of an install's bytes, have nothing to fill:
    // written from the block read, without a copy.
    if (placeholders.empty()) {
        TByteBuffer entry = packs.ReadEntry(packFileName, index);
        return !entry.Empty() && out.WriteOwnedFile(target, std::move(entry));
    }
    const std::string text = ReadPackedEntryWithReplacements(packs, index, packFileName, placeholders);
    // An empty text writes nothing and returns false.
    return !text.empty() && out.WriteFile(target, text);
}

std::vector<TByteBuffer> ReadPackedEntriesSideBySide(const TPackSource& packs, std::string_view packFileName,
                                                     const std::vector<std::uint16_t>& indices)
{
    const auto read = [&packs, packFileName](std::uint16_t index) { return packs.ReadEntry(packFileName, index); };
    std::vector<std::future<TByteBuffer>> later;
    // Starts at 1: the first index is read on this thread while the others run.
    for (std::size_t i = 1; i < indices.size(); ++i) {
        try {
            later.push_back(std::async(std::launch::async, read, indices[i]));
        } catch (const std::system_error&) {
            // No thread to be had: read here, in turn.
            later.push_back(std::async(std::launch::deferred, read, indices[i]));
        }
    }
    std::vector<TByteBuffer> entries;
    if (!indices.empty())
        entries.push_back(read(indices.front()));
    // Waiting in list order keeps entries[i] matched to indices[i]; a deferred read runs here, at
    // get().
    for (std::future<TByteBuffer>& entry : later)
        entries.push_back(entry.get());
    return entries;
}

} // namespace NS_KVX

/*
 * Names the chat position presets, resolves the chat box in force, and resets the chat and console
 * filter settings.
 */
#include "model/Chat.h"
#include "model/TableLookup.h"

#include <algorithm>
#include <array>

namespace NS_KVX {

namespace {
// The names are in preset order, matching the ChatPositions values 0 to 4.
constexpr std::array<const char16_t*, ChatPositionPresetCount> ChatPositionPresetNames = {
    u"Default", u"Top Left", u"Bottom Left", u"Bottom Center", u"Bottom Right"};
} // namespace

const char16_t* ChatPositionPresetName(TChatPositionPreset preset)
{
    return NameOrError(ChatPositionPresetNames, preset);
}

// Assigning a fresh record restores the Default preset, turns the custom rectangle off and sets it
// to the Default row.
void TChatSettings::ResetToDefaults()
{
    *this = TChatSettings();
}

const TChatPositionRect& ChatPositionRect(const TChatSettings& chat)
{
    if (chat.UseCustomPosition)
        return chat.CustomPosition;
    // A stored preset of 7 is clamped to 4, the Bottom Right row.
    return ChatPositionPresets[std::min<std::size_t>(chat.PositionPreset, ChatPositionPresetCount - 1)];
}

void TConsoleFilterSettings::ResetToDefaults()
{
    *this = TConsoleFilterSettings();
}

} // namespace NS_KVX

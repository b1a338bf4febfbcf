/*
 * Converts menu commands to and from their packed little-endian records. MenuCommand_Serialize
 * measures each text with CutLength, allocates a buffer of exactly 16 bytes plus two per kept
 * unit, and fills it through TRecordWriter in field order. MenuCommand_Deserialize reads the same
 * order through the bounds-checked TRecordReader into a temporary. ReadMenuCommandRecords and
 * AppendMenuCommandRecords chain those calls over records placed back to back.
 */
#include "model/MenuCommandRecord.h"

#include <string>

namespace NS_KVX {

namespace {

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

// At most limit units, without leaving half of a surrogate pair at the end.
std::size_t CutLength(const std::u16string& text, std::size_t limit)
{
    if (text.size() <= limit)
        return text.size();
    // A high surrogate at the last kept index would lose its low half, so it is dropped too: with
    // limit 50 and a pair at units 49 and 50, 49 units are kept.
    return IsHighSurrogate(text[limit - 1]) ? limit - 1 : limit;
}

// Writes with no bounds check; the caller must size the buffer for every byte written, as
// MenuCommand_Serialize does.
class TRecordWriter {
public:
    explicit TRecordWriter(std::uint8_t* out) : Out(out) {}

    void Byte(std::uint8_t value) { *Out++ = value; }
    void U16(std::uint16_t value)
    {
        Byte(std::uint8_t(value));
        Byte(std::uint8_t(value >> 8));
    }
    void U32(std::uint32_t value)
    {
        U16(std::uint16_t(value));
        U16(std::uint16_t(value >> 16));
    }
    void Text(const std::u16string& text, std::size_t length)
    {
        // The length prefix is the count of units written, not text.size(), so a cut text reads
        // back at its cut length.
        U32(std::uint32_t(length));
        for (std::size_t i = 0; i < length; ++i)
            U16(text[i]);
    }

private:
    std::uint8_t* Out;
};

// Every read checks the bytes left first, so a short or crafted record can
// never be read past its end.
class TRecordReader {
public:
    TRecordReader(const std::uint8_t* data, std::size_t size) : Data(data), Size(size) {}

    bool Byte(std::uint8_t& value)
    {
        // Position never exceeds Size, so Size - Position cannot wrap and always equals the number
        // of unread bytes.
        if (Size - Position < 1)
            return false;
        value = Data[Position++];
        return true;
    }
    bool U16(std::uint16_t& value)
    {
        if (Size - Position < 2)
            return false;
        value = std::uint16_t(Data[Position] | (Data[Position + 1] << 8));
        Position += 2;
        return true;
    }
    bool U32(std::uint32_t& value)
    {
        std::uint16_t low = 0;
        std::uint16_t high = 0;
        // The four-byte check comes first, so a failed read leaves Position where it was instead
        // of just past a lone low half.
        if (Size - Position < 4 || !U16(low) || !U16(high))
            return false;
        value = std::uint32_t(low) | (std::uint32_t(high) << 16);
        return true;
    }
    bool Text(std::u16string& text, std::size_t limit)
    {
        std::uint32_t length = 0;
        // The length is checked against both the limit and the bytes left before resize, so a
        // crafted length can neither allocate more than limit units nor read past the end. For
        // example, with 7 bytes left a length of 4 needs 8 bytes and is refused.
        if (!U32(length) || length > limit || (Size - Position) / 2 < length)
            return false;
        text.resize(length);
        for (char16_t& unit : text) {
            std::uint16_t value = 0;
            // Cannot fail, because the check above guaranteed that 2 * length bytes remain.
            U16(value);
            unit = char16_t(value);
        }
        return true;
    }
    std::size_t Consumed() const { return Position; }

private:
    const std::uint8_t* Data;
    std::size_t Size;
    std::size_t Position = 0;
};

} // namespace

TPackedMenuCommand MenuCommand_Serialize(const TMenuCommand& command)
{
    const std::size_t labelEn = CutLength(command.LabelEn, MenuCommandLabelMaxLength);
    const std::size_t labelRu = CutLength(command.LabelRu, MenuCommandLabelMaxLength);
    const std::size_t text = CutLength(command.Command, MenuCommandTextMaxLength);

    // Two bytes of Id, one byte each for IsRussian and OnlyInGame, and three four-byte lengths
    // make the 16 fixed bytes; every kept unit adds two more.
    TPackedMenuCommand packed(std::uint32_t(MenuCommandRecordMinSize + 2 * (labelEn + labelRu + text)));
    TRecordWriter writer(packed.Data.get());
    writer.U16(command.Id);
    writer.Byte(command.IsRussian);
    writer.Text(command.LabelEn, labelEn);
    writer.Text(command.LabelRu, labelRu);
    writer.Byte(command.OnlyInGame);
    writer.Text(command.Command, text);
    return packed;
}

bool MenuCommand_Deserialize(TMenuCommand& command, const std::uint8_t* data, std::size_t available,
                             std::size_t& consumed)
{
    consumed = 0;
    if (data == nullptr || available < MenuCommandRecordMinSize)
        return false;

    TRecordReader reader(data, available);
    // Fields go into a local, so command stays unchanged when a later field is refused.
    TMenuCommand read;
    if (!reader.U16(read.Id) || !reader.Byte(read.IsRussian) ||
        !reader.Text(read.LabelEn, MenuCommandLabelMaxLength) ||
        !reader.Text(read.LabelRu, MenuCommandLabelMaxLength) || !reader.Byte(read.OnlyInGame) ||
        !reader.Text(read.Command, MenuCommandTextMaxLength))
        return false;

    // An Id outside the symbol table becomes 0, meaning no icon, rather than causing the record to
    // be refused.
    if (read.Id >= MainMenuSymbolTypeCount)
        read.Id = 0;
    command = std::move(read);
    consumed = reader.Consumed();
    return true;
}

TMenuCommandList ReadMenuCommandRecords(const std::uint8_t* data, std::size_t size, std::size_t maxCount)
{
    TMenuCommandList commands;
    std::size_t position = 0;
    TMenuCommand command;
    std::size_t consumed = 0;
    // Each accepted record consumes at least 16 bytes, so position grows on every pass and the
    // loop ends. command can be reused because a successful read overwrites every field.
    while (commands.size() < maxCount && position < size &&
           MenuCommand_Deserialize(command, data + position, size - position, consumed)) {
        commands.push_back(command);
        position += consumed;
    }
    return commands;
}

void AppendMenuCommandRecords(const TMenuCommandList& commands, std::vector<std::uint8_t>& bytes)
{
    for (const TMenuCommand& command : commands) {
        const TPackedMenuCommand packed = MenuCommand_Serialize(command);
        bytes.insert(bytes.end(), packed.begin(), packed.end());
    }
}

} // namespace NS_KVX

#pragma once
// The packed byte form of one menu command, as the command-list file and the
// ".kvx_commands" export hold it: little-endian, unaligned, records back to back.
//
//   u16 Id | u8 IsRussian | u32 E | E UTF-16LE units LabelEn
//   | u32 R | R units LabelRu | u8 OnlyInGame | u32 C | C units Command
//
// 16 + 2 * (E + R + C) bytes; E and R at most 50, C at most 500.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/ByteBuffer.h"
#include "model/MenuCommands.h"

namespace NS_KVX {

using TPackedMenuCommand = TByteBuffer;

inline constexpr std::size_t MenuCommandRecordMinSize = 16;

// Packs one command. Texts beyond their limits are cut to them (never through
// a surrogate pair), so the reader always accepts what is written here.
TPackedMenuCommand MenuCommand_Serialize(const TMenuCommand& command);

// Reads the record at data, of which available bytes may be read. On success
// sets every field of command and the record's length in consumed; an Id of
// 32 or more reads as 0. Refuses, leaving command untouched and consumed 0,
// fewer than 16 bytes, a text over its limit, or texts running past available.
bool MenuCommand_Deserialize(TMenuCommand& command, const std::uint8_t* data, std::size_t available,
                             std::size_t& consumed);

// Reads records one after the other until the bytes end, a record is refused
// or maxCount records are read; the commands before a refused record are kept.
TMenuCommandList ReadMenuCommandRecords(const std::uint8_t* data, std::size_t size, std::size_t maxCount = SIZE_MAX);

// Appends the packed records of commands, in list order, to bytes.
void AppendMenuCommandRecords(const TMenuCommandList& commands, std::vector<std::uint8_t>& bytes);

} // namespace NS_KVX

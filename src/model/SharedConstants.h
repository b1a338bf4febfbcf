#pragma once
// Read-only constants shared by pages, painters, generators and the installer:
// bar geometry, chat and scoreboard presets, scoreboard labels, fixed texts.

#include <array>
#include <cstdint>
#include <string_view>

#include "model/AnchoredPosition.h"

namespace NS_KVX {

struct TAuxBarMetrics {
    std::uint16_t BarInsetX;
    std::uint16_t BarWidth;
    std::uint16_t BarChunkWidth;
    std::uint16_t BarChunkGap;
    friend bool operator==(const TAuxBarMetrics&, const TAuxBarMetrics&) = default;
};

struct TFlashlightBarMetrics {
    std::uint16_t BarInsetX;
    std::uint16_t BarInsetY;
    std::uint16_t BarWidth;
    std::uint16_t BarHeight;
    std::uint16_t BarChunkWidth;
    std::uint16_t BarChunkGap;
    friend bool operator==(const TFlashlightBarMetrics&, const TFlashlightBarMetrics&) = default;
};

struct TChatPositionRect {
    TAnchoredPosition X;
    TAnchoredPosition Y;
    std::int32_t Wide = 0;
    std::int32_t Tall = 0;
    friend bool operator==(const TChatPositionRect&, const TChatPositionRect&) = default;
};

struct TScoreboardSize {
    bool Centered = false;
    std::int32_t Tall = 0;
    friend bool operator==(const TScoreboardSize&, const TScoreboardSize&) = default;
};

// --- bar geometry -----------------------------------------------------------

// Rows 0-3 serve every layout but Face View, rows 4-7 the Face View layouts;
// within a group the row is the suit power bar style.
inline constexpr std::array<TAuxBarMetrics, 8> AuxBarMetrics = {{
    {6, 105, 11, 4},
    {6, 106, 4, 4},
    {4, 106, 1, 1},
    {4, 104, 1, 0},
    {8, 65, 11, 4},
    {6, 66, 4, 4},
    {4, 66, 1, 1},
    {4, 64, 1, 0},
}};
inline constexpr std::uint16_t AuxBarFaceViewRowOffset = 4;

inline constexpr std::array<TFlashlightBarMetrics, 4> FlashlightBarMetrics = {{
    {5, 18, 28, 3, 5, 2},
    {5, 18, 29, 3, 2, 2},
    {4, 18, 29, 3, 1, 1},
    {4, 18, 28, 3, 1, 0},
}};

// --- texts --------------------------------------------------------------------

inline constexpr std::u16string_view EnglishLabelPrefix = u"[EN] ";
inline constexpr std::u16string_view EmptyRowLabel = u"Empty Row";
inline constexpr std::u16string_view BuiltInUiFontName = u"KVX_GorDIN";
inline constexpr std::u16string_view DefaultCustomUiFontName = u"Tahoma";

// --- chat -----------------------------------------------------------------------

// One row per chat position preset: Default, Top Left, Bottom Left, Bottom Center, Bottom Right.
inline constexpr std::array<TChatPositionRect, 5> ChatPositionPresets = {{
    {{2, PosAnchors::Default}, {235, PosAnchors::Default}, 280, 160},
    {{2, PosAnchors::Default}, {28, PosAnchors::Default}, 350, 160},
    {{2, PosAnchors::Default}, {208, PosAnchors::Reverse}, 350, 160},
    {{-175, PosAnchors::Center}, {208, PosAnchors::Reverse}, 350, 160},
    {{352, PosAnchors::Reverse}, {208, PosAnchors::Reverse}, 350, 160},
}};

// --- scoreboard -------------------------------------------------------------------

// Written into the game file byte for byte; the Russian labels are glyph codes
// of the scoreboard font, not words.
inline constexpr std::string_view ScoreboardFragsLabelEn = "FRAGS";
inline constexpr std::string_view ScoreboardFragsLabelRu = "01234";
inline constexpr std::string_view ScoreboardDeathsLabelEn = "DEATHS";
inline constexpr std::string_view ScoreboardDeathsLabelRu = "567184";
inline constexpr std::string_view ScoreboardPingLabelEn = "PING";
inline constexpr std::string_view ScoreboardPingLabelRu = "94?3";

// One row per scoreboard position preset: Maxed, Top-Big, Top-Medium, Top-Small,
// Centered-Big, Centered-Medium (Default), Centered-Small.
inline constexpr std::array<TScoreboardSize, 7> ScoreboardSizePresets = {{
    {false, 480},
    {false, 440},
    {false, 380},
    {false, 280},
    {true, 440},
    {true, 380},
    {true, 280},
}};

} // namespace NS_KVX

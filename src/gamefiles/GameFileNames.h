#pragma once
// How the game opens a file by its name, on the disk.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace NS_KVX {

// The Linux build opens the exact lower-case name, so a mixed-case copy is
// not its file. A Windows build run through Proton opens files through Wine,
// which takes "\\" as "/" and opens the exact name when it is there, else an
// entry whose name matches in any case (see EntryInAnyCase): a Windows
// depot's "Scripts/Weapon_Pistol.txt" is its file.
enum class TFileNames { LowerCase, AnyCase };

// Paths found as the game finds them. An any-case lookup lists each folder
// it goes through once, and keeps the listing for the next lookups.
class TGameFileNames {
public:
    explicit TGameFileNames(TFileNames names = TFileNames::LowerCase) : Names(names) {}

    bool AnyCase() const { return Names == TFileNames::AnyCase; }
    // The path as the game's file names find it, spelled as on disk; empty
    // when nothing is there. The Linux build's path is taken as given.
    std::filesystem::path Existing(const std::filesystem::path& path);

private:
    std::string EntryInAnyCase(const std::filesystem::path& folder, const std::string& name);

    TFileNames Names;
    // Sorted entry names of the folders an any-case lookup went through.
    std::map<std::filesystem::path, std::vector<std::string>> Listings;
};

} // namespace NS_KVX

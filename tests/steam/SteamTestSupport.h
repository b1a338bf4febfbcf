#pragma once
// Steam on a scratch disk: the places it lives in below a home folder and the
// library list it writes there.

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace KvxTest {

// Steam's own install, the usual link, Debian's package, Flatpak, Snap.
inline constexpr const char* SteamPlaces[] = {".local/share/Steam", ".steam/steam", ".steam/debian-installation",
                                              ".var/app/com.valvesoftware.Steam/.local/share/Steam",
                                              "snap/steam/common/.local/share/Steam"};

// "libraryfolders.vdf" as Steam writes it today, listing the libraries in order.
inline std::string LibraryFoldersVdf(const std::vector<std::filesystem::path>& libraries)
{
    std::string text = "\"libraryfolders\"\n{\n";
    for (std::size_t i = 0; i < libraries.size(); ++i)
        text += "\t\"" + std::to_string(i) + "\"\n\t{\n\t\t\"path\"\t\t\"" + libraries[i].string() +
                "\"\n\t\t\"label\"\t\t\"\"\n\t\t\"contentid\"\t\t\"4735260873958183426\"\n\t\t\"totalsize\"\t\t\"0\"\n"
                "\t\t\"apps\"\n\t\t{\n\t\t\t\"320\"\t\t\"4190823040\"\n\t\t}\n\t}\n";
    return text + "}\n";
}

// Steam in one of SteamPlaces, below a home folder of its own in scratch,
// listing its own library and one on another disk.
struct TSteamInPlace {
    std::filesystem::path Home;
    std::filesystem::path Steam;
    std::filesystem::path OtherLibrary;
};

inline TSteamInPlace MakeSteamInPlace(const std::filesystem::path& scratch, std::size_t place)
{
    TSteamInPlace made;
    made.Home = scratch / ("home" + std::to_string(place));
    made.Steam = made.Home / SteamPlaces[place];
    made.OtherLibrary = scratch / ("library" + std::to_string(place)) / "SteamLibrary";
    std::filesystem::create_directories(made.Steam / "steamapps/common");
    std::filesystem::create_directories(made.OtherLibrary / "steamapps/common");
    std::ofstream(made.Steam / "steamapps/libraryfolders.vdf", std::ios::binary)
        << LibraryFoldersVdf({made.Steam, made.OtherLibrary});
    return made;
}

} // namespace KvxTest

#pragma once
// Steam on a scratch disk: the places it lives in below a home folder and the
// library list it writes there.

#include <cstddef>
#include <filesystem>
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

} // namespace KvxTest

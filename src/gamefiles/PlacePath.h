#pragma once
// A place's path held as its text alone. A std::filesystem::path also keeps
// each of its parts as a path of its own, several times its text: for the
// many thousands of addons a custom folder may hold, that was most of what a
// reading of the game held.

#include <filesystem>
#include <string>

namespace NS_KVX {

class TPlacePath {
public:
    TPlacePath() = default;
    TPlacePath(const std::filesystem::path& path) : Text(path.native()) {}
    TPlacePath(const char* text) : Text(text) {}

    operator std::filesystem::path() const { return Text; }
    std::filesystem::path Path() const { return Text; }
    const std::string& native() const { return Text; }
    const char* c_str() const { return Text.c_str(); }
    std::string string() const { return Text; }
    bool empty() const { return Text.empty(); }
    std::filesystem::path filename() const { return Path().filename(); }
    std::filesystem::path parent_path() const { return Path().parent_path(); }

    friend std::filesystem::path operator/(const TPlacePath& place, const std::filesystem::path& more)
    {
        return place.Path() / more;
    }
    bool operator==(const TPlacePath&) const = default;

private:
    std::string Text;
};

} // namespace NS_KVX

#pragma once
// Settings and helpers for the tests of "HudLayout.res" and "HudAnimations.txt".

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "GeneratorTestSupport.h"
#include "model/AppSettings.h"
#include "model/HudLayouts.h"
#include "model/HudPresets.h"
#include "packdata/PackedTemplates.h"

namespace KvxTest {

// The value a list gives a placeholder; "<absent>" when it has none.
inline std::string ValueOf(const NS_KVX::TPlaceholderList& list, std::string_view placeholder)
{
    for (const auto& [name, value] : list)
        if (name == placeholder)
            return value;
    return "<absent>";
}

inline std::vector<std::string> NamesOf(const NS_KVX::TPlaceholderList& list)
{
    std::vector<std::string> names;
    for (const auto& pair : list)
        names.push_back(pair.first);
    return names;
}

// The first built-in layout that satisfies the test, or -1.
template <typename TTest>
int FirstLayoutWhere(TTest test)
{
    const auto& layouts = NS_KVX::HudLayouts();
    for (std::size_t i = 0; i < layouts.size(); ++i)
        if (test(layouts[i]))
            return static_cast<int>(i);
    return -1;
}

// Puts the build into user slot 0 and makes it the HUD in use (builder style).
inline void UseBuild(NS_KVX::TAppSettings& settings, const NS_KVX::THudBuilderSettings& build)
{
    settings.HudBuilder.HudStyle = NS_KVX::HudStyles::HudBuilder;
    settings.HudBuilder.UseCustomHud = 1;
    settings.HudBuilder.CustomHudIndex = 0;
    settings.HudBuilder.CustomVeze[0] = build;
}

// A test of one HUD build, made the HUD in use before each list is built.
class HudBuildTest : public GeneratorTest {
protected:
    NS_KVX::THudBuilderSettings Build = NS_KVX::HudPreset(NS_KVX::HudBuilderPresets::Default);

    const NS_KVX::TAppSettings& SettingsWithBuild()
    {
        UseBuild(Settings(), Build);
        return Settings();
    }
};

// Runs Debian's python3 with a script and arguments; the exit code, and the
// output of both streams in `output`.
inline int RunPython(const std::string& script, const std::vector<std::filesystem::path>& arguments,
                     std::string& output)
{
    std::string command = "/usr/bin/python3 -c '" + script + "'";
    for (const auto& argument : arguments)
        command += " '" + argument.string() + "'";
    command += " 2>&1";
    output.clear();
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return -1;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe))
        output += buffer;
    return ::pclose(pipe);
}

// Parses each file with python3-vdf as the game reads ".res" files: no escape
// sequences, later duplicate keys kept beside the earlier ones.
inline int ParseWithPythonVdf(const std::vector<std::filesystem::path>& files, std::string& output)
{
    const std::string script = "import sys, vdf\n"
                               "for name in sys.argv[1:]:\n"
                               "    with open(name, encoding=\"latin-1\") as f:\n"
                               "        data = vdf.parse(f, mapper=vdf.VDFDict, escaped=False)\n"
                               "    if list(data.keys()) != [\"Resource/HudLayout.res\"]:\n"
                               "        sys.exit(name + \": unexpected root \" + str(list(data.keys())))\n"
                               "print(\"parsed\", len(sys.argv) - 1)\n";
    return RunPython(script, files, output);
}

} // namespace KvxTest

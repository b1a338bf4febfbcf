#pragma once
// The GUI theme pages' tests: the HUD pages' clean settings record, fake
// dialogs, replaceable shell services and scratch folder, and themes of their own.

#include "hudbuilder/HudBuilderTestSupport.h"

class GuiThemeFixture : public HudSettingsFixture {
public:
    NS_KVX::TGuiSettings& Gui() { return Data.Settings.GUI; }

    std::filesystem::path DataFolder() const { return Folder.path().toStdU16String() + u"/"; }

    // A theme whose every colour differs from every built-in theme's.
    static NS_KVX::TGuiThemeColors OddTheme(std::uint8_t seed)
    {
        NS_KVX::TGuiThemeColors theme;
        std::uint8_t n = seed;
        for (const auto& field : NS_KVX::GuiThemeColorFields) {
            theme.*field.Member = {std::uint8_t(n + 1), std::uint8_t(n + 3), std::uint8_t(n + 7),
                                   std::uint8_t(200 + n % 50)};
            n = std::uint8_t(n + 11);
        }
        return theme;
    }
};

#pragma once
// A page of the base with two colour groups, for tests of the shared
// colour-group code and of the builder's picker on a page with colours.

#include <QSpinBox>
#include <QVBoxLayout>
#include <array>

#include "ui/U_HudBuilderPageBase.h"

inline constexpr std::array<TColorGroupRow, 2> TestColorRows{{
    {"Health", u"Health", &NS_KVX::THudColors::Color_Health},
    {"AmmoIcons", u"Ammo icons", &NS_KVX::THudColors::Color_AmmoIcons},
}};

class TTestColorPage final : public TF_HudBuilderPageBase {
public:
    TTestColorPage(QWidget* owner, NS_KVX::TAppSettings& settings) : TF_HudBuilderPageBase(owner, settings)
    {
        auto* layout = new QVBoxLayout(this);
        AddColorGroups(TestColorRows, layout);
    }
    void SetControlsEnabled(bool enabled) override { SetColorGroupsEnabled(enabled); }
    void LoadFromSettings() override
    {
        ++Loads;
        LoadColorGroups();
    }
    // The ammo icons keep an opaque alpha, whatever the picker says.
    void AdjustComponentValue(QSpinBox* edit, std::uint8_t& value) override
    {
        if (SelectedColorIndex == 2 && edit == ColorGroups()[1].SE_ColorA)
            value = 255;
    }
    void RepaintPreviews() override { ++PreviewRepaints; }

    const TColorGroup& Group(std::size_t i) const { return ColorGroups().at(i); }
    using TF_HudBuilderPageBase::ColorComponent_Click;

    int Loads = 0;
    int PreviewRepaints = 0;
};

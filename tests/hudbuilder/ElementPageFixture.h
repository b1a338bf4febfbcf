/*
 * Opens the HUD builder on slot 0's custom build and gives element-page tests ways to dock a page
 * by tab, find its colour groups by row name, type or pick colours, and count the pixels of a
 * colour in the live preview. The first Show creates the window, and it stays until TearDown, so
 * later tab switches in a test reuse it. Slot() returns a live reference into Hud().CustomVeze[0],
 * so tests can set a field before a page shows and read back what the page wrote.
 */
#pragma once
// The builder opened on a custom build in slot 0, with the helpers that
// drive one element page and probe what the previews paint.

#include <QAbstractButton>
#include <QImage>
#include <QSpinBox>
#include <QTabWidget>
#include <memory>

#include "HudBuilderTestSupport.h"
#include "hudbuilder/U_HudBuilder.h"
#include "ui/ControlHelpers.h"
#include "ui/U_HudBuilderPageBase.h"

class ElementPageTest : public HudSettingsFixture {
public:
    void SetUp() override
    {
        HudSettingsFixture::SetUp();
        // These come after the base setup so they override its values. A test that wants a preset
        // sets UseCustomHud to 0 before its first Show.
        Hud().UseCustomHud = 1;
        Hud().CustomHudIndex = 0;
    }
    void TearDown() override
    {
        // The window is destroyed before the base fixture's teardown runs.
        Builder.reset();
        HudSettingsFixture::TearDown();
    }

    template <typename TPage>
    TPage& Show(QWidget* TF_HudBuilder::*tab)
    {
        // Only the first call builds, sizes and shows the window. It waits until the window is
        // exposed so that grabs contain painted pixels.
        if (!Builder) {
            Builder = std::make_unique<TF_HudBuilder>(nullptr, Data);
            Builder->resize(1280, 860);
            Builder->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(Builder.get()));
        }
        // Reads the tab widget through the member pointer, for example &TF_HudBuilder::Tab_Ammo.
        // Making it current docks that tab's page.
        Builder->PC_HudBuilder->setCurrentWidget(Builder.get()->*tab);
        auto* page = dynamic_cast<TPage*>(Builder->DockedPage());
        // If the docked page is not a TPage, the cast gives null and this check reports it.
        EXPECT_NE(page, nullptr);
        return *page;
    }

    NS_KVX::THudBuilderSettings& Slot() { return Hud().CustomVeze[0]; }

    static const TColorGroup& Group(const TF_HudBuilderPageBase& page, const char* name)
    {
        // A linear search by row name. An unknown name throws std::out_of_range carrying the name,
        // which fails the test.
        for (const TColorGroup& group : page.ColorGroups())
            if (QLatin1String(group.Row->Name) == QLatin1String(name))
                return group;
        throw std::out_of_range(name);
    }

    // Types the colour into the group's four spin edits, as the user would.
    static void TypeColor(const TColorGroup& group, const NS_KVX::TRgbaColor& color)
    {
        group.SE_ColorR->setValue(color.R);
        group.SE_ColorG->setValue(color.G);
        group.SE_ColorB->setValue(color.B);
        group.SE_ColorA->setValue(color.A);
    }

    static int Pixels(QWidget* widget, const QColor& color)
    {
        // Counts only exact matches with the colour, so blended edge pixels are not counted. Tests
        // compare the total with loose thresholds such as more than 100.
        const QImage image = widget->grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y) == color ? 1 : 0;
        return count;
    }

    int PreviewPixels(const QColor& color) { return Pixels(Builder->Btn_HudPreview, color); }
    QImage PreviewImage() { return Builder->Btn_HudPreview->grab().toImage(); }

    // The picker writes into the selected colour, as a drag would.
    void Pick(const QColor& color) { Builder->ColorPickerColorChanged(color); }

    bool PreviewColourSelected() const
    {
        // The preview background swatch is highlighted by a style sheet holding the highlight
        // colour's name. That is how the no-group state is detected.
        return Builder->Lbl_Color_PreviewBg->styleSheet().contains(HighlightQColor().name());
    }

    // Null until the first Show and reset in TearDown.
    std::unique_ptr<TF_HudBuilder> Builder;
};

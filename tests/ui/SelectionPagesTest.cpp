// What both selection pages do through their shared base: open on the row in
// use, choose by double click, keep the choice over a restart, edit a preset
// as a template or a user slot in its editor, copy and paste, the wheel, the
// selection column and the large preview. One typed suite runs it on the HUD
// page and on the GUI theme page; what only one page does is tested with it.

#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <memory>

#include "editors/GuiThemeTestSupport.h"
#include "editors/U_GuiThemeSelection.h"
#include "generators/SchemeColors.h"
#include "hudbuilder/U_HudSelection.h"
#include "model/HudPresets.h"
#include "settings/SettingsLoad.h"
#include "settings/SettingsSave.h"
#include "ui/U_BigPreview.h"

namespace {

using namespace NS_KVX;

struct HudPage {
    using TPage = TF_HudSelection;
    using TFixture = HudSettingsFixture;
    static constexpr TPageSwitchRequest Editor = PageSwitchRequests::HudBuilder;
    static constexpr int PresetCount = HudBuilderPresetCount;
    static constexpr int SlotCount = 16;
    static constexpr const char* SlotOneQuestion =
        "To use the selected preset as a template, slot 1 \"Custom HUD 1\" will be used, continue?";

    static QString SlotCaption(int row) { return QStringLiteral("Custom HUD %1").arg(row + 1); }
    static QTabWidget* Tabs(TPage& page) { return page.PC_Hud; }
    static QAction* CopyPreset(TPage& page) { return page.PBtn_Presets_CopyHud; }
    static QAction* CopySlot(TPage& page) { return page.PBtn_UserBuilds_CopyHud; }
    static QAction* PasteSlot(TPage& page) { return page.PBtn_UserBuilds_PasteHud; }

    static THudSettings& Settings() { return AppData.Settings.HudBuilder; }
    static bool UsesSlot() { return Settings().UseCustomHud != 0; }
    static void Use(bool slot, int row)
    {
        Settings().UseCustomHud = slot ? 1 : 0;
        (slot ? Settings().CustomHudIndex : Settings().PredefinedHudIndex) = std::uint16_t(row);
    }
    static int PresetInUse() { return Settings().PredefinedHudIndex; }
    static int SlotInUse() { return Settings().CustomHudIndex; }

    // A build unlike every preset and every other seed's.
    static void FillSlot(int row, std::uint8_t seed)
    {
        THudBuilderSettings& slot = Settings().CustomVeze[std::size_t(row)];
        slot = HudPreset(seed % HudBuilderPresetCount);
        slot.Colors.Color_Ammo = {seed, std::uint8_t(seed + 1), std::uint8_t(seed + 2), 77};
    }
    static QByteArray SlotText(TFixture& fixture, int row)
    {
        return fixture.BuildText(Settings().CustomVeze[std::size_t(row)]);
    }
    static QByteArray PresetText(TFixture& fixture, int row) { return fixture.BuildText(HudPreset(row)); }
    static const void* SlotRecord(int row) { return &Settings().CustomVeze[std::size_t(row)]; }
    static const void* Shown(const TF_BigPreview& window) { return window.Hud; }
};

struct GuiThemePage {
    using TPage = TF_GuiThemeSelection;
    using TFixture = GuiThemeFixture;
    static constexpr TPageSwitchRequest Editor = PageSwitchRequests::GuiThemeEditor;
    static constexpr int PresetCount = 40;
    static constexpr int SlotCount = 8;
    static constexpr const char* SlotOneQuestion =
        "To use the selected preset as a template, slot 1 \"Custom GUI Theme 1\" will be used, continue?";

    static QString SlotCaption(int row) { return QStringLiteral("Custom GUI Theme %1").arg(row + 1); }
    static QTabWidget* Tabs(TPage& page) { return page.PC_GuiTheme; }
    static QAction* CopyPreset(TPage& page) { return page.PBtn_Presets_CopyGuiTheme; }
    static QAction* CopySlot(TPage& page) { return page.PBtn_UserBuilds_CopyGuiTheme; }
    static QAction* PasteSlot(TPage& page) { return page.PBtn_UserBuilds_PasteGuiTheme; }

    static TGuiSettings& Settings() { return AppData.Settings.GUI; }
    static bool UsesSlot() { return Settings().UseCustomGuiTheme; }
    static void Use(bool slot, int row)
    {
        Settings().UseCustomGuiTheme = slot;
        (slot ? Settings().CustomGuiThemeIndex : Settings().PredefinedGuiThemeIndex) = std::uint16_t(row);
    }
    static int PresetInUse() { return Settings().PredefinedGuiThemeIndex; }
    static int SlotInUse() { return Settings().CustomGuiThemeIndex; }

    static void FillSlot(int row, std::uint8_t seed)
    {
        Settings().CustomGuiThemes[std::size_t(row)] = GuiThemeFixture::OddTheme(seed);
    }
    static QByteArray Text(const TGuiThemeColors& theme)
    {
        return QByteArray::fromStdString(WriteClientSchemeColors(theme, SchemeColorsKinds::SourceScheme));
    }
    static QByteArray SlotText(TFixture&, int row) { return Text(Settings().CustomGuiThemes[std::size_t(row)]); }
    static QByteArray PresetText(TFixture&, int row) { return Text(GuiThemePresets[std::size_t(row)]); }
    static const void* SlotRecord(int row) { return &Settings().CustomGuiThemes[std::size_t(row)]; }
    static const void* Shown(const TF_BigPreview& window) { return window.Theme; }
};

template <typename TTraits> class SelectionPages : public TTraits::TFixture {
protected:
    using TPage = typename TTraits::TPage;
    using TGrid = typename TPage::TGrid;
    static constexpr TGrid Presets = TGrid::Presets;
    static constexpr TGrid Slots = TGrid::UserBuilds;

    void TearDown() override
    {
        Page.reset();
        TTraits::TFixture::TearDown();
    }

    TPage& Open()
    {
        Page = std::make_unique<TPage>(nullptr);
        QObject::connect(Page.get(), &TF_SelectionPage::PageRequested,
                         [this](TPageSwitchRequest page) { Requests.push_back(page); });
        Page->resize(1280, 720);
        Page->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Page.get()));
        return *Page;
    }

    void Focus(TGrid grid, int row)
    {
        QTableView* view = Page->Grid(grid);
        view->setCurrentIndex(view->model()->index(row, 0));
    }

    // A real double click on a row's preview cell.
    void DoubleClick(TGrid grid, int row)
    {
        TTraits::Tabs(*Page)->setCurrentIndex(int(grid));
        QTableView* view = Page->Grid(grid);
        view->scrollTo(view->model()->index(row, 0));
        const QPoint centre = view->visualRect(view->model()->index(row, 0)).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, centre);
    }

    QByteArray SlotText(int row) { return TTraits::SlotText(*this, row); }
    QByteArray PresetText(int row) { return TTraits::PresetText(*this, row); }
    std::filesystem::path SettingsFolder() const { return this->Folder.path().toStdU16String() + u"/"; }

    std::unique_ptr<TPage> Page;
    std::vector<TPageSwitchRequest> Requests;
};

using PageKinds = ::testing::Types<HudPage, GuiThemePage>;
TYPED_TEST_SUITE(SelectionPages, PageKinds);

TYPED_TEST(SelectionPages, OpensOnTheTabAndRowInUse)
{
    struct Case {
        bool slot;
        int row;
    };
    for (const Case& c : {Case{false, TypeParam::PresetCount - 1}, Case{false, 5}, Case{true, 6}}) {
        TypeParam::Use(c.slot, c.row);
        auto& page = this->Open();
        const auto grid = c.slot ? this->Slots : this->Presets;
        const auto other = c.slot ? this->Presets : this->Slots;
        EXPECT_EQ(TypeParam::Tabs(page)->currentIndex(), int(grid)) << c.row;
        EXPECT_EQ(page.Grid(grid)->currentIndex().row(), c.row);
        EXPECT_TRUE(page.IsRowChosen(grid, c.row));
        EXPECT_EQ(page.Grid(other)->currentIndex().row(), 0);
        for (int row = 0; row < page.Grid(other)->model()->rowCount(); ++row)
            EXPECT_FALSE(page.IsRowChosen(other, row));
    }
    EXPECT_EQ(this->Page->Grid(this->Presets)->model()->rowCount(), TypeParam::PresetCount);
    EXPECT_EQ(this->Page->Grid(this->Slots)->model()->rowCount(), TypeParam::SlotCount);
    EXPECT_EQ(this->Page->Grid(this->Presets)->model()->headerData(2, Qt::Horizontal).toString(), "Edit as a template");
    EXPECT_FALSE(TypeParam::PasteSlot(*this->Page)->isEnabled());
}

TYPED_TEST(SelectionPages, ADoubleClickChoosesAPresetOrAUserSlot)
{
    TypeParam::Use(true, 2);
    auto& page = this->Open();
    this->DoubleClick(this->Slots, 5);
    EXPECT_TRUE(TypeParam::UsesSlot());
    EXPECT_EQ(TypeParam::SlotInUse(), 5);
    EXPECT_TRUE(page.IsRowChosen(this->Slots, 5));

    this->DoubleClick(this->Presets, 3);
    EXPECT_FALSE(TypeParam::UsesSlot());
    EXPECT_EQ(TypeParam::PresetInUse(), 3);
    EXPECT_EQ(TypeParam::SlotInUse(), 5) << "the slot is kept for a later return";
    EXPECT_TRUE(page.IsRowChosen(this->Presets, 3));
    EXPECT_FALSE(page.IsRowChosen(this->Slots, 5));
    EXPECT_TRUE(this->Requests.empty());
    EXPECT_TRUE(page.isVisible());
    EXPECT_TRUE(this->dialogs->Calls().empty());
}

TYPED_TEST(SelectionPages, TheChoiceAndTheSlotsSurviveARestart)
{
    for (const bool slot : {true, false}) {
        const auto grid = slot ? this->Slots : this->Presets;
        const int row = slot ? 6 : 17;
        this->ResetAppData();
        TypeParam::FillSlot(6, 1);
        const QByteArray filled = this->SlotText(6);
        this->Open();
        this->DoubleClick(grid, row);
        this->Page.reset();
        ASSERT_TRUE(SaveSettings(AppData.Settings, this->SettingsFolder()));
        AppData.Settings = TAppSettings();
        ASSERT_TRUE(LoadSettings(AppData.Settings, this->SettingsFolder()));
        auto& page = this->Open();
        EXPECT_EQ(TypeParam::Tabs(page)->currentIndex(), int(grid)) << row;
        EXPECT_EQ(page.Grid(grid)->currentIndex().row(), row);
        EXPECT_TRUE(page.IsRowChosen(grid, row)) << row;
        EXPECT_EQ(this->SlotText(6), filled);
    }
}

TYPED_TEST(SelectionPages, EditAsATemplateAsksThenFillsSlotOneAndRequestsTheEditor)
{
    TypeParam::FillSlot(0, 3);
    const QByteArray before = this->SlotText(0);
    auto& page = this->Open();
    this->dialogs->QueueNo();
    page.GTV_Presets_Col_EditPropertiesButtonClick(11);
    EXPECT_EQ(this->dialogs->LastCall().Caption, "Confirmation");
    EXPECT_EQ(this->dialogs->LastCall().Text, TypeParam::SlotOneQuestion);
    EXPECT_EQ(this->SlotText(0), before);
    EXPECT_TRUE(this->Requests.empty());

    TypeParam::Use(true, 9);
    this->dialogs->QueueYes();
    // The row's own Edit button.
    page.Grid(this->Presets)->scrollTo(page.Grid(this->Presets)->model()->index(11, 2));
    auto* button = page.Grid(this->Presets)->template findChild<QToolButton*>("Btn_Edit_11");
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(this->SlotText(0), this->PresetText(11));
    EXPECT_TRUE(TypeParam::UsesSlot());
    EXPECT_EQ(TypeParam::SlotInUse(), 0);
    EXPECT_EQ(TypeParam::PresetInUse(), 11);
    EXPECT_EQ(this->Requests, std::vector<TPageSwitchRequest>{TypeParam::Editor});
    EXPECT_FALSE(page.isVisible());
}

TYPED_TEST(SelectionPages, EditOnAUserSlotRequestsTheEditorOnThatSlotWithoutAQuestion)
{
    auto& page = this->Open();
    const int preset = TypeParam::PresetInUse();
    page.GTV_UserBuilds_Col_EditPropertiesButtonClick(4);
    EXPECT_TRUE(this->dialogs->Calls().empty());
    EXPECT_TRUE(TypeParam::UsesSlot());
    EXPECT_EQ(TypeParam::SlotInUse(), 4);
    EXPECT_EQ(TypeParam::PresetInUse(), preset);
    EXPECT_EQ(this->Requests, std::vector<TPageSwitchRequest>{TypeParam::Editor});
}

TYPED_TEST(SelectionPages, CopyAndPasteCarryWholeRecordsIntoUserSlots)
{
    TypeParam::FillSlot(2, 7);
    auto& page = this->Open();
    const QByteArray empty = this->SlotText(3);
    this->Focus(this->Slots, 3);
    TypeParam::PasteSlot(page)->trigger();
    EXPECT_EQ(this->SlotText(3), empty) << "nothing held yet";

    this->Focus(this->Presets, 21);
    TypeParam::CopyPreset(page)->trigger();
    EXPECT_TRUE(TypeParam::PasteSlot(page)->isEnabled());
    for (int row : {3, 5}) {
        this->Focus(this->Slots, row);
        TypeParam::PasteSlot(page)->trigger();
        EXPECT_EQ(this->SlotText(row), this->PresetText(21)) << row;
    }

    const QByteArray copied = this->SlotText(2);
    this->Focus(this->Slots, 2);
    TypeParam::CopySlot(page)->trigger();
    TypeParam::FillSlot(2, 40); // the copy is the page's own
    this->Focus(this->Slots, 7);
    TypeParam::PasteSlot(page)->trigger();
    EXPECT_EQ(this->SlotText(7), copied);
    this->Focus(this->Slots, 0);
    TypeParam::PasteSlot(page)->trigger();
    EXPECT_EQ(this->SlotText(0), copied) << "the copy stays for further pastes";
}

TYPED_TEST(SelectionPages, TheWheelMovesTheFocusByOneRowUntilTheEnds)
{
    auto& page = this->Open();
    for (const auto grid : {this->Presets, this->Slots}) {
        const int last = page.Grid(grid)->model()->rowCount() - 1;
        this->Focus(grid, 0);
        EXPECT_FALSE(page.GridMouseWheel(grid, false));
        EXPECT_TRUE(page.GridMouseWheel(grid, true));
        EXPECT_EQ(page.Grid(grid)->currentIndex().row(), 1);
        this->Focus(grid, last);
        EXPECT_FALSE(page.GridMouseWheel(grid, true));
        EXPECT_EQ(page.Grid(grid)->currentIndex().row(), last);
        EXPECT_TRUE(page.GridMouseWheel(grid, false));
        EXPECT_EQ(page.Grid(grid)->currentIndex().row(), last - 1);
    }
}

TYPED_TEST(SelectionPages, TheChosenRowsSelectionCellDiffersFromTheOthers)
{
    TypeParam::Use(false, 9);
    auto& page = this->Open();
    const auto selectionCell = [&](int row) {
        QImage image(180, 184, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        page.PaintCell(this->Presets, 1, row, painter, image.rect());
        return image;
    };
    // The chosen row shows a mark, the others the invitation.
    EXPECT_NE(selectionCell(9), selectionCell(8));
    EXPECT_EQ(selectionCell(8), selectionCell(7));
}

TYPED_TEST(SelectionPages, TheBigPreviewShowsTheFocusedSlotUnderItsName)
{
    auto& page = this->Open();
    this->Focus(this->Slots, 2);
    page.PBtn_UserBuilds_ShowBigPreview->trigger();
    auto* window = page.template findChild<TF_BigPreview*>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), TypeParam::SlotCaption(2));
    EXPECT_EQ(TypeParam::Shown(*window), TypeParam::SlotRecord(2));
    EXPECT_TRUE(window->isModal());
    window->close();
    QTest::qWait(20);
    EXPECT_EQ(page.template findChild<TF_BigPreview*>(), nullptr);
}

} // namespace

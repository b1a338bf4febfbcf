#pragma once
// The HUD builder page: choose a built-in preset or one of the 16 user
// builds, see it live, edit one colour at a time with the picker, and edit
// the build's elements on ten tabs, one docked page at a time. It copies
// presets into the build, resets, exports and imports it, and stays locked
// while a page plays its animated preview.

#include <QWidget>
#include <functional>
#include <memory>

#include "model/Colors.h"

class ColorPicker;
class QAbstractButton;
class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QTabWidget;
class QToolButton;
class TColorSwatch;
class TF_BigPreview;
class TF_HudBuilderPageBase;
class ToggleSwitch;

namespace NS_KVX {
class TAppData;
struct THudSettings;
} // namespace NS_KVX

class TF_HudBuilder : public QWidget {
    Q_OBJECT
public:
    // data: the settings it edits, the busy state its animations set and
    // the image pack its pages show.
    TF_HudBuilder(QWidget* owner, NS_KVX::TAppData& data);
    ~TF_HudBuilder() override;

    QLabel* Lbl_HudPresets = nullptr;
    QComboBox* CB_HudPresets = nullptr;
    QLabel* Lbl_CustomHud = nullptr;
    ToggleSwitch* TS_CustomHud = nullptr;
    QLabel* Lbl_CustomHudSlot = nullptr;
    QComboBox* CB_HudCustom = nullptr;
    QLabel* Lbl_CopyHudFromPreset = nullptr;
    QToolButton* Btn_CopyHudFromPreset = nullptr;
    QWidget* Pnl_HudPreview = nullptr;
    QAbstractButton* Btn_HudPreview = nullptr;
    QFrame* Pnl_Color_PreviewBg = nullptr;
    QLabel* Lbl_Color_PreviewBg = nullptr;
    TColorSwatch* Img_Color_PreviewBg = nullptr;
    QToolButton* Btn_ChangePalette = nullptr;
    QToolButton* Btn_SaveHud = nullptr;
    QToolButton* Btn_LoadHud = nullptr;
    ::ColorPicker* ColorPicker = nullptr;
    QTabWidget* PC_HudBuilder = nullptr;
    QWidget* Tab_Layout = nullptr;
    QWidget* Tab_Fonts = nullptr;
    QWidget* Tab_Health = nullptr;
    QWidget* Tab_Armor = nullptr;
    QWidget* Tab_Face = nullptr;
    QWidget* Tab_AuxPower = nullptr;
    QWidget* Tab_Ammo = nullptr;
    QWidget* Tab_WeaponSlots = nullptr;
    QWidget* Tab_Damage = nullptr;
    QWidget* Tab_Zoom = nullptr;
    QMenu* PM_HudPreview = nullptr;
    QAction* PBtn_ResetHudSettings = nullptr;
    QAction* PBtn_CopyAllColorsFromSelectedPreset = nullptr;
    QAction* PBtn_CopyColorSchemeHexToClipboard = nullptr;

    // The page of the active tab and the large preview window, both owned.
    TF_HudBuilderPageBase* DockedPage() const { return Page.get(); }
    TF_BigPreview* BigPreview() const { return BigPreviewWindow.get(); }
    // True while the docked page plays an animated preview.
    bool PreviewRunning = false;

    // Makes the page of a tab; tests may put their own pages in.
    using TPageFactory = std::function<std::unique_ptr<TF_HudBuilderPageBase>(QWidget* tab, TF_HudBuilder* owner)>;
    TPageFactory PageFactory;

    // Where the preview goes in its panel: the game HUD's 640 : 130, centred;
    // a null rectangle when the panel is empty.
    static QRect HudPreviewRect(const QSize& panel);

    // The page callbacks.
    void OnPageColorChanged(const NS_KVX::TRgbaColor& color);
    void OnPageSelectionChanged();
    void OnPageSettingsChanged();
    void OnPagePreviewRunning(bool running);

    void ShowHudBuilderPage(QWidget* tab);
    void SetCustomHudControlsEnabled(bool enabled);
    void RefreshHudBuilder();

    // Handlers, also driven by the tests.
    void CB_HudPresetsPropertiesChange();
    void TS_CustomHudPropertiesChange();
    void CB_HudCustomPropertiesChange();
    void Btn_CopyHudFromPresetClick();
    void PBtn_ResetHudSettingsClick();
    void PBtn_CopyAllColorsFromSelectedPresetClick();
    void PBtn_CopyColorSchemeHexToClipboardClick();
    void Btn_SaveHudClick();
    void Btn_LoadHudClick();
    void Btn_ChangePaletteClick();
    void Btn_HudPreviewClick();
    void ColorPickerColorChanged(const QColor& color);
    void ColorComponent_Click(QObject* sender);
    void PC_HudBuilderChange();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildTopBar();
    void BuildPreviewAndPicker();
    void BuildTabs();
    // The least height of the tallest page, as the skin and font draw it.
    int TallestPageHeight();
    void BuildPreviewMenu();
    void FormShow();
    void Pnl_HudPreviewResize();
    void RepaintHudPreviews();
    void ShowPickerColor(const NS_KVX::TRgbaColor& color);
    std::unique_ptr<TF_HudBuilderPageBase> MakePage(QWidget* tab);
    NS_KVX::THudSettings& Hud() const;

    NS_KVX::TAppData& Data;

    std::unique_ptr<TF_HudBuilderPageBase> Page;
    std::unique_ptr<TF_BigPreview> BigPreviewWindow;
};

/*
 * Declares a QWidget page whose public control pointers start null and whose private helpers
 * build, connect and load them, with one slot for each control's change. The settings it edits are
 * reached through a reference to NS_KVX::TAppData, which must therefore outlive the page. A label
 * is picked by a plain 16-bit number, not an enum, with its valid values and their count given as
 * constants.
 */
#pragma once
// The spectator labels page: font, height, weight, effects, alignment,
// offset and visibility of the two labels of the game's spectator mode,
// one label at a time, with a preview on a 16:9 screen.

#include <QWidget>
#include <cstdint>
#include <string_view>

class QAction;
class QComboBox;
class QFontComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QSlider;
class QSpinBox;
class TPaintedButton;
class ToggleSwitch;
namespace NS_KVX {
class THl2FontExt;
}

namespace NS_KVX {
class TAppData;
}

class TF_SpectatorModeEditor : public QWidget {
    Q_OBJECT
public:
    // Which label the controls edit.
    using TSpecLabel = std::uint16_t;
    // PlayerNameLabel and MapNameLabel are 0 and 1, so SpecLabelCount (2) is one past the last
    // valid label and can bound loops and index checks.
    static constexpr TSpecLabel PlayerNameLabel = 0;
    static constexpr TSpecLabel MapNameLabel = 1;
    static constexpr std::uint16_t SpecLabelCount = 2;
    static const char16_t* SpecLabelName(TSpecLabel label);

    // As constexpr string views of literals, these texts have static storage and stay valid for
    // the whole run without any allocation.
    static constexpr std::u16string_view PlayerNamePreviewText = u"Nickname1337_-+@#$%^&*ЪЁЙ (100)";
    static constexpr std::u16string_view MapNamePreviewText = u"Map: dm_overwatch_sf";

    TF_SpectatorModeEditor(QWidget* owner, NS_KVX::TAppData& data);

    virtual void ScaleForCurrentDPI(bool force);

    // Every control pointer is public and starts as nullptr, so outside code may use one only
    // after it has been set.
    QLabel* Lbl_Text = nullptr;
    QComboBox* CB_TextLabel = nullptr;
    QPushButton* Btn_SetDefaults = nullptr;
    QLabel* Lbl_Hide = nullptr;
    ToggleSwitch* TS_Hide = nullptr;
    QLabel* Lbl_Antialias = nullptr;
    ToggleSwitch* TS_Antialias = nullptr;
    QLabel* Lbl_ResetSettings = nullptr;
    QComboBox* CB_HorzAlignment = nullptr;
    QLabel* Lbl_OutlineType = nullptr;
    QComboBox* CB_OutlineType = nullptr;
    QLabel* Lbl_UseCustomFont = nullptr;
    ToggleSwitch* TS_UseCustomFont = nullptr;
    QPushButton* Btn_AboutCustomFontForPlayer = nullptr;
    QLabel* Lbl_CustomFont = nullptr;
    QFontComboBox* CB_CustomFonts = nullptr;
    QLabel* Lbl_CustomFontTall = nullptr;
    QSlider* TB_FontTall = nullptr;
    QSpinBox* SE_FontTall = nullptr;
    QLabel* Lbl_Offset = nullptr;
    QSlider* TB_TextOffset = nullptr;
    QSpinBox* SE_TextOffset = nullptr;
    QLabel* Lbl_Weight = nullptr;
    QComboBox* CB_Weight = nullptr;
    QLabel* Lbl_AboutPreview = nullptr;
    TPaintedButton* Btn_Preview = nullptr;
    QMenu* PM_Preview = nullptr;
    QAction* PBtn_ShowRenderInfo = nullptr;

public slots:
    void CB_TextLabelPropertiesChange();
    void Btn_SetDefaultsClick();
    void Btn_AboutCustomFontForPlayerClick();
    void TS_HidePropertiesChange();
    void TS_AntialiasPropertiesChange();
    void CB_HorzAlignmentPropertiesChange();
    void CB_OutlineTypePropertiesChange();
    void CB_WeightPropertiesChange();
    void TS_UseCustomFontPropertiesChange();
    void CB_CustomFontsPropertiesChange();
    void TB_FontTallPropertiesChange();
    void SE_FontTallPropertiesChange();
    void TB_TextOffsetPropertiesChange();
    void SE_TextOffsetPropertiesChange();
    void PBtn_ShowRenderInfoClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // A reference member: the page neither owns nor copies the data, and the reference cannot be
    // reseated after construction.
    NS_KVX::TAppData& Data;
    void BuildControls();
    void ConnectHandlers();
    void LoadSpectatorLabelControls();
    bool IsPlayerNameEdited() const;
    // Though these methods are const, they return non-const references, so callers can change the
    // named setting in place.
    NS_KVX::THl2FontExt& LabelFont() const;
    bool& LabelHidden() const;
    std::uint16_t& LabelOffset() const;
    void Repaint();
};

#pragma once
// The chat page: where the game puts its chat box (a preset or anchored
// custom values), the game's aspect ratio, and a preview of the game screen
// with the chat box and, on request, the scoreboard.

#include <QWidget>
#include <cstdint>

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QSlider;
class QSpinBox;
class TPaintedButton;
class ToggleSwitch;

// Applies a typed value of a track bar's spin edit: nothing while the edit is
// disabled or empty; an invalid text first becomes the edit's minimum. The
// track bar follows without running its handler; target takes the value.
void ApplyPositionSpinEdit(QSlider* trackBar, QSpinBox* spinEdit, std::int32_t& target);

namespace NS_KVX {
class TAppData;
}

class TF_ChatPositionAndSize : public QWidget {
    Q_OBJECT
public:
    TF_ChatPositionAndSize(QWidget* owner, NS_KVX::TAppData& data);

    virtual void ScaleForCurrentDPI(bool force);

    QWidget* Pnl_Main = nullptr;
    QWidget* Pnl_Settings = nullptr;
    QScrollArea* SB_Settings = nullptr;
    QWidget* Pnl_Preview = nullptr;
    TPaintedButton* Btn_Preview = nullptr;

    QLabel* Lbl_AspectRatio_Hdr = nullptr;
    QLabel* Lbl_AspectRatio = nullptr;
    QComboBox* CB_AspectRatio = nullptr;
    QLabel* Lbl_Scoreboard_Main = nullptr;
    QLabel* Lbl_Scoreboard = nullptr;
    ToggleSwitch* TS_Scoreboard = nullptr;
    QLabel* Lbl_Position_Hdr = nullptr;
    QLabel* Lbl_PositionPreset = nullptr;
    QComboBox* CB_PositionPreset = nullptr;
    QLabel* Lbl_UseCustomPosition = nullptr;
    ToggleSwitch* TS_UseCustomPosition = nullptr;
    QLabel* Lbl_CopyValuesFromPreset = nullptr;
    QPushButton* Btn_CopyValuesFromPreset = nullptr;
    QLabel* Lbl_HorzAnchor = nullptr;
    QComboBox* CB_HorzAnchor = nullptr;
    QLabel* Lbl_VertAnchor = nullptr;
    QComboBox* CB_VertAnchor = nullptr;
    QLabel* Lbl_HorzPosition = nullptr;
    QSlider* TB_HorzPosition = nullptr;
    QSpinBox* SE_HorzPosition = nullptr;
    QLabel* Lbl_VertPosition = nullptr;
    QSlider* TB_VertPosition = nullptr;
    QSpinBox* SE_VertPosition = nullptr;
    QLabel* Lbl_Width = nullptr;
    QSlider* TB_Width = nullptr;
    QSpinBox* SE_Width = nullptr;
    QLabel* Lbl_Height = nullptr;
    QSlider* TB_Height = nullptr;
    QSpinBox* SE_Height = nullptr;

public slots:
    void CB_AspectRatioPropertiesChange();
    void TS_ScoreboardPropertiesChange();
    void CB_PositionPresetPropertiesChange();
    void TS_UseCustomPositionPropertiesChange();
    void Btn_CopyValuesFromPresetClick();
    void CB_HorzAnchorPropertiesChange();
    void CB_VertAnchorPropertiesChange();
    void TB_HorzPositionPropertiesChange();
    void TB_VertPositionPropertiesChange();
    void TB_WidthPropertiesChange();
    void TB_HeightPropertiesChange();
    void SE_HorzPositionPropertiesChange();
    void SE_VertPositionPropertiesChange();
    void SE_WidthPropertiesChange();
    void SE_HeightPropertiesChange();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    NS_KVX::TAppData& Data;
    void BuildControls();
    void FormShow();
    void FormResize();
    void LoadChatPositionControls();
    void SetCustomControlsEnabled(bool enabled);
    void Repaint();
    // A track bar moved by the user: its value into target and its spin edit.
    void TrackBarChanged(QSlider* trackBar, QSpinBox* spinEdit, std::int32_t& target);
};

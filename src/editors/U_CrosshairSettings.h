#pragma once
// The modal dialog that edits one crosshair element: its symbol, colour,
// height and effects, with a live preview. It works on a copy; Apply writes
// the copy into the element once, Cancel or closing the window writes nothing.
// Opened for a layer of the single crosshair, a weapon's crosshair or a hit
// marker, which differ in the effects the game honours.

#include <QDialog>

#include "editors/CrosshairControls.h"
#include "model/Crosshair.h"

class ColorPicker;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;
class QToolButton;
class TColorSwatch;
class ToggleSwitch;

class TF_CrosshairSettings : public QDialog {
    Q_OBJECT
public:
    // backgrounds: the page's pictures, borrowed; the page outlives the dialog.
    // single: a layer of the single crosshair; multi: a weapon's crosshair;
    // neither: a hit marker.
    TF_CrosshairSettings(QWidget* owner, const TCrosshairPreviewBackgrounds* backgrounds, int backgroundIndex,
                         NS_KVX::TCrosshairElement* element, bool single, bool multi);

    QWidget* Pnl_Settings = nullptr;
    QLabel* Lbl_Crosshair = nullptr;
    QComboBox* CB_Crosshair = nullptr;
    TColorSwatch* Img_Color = nullptr;
    QLabel* Lbl_Tall = nullptr;
    QLabel* Lbl_Tall_Recom = nullptr;
    QSlider* TB_Tall = nullptr;
    QSpinBox* SE_Tall = nullptr;
    QLabel* Lbl_Outline = nullptr;
    ToggleSwitch* TS_Outline = nullptr;
    QLabel* Lbl_Outline_Recom = nullptr;
    QLabel* Lbl_OutlineAntialias = nullptr;
    ToggleSwitch* TS_OutlineAntialias = nullptr;
    QLabel* Lbl_OutlineAntialias_Recom = nullptr;
    QLabel* Lbl_Antialias = nullptr;
    ToggleSwitch* TS_Antialias = nullptr;
    QLabel* Lbl_Antialias_Recom = nullptr;
    QLabel* Lbl_Transparency = nullptr;
    ToggleSwitch* TS_Transparency = nullptr;
    QLabel* Lbl_Scanlines = nullptr;
    ToggleSwitch* TS_Scanlines = nullptr;
    QLabel* Lbl_Scanlines_NoPreview = nullptr;
    QWidget* Pnl_ColorPicker = nullptr;
    ::ColorPicker* ColorPicker = nullptr;
    QToolButton* Btn_ChangePalette = nullptr;
    QWidget* Pnl_Preview = nullptr;
    QLabel* Lbl_PreviewBg = nullptr;
    QSlider* TB_PreviewBg = nullptr;
    QWidget* Btn_Preview = nullptr; // paints the element, takes no input
    QPushButton* Btn_Cancel = nullptr;
    QPushButton* Btn_Ok = nullptr;

    const NS_KVX::TCrosshairElement& Edited() const { return EditedElement; }
    int PreviewBgIndex() const { return PreviewBackgroundIndex; }

    // Handlers, also driven by the tests.
    void CB_CrosshairPropertiesChange();
    void TB_TallPropertiesChange();
    void SE_TallPropertiesChange();
    void TS_OutlinePropertiesChange();
    void TS_OutlineAntialiasPropertiesChange();
    void TS_AntialiasPropertiesChange();
    void TS_TransparencyPropertiesChange();
    void TS_ScanlinesPropertiesChange();
    void ColorPickerColorChanged();
    void TB_PreviewBgPropertiesChange();
    void Btn_ChangePaletteClick();
    void Btn_CancelClick();
    void Btn_OkClick();
    void Btn_PreviewCustomDraw(QPainter& painter, const QRect& bounds) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildSettingsColumn();
    void BuildSwitchRows(QWidget* parent);
    void BuildPickerColumn();
    void BuildPreviewColumn();
    void FormShow();
    void FillCrosshairComboBox();
    void UpdateRecommendationLabels();
    void UpdateOutlineRow();
    void UpdateOutlineAntialiasRow();
    void UpdateScanlinesRow();
    // Stores a switch's state in a flag of the copy; nothing while it is disabled.
    bool StoreFlag(const ToggleSwitch* control, bool& flag);
    void ShowColor();
    void RepaintPreview();

    bool MultiMode;
    bool SingleMode;
    NS_KVX::TCrosshairElement* TargetElement;
    NS_KVX::TCrosshairElement EditedElement;
    int PreviewBackgroundIndex;
    const TCrosshairPreviewBackgrounds* Backgrounds;
};

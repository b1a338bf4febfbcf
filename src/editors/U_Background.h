#pragma once
// The menu background page: the picture behind the game's main menu, chosen
// among eleven tiles, with the game's aspect ratio, darker pictures and a
// slight animation that the installation uses when it unpacks the picture.

#include <QWidget>

class QComboBox;
class QLabel;
class TileStrip;
class ToggleSwitch;

namespace NS_KVX {
struct TAppSettings;
}

class TF_Background : public QWidget {
    Q_OBJECT
public:
    TF_Background(QWidget* owner, NS_KVX::TAppSettings& settings);

    virtual void ScaleForCurrentDPI(bool force);

    QLabel* Lbl_Background_AspectRatio = nullptr;
    QLabel* Lbl_AspectRatio = nullptr;
    QComboBox* CB_AspectRatio = nullptr;
    QLabel* Lbl_Background_DarkerImages = nullptr;
    QLabel* Lbl_DarkerImages = nullptr;
    ToggleSwitch* TS_DarkerImages = nullptr;
    QLabel* Lbl_BackgroundAnimation = nullptr;
    ToggleSwitch* TS_BackgroundAnimation = nullptr;
    QLabel* Lbl_BackgroundAnimation_NoPreview = nullptr;
    TileStrip* TC_Backgrounds = nullptr;

public slots:
    void SelectBackgroundTile();
    void CB_AspectRatioPropertiesChange();
    void TS_DarkerImagesPropertiesChange();
    void TS_BackgroundAnimationPropertiesChange();

protected:
    void showEvent(QShowEvent* event) override;

private:
    NS_KVX::TAppSettings& Settings;
    void BuildControls();
    void FormShow();
    // The eleven tiles with the pictures of the darker-images choice; the
    // focused tile carries the tick and the stored background's name.
    void FillBackgroundTiles(int focused);
    void UpdateBackgroundTileCaptions();
    void SetTileSizeFromAspectRatio();
    void UpdateDarkerImagesEnabled();
};

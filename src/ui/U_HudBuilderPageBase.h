#pragma once
// The base of the HUD builder's element pages. The builder talks to its
// docked page only through the nine virtual operations below, and the page
// answers only through the four callbacks the builder installs. Pages with
// colours describe them as a table of colour groups; the base builds and
// runs those groups, so no page repeats the colour-editing code.

#include <QFrame>
#include <QWidget>
#include <cstdint>
#include <cstddef>
#include <functional>
#include <span>
#include <vector>

#include "model/HudBuild.h"
#include "model/HudColors.h"
#include "ui/ColorGroupControls.h"

class QComboBox;
class QLabel;
class QSlider;
class QSpinBox;
class QVBoxLayout;
class TF_HudBuilder;

namespace NS_KVX {
struct TAppSettings;
}

struct THudBuilderPageCallbacks {
    std::function<void(TF_HudBuilder*, const NS_KVX::TRgbaColor& color)> OnColorChanged;
    std::function<void(TF_HudBuilder*)> OnSelectionChanged;
    std::function<void(TF_HudBuilder*)> OnSettingsChanged;
    // An animated preview of the page starts (true) or ends (false).
    std::function<void(TF_HudBuilder*, bool running)> OnPreviewRunning;
};

// The controls of the selected colour group; all null when none is selected.
struct TColorControls {
    TColorSwatch* Swatch = nullptr;
    QSpinBox* EditR = nullptr;
    QSpinBox* EditG = nullptr;
    QSpinBox* EditB = nullptr;
    QSpinBox* EditA = nullptr;
};

// One editable colour of a page: the <X> of its control names, its caption
// and the colour of the build it edits.
struct TColorGroupRow {
    const char* Name;
    const char16_t* Caption;
    NS_KVX::TRgbaColor NS_KVX::THudColors::*Field;
};

// The controls of one colour group (see ColorGroupControls.h) and its row.
struct TColorGroup : TColorGroupControls {
    const TColorGroupRow* Row = nullptr;
};

// Builds the ten controls of one colour group under parent, named after name;
// presses on any of them go to clickFilter's event filter. Row stays null.
TColorGroup MakeColorGroup(QWidget* parent, const char* name, const QString& caption, QObject* clickFilter);

class TF_HudBuilderPageBase : public QWidget {
    Q_OBJECT
public:
    // settings: the record the page shows and edits, the builder's own.
    TF_HudBuilderPageBase(QWidget* owner, NS_KVX::TAppSettings& settings);
    ~TF_HudBuilderPageBase() override;

    // The nine operations the builder calls.
    virtual void SetControlsEnabled(bool enabled) = 0;
    virtual void ClearColorSelection();
    // The colour the picker edits: the selected group's colour in the
    // editable build, or the preview background colour when none is selected.
    virtual NS_KVX::TRgbaColor* GetSelectedColor();
    virtual TColorControls GetSelectedColorControls();
    virtual void HighlightSelectedColor();
    virtual void LoadFromSettings() = 0;
    // Lets a page force a component of the colour the picker writes.
    virtual void AdjustComponentValue(QSpinBox* edit, std::uint8_t& value);
    virtual void RepaintPreviews();
    virtual void SelectColorByComponent(QWidget* control);

    // LoadFromSettings with the colour spin edits' signals blocked.
    void ReloadFromSettings();
    // After a page's own copy or reset: reload, keep the page's enabled
    // state and the highlight; the builder is not told.
    void ReloadAfterPageAction();
    // Shows the picker's colour in four spin edits without firing their handlers.
    void SetColorComponents(const NS_KVX::TRgbaColor& rgba, QSpinBox* r, QSpinBox* g, QSpinBox* b, QSpinBox* a);
    void ColorSpinEditChanged(QSpinBox* sender);
    void NotifySelectionChanged();
    void NotifySettingsChanged();
    void NotifyPreviewRunning(bool running);
    void SetupCallbacks(TF_HudBuilder* owner, THudBuilderPageCallbacks callbacks);
    void SetControlDisabled(QWidget* control, bool disabled);
    virtual void ScaleForCurrentDPI(bool force);
    // Runs when the builder shows the page: scaling, then the preview-state
    // combos show the states chosen before in this run.
    virtual void FormShow();

    TF_HudBuilder* Owner = nullptr;
    THudBuilderPageCallbacks Callbacks;

    // Colour groups (empty on pages without colours).
    const std::vector<TColorGroup>& ColorGroups() const { return Groups; }
    std::uint16_t SelectedColorIndex = 0;

protected:
    NS_KVX::TAppSettings& Settings;

    // A combo box of the four preview states of one HUD element, filled and
    // wired: the user's choice goes into field and repaints the preview.
    QComboBox* MakePreviewStateCombo(QWidget* parent, const char* name,
                                     const char16_t* (*names)(std::uint16_t),
                                     std::uint16_t NS_KVX::THudSettings::*field);
    void showEvent(QShowEvent* event) override;

    // Builds one group per row, in order, into layout; clicks on any of a
    // group's controls and edits of its spin edits are wired to the base.
    void AddColorGroups(std::span<const TColorGroupRow> rows, QVBoxLayout* layout);
    // Spin edits and swatches from the build the page shows.
    void LoadColorGroups();
    // Caption and spin edits of count groups from first (0-based); all by default.
    void SetColorGroupsEnabled(bool enabled, std::size_t first = 0, std::size_t count = SIZE_MAX);
    // Whether a click may select group index (1-based); pages hide groups
    // that their layout does not show.
    virtual bool IsColorGroupSelectable(std::uint16_t index) const;
    // A click on any control of a group; selects it when the build is custom.
    void ColorComponent_Click(QWidget* sender);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TPreviewStateCombo {
        QComboBox* Box;
        std::uint16_t NS_KVX::THudSettings::*Field;
    };
    std::vector<TColorGroup> Groups;
    std::vector<TPreviewStateCombo> PreviewStateCombos;
};

// Carries a typed spin-edit value to its track bar and to a u16 setting,
// clamped to the track bar's range; nothing when the edit is disabled or empty.
void SyncTrackBarFromSpinEdit(QSlider* bar, QSpinBox* edit, std::uint16_t* field);

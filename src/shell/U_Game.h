#pragma once
// The Game page: which of the seven games the program works for, what that
// game supports, a quick start, and the language of the program's game texts.
//
// Choosing a game writes it into the settings the page is handed and signals
// GameChanged, which the main window follows; the page never touches the
// page bar itself.

#include <QPixmap>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

#include "model/Games.h"
#include "model/Language.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class TileStrip;

namespace NS_KVX {
class TAppData;
}

// Fills a language box with "English" and "Russian (Русский)" (item data 0
// and 1) while it is disabled; ends enabled with the first item selected.
void FillLanguageComboBox(QComboBox& box, const std::function<const char16_t*(NS_KVX::TLanguage)>& name);

// The quick start shown on the page.
extern const QString HowToUseText;

class TF_Game : public QWidget {
    Q_OBJECT
public:
    // Chooses the game and the language in data's settings and shows its image pack.
    TF_Game(QWidget* owner, NS_KVX::TAppData& data);

    // The feature rows, top to bottom.
    static constexpr int FeatureCount = 6;

    TileStrip* TC_Games = nullptr;
    QLabel* Lbl_ChooseGame = nullptr;
    QLabel* Lbl_FeaturesHdr = nullptr;
    QLabel* Lbl_SelectedGame = nullptr;
    // The availability mark of each feature row, in the rows' order.
    std::array<QLabel*, FeatureCount> FeatureLabels{};
    std::array<QLabel*, FeatureCount> FeatureButtons{};
    QLabel* Lbl_HowToUse = nullptr;
    QPlainTextEdit* Memo_HowToUse = nullptr;
    QLabel* Lbl_KvxLanguage = nullptr;
    QComboBox* CB_KvxLanguage = nullptr;

    // Whether the game offers the feature of a row; false for a game past the table.
    static bool FeatureAvailable(NS_KVX::TGame game, int feature);

signals:
    // After every game selection, also of the same game.
    void GameChanged();

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void TC_GamesActivated(int index);
    void CB_KvxLanguagePropertiesChange(int index);

private:
    QWidget* BuildGameBand();
    QWidget* BuildFeatureColumn();
    QWidget* BuildQuickStartColumn();
    void FormShow();
    void FillGameTiles();
    void ShowSelectedGame();
    void UpdateFeatureAvailabilityGlyphs();
    void SelectGame();

    NS_KVX::TAppData& Data;
    QPixmap YesGlyph;
    QPixmap NoGlyph;
    bool Shown = false;
};

/*
 * Builds the game page. It holds a band of game tiles, a table showing which features the chosen
 * game's group offers, and a quick-start text with the feature-language box. Choices are written
 * straight into Data.Settings.Installation. Activating a tile also emits GameChanged; a language
 * change emits nothing. The stored choices are shown once, on the first show, with the language
 * box disabled while it is set, so its change handler ignores that change.
 */
#include "shell/U_Game.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QVBoxLayout>
#include <utility>

#include "platform/ComboFiller.h"
#include "platform/QtText.h"
#include "platform/widgets/TileStrip.h"
#include "shell/GameGroups.h"
#include "ui/AppData.h"
#include "ui/ControlHelpers.h"
#include "ui/ShellResources.h"
#include "ui/ShellServices.h"

using namespace NS_KVX;

// Shown read-only in the quick-start memo.
const QString HowToUseText = QStringLiteral(
    "1. Choose a Game.\n"
    "2. Choose a HUD preset or create your own in HUD Builder.\n"
    "3. Choose a Crosshair.\n"
    "4. Choose a Menu Background (HL2DM only).\n"
    "5. Choose a GUI Theme preset or create your own in GUI Theme Editor.\n"
    "6. Unpack your configuration to the game.\n"
    "7. Enjoy.\n"
    "\n"
    "Multiplayer and Singleplayer SAFETY:\n"
    "This app doesn't affect \"hl2.exe\" in any way. It only adds custom files to the special \"custom\" folders.\n"
    "Modified VEZe have been used by all advanced HL2DM players for more than 15 years.\n"
    "It's completely safe and won't result in VAC ban.\n"
    "These files are the same kind of addons like custom maps, textures, models, sounds, sprays and etc.\n"
    "And it's, of course, also safe for singleplayer games.");

namespace {

// Image indices for LoadImage: YesGlyph marks an offered feature, NoGlyph any other. Both are
// scaled into 24x24, keeping their aspect ratio.
constexpr std::uint16_t YesGlyphImage = 0;
constexpr std::uint16_t NoGlyphImage = 1;
constexpr QSize GlyphSize(24, 24);
constexpr QSize GamePictureSize(398, 224);
// Shared by the feature header, each feature row and the quick-start caption, so the first rows of
// both columns line up.
constexpr int RowHeight = 44;
// The widths the two columns under the game tiles were laid out for: the
// feature column takes no more, and gives up width with the quick start
// where the page is narrower than it was made for.
constexpr int FeatureColumnWidth = 580;
constexpr int LanguageCaptionWidth = 374;
constexpr int LanguageRowHeight = 48;
// The caption's room is 48 - 2 * 4 = 40 pixels of height.
constexpr int LanguageRowMargin = 4;

// One row of the availability table: which game groups offer the feature.
struct TFeatureRow {
    const char* ButtonName;
    const char* Caption;
    TGameGroups Groups;
};

// The row order is the feature number used by FeatureAvailable and the index into FeatureLabels
// and FeatureButtons. The groups read Deathmatch, single-player HL2, Portal; menu backgrounds, for
// example, are offered only for Hl2Deathmatch.
constexpr std::array<TFeatureRow, TF_Game::FeatureCount> FeatureRows{{
    {"Btn_CustomHud", "Custom VEZe:", {true, true, false}},
    {"Btn_SolidCrosshair", "Custom solid crosshairs:", {true, true, false}},
    {"Btn_MultiCrosshairs", "Different custom crosshairs per weapon:", {true, true, false}},
    {"Btn_MenuBgAndCmd", "Menu backgrounds and commands:", {true, false, false}},
    {"Btn_GuiThemesAndFonts", "Menu GUI Themes and fonts:", {true, true, true}},
    {"Btn_SpecAndOnline", "Scoreboard, Spectator and other online improvements:", {true, false, false}},
}};

QLabel* BoldLabel(const QString& objectName, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(objectName);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QFrame* Line(QFrame::Shape shape, QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(shape);
    line->setFrameShadow(QFrame::Plain);
    return line;
}

void SetTextColor(QLabel* label, const QColor& color)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    // The skin styles labels; a rule of the label's own wins over it.
    label->setStyleSheet(QStringLiteral("color: %1;").arg(color.name()));
}

// A caption that wraps onto the lines its row holds: it narrows down to the
// least width at which its text still fits the row's height.
class TRowCaption : public QLabel {
public:
    // Room is the height in pixels that the wrapped text may take.
    TRowCaption(const QString& text, int room, QWidget* parent) : QLabel(text, parent), Room(room)
    {
        setWordWrap(true);
    }

    QSize minimumSizeHint() const override
    {
        QSize least = QLabel::minimumSizeHint();
        // On one line, with room to spare for the label's margins.
        const int oneLine = least.width() + fontMetrics().horizontalAdvance(text());
        least.setWidth(LeastWidthForHeight(*this, Room, least.width(), oneLine));
        return least;
    }

private:
    int Room;
};

} // namespace

// Items are filled for values 0 to LanguageCount - 1, so a combo index equals its TLanguage value;
// FormShow and CB_KvxLanguagePropertiesChange rely on that.
void FillLanguageComboBox(QComboBox& box, const std::function<const char16_t*(TLanguage)>& name)
{
    FillImageComboBox(box, LanguageCount, [&name](std::uint16_t value) { return name(TLanguage(value)); });
}

bool TF_Game::FeatureAvailable(TGame game, int feature)
{
    // An out-of-range feature number gives false instead of indexing past FeatureRows.
    if (feature < 0 || feature >= FeatureCount)
        return false;
    return FeatureRows[std::size_t(feature)].Groups.OfferedFor(game);
}

// The layout is built first, so the tiles, the memo and the box exist before they are filled. The
// signals are connected last, so filling them calls no handler. The stored choices are shown
// later, on the first show.
TF_Game::TF_Game(QWidget* owner, TAppData& data) : QWidget(owner), Data(data)
{
    setObjectName("F_Game");
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    main->addWidget(BuildGameBand());
    main->addWidget(Line(QFrame::HLine, this));

    auto* settings = new QHBoxLayout;
    settings->setSpacing(0);
    // Both columns stretch, but the feature column stops at 580 pixels, so any extra width goes to
    // the quick start.
    settings->addWidget(BuildFeatureColumn(), 1);
    auto* separator = Line(QFrame::VLine, this);
    separator->setLineWidth(4);
    settings->addWidget(separator);
    settings->addWidget(BuildQuickStartColumn(), 1);
    main->addLayout(settings, 1);

    FillGameTiles();
    YesGlyph = ShellServices().LoadImage(Data, YesGlyphImage);
    NoGlyph = ShellServices().LoadImage(Data, NoGlyphImage);
    // A glyph that failed to load stays null, and its marks show no picture.
    if (!YesGlyph.isNull())
        YesGlyph = YesGlyph.scaled(GlyphSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (!NoGlyph.isNull())
        NoGlyph = NoGlyph.scaled(GlyphSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    Memo_HowToUse->setPlainText(HowToUseText);
    FillLanguageComboBox(*CB_KvxLanguage, &LanguageName);
    connect(TC_Games, &TileStrip::activated, this, &TF_Game::TC_GamesActivated);
    connect(CB_KvxLanguage, &QComboBox::currentIndexChanged, this, &TF_Game::CB_KvxLanguagePropertiesChange);
}

QWidget* TF_Game::BuildGameBand()
{
    auto* band = new QWidget(this);
    band->setObjectName("Pnl_Game");
    // 300 = 10 top margin + 40 caption + 250 tile strip.
    band->setFixedHeight(300);
    auto* column = new QVBoxLayout(band);
    column->setContentsMargins(10, 10, 10, 0);
    column->setSpacing(0);
    Lbl_ChooseGame = BoldLabel("Lbl_ChooseGame", QStringLiteral("CHOOSE A GAME"), band);
    Lbl_ChooseGame->setFixedHeight(40);
    Lbl_ChooseGame->setAlignment(Qt::AlignCenter);
    SetTextColor(Lbl_ChooseGame, HighlightQColor());
    column->addWidget(Lbl_ChooseGame);

    TC_Games = new TileStrip(band);
    TC_Games->setObjectName("TC_Games");
    TC_Games->setFixedHeight(250);
    TC_Games->setTileSize(GamePictureSize);
    TC_Games->setSpacing(32, 40);
    TC_Games->setTextColor(HighlightQColor());
    TC_Games->setHighlightColor(HighlightQColor());
    QFont tileFont = TC_Games->font();
    tileFont.setPointSize(16);
    tileFont.setBold(true);
    TC_Games->setFont(tileFont);
    column->addWidget(TC_Games);
    return band;
}

QWidget* TF_Game::BuildFeatureColumn()
{
    auto* panel = new QWidget(this);
    panel->setObjectName("Pnl_Settings_Left");
    panel->setMaximumWidth(FeatureColumnWidth);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(10, 0, 0, 10);
    column->setSpacing(0);

    auto* header = new QHBoxLayout;
    Lbl_FeaturesHdr = BoldLabel("Lbl_FeaturesHdr", QStringLiteral("KVX features availability for:"), panel);
    Lbl_SelectedGame = BoldLabel("Lbl_SelectedGame", QStringLiteral("HL2DM"), panel);
    Lbl_SelectedGame->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetTextColor(Lbl_SelectedGame, HighlightQColor());
    header->addWidget(Lbl_FeaturesHdr);
    header->addSpacing(10);
    header->addWidget(Lbl_SelectedGame, 1);
    auto* headerRow = new QWidget(panel);
    headerRow->setObjectName("Pnl_FeaturesHdr");
    headerRow->setFixedHeight(RowHeight);
    // The header layout is given no margins before it becomes the row's layout, so the header
    // lines up with the rows below.
    header->setContentsMargins(0, 0, 0, 0);
    headerRow->setLayout(header);
    column->addWidget(headerRow);

    for (int i = 0; i < FeatureCount; ++i) {
        const TFeatureRow& feature = FeatureRows[std::size_t(i)];
        auto* row = new QWidget(panel);
        row->setFixedHeight(RowHeight);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 2, 0, 2);
        FeatureLabels[std::size_t(i)] = new QLabel(QString::fromUtf8(feature.Caption), row);
        auto* mark = new QLabel(row);
        mark->setObjectName(QString::fromUtf8(feature.ButtonName));
        // 40 plus the row's 2-pixel top and bottom margins fills RowHeight, 44.
        mark->setFixedSize(40, 40);
        mark->setAlignment(Qt::AlignCenter);
        FeatureButtons[std::size_t(i)] = mark;
        line->addWidget(FeatureLabels[std::size_t(i)], 1);
        line->addWidget(mark);
        column->addWidget(row);
    }
    // The stretch keeps the rows packed at the top.
    column->addStretch(1);
    return panel;
}

QWidget* TF_Game::BuildQuickStartColumn()
{
    auto* panel = new QWidget(this);
    panel->setObjectName("Pnl_Settings_Client2");
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(10, 0, 10, 10);
    column->setSpacing(0);
    Lbl_HowToUse = BoldLabel("Lbl_HowToUse", QStringLiteral("How to use this program (quick start):"), panel);
    Lbl_HowToUse->setFixedHeight(RowHeight);
    column->addWidget(Lbl_HowToUse);

    Memo_HowToUse = new QPlainTextEdit(panel);
    Memo_HowToUse->setObjectName("Memo_HowToUse");
    Memo_HowToUse->setReadOnly(true);
    Memo_HowToUse->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo_HowToUse->setContextMenuPolicy(Qt::NoContextMenu);
    Memo_HowToUse->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont memoFont = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    memoFont.setPixelSize(16);
    Memo_HowToUse->setFont(memoFont);
    column->addWidget(Memo_HowToUse, 1);

    auto* languageRow = new QWidget(panel);
    languageRow->setObjectName("Pnl_KvxLanguage");
    languageRow->setFixedHeight(LanguageRowHeight);
    auto* line = new QHBoxLayout(languageRow);
    line->setContentsMargins(0, LanguageRowMargin, 0, LanguageRowMargin);
    Lbl_KvxLanguage = new TRowCaption(QStringLiteral("KVX features language (scoreboard, textures, etc):"),
                                      LanguageRowHeight - 2 * LanguageRowMargin, languageRow);
    Lbl_KvxLanguage->setObjectName("Lbl_KvxLanguage");
    Lbl_KvxLanguage->setMaximumWidth(LanguageCaptionWidth);
    CB_KvxLanguage = new QComboBox(languageRow);
    CB_KvxLanguage->setObjectName("CB_KvxLanguage");
    CB_KvxLanguage->setFixedWidth(200);
    CB_KvxLanguage->setMaxVisibleItems(20);
    // The caption takes the room up to its width; what is left stays after the box.
    line->addWidget(Lbl_KvxLanguage, 1);
    line->addWidget(CB_KvxLanguage);
    line->addStretch(0);
    column->addWidget(languageRow);
    return panel;
}

// Tile i shows game i, so a tile index equals its TGame value; SelectGame and ShowSelectedGame
// rely on that.
void TF_Game::FillGameTiles()
{
    TC_Games->setEnabled(false);
    TC_Games->clear();
    for (TGame game = 0; game < GameCount; ++game) {
        const QString picture = QStringLiteral(":/shell/games/game%1.svg").arg(game);
        TC_Games->addTile(ShellIcon(picture), ToQString(GameName(game)));
    }
    TC_Games->setCurrentIndex(0);
    TC_Games->setEnabled(true);
}

// Only the first show loads the stored choices; returning to the page keeps what is on screen.
void TF_Game::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!Shown) {
        Shown = true;
        FormShow();
    }
}

// Shows the stored choices; tells nobody, since nothing was chosen.
void TF_Game::FormShow()
{
    const TGame game = Data.Settings.Installation.Game;
    // For a stored game past the last tile, the current tile stays as it was (0 on the first
    // show).
    if (game < TC_Games->count())
        TC_Games->setCurrentIndex(game);
    ShowSelectedGame();
    // Disabled, the box makes CB_KvxLanguagePropertiesChange return at once, so setting the stored
    // language writes nothing back.
    CB_KvxLanguage->setEnabled(false);
    CB_KvxLanguage->setCurrentIndex(Data.Settings.Installation.Language);
    CB_KvxLanguage->setEnabled(true);
}

void TF_Game::ShowSelectedGame()
{
    const TGame game = Data.Settings.Installation.Game;
    // A game without a tile checks none (-1), yet the label still shows that game's name.
    TC_Games->setCheckedIndex(game < TC_Games->count() ? int(game) : -1);
    Lbl_SelectedGame->setText(ToQString(GameName(game)));
    UpdateFeatureAvailabilityGlyphs();
}

void TF_Game::UpdateFeatureAvailabilityGlyphs()
{
    // The glyphs follow the stored game, not the current tile.
    const TGame game = Data.Settings.Installation.Game;
    for (int i = 0; i < FeatureCount; ++i)
        FeatureButtons[std::size_t(i)]->setPixmap(FeatureAvailable(game, i) ? YesGlyph : NoGlyph);
}

void TF_Game::TC_GamesActivated(int)
{
    SelectGame();
}

// Stores the current tile as the game and refreshes the label and glyphs. Only then does it emit,
// so listeners read the new setting. With no current tile (-1), nothing is stored and nothing is
// emitted.
void TF_Game::SelectGame()
{
    const int tile = TC_Games->currentIndex();
    if (tile < 0)
        return;
    Data.Settings.Installation.Game = TGame(tile);
    ShowSelectedGame();
    emit GameChanged();
}

void TF_Game::CB_KvxLanguagePropertiesChange(int index)
{
    // Ignored while FormShow sets the box, for -1 (an empty box) and for an index with no
    // language.
    if (!CB_KvxLanguage->isEnabled() || index < 0 || index >= LanguageCount)
        return;
    Data.Settings.Installation.Language = TLanguage(index);
}

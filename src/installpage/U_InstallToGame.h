#pragma once
// The page that installs the built interface into the game's folder: it shows
// the game and the folder it expects, lets the user choose the folder, and
// shows the install run's work (the checks, the questions, the install with
// its progress bar and the result) without ever waiting for it.

#include <QPixmap>
#include <QPushButton>
#include <QWidget>

#include <string>

#include "installpage/InstallRun.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QToolButton;

// The install button draws itself: a large glyph above a bold caption that
// turns orange while the button is hot, pressed or focused.
class TInstallButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;
    QPixmap Glyph;

    // The glyph's edge: its full size where the button is tall enough, less
    // on a short screen, and smaller again while the button is held down.
    int GlyphExtent() const;
    QColor CaptionColor() const;
    // The full glyph, and at least half of it, above the caption.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The room the glyph has, held down or not.
    int GlyphRoom() const;
    int HeightFor(int glyph) const;
};

namespace NS_KVX {
class TAppData;
}

class TF_InstallToGame : public QWidget {
    Q_OBJECT
public:
    TF_InstallToGame(QWidget* owner, NS_KVX::TAppData& data);

    QLabel* Lbl_SelectedGameHdr = nullptr;
    QLabel* Lbl_SelectedGame = nullptr;
    QLabel* Lbl_PathExampleHdr = nullptr;
    QLabel* Lbl_PathExamplePart1 = nullptr;
    QLabel* Lbl_PathExamplePart2 = nullptr;
    QLabel* Lbl_PathExamplePart3 = nullptr;
    QLabel* Lbl_Path = nullptr;
    QLineEdit* TE_Path = nullptr;
    QToolButton* Btn_ChoosePath = nullptr;
    QLabel* Lbl_MainTip1 = nullptr;
    QLabel* Lbl_MainTip2 = nullptr;
    QLabel* Lbl_Tip1 = nullptr;
    QLabel* Lbl_Tip2 = nullptr;
    QLabel* Lbl_Tip3 = nullptr;
    TInstallButton* Btn_InstallToGame = nullptr;
    QProgressBar* PB_Install = nullptr;

    QPixmap HotGlyph;
    QPixmap NormalGlyph;
    // The checks, questions, install and check of the game's files; it
    // belongs to the page, and its work is abandoned with it.
    TInstallRun* Run = nullptr;

public slots:
    void Btn_ChoosePathClick();
    void Btn_InstallToGameClick();
    void Btn_InstallToGameMouseEnter();
    void Btn_InstallToGameMouseLeave();
    void Btn_InstallToGameEnter();
    void Btn_InstallToGameExit();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    NS_KVX::TAppData& Data;
    QWidget* BuildTopPanel();
    QWidget* BuildGameAndPathPanel();
    QWidget* BuildTipsPanel();
    QWidget* BuildClientPanel();
    void ShowGameTexts();
    void FormShow();
    void UpdateInstallButton();
    // The page locked, with the bar moving while the folder is checked and
    // filling while the install runs; free otherwise.
    void ShowStage(TInstallRun::TStage stage);
    // The folder the run found on opening; a moved game, and where the
    // install goes when elsewhere, is said on the page.
    void ShowFolderFound(const QString& folder, bool moved, const QString& redirected);
    void FocusInstallOrPath();
    void ShowMessageLine(const QString& text);
    // What the check of the game's files could not tell, until an install ends.
    void ShowCheckLine(const QString& text);
    void ShowFirstTip();
    bool CheckLineShown = false;
};

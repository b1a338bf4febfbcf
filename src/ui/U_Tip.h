#pragma once
// A small modal window with one piece of advice, opened from info buttons.

#include <QDialog>

class QLabel;
class QPushButton;

class TF_Tip : public QDialog {
    Q_OBJECT
public:
    // width and height are the window's outer size, frame included.
    TF_Tip(QWidget* owner, const std::u16string& caption, const std::u16string& text, std::uint16_t width,
           std::uint16_t height);

    QLabel* Lbl_About = nullptr;
    QPushButton* Btn_Close = nullptr;

public slots:
    void Btn_CloseClick();
};

// Shows the tip modally over the page and deletes it afterwards.
void ShowTip(QWidget* page, const std::u16string& caption, const std::u16string& text, std::uint16_t width,
             std::uint16_t height);

/*
 * Declares the About page. Its controls are public pointers, null until the constructor has built
 * them. The private builders each create one part of the page.
 */
#pragma once
// The About page: what the program is, when it was built, and its history.

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QTabWidget;

class TF_About : public QWidget {
    Q_OBJECT
public:
    explicit TF_About(QWidget* owner);

    QLabel* Lbl_About_Line1 = nullptr;
    QLabel* Lbl_About_Line2 = nullptr;
    QLabel* Lbl_About_Line3 = nullptr;
    QLabel* Lbl_About_Line4 = nullptr;
    // Holds the painted logo widget, which takes no focus.
    QWidget* Btn_Logo = nullptr;
    QLabel* Lbl_Mail = nullptr;
    QLabel* Lbl_BuildDate = nullptr;
    QTabWidget* PC_Main = nullptr;
    QPlainTextEdit* Memo_Changelog = nullptr;
    QPlainTextEdit* Memo_KnownIssues = nullptr;
    QPlainTextEdit* Memo_Thanks = nullptr;

private:
    QWidget* BuildAboutPanel();
    QWidget* BuildTextPanel();
    QWidget* BuildLogoPanel();
    // Adds its tab to PC_Main, so PC_Main must exist before it is called.
    QPlainTextEdit* AddMemoTab(const QString& objectName, const QString& caption, const std::u16string& text);
};

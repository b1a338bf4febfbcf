#pragma once
// The tooltips page: how the game shows its hint panel (fully, without its
// background, or not at all), beside a picture that compares the three.

#include <QPixmap>
#include <QWidget>

class QComboBox;
class QLabel;
class TPaintedButton;

namespace NS_KVX {
struct TAppSettings;
}

class TF_Tooltips : public QWidget {
    Q_OBJECT
public:
    TF_Tooltips(QWidget* owner, NS_KVX::TAppSettings& settings);

    virtual void ScaleForCurrentDPI(bool force);

    QLabel* Lbl_Tooltips_Info1 = nullptr;
    QLabel* Lbl_Tooltips_Info2 = nullptr;
    QLabel* Lbl_Tooltips_Info3 = nullptr;
    QLabel* Lbl_Tooltips = nullptr;
    QComboBox* CB_Tooltips = nullptr;
    TPaintedButton* Btn_Preview = nullptr;

public slots:
    void CB_TooltipsPropertiesChange();

protected:
    void showEvent(QShowEvent* event) override;

private:
    NS_KVX::TAppSettings& Settings;
    void BuildControls();

    QPixmap Picture;
};

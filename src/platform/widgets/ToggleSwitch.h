#pragma once
// An on/off switch: a rounded track with a knob that sits left when off and
// right when on. It is a checkable button, so a click, the Space key and
// setChecked() all flip it and raise toggled(bool).
//
// Optional state texts ("Color" / "Image") are drawn inside the track on the
// side the knob leaves free.

#include <QAbstractButton>
#include <QColor>

class ToggleSwitch : public QAbstractButton {
    Q_OBJECT
public:
    explicit ToggleSwitch(QWidget* parent = nullptr);

    void setStateTexts(const QString& offText, const QString& onText);
    QString offText() const { return OffText; }
    QString onText() const { return OnText; }

    void setOnColor(const QColor& color);
    QColor onColor() const { return OnColor; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    QRect trackRect() const;
    int stateTextWidth() const;

    QString OffText;
    QString OnText;
    QColor OnColor{255, 168, 0};
};

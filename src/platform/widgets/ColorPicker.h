#pragma once
// A colour picker: a gamut field, a vertical slider and an alpha bar.
//
// Two display styles: the gamut shows saturation (across) and value (down)
// of the hue chosen on a hue slider, or hue (across) and saturation (down) at
// the lightness chosen on a lightness slider. Switching the style keeps the
// colour. colorChanged() comes for every change of the colour, by the user
// or by setColor(), and only when the colour really changes (8 bits per
// channel, alpha included).
//
// From the keyboard: the arrows move the gamut's point, Shift with Up or Down
// and Page Up or Page Down move the slider (in small and large steps), Home
// and End put it at its top and bottom ends. Each step is a pick like a
// click.

#include <QColor>
#include <QImage>
#include <QWidget>

class ColorPicker : public QWidget {
    Q_OBJECT
public:
    enum class Style { GamutAndHueSlider, GamutAndLightnessSlider };

    explicit ColorPicker(QWidget* parent = nullptr);

    QColor color() const { return Current; }
    void setColor(const QColor& color);

    Style style() const { return DisplayStyle; }
    void setStyle(Style style);

    bool isAlphaVisible() const { return AlphaVisible; }
    void setAlphaVisible(bool visible);

    // Where the parts are drawn; empty when not shown.
    QRect gamutRect() const;
    QRect sliderRect() const;
    QRect alphaRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void colorChanged(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum class Part { None, Gamut, Slider, Alpha };
    // Which coordinates a new colour leaves as they are: a pick keeps the
    // hue; a key step keeps the shown style's own, so steps add up exactly.
    enum class Kept { Nothing, Hue, ShownStyle };

    Part partAt(const QPoint& pos) const;
    void pickAt(Part part, const QPoint& pos);
    // What a key moves: false when the key is none of the picker's.
    bool moveByKey(const QKeyEvent& key);
    // Moves the gamut's point by fractions of its width and height (up positive).
    void moveGamutPoint(float across, float up);
    // Puts the slider's marker at a fraction of its length from the top.
    void setSliderPosition(float down);
    float sliderPosition() const;
    // The colour of the style's coordinates below, with the current alpha.
    QColor colorFromCoordinates() const;
    void takeColor(const QColor& color, Kept kept);
    void updateCoordinates(Kept kept);
    const QImage& gamutImage() const;
    void paintSlider(QPainter& painter) const;
    void paintAlpha(QPainter& painter) const;
    void paintMarkers(QPainter& painter) const;

    QColor Current{Qt::white};
    Style DisplayStyle = Style::GamutAndHueSlider;
    bool AlphaVisible = true;
    Part Dragging = Part::None;

    // Coordinates survive where the colour cannot carry them (a hue while
    // grey, a saturation while black or white).
    float Hue = 0;        // 0..1
    float SatValue = 0;   // HSV saturation
    float Value = 1;
    float SatLight = 0;   // HSL saturation
    float Lightness = 1;

    mutable QImage GamutCache;
    mutable QString GamutCacheKey;
};

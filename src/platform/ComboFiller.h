#pragma once
// Fills an image combo box with one item per value of a model enumeration.
//
// Item i carries the value i as its data and, when the image list has one,
// icon i; its text comes from the name provider (made from the enumeration's
// display-name function). The box is disabled while it is filled, so a page's
// change handler, which ignores a disabled sender, takes none of these
// changes for the user's choice; the box ends enabled with the first item
// selected.

#include <QComboBox>
#include <QIcon>
#include <QList>
#include <QString>
#include <cstdint>

// name: anything callable with a std::uint16_t value that returns its
// const char16_t* display name (a display-name function, a lambda, a
// std::function).
template <typename TNameProvider>
void FillImageComboBox(QComboBox& box, std::uint16_t count, const TNameProvider& name,
                       const QList<QIcon>& images = {})
{
    box.setEnabled(false);
    box.setUpdatesEnabled(false);
    box.setCurrentIndex(-1);
    box.clear();
    // A failing name provider ends the list; the items made so far stay.
    try {
        for (std::uint16_t value = 0; value < count; ++value) {
            const char16_t* text = name(value);
            const QIcon icon = value < images.size() ? images.at(value) : QIcon();
            box.addItem(icon, text ? QString::fromUtf16(text) : QString(), int(value));
        }
    } catch (...) {
    }
    if (box.count() > 0)
        box.setCurrentIndex(0);
    box.setUpdatesEnabled(true);
    box.setEnabled(true);
}

// The enumeration value of the current item, or -1 when none is selected.
inline int ComboBoxValue(const QComboBox& box)
{
    const QVariant data = box.currentData();
    return data.isValid() ? data.toInt() : -1;
}

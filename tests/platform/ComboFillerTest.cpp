/*
 * Tests FillImageComboBox and ComboBoxValue on plain QComboBox objects. Filling replaces any old
 * items with one per value from 0 up to the count. Each item takes its text from a name function,
 * its value as item data and icon i from an optional list, and the first item is selected.
 * TChangeCounter counts only index changes raised while the box is enabled, so a fill must raise
 * none that way. A name function that throws stops the filling, but the box stays enabled and
 * keeps the items made so far.
 */
#include <QPixmap>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

#include "model/Language.h"
#include "platform/ComboFiller.h"

namespace {

// Counts the changes a page's handler would take for the user's: only those
// raised while the box is enabled.
struct TChangeCounter {
    explicit TChangeCounter(QComboBox& box)
    {
        // Connected with the box as context, so the lambda is dropped with the box; it reads
        // isEnabled at each change.
        QObject::connect(&box, &QComboBox::currentIndexChanged, &box, [this, &box] {
            if (box.isEnabled())
                ++UserChanges;
        });
    }
    int UserChanges = 0;
};

} // namespace

TEST(ComboFiller, OneItemPerValueWithTheValueAsDataAndTheFirstSelected)
{
    QComboBox box;
    box.addItem("stale");
    TChangeCounter counter(box);
    FillImageComboBox(box, NS_KVX::LanguageCount, NS_KVX::LanguageName);

    // The stale item is gone: English and Russian are the only languages.
    ASSERT_EQ(box.count(), 2);
    EXPECT_EQ(box.itemText(0), "English");
    EXPECT_EQ(box.itemText(1), QString::fromUtf16(u"Russian (Русский)"));
    EXPECT_EQ(box.itemData(1).toInt(), 1);
    EXPECT_EQ(box.currentIndex(), 0);
    EXPECT_EQ(ComboBoxValue(box), 0);
    EXPECT_TRUE(box.isEnabled());
    EXPECT_EQ(counter.UserChanges, 0);

    box.setCurrentIndex(1);
    EXPECT_EQ(ComboBoxValue(box), 1);
    // A change made after the fill is counted because the box is enabled again.
    EXPECT_EQ(counter.UserChanges, 1);
}

TEST(ComboFiller, IconIOfTheImageListGoesToValueI)
{
    QPixmap red(8, 8), blue(8, 8);
    red.fill(Qt::red);
    blue.fill(Qt::blue);
    QComboBox box;
    FillImageComboBox(box, 3, [](std::uint16_t) { return u"x"; }, {QIcon(red), QIcon(blue)});
    ASSERT_EQ(box.count(), 3);
    EXPECT_EQ(box.itemIcon(1).pixmap(8, 8).toImage().pixelColor(4, 4), QColor(Qt::blue));
    // Three values but two icons, so the third item has no icon.
    EXPECT_TRUE(box.itemIcon(2).isNull());
}

TEST(ComboFiller, AFailingNameProviderKeepsTheItemsMadeSoFar)
{
    QComboBox box;
    FillImageComboBox(box, 5, [](std::uint16_t value) -> const char16_t* {
        if (value == 2)
            throw std::runtime_error("no name");
        return u"named";
    });
    // Values 0 and 1 were named before value 2 threw.
    EXPECT_EQ(box.count(), 2);
    EXPECT_EQ(box.currentIndex(), 0);
    EXPECT_TRUE(box.isEnabled());

    // An empty function leaves the box empty, and ComboBoxValue then gives -1.
    FillImageComboBox(box, 5, std::function<const char16_t*(std::uint16_t)>());
    EXPECT_EQ(box.count(), 0);
    EXPECT_EQ(ComboBoxValue(box), -1);
    EXPECT_TRUE(box.isEnabled());
}

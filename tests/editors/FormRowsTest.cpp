// The settings rows of the pages whose form gives their labels one width:
// every label of a column 230 wide at the column's left edge, each row's
// first control right after it, the rest of the row left free.

#include <QBoxLayout>
#include <QLabel>

#include "EditorPageTestSupport.h"
#include "editors/U_Background.h"
#include "editors/U_ChatPositionAndSize.h"

namespace {

// The first control of the label's row, after the label.
QWidget* FirstControlAfter(const QLabel* label)
{
    const QLayout* row = label->parentWidget()->layout();
    for (int i = row->indexOf(label) + 1; i < row->count(); ++i)
        if (QWidget* control = row->itemAt(i)->widget(); control && !control->isHidden())
            return control;
    return nullptr;
}

void ExpectOneLabelColumn(const QWidget& page, std::initializer_list<const char*> names, int width)
{
    std::optional<int> left, controlsLeft;
    for (const char* name : names) {
        const auto* label = page.findChild<QLabel*>(QLatin1String(name));
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(label->width(), width) << name;
        const int x = label->mapTo(&page, QPoint(0, 0)).x();
        EXPECT_EQ(x, left.value_or(x)) << name;
        left = x;
        const QWidget* control = FirstControlAfter(label);
        ASSERT_NE(control, nullptr) << name;
        const int controlX = control->mapTo(&page, QPoint(0, 0)).x();
        EXPECT_GT(controlX, x + width - 1) << name;
        EXPECT_EQ(controlX, controlsLeft.value_or(controlX)) << name;
        controlsLeft = controlX;
    }
}

using ChatRows = EditorPageFixture<TF_ChatPositionAndSize>;
using BackgroundRows = EditorPageFixture<TF_Background>;

TEST_F(ChatRows, LabelsShareTheirEdgeAndWidthAndControlsFollowThem)
{
    for (const QSize size : {QSize(1280, 720), QSize(1600, 900)}) {
        const TF_ChatPositionAndSize& page = Open(size);
        ExpectOneLabelColumn(page,
                             {"Lbl_AspectRatio", "Lbl_Scoreboard", "Lbl_PositionPreset", "Lbl_UseCustomPosition",
                              "Lbl_CopyValuesFromPreset", "Lbl_HorzAnchor", "Lbl_VertAnchor", "Lbl_HorzPosition",
                              "Lbl_VertPosition", "Lbl_Width", "Lbl_Height"},
                             230);
    }
}

TEST_F(BackgroundRows, LabelsShareTheirEdgeAndWidthAndControlsFollowThem)
{
    for (const QSize size : {QSize(1280, 720), QSize(1600, 900)}) {
        const TF_Background& page = Open(size);
        ExpectOneLabelColumn(page, {"Lbl_AspectRatio", "Lbl_DarkerImages", "Lbl_BackgroundAnimation"}, 230);
    }
}

} // namespace

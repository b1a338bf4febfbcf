#pragma once
// The scoreboard page with the pictures of the image pack, opened as the user
// finds it after taking the style over.

#include <QTabWidget>

#include "EditorPageTestSupport.h"
#include "editors/U_Scoreboard.h"
#include "model/Scoreboard.h"
#include "ui/HudPageControls.h"

class ScoreboardFixture : public EditorPageFixture<TF_Scoreboard> {
public:
    NS_KVX::TScoreboardSettings& Board() { return Settings().Scoreboard; }
    NS_KVX::TScoreboardColors& Colors() { return Board().Colors; }

    // The page opened with the style overridden, on the customisation tab.
    TF_Scoreboard& OpenOverridden()
    {
        TF_Scoreboard& page = Open();
        Click(page.TS_StyleOverride);
        page.PC_Main->setCurrentWidget(page.Tab_StyleCustomization);
        QApplication::processEvents();
        return page;
    }
};

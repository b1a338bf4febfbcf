// An install killed after it wrote its last file and before its marker
// listed them: what it staged holds the marker's head alone, and is still
// known as an install of ours, never kept aside as the player's folder.

#include "install/InstallMarker.h"
#include "install/InstallTargets.h"
#include "install/InstallTestSupport.h"

namespace {

using namespace NS_KVX;
using namespace KvxTest;

class KilledInstall : public InstallTest {};

TEST_F(KilledInstall, FilesWrittenBeforeTheListAreKnownAsOurs)
{
    const fs::path custom = MakeFakeGame(Scratch / "Steam/steamapps", Games::Hl2Deathmatch);
    for (const THudStyle style : {HudStyles::HudBuilder, HudStyles::RezedIdo, HudStyles::Energy,
                                  HudStyles::DavizovIriro}) {
        SCOPED_TRACE(int(style));
        Settings().Installation.Game = Games::Hl2Deathmatch;
        Settings().Installation.UnpackPath = custom.u16string();
        Settings().HudBuilder.HudStyle = style;
        const fs::path staged = Scratch / ("staged" + std::to_string(style));
        ASSERT_TRUE(InstallInto(staged));
        WriteFile(staged / InstallMarkerFileName, "KVX 2.4\n");
        EXPECT_EQ(InstalledState(staged), TInstalledState::Unchanged);
    }
}

} // namespace

#pragma once
// The pictures of the menu background page's tiles: one small drawing per
// background, and a darker variant for players at the game's maximum gamma.
// The game's own background (0) has no darker variant: both are the same.

#include <QPixmap>

#include "model/MenuSettings.h"

QPixmap MenuBackgroundTilePicture(NS_KVX::TMenuThemePreset background, bool darker);

#pragma once
// What the tab units of the main menu page share: the settings they edit and
// the controls they make alike. Only the page's own units include it.

#include "model/AppSettings.h"

class QComboBox;
class QLabel;
class QWidget;

namespace MenuPageParts {

NS_KVX::TMenuSettings& Menu(NS_KVX::TAppSettings& settings);
NS_KVX::TMenuCommandList& Commands(NS_KVX::TAppSettings& settings);
bool IsHl2Deathmatch(const NS_KVX::TAppSettings& settings);

QComboBox* MakeCombo(QWidget* parent, const char* name, int visibleRows);
// A panel that shows only its caption while it is disabled: the tabs that
// serve one game.
QWidget* MakeGamePanel(QWidget* tab, const char* name, const char* captionName, QLabel*& caption);

} // namespace MenuPageParts

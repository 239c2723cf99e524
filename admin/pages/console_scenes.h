// The console's scenes. The home page's scene also holds the process's connection
// and message screen (a second copy of either, when the home page opens again,
// removes itself); each other page is its canvas and its manager.
//
//   "Managment/M_Home"          M_connection, MessageScreen, M_Home, Managment
//   "Managment/3_M_Users"       M_userManager
//   "Managment/3_M_Shop"        M_shop
//   "Managment/3_M_ForbenName"  M_ForbenNameManager
//   "Managment/3_M_Games"       M_gameManager
//
// Every scene's own canvas is its first component.
#pragma once

#include <vector>

#include "admin/connection/m_connection.h"
#include "admin/pages/m_shop.h"
#include "engine/engine.h"
#include "ui/ui_canvas.h"

namespace admin {

struct ConsoleSceneSettings {
    ConsoleConnectionSettings connection;
    ShopCatalogues catalogues;
    ui::Vec2 canvasSize{1280, 720};
};

void RegisterConsoleScenes(engine::Engine& engine, const ConsoleSceneSettings& settings);

/// The canvases to draw, bottom first: the page's, then the message box's.
std::vector<ui::UiCanvas*> ConsoleScreens(engine::Engine& engine);

}  // namespace admin

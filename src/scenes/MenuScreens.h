// The menu scene's own pages and pop-ups, built beside the plane and level pages of MenuPages.h.
#pragma once
#include "platform/core/GameObject.h"

class PageHandler;
class MenuManager;

namespace scenes {

// The menu page with its button column; the sky strip and the plane picture on a canvas of their own.
sk::GameObject* BuildMenuPage(sk::GameObject* canvas, PageHandler& pages, MenuManager& overlay);
// The settings page (sound switch, language, coins), the store page and the free-coins video panel.
sk::GameObject* BuildSettingsPage(sk::GameObject* canvas, PageHandler& pages, MenuManager& overlay);
sk::GameObject* BuildStorePage(sk::GameObject* canvas, PageHandler& pages);
sk::GameObject* BuildVideoPanel(sk::GameObject* canvas, PageHandler& pages);
// The rating, share, welcome-gift, menu-ad and exit pop-ups on a canvas above the pages.
void BuildMenuPopUps();

}  // namespace scenes

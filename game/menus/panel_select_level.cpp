/*
 * Collects the world pages among its children, shows the one asked for and passes the pages'
 * events on to its own listeners. Page n sits at m_worlds[n - 1] in child order, so the world
 * number a page sends has to match its place. A page hides itself after raising its event; the
 * handlers here only bring up the neighbour or forward the call.
 */
#include "game/menus/panel_select_level.h"

#include "engine/core/object.h"
#include "game/menus/panel_world.h"

void PanelSelectLevel::on_create() {
  for (std::size_t i = 0; i < object().child_count(); ++i) {
    engine::Object* child = object().child(i);
    // Pages are built inactive, so look before they run: creating one wires its buttons.
    child->set_active(true);
    if (auto* page = child->get_component<PanelWorld>()) m_worlds.push_back(page);
    // Every child ends up inactive, with or without a page on it, until show_page() turns one on.
    child->set_active(false);
  }
  for (PanelWorld* page : m_worlds) {
    page->OnPrevWorld.add([this](int w) { PrevWorld(w); });
    page->OnNextworld.add([this](int w) { NextWorld(w); });
    page->OnHide.add([this](int w) { ToMenu(w); });
    page->OnLoadLevel.add([this](std::string level) { LoadLevel(level); });
  }
}

void PanelSelectLevel::show_page(int world) {
  // Worlds count from 1. An empty list or a number outside it shows nothing, so ShowPanel() does
  // nothing without pages.
  if (world < 1 || world > int(m_worlds.size())) return;
  PanelWorld* page = m_worlds[world - 1];
  page->object().set_active(true);
  page->ShowPanel();
}

void PanelSelectLevel::ShowPanel() { show_page(1); }

void PanelSelectLevel::PrevWorld(int curr_world) {
  if (curr_world != 1) show_page(curr_world - 1);
}

void PanelSelectLevel::NextWorld(int curr_world) {
  // With three pages, world 2 leads to 3 and world 3 leads nowhere.
  if (curr_world < int(m_worlds.size())) show_page(curr_world + 1);
}

void PanelSelectLevel::ToMenu(int) { OnClickBack.invoke(); }

// Listeners get the full level name: "12" becomes "level_12".
void PanelSelectLevel::LoadLevel(const std::string& level) { OnLoadLevel.invoke("level_" + level); }

// Hides the first active page and raises OnClickBack once; with no page active it does neither.
void PanelSelectLevel::HidePanel() {
  for (PanelWorld* page : m_worlds) {
    if (!page->isActivePanel()) continue;
    page->HidePanel();
    OnClickBack.invoke();
    return;
  }
}

bool PanelSelectLevel::isActivePanel() {
  for (PanelWorld* page : m_worlds)
    if (page->isActivePanel()) return true;
  return false;
}

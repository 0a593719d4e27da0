#pragma once
// The level selection: its world pages (the direct children carrying a PanelWorld), one shown
// at a time, always starting at world 1.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/events/callback_list.h"

class PanelWorld;

class PanelSelectLevel : public engine::Component {
  TREADFIRE_COMPONENT(PanelSelectLevel)
 public:
  engine::CallbackList<> OnClickBack;
  engine::CallbackList<std::string> OnLoadLevel;
  std::vector<PanelWorld*> m_worlds;

  void on_create() override;

  void ShowPanel();
  void HidePanel();
  bool isActivePanel();

  void PrevWorld(int curr_world);
  void NextWorld(int curr_world);
  void ToMenu(int curr_world);
  void LoadLevel(const std::string& level);

 private:
  void show_page(int world);
};

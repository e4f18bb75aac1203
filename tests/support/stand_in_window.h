#pragma once
// A window under another window's name, for tests about what opens it: it counts its openings
// and keeps the refreshes it was sent.
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/common/xui_base_view.h"

namespace test_support {

class StandInWindow : public XuiBaseView {
 public:
  explicit StandInWindow(std::string_view name) : XuiBaseView(name) {
    is_async_load = false;
    config_tab = {XuiConfigEntry{"alert_ui_cfg", 1, {0}}};
  }
  int opened = 0;
  std::vector<nlohmann::json> flushes;

 protected:
  void OpenCallBack() override { ++opened; }
  void OnFlush(const nlohmann::json& params, int /*tab*/) override { flushes.push_back(params); }
};

}  // namespace test_support

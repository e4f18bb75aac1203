#pragma once
// What the tips tests share: a rich text as plain text, and a window that records how the tips
// open and flush it.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/text.h"
#include "game/common/xui_base_view.h"

namespace tips_test {

inline std::string Plain(const engine::RichText* t) {
  std::string s;
  if (t)
    for (const auto& seg : t->GetElements()) s += seg.text;
  return s;
}

class RecordingWindow : public XuiBaseView {
 public:
  explicit RecordingWindow(std::string_view name) : XuiBaseView(name) {
    is_async_load = false;
    config_tab = {XuiConfigEntry{"alert_ui_cfg", 1, {0}}};
  }
  std::vector<int> opened;                              // the tab of each opening
  std::vector<std::pair<int, nlohmann::json>> flushes;  // tab and parameters of each flush

 protected:
  void OpenCallBack() override { opened.push_back(GetShowIndex()); }
  void OnFlush(const nlohmann::json& params, int tab) override { flushes.push_back({tab, params}); }
};

}  // namespace tips_test

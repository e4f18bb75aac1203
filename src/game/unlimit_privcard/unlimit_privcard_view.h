#pragma once
// The privilege-card window's place under its name: it remembers the card row a flush with
// the key "SelectIndex" asked for; the privilege-card feature fills the rest.
#include <optional>

#include "game/common/view_name.h"
#include "game/common/xui_base_view.h"

class UnlimitPrivcardView : public XuiBaseView {
 public:
  UnlimitPrivcardView() : XuiBaseView(ViewName::UnlimitPrivcardView) {
    is_modal = true;
    config_tab = {XuiConfigEntry{"common_ui_cfg", 1, {0}}, XuiConfigEntry{"common_ui_cfg", 2, {0}}};
  }
  std::optional<int> GetSelectIndex() const { return select_index_; }

 protected:
  void OnFlush(const nlohmann::json& param_t, int) override {
    auto it = param_t.find("SelectIndex");
    if (it == param_t.end() || !it->is_object()) return;
    if (auto index = FieldInt<int>(*it, "index")) select_index_ = *index;
  }

 private:
  std::optional<int> select_index_;
};

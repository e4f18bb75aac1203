#pragma once
// The pet gift-pack window as far as the growth tracks use it: a flush "show_skill_buy" {index}
// shows the cheap pack of that index with its skill-book picture.
#include <optional>

#include "game/common/xui_base_view.h"

class PetGiftBag : public XuiBaseView {
 public:
  PetGiftBag();
  // The pack the last "show_skill_buy" asked for.
  std::optional<int> GetSkillBuyIndex() const { return skill_buy_index_; }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void ReleaseCallBack() override {}

 private:
  std::optional<int> skill_buy_index_;
};

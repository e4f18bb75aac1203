#pragma once
// The award items of one of the four step boxes, shown beside the tapped box; any tap closes it.
#include <memory>
#include <optional>

#include "game/common/list_view.h"
#include "game/common/xui_base_view.h"

class ArenaStepRewardTips : public XuiBaseView {
 public:
  static constexpr double kCell = 76;
  static constexpr double kGap = 8;

  ArenaStepRewardTips();
  ~ArenaStepRewardTips() override;

  void SetData(int step, double x, double y);
  ListView* GetList() const { return award_list_.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void ReleaseCallBack() override;

 private:
  std::optional<int> step_;
  double x_ = 0, y_ = 0;
  std::unique_ptr<ListView> award_list_;
};

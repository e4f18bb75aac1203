#pragma once
// The level-up ways panel the task tracker's "I want to level up" row opens beside itself: the
// ways of the role's level band, each a button that runs its teleport link.
#include <string>
#include <vector>

#include "engine/widgets.h"
#include "game/common/xui_base_view.h"

class UpLvGuideWayView : public XuiBaseView {
 public:
  static constexpr double kWidth = 220, kButtonW = 190, kButtonH = 44, kGap = 8, kPad = 14;

  struct Way {
    std::string name;
    int tele_id = 0;
  };
  // The ways of the first band (in table order) whose level limit reaches `level`; none past the
  // last band or for a table that does not read (logged once).
  static std::vector<Way> WaysForLevel(int level);

  UpLvGuideWayView();
  // The open panel's button of way k (from 0), or null.
  engine::Button* GetWayButton(std::size_t k) const { return k < buttons_.size() ? buttons_[k].get() : nullptr; }

 protected:
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void ReleaseCallBack() override;

 private:
  void BuildWays();

  std::vector<engine::RefPtr<engine::Button>> buttons_;
};

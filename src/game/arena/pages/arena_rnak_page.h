#pragma once
// The honour window's arena ranking tab: ten places with name, stage, wins and award, above the
// player's own place and wins. Every showing asks the server again.
#include <memory>

#include "game/common/list_view.h"
#include "game/common/tab_page.h"
#include "runtime/event_system.h"

class ArenaRnakPage : public TabPage {
 public:
  static constexpr int kPlaces = 10;
  static constexpr double kRowGap = 3;
  ArenaRnakPage();
  ~ArenaRnakPage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& params) override;
  void DeleteMe() override;

  void UpdateInfo();
  void OnClickBack();
  ListView* GetRankList() const { return rank_list_.get(); }

 private:
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> rank_list_;
  ScopedBinding rank_event_;
};

#pragma once
// The cross-server dragon haul: the national window's bead-exchange page, the event NPC's
// dialogue window (enter, ranking) and the damage ranking with the rank rewards of the
// open-server day's bracket and the claim of the player's own reward.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/bag/item_data.h"
#include "game/common/activity_set_window.h"
#include "game/common/base_cell.h"
#include "game/common/base_render.h"
#include "game/common/grid_scroll.h"
#include "game/common/list_view.h"
#include "game/common/xui_base_view.h"
#include "game/events/back_stage_activity_event_type.h"
#include "runtime/event_system.h"
#include "runtime/scoped_notify.h"
#include "runtime/timer_quest.h"

// The rank rewards of CrossOperAct157BossConfig: day brackets of rank brackets.
struct DragonHaulRankBracket {
  int first = 0, last = 0;  // ranks, both inclusive
  std::vector<AwardRecord> awards;
};
struct DragonHaulDayBracket {
  int first = 0, last = 0;  // open-server days, both inclusive
  std::vector<DragonHaulRankBracket> ranks;
};
std::vector<DragonHaulDayBracket> ReadDragonHaulRankAwards();
// The brackets of `day`: the first day bracket holding it, else the first one.
const DragonHaulDayBracket* DragonHaulDayBracketOf(const std::vector<DragonHaulDayBracket>& all, int day);

class NatiBackStageDragonHaulPage : public ActivityPage {
 public:
  ~NatiBackStageDragonHaulPage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;

  void OnClickOperate(int i);
  void OnClickBtn();
  void OnOpenFullAward();
  void OnCloseFullAward();
  void FlushTime();
  void ItemDataChangeCallback(const BagItemChange& c);
  int GetBeadId() const { return bead_id_; }
  ListView* GetAwardList() const { return award_list_.get(); }
  ListView* GetGiftList(int i) const { return i == 1 ? gift1_list_.get() : i == 2 ? gift2_list_.get() : nullptr; }
  bool TimerRuns() const { return timer_.Active(); }

 private:
  void FlushHolding();
  XuiBaseView* view_ = nullptr;
  int bead_id_ = 0;
  std::unique_ptr<ListView> award_list_, gift1_list_, gift2_list_;
  ScopedNotify bag_change_;
  TimerHandle timer_;
};

class DragonHaulNpcView : public XuiBaseView {
 public:
  DragonHaulNpcView();
  void OnClickCloseBtn() { Close(); }
  void OnGo();
  void OnRank();
  void OnDataChange(const DragonHaulInfo& info);

 protected:
  void OpenCallBack() override;
  void LoadCallBack(int index, int loaded_times) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  ScopedBinding data_binding_;
};

// A ranking row: a player's entry or a placeholder, with the rewards of its rank.
struct DragonHaulRankRow {
  DragonHaulRankEntry user;
  std::vector<AwardRecord> awards;
};

class CrossServerDragonHaulRankCell : public BaseRender {
 public:
  static constexpr double kW = 600;
  static constexpr double kH = 60;
  const char* Kind() const override { return "CrossServerDragonHaulRankCell"; }
  BaseCell* GetCell(int i) const { return i >= 1 && i <= 4 ? cells_[i - 1].get() : nullptr; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<engine::Text> rank_, name_, hurt_;
  std::array<engine::RefPtr<BaseCell>, 4> cells_{};
};

class DrgonHaulRankView : public XuiBaseView {
 public:
  static constexpr int kRows = 20;
  DrgonHaulRankView();
  void OnClickCloseBtn() { Close(); }
  void OnClickGetBtn();
  void OnDataChange(const DragonHaulInfo& info);
  // The rewards of `rank` in the current brackets; empty when no bracket holds it.
  std::vector<AwardRecord> GetShowAward(int rank) const;
  void updataGetState(const DragonHaulInfo& info);
  GridScroll* GetGrid() const { return grid_.get(); }
  BaseCell* GetOwnCell(int i) const { return i >= 1 && i <= 4 ? own_cells_[i - 1].get() : nullptr; }

 protected:
  void OpenCallBack() override;
  void LoadCallBack(int index, int loaded_times) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  std::vector<DragonHaulRankBracket> brackets_;
  std::unique_ptr<GridScroll> grid_;
  std::array<engine::RefPtr<BaseCell>, 4> own_cells_{};
  ScopedBinding data_binding_;
};

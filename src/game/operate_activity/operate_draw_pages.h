#pragma once
// The operated pages of the draws and group buys: the money tree (prays, pool claims and the
// result pop-up), the wish well (wishes, records and the next-wish countdown), the group-order
// rush buy (open orders and the player's own) and the super group purchase (tiers and items).
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim_sprite.h"
#include "game/common/activity_set_window.h"
#include "game/common/award_result_wnd.h"
#include "game/common/base_cell.h"
#include "game/common/grid_scroll.h"
#include "game/common/list_view.h"
#include "game/common/view_ptr.h"
#include "game/operate_activity/group_draw_kinds.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

class OperateActPrayTreePage : public ActivityPage {
 public:
  static constexpr int kEntry = 16;
  static constexpr int kShowCells = 8;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void OnDataChange();
  void OnPrayOneTime();
  void OnPrayTenTime();
  // A price text: the amount, the money's name, and the item the pray also costs.
  static std::string CostText(const nlohmann::json& exchange_entry, int cost_type);
  AwardResultWnd* GetResultWnd() const { return result_.get(); }
  ListView* GetPoolList() const { return pool_.get(); }
  const std::vector<engine::RefPtr<BaseCell>>& GetShowCells() const { return cells_; }

 private:
  void SetStaticInfo();
  void FlushInfo();
  XuiBaseView* view_ = nullptr;
  std::vector<engine::RefPtr<BaseCell>> cells_;
  std::unique_ptr<ListView> pool_;
  ViewPtr<AwardResultWnd> result_;
  ScopedBinding binding_;
};

class OperateWishWellPage : public ActivityPage {
 public:
  static constexpr int kEntry = 13;
  static constexpr int kShowCells = 5;
  static constexpr int kEffectId = 112;
  ~OperateWishWellPage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  // A tick of the page's timer (asks for data when the countdown stands at 0), or a data change
  // (only redraws).
  void FlushRemainTime(bool tick);
  void OnWishWellDataChange();
  void OnStartWishClick();
  ListView* GetRecordList() const { return records_.get(); }
  const std::vector<engine::RefPtr<BaseCell>>& GetShowCells() const { return cells_; }
  engine::AnimSprite* GetEffect() const { return effect_.get(); }
  int GetEffectPlays() const { return effect_plays_; }
  // The seconds the countdown last showed (0 while it shows none).
  int GetShownLeft() const { return shown_left_; }

 private:
  void FlushInfo();
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> records_;
  std::vector<engine::RefPtr<BaseCell>> cells_;
  engine::RefPtr<engine::AnimSprite> effect_;
  int effect_plays_ = 0;
  int shown_left_ = 0;
  ScopedBinding binding_;
  TimerHandle timer_;
};

class PinDanQiangGouPage : public ActivityPage {
 public:
  static constexpr int kEntry = 30;
  ~PinDanQiangGouPage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void SelectTab(int tab);
  void OnDataChange();
  void FlushTime();
  int GetTab() const { return tab_; }
  ListView* GetOpenList() const { return open_.get(); }
  ListView* GetMyList() const { return mine_.get(); }
  bool IsTimerRunning() const { return timer_.Active(); }

 private:
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> open_;
  std::unique_ptr<ListView> mine_;
  std::vector<engine::RefPtr<engine::Node>> tabs_;
  int tab_ = 1;
  ScopedBinding binding_;
  TimerHandle timer_;
};

class SuperGroupPurchasePage : public ActivityPage {
 public:
  static constexpr int kEntry = 27;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void OnDataChange();
  ListView* GetTierStrip() const { return tiers_.get(); }
  GridScroll* GetItemGrid() const { return items_.get(); }

 private:
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> tiers_;
  std::unique_ptr<GridScroll> items_;
  ScopedBinding binding_;
};

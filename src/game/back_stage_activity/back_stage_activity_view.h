#pragma once
// The back-stage hub window (every open act that belongs to no set window, one tab button each,
// the tab index the act id), its tab button, the daily-recharge page, the reward tip and the
// framed shells of the windows whose own builds come later.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/back_stage_activity/back_stage_rank_panel.h"
#include "game/common/activity_set_window.h"
#include "game/common/base_cell.h"
#include "game/common/common_struct.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

class BackStageSportsActPage;

// A tab button: the act's name, its red dot, the highlight effect and the selection frame. Its
// root is named act_btn_<act id>.
class BackStageActBtnRender : public LayoutCell, public ActivitySetBtnCell {
 public:
  static constexpr engine::Color3B kNormalColour{135, 122, 105};
  static constexpr engine::Color3B kSelectColour{255, 227, 140};
  static constexpr int kEffectId = 10;
  explicit BackStageActBtnRender(nlohmann::json layout) : LayoutCell(std::move(layout), {220, 72}) {}
  const char* Kind() const override { return "BackStageActBtnRender"; }
  void SetRemindVis(bool visible) override;
  bool IsRemindVisible() const;
  int ActId() const;
  engine::Node* GetEffect() const { return effect_.get(); }
  // The special bounty's stamp: shown while its boss is dead; null on other acts' buttons.
  engine::Node* GetStamp() const { return stamp_.get(); }
  void SetStampVis();
  bool cache_select = false;

 protected:
  // The button's image, which the selection frame covers.
  virtual std::string_view BgNodeName() const { return "img_act_btn_bg"; }
  void CreateChild() override;
  void OnFlush() override;
  void OnSelectChange(bool selected) override;
  void CreateSelectEffect() override;

 private:
  engine::RefPtr<engine::Node> effect_;
  engine::RefPtr<engine::Node> stamp_;
  ScopedBinding bounty_binding_;
  // Found once: the hub rebuilds every button whenever an act opens or closes.
  engine::Text* name_ = nullptr;
  engine::Node* remind_ = nullptr;
  bool was_selected_ = false;
};

class BackStageActivityView : public ActivitySetWindow {
 public:
  static constexpr std::array<std::string_view, 15> kSheets{
      "res/xui/limit_activity.png",   "res/xui/boss.png",
      "res/xui/charge.png",           "res/xui/combineserveractivity.png",
      "res/xui/operate_activity.png", "res/xui/vip.png",
      "res/xui/shangcheng.png",       "res/xui/skill.png",
      "res/xui/welfare.png",          "res/xui/openserviceacitivity.png",
      "res/xui/national_day.png",     "res/xui/xinqutehui.png",
      "res/xui/equip_forge.png",      "res/xui/rich_man.png",
      "res/xui/twelveyard_shoot.png"};
  // The hub's 55 page tabs, in the order of its page table.
  static const std::vector<int>& PageTabs();

  BackStageActivityView();
  ~BackStageActivityView() override;

  BackStageActBtnRender* GetButton(int act_id) const;
  // The ranking panel, shared by every ranking tab (back_stage_rank_panel.cpp).
  virtual void InitOperSportsRank();
  virtual void FlushRankView(int act_id);
  virtual void DeleteOperSportsRank();
  void FlushSportsRankRemainTime();
  void OnHelp();
  ListView* GetSportsRankList() const { return rank_panel_.GetList(); }
  engine::ImageView* GetRankDescImage() const { return rank_panel_.GetDescImage(); }
  BackStageSportsActPage* GetSportsPage() const { return sports_page_.get(); }

 protected:
  std::pair<std::vector<ActivitySetButton>, std::map<int, int>> GetBtnsData() const override;
  bool IsActRemind(int act_id) const override;
  std::optional<int> RemindNameActID(std::string_view remind_name) const override;
  RenderFactory MakeButtonFactory(nlohmann::json row_layout) const override;
  std::vector<EventId<>> RefillEvents() const override;
  void ReqSportsRankData(int act_id) override;
  void FlushPage(const nlohmann::json& param_t, int index) override;
  bool FlushPageFirst() const override { return true; }
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const nlohmann::json& param_t, int index) override;
  void ReleaseCallBack() override;
  std::string_view BtnAreaNode() const override { return "layout_backstage_set"; }
  std::string_view BtnListPh() const override { return "ph_btn_list"; }
  std::string_view BtnItemPh() const override { return "ph_btn_item"; }
  ActivityPage* GetSharedPage(int act_id) override;
  void ReleaseSharedPages() override;

 private:
  std::unique_ptr<BackStageSportsActPage> sports_page_;
  SportsRankPanel rank_panel_{kBackStageRankPanel, [this] { return selec_act_id; }};
};

// A row the reward tip shows: its awards and extra value.
struct LaberRewardRow {
  std::vector<ItemDataWrapper> awards;
  std::int64_t add_val = 0;
};

// The reward tip of a daily-active goal: its award cells in a row whose background grows to the
// right with them, and the goal's add value, beside the point it was opened at.
class LaberRewardTips : public XuiBaseView {
 public:
  static constexpr double kCell = 76;
  static constexpr double kGap = 8;
  LaberRewardTips();
  ~LaberRewardTips() override;
  void SetData(const LaberRewardRow& row, double x, double y);
  const std::optional<LaberRewardRow>& GetRow() const { return row_; }
  // The screen point the tip was opened at.
  std::pair<double, double> GetPoint() const { return {x_, y_}; }
  ListView* GetAwardList() const { return award_list_.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void ShowIndexCallBack(int tab) override { Flush(tab); }
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void CloseCallBack() override { row_.reset(); }
  void ReleaseCallBack() override;

 private:
  std::optional<LaberRewardRow> row_;
  double x_ = 0;
  double y_ = 0;
  std::unique_ptr<ListView> award_list_;
};

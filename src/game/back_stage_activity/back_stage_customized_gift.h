#pragma once
// The customized gift: the hub page of gifts still to fetch (pick the first extra slot's
// option, pay through the channel, fetch), its gift cell, and the choice window (created once by
// the controller) that picks every slot's option at once with its row cell.
#include <map>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/back_stage_page_helpers.h"
#include "game/common/activity_set_window.h"
#include "game/common/base_cell.h"
#include "game/common/base_render.h"
#include "game/common/list_view.h"
#include "game/common/xui_base_view.h"
#include "game/tips/item_tip_panel.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

// One gift of the page: its position in itemList, configuration and state.
struct BsCustomGiftRow {
  int idx = 0;
  nlohmann::json cfg;
  BsCustomGiftState info;
  int extra_cnt = 0;
};

// One extra slot of the choice window.
struct BsCustomChoiceRow {
  int slot = 0;
  int cur_selec_i = 0;  // 0: none
  nlohmann::json cfg;   // the slot's options
  int item_cnt = 0;
};

// The prices and values of a gift, by the shipped exchange rate.
struct BsCustomGiftPrice {
  // The gift's price in whole yuan, rounded up; 0 for a price of 0 or less.
  static std::int64_t Yuan(std::int64_t need_gold);
  // floor((main + option) / need × 100); 0 for a price of 0 or less.
  static std::int64_t Ratio(std::int64_t main_money, std::int64_t option_money, std::int64_t need_gold);
  // The option's item (AwardToItem of the record), none when it is not an award.
  static std::optional<ItemDataWrapper> OptionItem(const nlohmann::json* option);
  // The first slot's current option: its stored choice, 1 when absent or 0 or less.
  static int FirstChoice(const BsCustomGiftState& s);
};

// An option of the gift cell's list: an item cell marked by a stamp when selected.
class CutomExtraCell : public BaseCell {
 public:
  const char* Kind() const override { return "CutomExtraCell"; }
  static constexpr int kSelectZ = 99999999;

 protected:
  void CreateSelectEffect() override;
};

class BackStageCustomizedGiftRender : public BaseRender {
 public:
  static constexpr double kW = 560;
  static constexpr double kH = 200;
  const char* Kind() const override { return "BackStageCustomizedGiftRender"; }
  void GoCharge();
  void GetReward();
  // The player chose extra `index` of the first list.
  void SelectItemCallback(BaseRender* cell, int index);
  ListView* GetOptions() const { return options_.get(); }
  int ShownIdx() const { return shown_idx_; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<BaseCell> main_;
  std::unique_ptr<ListView> options_;
  int shown_idx_ = 0;  // the gift whose options the list holds
};

class BackStageCustomizedGiftPage : public ActivityPage {
 public:
  ~BackStageCustomizedGiftPage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void Refresh();
  ListView* GetList() const { return list_.get(); }
  // The rows the page lists: gifts whose fetches are not used up, with the model's states.
  static std::vector<BsCustomGiftRow> Rows(const BackStageActivityData& d);

 private:
  void FlushTime();
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> list_;
  ScopedBinding binding_;
  TimerHandle timer_;
};

class BackStageCustomizedGiftOperRender : public BaseRender {
 public:
  static constexpr double kW = 520;
  static constexpr double kH = 110;
  const char* Kind() const override { return "BackStageCustomizedGiftOperRender"; }
  void OnOptionClick(int option);
  BaseCell* GetOptionCell(int option) const;

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<BaseCell> big_;
  std::vector<engine::RefPtr<BaseCell>> options_;
};

class CustomizedGiftOperateView : public XuiBaseView {
 public:
  static constexpr int kEntry = 3;
  static constexpr double kTipShift = 238;
  // Above windows, as the item tips stand.
  static constexpr int kZOrder = 10;
  CustomizedGiftOperateView();
  ~CustomizedGiftOperateView() override;
  void SetCurData(const BsCustomGiftRow& row) { row_ = row; }
  void OnConfirm();
  const std::map<int, int>& GetSelection() const { return selection_; }
  std::int64_t Total() const;
  ListView* GetList() const { return list_.get(); }
  ItemTipPanel* GetTip() const { return tip_.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void OnSelect(int slot, int option);
  void ShowTip(std::optional<std::pair<int, int>> at);
  const nlohmann::json* Option(int slot, int option) const;

  std::optional<BsCustomGiftRow> row_;
  std::map<int, int> selection_;  // slot -> option
  std::unique_ptr<ListView> list_;
  engine::RefPtr<ItemTipPanel> tip_;
  ScopedBinding select_binding_;
};

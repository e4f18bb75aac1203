/*
 * Keeps the page's selections beside the widgets that show them. The select callbacks write the
 * chosen slot, socket and compose row, and the refresh methods read them back so that a refill
 * lands on the same place. InitPage has to come before UpdateData, which does nothing without a
 * view and a tab bar. DeleteMe releases the widgets and hooks.
 */
#pragma once
// The gem tab of the forge window: sub-tab 1 sets gems into the ten body slots' sockets, takes
// them out and wears the best in one request with a cool-down; sub-tab 2 composes bag gems and
// upgrades socketed ones. Requests go through GemstoneCtrl, state comes from GemstoneData.
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/ref.h"
#include "game/common/base_cell.h"
#include "game/common/base_grid.h"
#include "game/common/tab_page.h"
#include "game/common/tabbar.h"
#include "game/equip_forge/equip_gemstone_cells.h"
#include "runtime/event_system.h"
#include "runtime/scoped_notify.h"
#include "runtime/timer_quest.h"

class EquipGemstonePage : public TabPage {
 public:
  // Starting count of the one-key button, lowered by one per tick of a one-second timer.
  static constexpr int kOneKeyCd = 10;

  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;

  void OnClickGemstoneItem(int k);
  void OnClickOnekeyTakeOnBtn();
  void OnClickComposeBtn();
  void OnClickReduceBtn();
  void OnClickAddBtn();
  void OnClickMaxBtn();
  void OnClickNeedGold();

  int GetSubTab() const { return tabbar_ ? tabbar_->GetCurSelectIndex() : 0; }
  int GetPos() const { return pos; }
  int GetSelectIndex() const { return selectIndex; }
  // The socket number of the current socket cell; 0 for none.
  int GetCurSocket() const;
  int GetOnekeyCd() const { return onekeyCd; }
  bool IsUseGold() const { return use_gold_; }
  BaseGrid* GetEqGrid() const { return eq_grid_.get(); }
  BaseGrid* GetBagList() const { return bag_list_.get(); }
  BaseGrid* GetBtnList() const { return btn_list_.get(); }
  BaseGrid* GetComposeList() const { return compose_list_.get(); }
  EquipGemstoneItemCell* GetSocketCell(int k) const;
  Tabbar* GetTabbar() const { return tabbar_.get(); }

  // Upper limit for nowComposeNum, recomputed for each chosen compose row and never below 1.
  int canComposeMaxNum = 1;
  // Unset until a compose row has been shown; readers then take it as 1.
  std::optional<int> nowComposeNum;

 private:
  void FlushPageView();
  void FlushEqPane();
  void SelectEqCallback(BaseRender* cell);
  void FlushBagPane();
  void SelectGemstoneBagCallback(BaseRender* cell);
  void OnekeyTick();
  void OnGemstoneDataChange(int slot);
  void OnEqDataChange();
  void RemindChange(std::string_view name);
  // Sub-tab 2.
  void FlushBagBtn();
  void SelectBagListCallback(BaseRender* cell);
  void FlushComposeBagPane();
  void SelectComposeBgCallback(BaseRender* cell);
  void UpdataComposePane();
  void UpdataComposeNum();
  void ShowComposeControls(bool on);

  XuiBaseView* view_ = nullptr;
  // Body slot number of the chosen entry, -1 before the first choice. It is not the place in the
  // grid, which is selectIndex.
  int pos = -1;
  // Counts from 1, while the grid's cells count from 0, hence the "- 1" at each reselection.
  int selectIndex = 1;
  std::optional<GemEqEntry> selectEq;
  // Not owned; points at one of the cells held by sockets_.
  EquipGemstoneItemCell* nowSelectGemstoneItem = nullptr;
  int onekeyCd = 0;
  TimerHandle onekeyTakeOnTimer;

  int selectBagType = 1;
  std::vector<GemRow> allComposeBagItem;
  std::optional<GemRow> selectComposeData;
  // Place in allComposeBagItem counted from 1; 0 means that no row has been chosen yet.
  int selectComposeBagIndex = 0;
  std::optional<ItemDataWrapper> nextItem;
  bool use_gold_ = false;

  std::unique_ptr<Tabbar> tabbar_;
  std::unique_ptr<BaseGrid> eq_grid_, bag_list_, btn_list_, compose_list_;
  engine::RefPtr<EquipGemstoneEqCell> big_eq_;
  std::array<engine::RefPtr<EquipGemstoneItemCell>, 5> sockets_{};
  engine::RefPtr<BaseCell> now_cell_, next_cell_;
  std::vector<EventHandle> handles_;
  ScopedNotify equip_token_, item_token_;
};

/*
 * Declares three pages that a window drives through the same calls: InitPage with the window,
 * UpdateData with the flush parameters and DeleteMe on release. The pages hold their widgets in
 * unique_ptr, RefPtr or ViewPtr, but the window itself as a plain pointer they do not own.
 * GuildGroupBuyTier and GuildShopRow are plain values for one row, and the LayoutCell subclasses
 * are built on a JSON layout given to their constructor.
 */
#pragma once
// The three tabs of the guild welfare window and their cells.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/alert.h"
#include "game/common/base_cell.h"
#include "game/common/base_grid.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/common/tab_page.h"
#include "game/common/tabbar.h"
#include "game/common/view_ptr.h"
#include "game/guild_welfare/guild_welfare_data.h"
#include "runtime/event_system.h"
#include "runtime/scoped_notify.h"
#include "runtime/timer_quest.h"

class XuiBaseView;

// Shows up to cells.size() items of the awards, hiding the rest, each with the up arrow on
// equipment better than what the role wears.
void ShowAwardCells(const std::vector<engine::RefPtr<BaseCell>>& cells, const nlohmann::json& awards);

// One gift bag of the group buy (the entry at its list position).
class GuildGroupBuyGiftBagCell : public LayoutCell {
 public:
  explicit GuildGroupBuyGiftBagCell(nlohmann::json layout) : LayoutCell(std::move(layout), {200, 260}) {}
  ~GuildGroupBuyGiftBagCell() override;
  const char* Kind() const override { return "GuildGroupBuyGiftBagCell"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void OnSelectChange(bool selected) override;
  void CreateSelectEffect() override {}

 private:
  void UpdateGiftTypeRemind();
  // Zero while nothing is bound. Among the cells here, this type is the one with an event handle
  // and the one that declares its own destructor.
  EventHandle event_ = 0;
};

struct GuildGroupBuyTier {
  int state = 0;
  int giftbag_idx = 0;
  int need_buy_num = 0;
  int already_buy_num = 0;
  // Starts as an empty array, not as null, so a tier filled without awards still passes as a JSON
  // list.
  nlohmann::json awards = nlohmann::json::array();
};

class GuildGroupBuyAwardRender : public LayoutCell {
 public:
  explicit GuildGroupBuyAwardRender(nlohmann::json layout) : LayoutCell(std::move(layout), {560, 110}) {}
  const char* Kind() const override { return "GuildGroupBuyAwardRender"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::vector<engine::RefPtr<BaseCell>> cells_;
};

class GuildGroupBuyPage : public TabPage {
 public:
  static constexpr int kContentCells = 4;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  // The window calls this on release for every page, even one whose tab was never loaded, so it
  // has to work without an earlier InitPage. The page object lives on and can be initialised
  // again.
  void DeleteMe() override;

  ListView* GetGiftList() const { return gift_list_.get(); }
  ListView* GetTierList() const { return tier_list_.get(); }
  int GetSelectPos() const { return select_pos_; }
  // The tier the tier list was last brought to.
  int GetTopTier() const { return top_tier_; }
  BaseCell* GetItemCell(int n) const;
  void OnClickBuy();

 private:
  void SelecItemListCallback(BaseRender* cell, int pos);
  void UpdatePanel();
  void CheckDiamond();

  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> gift_list_, tier_list_;
  std::vector<engine::RefPtr<BaseCell>> cells_;
  int select_pos_ = 0;
  // Holds its own copy of the entry. An empty optional means there is none, which select_pos_
  // alone, starting at 0, would not tell.
  std::optional<GuildGroupBuyData> select_data_;
  int top_tier_ = 0;
  EventHandle event_ = 0;
  // Declared last, so it is destroyed first, before the lists, cells and selection above it.
  ScopedNotify attr_token_;
};

class GuildPrivilegePage : public TabPage {
 public:
  static constexpr int kAwardCells = 5;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;

  int GetShownType() const { return shown_type_; }
  Tabbar* GetTabbar() const { return tabbar_.get(); }
  void SelectTabCallback(int task_type);
  void OnClickGuildAward();
  void OnClickPersonAward();

 private:
  void UpdataPaneData();

  XuiBaseView* view_ = nullptr;
  // Starts at 1, so GetShownType answers 1 before a tab has been chosen.
  int shown_type_ = 1;
  std::unique_ptr<Tabbar> tabbar_;
  std::vector<engine::RefPtr<BaseCell>> guild_cells_, person_cells_;
  engine::LoadingBar* bar_ = nullptr;
  EventHandle event_ = 0;
};

struct GuildShopRow {
  int item_list_idx = 0;
  int item_idx = 0;
  // Both JSON fields start as null, unlike GuildGroupBuyTier::awards, so a row not yet filled can
  // be told from one holding an object or array.
  nlohmann::json award;
  nlohmann::json consume;
  int buy_state = 0;
  int discount = 0;
};

class GuildShopRender : public LayoutCell {
 public:
  explicit GuildShopRender(nlohmann::json layout) : LayoutCell(std::move(layout), {260, 200}) {}
  const char* Kind() const override { return "GuildShopRender"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<BaseCell> cell_;
  bool struck_ = false;
};

class GuildShopPage : public TabPage {
 public:
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;

  BaseGrid* GetGrid() const { return grid_.get(); }
  Alert* GetFlushAlert() const { return alert_.get(); }
  void OnClickBtnFlush();
  void FlushCd();

 private:
  void RemoveEvent();

  XuiBaseView* view_ = nullptr;
  std::unique_ptr<BaseGrid> grid_;
  ViewPtr<Alert> alert_;
  // Members are destroyed from the bottom up: the attribute token and this timer go before the
  // alert and the grid.
  TimerHandle cd_;
  EventHandle event_ = 0;
  ScopedNotify attr_token_;
  // The refresh time whose arrival already asked for the shop state.
  std::optional<std::int64_t> asked_for_;
};

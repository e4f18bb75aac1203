#pragma once
// The open-server charge and consumption ranking pages no window lists yet: the reward of each
// rank band, the player's own amount and rank, and for the consumption the holders of a band
// and the time left.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/bag/item_data.h"
#include "game/common/base_cell.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/common/tab_page.h"
#include "game/common/tabbar.h"
#include "game/openserviceacitivity/open_service_acitivity_data.h"
#include "game/openserviceacitivity/open_service_acitivity_pages.h"
#include "runtime/timer_quest.h"

class NumberBar;

// A ranking row: its awards in a strip 80 high anchored at the bottom centre of
// ph_cells_container, as wide as the awards.
class OpenServerRankRow : public LayoutCell {
 public:
  explicit OpenServerRankRow(nlohmann::json layout) : LayoutCell(std::move(layout), {560, 100}) {}
  engine::Node* Part(std::string_view name) const { return FindNode(name); }
  engine::Node* GetStrip() const { return strip_.get(); }
  std::size_t StripCells() const { return cells_.size(); }

 protected:
  void CreateChild() override;
  void CreateSelectEffect() override {}
  void ShowAwards(const std::vector<ItemDataWrapper>& items);

 private:
  engine::RefPtr<engine::Layout> strip_;
  std::vector<engine::RefPtr<BaseCell>> cells_;
};

class OpenChargeRankItem : public OpenServerRankRow {
 public:
  using OpenServerRankRow::OpenServerRankRow;
  const char* Kind() const override { return "OpenChargeRankItem"; }

 protected:
  void OnFlush() override;

 private:
  engine::RefPtr<engine::ImageView> icon_;
};

class OpenConsumeRankItem : public OpenServerRankRow {
 public:
  using OpenServerRankRow::OpenServerRankRow;
  const char* Kind() const override { return "OpenConsumeRankItem"; }
  // The holders this row showed at its last draw (nothing: the band's first rank has none).
  const std::optional<std::vector<SpendRankName>>& GetHolders() const { return holders_; }
  void OnClickLink();

 protected:
  void OnFlush() override;

 private:
  void ShowBand(const OpenSerRankAwardRow& row);
  engine::RefPtr<engine::ImageView> crown_;
  engine::RefPtr<NumberBar> from_, to_;
  engine::RefPtr<engine::ImageView> line_;
  engine::RefPtr<engine::Text> link_;
  std::optional<std::vector<SpendRankName>> holders_;
};

// The recharge ranking.
class OpenServerAddChange : public TabPage {
 public:
  ~OpenServerAddChange() override { DeleteMe(); }
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  ListView* GetList() const { return list_.get(); }

 private:
  void Flush();
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> list_;
  PageEvents events_;
};

// The consumption ranking: one tab per consumption table named in its titles (none today, so
// it shows the first table), the time line and the band holders.
class OpenServerAddConsume : public TabPage {
 public:
  explicit OpenServerAddConsume(std::vector<std::string> titles = {}) : titles_(std::move(titles)) {}
  ~OpenServerAddConsume() override { DeleteMe(); }
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  ListView* GetList() const { return list_.get(); }
  Tabbar* GetTabbar() const { return tabbar_.get(); }
  int GetCurTab() const { return cur_tab_; }
  bool TimerRunning() const { return timer_.Active(); }

 private:
  void SelectTab(int tab);
  void Flush();
  void FlushTime();
  std::vector<std::string> titles_;
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> list_;
  std::unique_ptr<Tabbar> tabbar_;
  PageEvents events_;
  TimerHandle timer_;
  int cur_tab_ = 1;
  bool first_flush_ = false;
};

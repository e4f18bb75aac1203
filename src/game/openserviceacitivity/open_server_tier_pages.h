#pragma once
// The open-server reward-tier pages no window lists yet: the accumulated charge and the
// all-server consumption, each a list of tiers with a fetch button per tier.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/bag/item_data.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/common/tab_page.h"
#include "game/openserviceacitivity/open_service_acitivity_data.h"
#include "game/openserviceacitivity/open_service_acitivity_pages.h"

// A tier row: its award cells at ph_cells_list (centred below four), its tier text and the
// fetch button, not-reached and fetched images by state.
class OpenServerTierRow : public LayoutCell {
 public:
  explicit OpenServerTierRow(nlohmann::json layout) : LayoutCell(std::move(layout), {560, 110}) {}
  ListView* GetCells() const { return cells_.get(); }
  engine::Node* Part(std::string_view name) const { return FindNode(name); }

 protected:
  void CreateChild() override;
  void CreateSelectEffect() override {}
  void ShowAwards(const std::vector<ItemDataWrapper>& items);
  void ShowState(int state);
  virtual void OnFetch() = 0;

 private:
  std::unique_ptr<ListView> cells_;
  double ph_x_ = 0, ph_y_ = 0, ph_w_ = 0, ph_h_ = 0;
};

class OpenChargeRewardAwardItem : public OpenServerTierRow {
 public:
  using OpenServerTierRow::OpenServerTierRow;
  const char* Kind() const override { return "OpenChargeRewardAwardItem"; }
  // The tier badge: "gold_1" to "gold_8" by position, "gold_bg" from 9 on.
  static std::string BadgeName(int pos);

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void OnFetch() override;

 private:
  engine::RefPtr<engine::ImageView> badge_;
};

class OpenAllSerConsumeAwardItem : public OpenServerTierRow {
 public:
  using OpenServerTierRow::OpenServerTierRow;
  const char* Kind() const override { return "OpenAllSerConsumeAwardItem"; }

 protected:
  void OnFlush() override;
  void OnFetch() override;
};

class OpenServiceChargeAddPage : public TabPage {
 public:
  ~OpenServiceChargeAddPage() override { DeleteMe(); }
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json&) override {}
  void DeleteMe() override;
  ListView* GetList() const { return list_.get(); }

 private:
  void Flush();
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> list_;
  PageEvents events_;
};

class OpenServerAllServerConsume : public TabPage {
 public:
  ~OpenServerAllServerConsume() override { DeleteMe(); }
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  ListView* GetList() const { return list_.get(); }
  // "%d/%d/%d-%d/%d/%d" of the tab's first and last dates; nothing when either is missing.
  static std::optional<std::string> DateLine(const std::optional<std::pair<DateTable, DateTable>>& dates);

 private:
  void Flush();
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> list_;
  PageEvents events_;
};

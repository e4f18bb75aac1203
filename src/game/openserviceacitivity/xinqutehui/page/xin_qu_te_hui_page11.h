#pragma once
// The offers limited-time gifts: each gift type running today shows the first tier still to buy,
// or its last tier marked bought once every tier is.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/common/base_cell.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/common/tab_page.h"
#include "game/openserviceacitivity/open_service_acitivity_pages.h"

// One row: the type's name, the tier shown, its gift type and tier (from 1), state 1 bought out.
struct XQTHLimitedTimeRow {
  std::string name;
  nlohmann::json config;
  int type = 0;
  int index = 0;
  int state = 0;
  bool operator==(const XQTHLimitedTimeRow&) const = default;
};

class XQTHLimitedTimeItem : public LayoutCell {
 public:
  static constexpr int kAwardCells = 6;
  static constexpr double kAwardStep = 90;
  explicit XQTHLimitedTimeItem(nlohmann::json layout) : LayoutCell(std::move(layout), {640, 120}) {}
  ~XQTHLimitedTimeItem() override;
  const char* Kind() const override { return "XQTHLimitedTimeItem"; }
  // A row redrawn every operated-activity event mostly shows what it showed.
  bool DrawsFromRowAlone() const override { return true; }
  engine::Node* Part(std::string_view name) const { return IsBuilt() ? FindNode(name) : nullptr; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  void OnClickGiftBtn();
  std::vector<engine::RefPtr<BaseCell>> cells_;
};

class XinQuTeHuiPage11 : public TabPage {
 public:
  // The rows for open-server day `day` of the activity's table record and the bought states per
  // gift type and tier (a type or tier without a state counts as buyable).
  static std::vector<XQTHLimitedTimeRow> Rows(int day, const nlohmann::json* cfg,
                                              const std::vector<std::vector<int>>& info_list);
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  ListView* GetList() const { return item_list.get(); }
  // The rows again from the activity's state (at every operated-activity data event).
  void FlushPageView();

 private:
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> item_list;
  PageEvents events_;
};

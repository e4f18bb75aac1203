/*
 * Declares the row, cells and pages of the two ladders. SprintLadderPage holds the list, the event
 * handles and the drawing, and its subclasses supply the act id, the table field and the cell
 * type. Rows are passed to the cells by value as SprintTierRow, so a cell needs no access to the
 * page.
 */
#pragma once
// The sprint's recharge ladder (page 1) and spend ladder (page 2).
#include <cstdint>
#include <memory>
#include <vector>

#include "game/combine_server_sprint/combine_server_sprint_view.h"
#include "game/bag/item_cell_row.h"
#include "game/common/base_cell.h"
#include "game/common/common_struct.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"

// One tier as a cell needs it. index is the tier number from 1 and goes into the fetch request;
// state is 0 not reached, 1 fetchable, 2 fetched; curNum is the record's total, the same in all
// rows.
struct SprintTierRow {
  int index = 0;
  int state = 0;
  std::int64_t gold = 0;
  std::vector<AwardRecord> awards;
  int sortIndex = 0;
  std::int64_t curNum = 0;
};

class SprintTierCellBase : public LayoutCell {
 public:
  static constexpr int kItems = 6;
  static constexpr double kItemStep = 85;
  SprintTierCellBase(nlohmann::json layout, int act_id) : LayoutCell(std::move(layout), {610, 100}), act_id_(act_id) {}

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}
  const SprintTierRow* Row() const { return GetDataAs<SprintTierRow>(); }

 private:
  void OnClickGetBtn();
  // Fixed per cell class, because a ladder row carries no act id of its own.
  int act_id_;
  ItemCellRow items_;
};

class CombineServerSprintPage1Cell : public SprintTierCellBase {
 public:
  explicit CombineServerSprintPage1Cell(nlohmann::json layout);
  const char* Kind() const override { return "CombineServerSprintPage1Cell"; }

 protected:
  void OnFlush() override;
};

class CombineServerSprintPage2Cell : public SprintTierCellBase {
 public:
  explicit CombineServerSprintPage2Cell(nlohmann::json layout);
  const char* Kind() const override { return "CombineServerSprintPage2Cell"; }

 protected:
  void OnFlush() override;
};

// What both ladders share; the page's id, schedule field, list and go button differ.
class SprintLadderPage : public SprintPage {
 public:
  ~SprintLadderPage() override;
  // The parameters are not used; the pane is always drawn from the stored record.
  void UpdateData(const nlohmann::json& params) override { UpdatePane(); }
  void SetPaneData(const SprintBtnRecord& record) override;
  void DeleteMe() override;
  void UpdatePane();
  ListView* GetList() const { return list_.get(); }
  // The rows of a record's tiers in fetch order: fetchable, not reached, fetched.
  static std::vector<SprintTierRow> Rows(const std::vector<int>& states, const nlohmann::json* ladder,
                                         std::int64_t cur_num);

 protected:
  SprintLadderPage(int act_id, const char* field) : act_id_(act_id), field_(field) {}
  // Defined in the .cpp, so it can be called just from there unless the definition is moved.
  template <class Cell>
  void Init(XuiBaseView* view, const char* list_node, const char* cell_ph, const char* go_btn, void (*go)());
  // Does nothing by default, which suits a page without a total line such as page 2.
  virtual void ShowHeader(std::int64_t cur_num) {}

  XuiBaseView* view_ = nullptr;
  int act_id_;
  // The pointer is kept without a copy, so the text must outlive the page; the constructors pass
  // string literals.
  const char* field_;
  std::unique_ptr<ListView> list_;
  // 0 means that nothing is bound.
  EventHandle init_evt_ = 0, update_evt_ = 0;
};

class CombineServerSprintPage1 : public SprintLadderPage {
 public:
  CombineServerSprintPage1();
  void InitPage(XuiBaseView* view) override;

 protected:
  void ShowHeader(std::int64_t cur_num) override;
};

class CombineServerSprintPage2 : public SprintLadderPage {
 public:
  CombineServerSprintPage2();
  void InitPage(XuiBaseView* view) override;
};

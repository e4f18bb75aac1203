#pragma once
// The sprint's growth-target page (page 4, one growth sprint) and gift-sale page (page 5, one
// sale): the selected button's id, its count-down to the end of its last open day, its
// description and its rows.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/combine_server_sprint/combine_server_sprint_view.h"
#include "game/bag/item_cell_row.h"
#include "game/common/base_cell.h"
#include "game/common/common_struct.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "runtime/timer_quest.h"

struct SprintTargetRow {
  int index = 0;  // position in the band's Items and in sprintArr
  int needValue = 0;
  std::vector<AwardRecord> awards;
  int id = 0;
  int idIndex = 0;  // the growth kind's position
  int state = 0;    // its entry of sprintArr
  int needId = 0;
};

struct SprintGiftRow {
  int index = 0;  // position in itemList and in awar_info
  std::string name;
  std::vector<AwardRecord> awards;
  int needGoldNum = 0;
  int preNeedGoldNum = 0;
  int id = 0;
  std::optional<int> rest;  // nothing before the sale's record arrived
  int sortIndex = 0;
};

class SprintAwardsCellBase : public LayoutCell {
 public:
  static constexpr int kItems = 5;
  static constexpr double kItemStep = 85;
  using LayoutCell::LayoutCell;
  BaseCell* GetItemCell(int i) const { return items_.At(i); }

 protected:
  void CreateChild() override;
  void CreateSelectEffect() override {}
  void ShowAwards(const std::vector<AwardRecord>& awards) { items_.Show(awards); }
  ItemCellRow items_;
};

class CombineServerSprintPage4Cell : public SprintAwardsCellBase {
 public:
  explicit CombineServerSprintPage4Cell(nlohmann::json layout) : SprintAwardsCellBase(std::move(layout), {610, 100}) {}
  const char* Kind() const override { return "CombineServerSprintPage4Cell"; }
  // The name line: the needed item's name, or "UpText" and the kind's name.
  static std::string NameText(int need_id, int kind);
  void GetReward();

 protected:
  void CreateChild() override;
  void OnFlush() override;
};

class CombineServerSprintPage5Cell : public SprintAwardsCellBase {
 public:
  explicit CombineServerSprintPage5Cell(nlohmann::json layout) : SprintAwardsCellBase(std::move(layout), {610, 100}) {}
  const char* Kind() const override { return "CombineServerSprintPage5Cell"; }
  void GoToBuy();

 protected:
  void CreateChild() override;
  void OnFlush() override;
};

// What both pages share: the selected sprint, the header and the count-down.
class SprintSalePageBase : public SprintPage {
 public:
  ~SprintSalePageBase() override;
  void UpdateData(const nlohmann::json&) override { UpdatePane(std::nullopt); }
  void SetPaneData(const SprintBtnRecord& record) override;
  void DeleteMe() override;
  // An event for another id does nothing; without an id the page always refreshes.
  void UpdatePane(std::optional<int> act_id);
  void FlushTime();
  ListView* GetList() const { return my_list.get(); }
  std::int64_t GetCdTime() const { return cdTime; }
  const std::optional<SprintBtnRecord>& GetSprintData() const { return sprintData; }
  // Seconds to the local midnight that ends open day `last_day`, seen on open day `open_day` at
  // the epoch second `now`.
  static std::int64_t SecondsToEnd(int last_day, int open_day, std::int64_t now);

 protected:
  SprintSalePageBase(const char* list_node, const char* cell_ph, const char* date, const char* message)
      : list_node_(list_node), cell_ph_(cell_ph), date_(date), message_(message) {}
  template <class Cell>
  void Init(XuiBaseView* view);
  virtual void ShowRows(const nlohmann::json& cfg) = 0;

  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> my_list;
  std::optional<SprintBtnRecord> sprintData;
  std::int64_t cdTime = 0;
  TimerHandle timer;
  EventHandle init_evt_ = 0, update_evt_ = 0;

 private:
  const char* list_node_;
  const char* cell_ph_;
  const char* date_;
  const char* message_;
};

class CombineServerSprintPage4 : public SprintSalePageBase {
 public:
  static constexpr int kShownUnfetched = 4;
  CombineServerSprintPage4()
      : SprintSalePageBase("layout_page4_list", "ph_page4_cell", "page4_date", "page4_message") {}
  void InitPage(XuiBaseView* view) override;
  // The targets of every band holding `initial`, in band order, up to and including the fourth
  // one not fetched yet.
  static std::vector<SprintTargetRow> Rows(const nlohmann::json* bands, std::int64_t initial,
                                           const std::vector<int>& states, const SprintBtnRecord& btn);

 protected:
  void ShowRows(const nlohmann::json& cfg) override;
};

class CombineServerSprintPage5 : public SprintSalePageBase {
 public:
  CombineServerSprintPage5()
      : SprintSalePageBase("layout_page5_list", "ph_page5_cell", "page5_date", "page5_message") {}
  void InitPage(XuiBaseView* view) override;
  // Every gift, those with copies left first, each group in gift order; without a record every
  // gift is sold out.
  static std::vector<SprintGiftRow> Rows(const nlohmann::json* item_list, const std::vector<int>* rest, int id);

 protected:
  void ShowRows(const nlohmann::json& cfg) override;
};

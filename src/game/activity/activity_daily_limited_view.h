#pragma once
// A stand-alone list of the day's daily activities, each with its state stamps, counts and join
// button, and the conditions, times, rules and rewards of the selected one. No controller
// creates it yet.
#include <array>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "game/activity/activity_data.h"
#include "game/common/base_cell.h"
#include "game/common/colours.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/common/xui_base_view.h"

class DayLimitedTypeRender : public LayoutCell {
 public:
  explicit DayLimitedTypeRender(nlohmann::json layout) : LayoutCell(std::move(layout), {340, 120}) {}
  const char* Kind() const override { return "DayLimitedTypeRender"; }

  // Which stamps and the join button show for a record.
  struct Marks {
    bool join = false, not_start = false, end = false, not_open = false, notlev = false, flag = false;
    bool operator==(const Marks&) const = default;
  };
  static Marks MarksOf(const ActivityOpenRecord& r);
  static COLOR3B ColourOf(const ActivityOpenRecord& r);
  static const char* RankImage(int rank);

  void OnAcitiviJoinBtn();
  // Opens the activity's remind notice; no control calls it.
  void OpenView();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override;

 private:
  const ActivityOpenRecord* Record() const;
};

class ActivityDailyLimitedView : public XuiBaseView {
 public:
  static constexpr int kRewardCells = 6;

  ActivityDailyLimitedView();
  ~ActivityDailyLimitedView() override;

  ListView* GetList() const { return act_type_list.get(); }
  BaseCell* GetRewardCell(int i) const;
  const ActivityOpenRecord* GetCurActData() const { return cur_act_data ? &*cur_act_data : nullptr; }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void OnSelect(BaseRender* cell);
  void FlushContent();

  std::unique_ptr<ListView> act_type_list;
  std::array<engine::RefPtr<BaseCell>, kRewardCells> cell_gift_list{};
  std::optional<ActivityOpenRecord> cur_act_data;
  int selec_index = 1;
};

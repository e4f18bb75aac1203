#pragma once
// The payback pages of the hub: the add-up spend and charge paybacks (stages of a share paid
// back from a sum on, the sum so far and what it earns; they only ask for the data), and the
// multi-stage payback (stages claimed one by one, with the stages left).
#include <memory>
#include <string>
#include <string_view>

#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/back_stage_page_helpers.h"
#include "game/common/activity_set_window.h"
#include "game/back_stage_activity/activity_source.h"
#include "game/common/list_view.h"
#include "runtime/event_system.h"

struct BsAddupPaybackTraits {
  int act_id;
  const EventId<>* event;
  std::string_view button;
  std::string_view target_view;
  int target_tab;                 // 0: the window's own first tab
  std::string_view title_prefix;  // stage i's title node is the prefix followed by i
  std::string_view percent_prefix;
  std::string_view money_rich;
  std::string_view money_text;  // key of the framework's table
  // The kind's state from the framework's model (0 and nothing without one).
  std::int64_t (*money)();
  std::string_view payback_rich;
  double (*payback)();
  std::optional<std::vector<BsPaybackStage>> (*stages)();
  std::string_view time_label;
  ActFramework framework = ActFramework::BackStage;
  // The payback text: the text of "AddChargePayback", or entry n of it where the table lists them.
  int payback_entry = 0;
};

class BsAddupPaybackPage : public ActivityPage {
 public:
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void OnGoClick();
  bool IsTimerRunning() const { return time_.Running(); }
  // A share as the stage rows print it: 100 × the factor, at most 14 significant digits, no
  // trailing zeros (0.15 → "15", 0.075 → "7.5").
  static std::string PercentText(double factor);
  // A payback amount as the texts print it ("185.1", "450").
  static std::string AmountText(double amount);

 protected:
  explicit BsAddupPaybackPage(const BsAddupPaybackTraits& traits) : traits_(traits) {}

 private:
  void FillStages();
  void RefreshInfo();
  ActivitySource Source() const { return {traits_.framework, traits_.act_id}; }

  const BsAddupPaybackTraits& traits_;
  XuiBaseView* view_ = nullptr;
  ScopedBinding binding_;
  ActRemainTimer time_;
};

class BackStageAddupSpendPaybackPage : public BsAddupPaybackPage {
 public:
  static const BsAddupPaybackTraits kTraits;
  BackStageAddupSpendPaybackPage() : BsAddupPaybackPage(kTraits) {}
};
// The hub page of the add-up charge payback, whatever its name says.
class SpringBackStageAddupChargePayPage : public BsAddupPaybackPage {
 public:
  static const BsAddupPaybackTraits kTraits;
  SpringBackStageAddupChargePayPage() : BsAddupPaybackPage(kTraits) {}
};

// What the two frameworks' multi-stage paybacks read and show differently.
struct MultiStagePaybackTraits {
  const EventId<>* event;
  // The framework's stage row cells, and the list filled with its stage rows.
  RenderFactory (*rows)();
  void (*fill)(ListView& list);
  // Payback stages left (3 before any data).
  int (*rest_count)();
  // The remaining time after "剩余时间: " instead of alone.
  bool time_prefix = false;
};

class MultiStagePaybackPage : public ActivityPage {
 public:
  MultiStagePaybackPage(ActivitySource source, const MultiStagePaybackTraits& traits) : src_(source), traits_(traits) {}
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  ListView* GetList() const { return list_.get(); }
  bool IsTimerRunning() const { return time_.Running(); }

 private:
  void Refresh();

  ActivitySource src_;
  const MultiStagePaybackTraits& traits_;
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> list_;
  ScopedBinding binding_;
  ActRemainTimer time_;
};

class BackStageActMultiStagePayback : public MultiStagePaybackPage {
 public:
  static const MultiStagePaybackTraits kTraits;
  BackStageActMultiStagePayback()
      : MultiStagePaybackPage({ActFramework::BackStage, BACK_STAGE_ACT_ID::MULTI_STAGE_PAYBACK}, kTraits) {}
};

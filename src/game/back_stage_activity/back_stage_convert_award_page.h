#pragma once
// The convert award of the hub: bag items and money exchanged for awards, entry by entry.
#include <memory>

#include "game/back_stage_activity/back_stage_page_helpers.h"
#include "game/common/activity_set_window.h"
#include "game/common/list_view.h"
#include "runtime/event_system.h"

class BackStageConvertAwardPage : public ActivityPage {
 public:
  static constexpr double kInterval = 15;
  ~BackStageConvertAwardPage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  ListView* GetList() const { return list_.get(); }

 private:
  void Refresh();
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> list_;
  ScopedBinding binding_;
  RemainTimeTimer time_;
};

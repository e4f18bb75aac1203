#pragma once
// The limited-task window: the current stage's eight main tasks as claimable rows, a claimed main
// task's sub-tasks with a claim button each once its pass-day flag holds, the final special task
// and the end of the stage's time window counted down on the server clock.
#include <array>
#include <string>

#include "engine/ref.h"
#include "game/collect_task/collect_task_view.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

class TimeLimitTaskView : public XuiBaseView {
 public:
  static constexpr int kMainRows = 8;
  static constexpr int kSubRows = 2;

  TimeLimitTaskView();

  CollectTaskItem* GetMainCell(int i) const;
  CollectTaskItem* GetFinalCell() const { return final_.get(); }
  // The claim button of sub-task k under main task i.
  engine::Node* GetSubButton(int i, int k);
  void OnClickSub(int i, int k);
  // The sub-task line under main task i: their progress, or the locked text.
  static std::string SubTaskText(int i);
  // The end line for the seconds left (nothing set: the window is over).
  static std::string EndText(std::optional<std::int64_t> left);

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void ShowIndexCallBack(int tab) override { Flush(tab); }
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void CloseCallBack() override { countdown_.Cancel(); }
  void ReleaseCallBack() override;

 private:
  void FlushEnd();
  void FlushSubButtons(int i);

  std::array<engine::RefPtr<CollectTaskItem>, kMainRows> mains_;
  engine::RefPtr<CollectTaskItem> final_;
  ScopedBinding data_binding_;
  ScopedBinding reward_binding_;
  ScopedBinding limit_binding_;
  TimerHandle countdown_;
};

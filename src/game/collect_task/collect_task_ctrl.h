#pragma once
// Collect-task rounds: the round states from the server, the round-reward claim, the red dot and
// the HUD entry; owns the model and the window.
#include <memory>

#include "collect_task.pb.h"
#include "game/collect_task/collect_task_data.h"
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class CollectTaskView;

class CollectTaskCtrl : public BaseController, public Singleton<CollectTaskCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[CollectTaskCtrl] Attemp to create a singleton twice !";
  static constexpr int kOpQuery = 0;
  static constexpr int kOpClaim = 1;

  CollectTaskCtrl();
  ~CollectTaskCtrl() override;

  CollectTaskData& Data() { return *data_; }
  CollectTaskView* View() { return view_.get(); }

  void SendCollectTaskOpReq(int op_type, int round_num = 0);
  void OnCollectTaskDataBack(const SCCollectTaskDataBack& msg);
  int CheckCollectTaskRemind() const;

 private:
  std::unique_ptr<CollectTaskData> data_;
  std::unique_ptr<CollectTaskView> view_;
};

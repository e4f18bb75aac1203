#pragma once
// The full resource package: its window, the completion report and the hidden command that
// sends the report without a download.
#include <memory>

#include "game/common/base_controller.h"
#include "game/common/view_ptr.h"
#include "game/completebag/complete_bag_data.h"
#include "runtime/singleton_slot.h"

class CompleteBagView;

class CompleteBagCtrl : public BaseController, public Singleton<CompleteBagCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[CompleteBagCtrl]:Attempt to create singleton twice!";

  CompleteBagCtrl();
  ~CompleteBagCtrl() override;

  CompleteBagData& Data() { return *data_; }
  CompleteBagView* GetView() const { return view_.get(); }

  // CSBoolUseLanderLoadingReq {bool_use 1}.
  void SendFinishDownload();
  // "@finishDown": only development builds and game-master accounts; true when honoured.
  bool OnFinishDownCommand();

 private:
  std::unique_ptr<CompleteBagData> data_;
  ViewPtr<CompleteBagView> view_;
};

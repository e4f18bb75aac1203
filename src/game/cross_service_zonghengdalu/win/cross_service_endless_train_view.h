#pragma once
// The endless train's entry window (its NPC's dialog): the schedule text, the rewards, the
// state line and the enter button, which always asks the server.
#include <memory>

#include "game/common/list_view.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"

class CrossServiceEndlessTrainView : public XuiBaseView {
 public:
  static constexpr double kTextWidth = 340;
  static constexpr double kCellGap = 6;
  // The endless train's row of CrossActivityGuideCfg.
  static constexpr int kGuideRow = 2;

  CrossServiceEndlessTrainView();
  ~CrossServiceEndlessTrainView() override;
  // The state line and button title for an activity state.
  struct StateShow {
    const char* tips;
    const char* button;
  };
  static StateShow StateTexts(int state);
  // The reward strip: item cells in a row, a tap selects one.
  ListView* GetAwardList() const { return award_list_.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& params, int tab) override;
  void ReleaseCallBack() override;

 private:
  void UpdateState(int state);
  std::unique_ptr<ListView> award_list_;
  ScopedBinding binding_;
};

#pragma once
// The hero-gift bubble beside the charge-award icon: one of three offers with a go button. It
// closes itself after a minute; every close rests it for half an hour on its own timer, and the
// first rest to end lets it show again.
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "runtime/timer_quest.h"

class MainuiHeroGiftTips {
 public:
  static constexpr double kShowTime = 60;
  static constexpr double kBlockTime = 1800;
  static constexpr engine::Size kSize{240, 115};

  MainuiHeroGiftTips() = default;
  ~MainuiHeroGiftTips() { DeleteMe(); }
  MainuiHeroGiftTips(const MainuiHeroGiftTips&) = delete;
  MainuiHeroGiftTips& operator=(const MainuiHeroGiftTips&) = delete;

  void Init(engine::Node* text_layer);
  void DeleteMe();
  void SetPos(double x, double y);
  // Picks the offer by the first rule that holds and shows it, unless a rest runs.
  void SetShow();
  void OnClickBtn();
  void OnClickCloseBtn();

  bool IsShown() const { return root_ && root_->IsVisible(); }
  bool IsCanShow() const { return isCanShow; }
  int GetGotoType() const { return gotoType; }
  std::string GetMessage() const;
  engine::Node* GetRoot() const { return root_.get(); }
  engine::Node* GetGoBtn() const { return go_btn_.get(); }

 private:
  engine::RefPtr<engine::Layout> root_;
  engine::RefPtr<engine::RichText> msg_;
  engine::RefPtr<engine::Button> go_btn_;
  std::string text_;
  bool isCanShow = true;
  int gotoType = 0;
  TimerHandle close_timer_;
  std::vector<TimerHandle> rest_timers_;
};

#pragma once
// HUD part: the server's activity progress bar a little below the screen's middle. A show
// record fills the bar from empty over its time, draws its number in digit images and counts
// down its seconds below; the close record and every login hide it.
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/activity/activity_event_type.h"
#include "game/common/number_bar.h"
#include "game/common/progress_bar.h"
#include "game/mainui/mainui_part.h"
#include "runtime/timer_quest.h"

class MainuiCommonProgressBar : public MainuiPart {
 public:
  static constexpr double kBelowCentre = 120;

  explicit MainuiCommonProgressBar(MainuiView* view);
  ~MainuiCommonProgressBar() override;

  void Init(MainuiMultiLayout* root) override;
  void DeleteMe() override;

  void OnShowProgressBar(const ActProgressBar& record);
  void OnCloseProgressBar(const ActProgressBarClose& record);
  void OnRecvMainRoleInfo();
  void FlushTime();

  engine::Layout* GetContainer() const { return container_.get(); }
  ProgressBar& GetProgressBar() { return exp_prog_bar; }
  NumberBar* GetNumCap() const { return num_cap_.get(); }
  engine::Text* GetTimeText() const { return time_text_.get(); }

  int cdTime = 0;
  TimerHandle timer;
  ProgressBar exp_prog_bar;

 private:
  void Hide();

  engine::RefPtr<engine::Layout> container_;
  engine::RefPtr<NumberBar> num_cap_;
  engine::RefPtr<engine::Text> time_text_;
};

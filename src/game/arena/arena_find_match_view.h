#pragma once
// The match window: the player against a rolling column of heads for three seconds, then the
// opponent revealed, and 1.5 s later the replay in its place.
#include "engine/ref.h"
#include "engine/widgets.h"
#include "game/common/xui_base_view.h"
#include "runtime/timer_quest.h"

class ArenaFindMatchView : public XuiBaseView {
 public:
  static constexpr double kTop = 75;
  static constexpr double kBottom = -75;
  static constexpr double kRollSeconds = 3;
  static constexpr double kHandOver = 1.5;
  static constexpr double kStep = 10;

  ArenaFindMatchView();
  ~ArenaFindMatchView() override;

  void FlushSelfInfo();
  void FlushEnemyInfo(bool revealed);
  void PlaySearchEffec();
  void RollHeadImage();
  // Closes at once: the match window has no icon to fly into.
  void OnCloseHandler() override;

  bool IsPlaying() const { return playing_; }
  bool HasHandOver() const { return hand_over_timer_.Active(); }
  engine::ImageView* GetRollImage(int i) const { return i == 1 ? roll_1_.get() : i == 2 ? roll_2_.get() : nullptr; }
  // "small_head_" and the avatar plus sex.
  static std::string HeadPath(std::int64_t avatar, std::int64_t sex);

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void ResetRollImages();

  engine::RefPtr<engine::ImageView> roll_1_, roll_2_;
  double roll_end_time_ = 0;
  bool playing_ = false;
  TimerHandle roll_timer_;
  TimerHandle hand_over_timer_;
};

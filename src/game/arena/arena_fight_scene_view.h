#pragma once
// The replay of an arena fight the server decided: both figures walk in, the actions play in
// half-second beats with their effects, numbers and HP bars, the loser falls and the result
// window opens. A skip jumps to the end.
#include <memory>
#include <vector>

#include "engine/anim_sprite.h"
#include "engine/geometry.h"
#include "game/arena/arena_data.h"
#include "game/common/xui_base_view.h"
#include "runtime/timer_quest.h"

class ArenaRole;

struct ArenaSkillEff {
  int effect = 0;
  int act = 0;
};

class ArenaFightSceneView : public XuiBaseView {
 public:
  static constexpr engine::Vec2 kLeftStart{300, 300};
  static constexpr engine::Vec2 kRightStart{1150, 300};
  static constexpr engine::Vec2 kLeftEnd{630, 300};
  static constexpr engine::Vec2 kRightEnd{820, 300};
  static constexpr double kWalkSeconds = 1.2;
  static constexpr double kBeatPoll = 0.1;
  static constexpr double kBeat = 0.5;
  static constexpr double kCounterDelay = 0.1;
  static constexpr double kFlySeconds = 0.8;

  ArenaFightSceneView();
  ~ArenaFightSceneView() override;

  void FlushTime();
  void DoAction();
  void OnSkip();
  static std::vector<ArenaSkillEff> GetSkillEffId(int skill_id, int skill_lv);
  static double GetEffTime(int effect_id);

  ArenaRole* GetLeftRole() const { return left_.get(); }
  ArenaRole* GetRightRole() const { return right_.get(); }
  const std::vector<engine::RefPtr<engine::AnimSprite>>& GetEffects() const { return effects_; }
  int GetIndex() const { return index_; }
  bool IsBeating() const { return beat_timer_.Active(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void StartReplay();
  void OnWalkInDone();
  void PlayEnd();
  const ArenaFightAction* At(int index) const;

  std::unique_ptr<ArenaRole> left_, right_;
  engine::Node* role_pane_ = nullptr;
  std::vector<ArenaFightAction> actions_;
  int win_state_ = 0;
  int index_ = 1;  // from 1; -1 once skipped
  double next_beat_time_ = 0;
  bool skipped_ = false;
  TimerHandle beat_timer_;
  TimerHandle counter_timer_;
  std::vector<engine::RefPtr<engine::AnimSprite>> effects_;
};

#pragma once
// A story scene's frame: the letterbox with its skip button, and the skill prompt that the
// player presses or that acts by itself after 5 seconds.
#include <string>
#include <vector>

#include "engine/anim_sprite.h"
#include "game/common/xui_base_view.h"
#include "runtime/timer_quest.h"

class StorySceneBorderView : public XuiBaseView {
 public:
  static constexpr double kBarHeight = 89;
  StorySceneBorderView();
  ~StorySceneBorderView() override;

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
};

class StorySceneSkillView : public XuiBaseView {
 public:
  static constexpr double kActAfter = 5;
  static constexpr int kSkillSound = 1013;
  StorySceneSkillView();
  ~StorySceneSkillView() override;
  const std::vector<int>& GetSkills() const { return skills_; }
  const std::string& GetType() const { return type_; }
  bool IsTimerRunning() const { return timer_.Active(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void ReleaseCallBack() override;

 private:
  void ShowTip(const nlohmann::json& record);
  void StartTimer();
  void OnTimer();
  void UseSkill();

  std::vector<int> skills_;
  std::string type_;
  TimerHandle timer_;
};

#pragma once
// The festival event icons: small pulsing buttons over the game screen while a festival or boss
// event runs, each taking the player to its event with one tap, and the year-monster
// inspiration icon with its buff countdown. They have no window name: only their owner opens
// and closes them.
#include <functional>
#include <optional>
#include <string>

#include "engine/anim_sprite.h"
#include "game/common/alert.h"
#include "game/common/buff_countdown.h"
#include "game/common/view_ptr.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

// The pulse icons' common part: the tap, the placement and the pulse.
class FestivalPulseIconView : public XuiBaseView {
 public:
  static constexpr double kEffectScale = 0.74;
  static constexpr double kDefaultScale = 0.85;
  static constexpr double kEffectFrame = 0.15;
  // The button's holder, where the pulse plays.
  static constexpr const char* kHolder = "layout_find_boss_btn";

  engine::AnimSprite* GetEffect() const { return icon_effect.get(); }
  void OnFindBossBtnClick();
  // Starts the pulse on the button layout: made once per show, placed at `pos` (the root
  // layout's centre by default), `loops` times (endless by default).
  void PlayIconEffect(int effect_id, std::optional<engine::Vec2> pos = std::nullopt,
                      std::optional<int> loops = std::nullopt, std::optional<double> scale = std::nullopt);

 protected:
  struct Spot {
    int entry = 0;
    std::string layout;
    double x_offset = 0;
    double y = 0;
    std::string sheet;
    std::function<void()> tap;
  };
  explicit FestivalPulseIconView(Spot spot);

  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

  bool hide_btn_on_close_ = false;

 private:
  Spot spot_;
  engine::RefPtr<engine::AnimSprite> icon_effect;
};

class CaiShenBossView : public FestivalPulseIconView {
 public:
  CaiShenBossView();
};

class NianShouBossView : public FestivalPulseIconView {
 public:
  static constexpr int kTeleId = 329;
  NianShouBossView();
};

class MoonItemRainIconView : public FestivalPulseIconView {
 public:
  static constexpr int kTeleId = 186;
  MoonItemRainIconView();
};

class MoonMonsterRainIconView : public FestivalPulseIconView {
 public:
  static constexpr int kTeleId = 186;
  MoonMonsterRainIconView();
};

// Opens while the firework red-envelope activity is open and the role is level 200 or more.
class NewYearRedPackView : public FestivalPulseIconView {
 public:
  static constexpr int kLevel = 200;
  NewYearRedPackView();
  ~NewYearRedPackView() override;

  void RedPackDataBack(bool state);
  void SetIsLevelMatch();
  void SetViewOpenState();
  bool GetActOpenState() const { return act_open_state; }
  bool GetIsLevelMatch() const { return is_level_match; }

 private:
  bool act_open_state = false;
  bool is_level_match = false;
  ScopedBinding open_state_binding_;
};

// The server's record of the bought boss-fight buff.
struct BossInspireState {
  int leftTime = 0;
  std::optional<int> curTimes;
};

class YearMonsterInspireView : public XuiBaseView {
 public:
  YearMonsterInspireView();
  ~YearMonsterInspireView() override;

  void SetData(const std::optional<BossInspireState>& info);
  void OnInspireBtnClick();
  int GetCdTime() const { return countdown_.Left(); }
  std::optional<int> GetCurTimes() const { return curTimes; }
  bool IsTicking() const { return countdown_.IsTicking(); }
  Alert* GetAlert() const { return alert_box.get(); }
  // The confirmation's text: the price's count and item name and the buff's gain.
  static std::string CostText();

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ReleaseCallBack() override;

 private:
  std::optional<int> curTimes;
  BuffCountdown countdown_;
  ViewPtr<Alert> alert_box;
};

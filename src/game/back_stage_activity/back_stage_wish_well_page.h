#pragma once
// The wish well of the hub: wishes held and received, the time to the next wish, the shared win
// records and a splash on each wish.
#include <memory>
#include <optional>

#include "engine/anim_sprite.h"
#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/common/activity_set_window.h"
#include "game/common/list_view.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

class BackStageWishWellPage : public ActivityPage {
 public:
  static constexpr int kEffect = 112;
  static constexpr int kEffectZ = 999;
  ~BackStageWishWellPage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void OnStartWishClick();
  ListView* GetRecordList() const { return records_.get(); }
  engine::AnimSprite* GetEffect() const { return effect_.get(); }
  int EffectPlays() const { return plays_; }

 private:
  void FlushInfo();
  // From the timer a due wish asks for data, at most once a second; a data change never asks.
  void FlushRemainTime(bool from_tick);
  void PlayEffec();

  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> records_;
  engine::RefPtr<engine::AnimSprite> effect_;
  int plays_ = 0;
  ScopedBinding binding_;
  TimerHandle timer_;
  std::optional<double> last_ask_;
};

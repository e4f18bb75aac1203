#pragma once
#include <cstdint>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/base_render.h"
#include "game/common/view_ptr.h"
#include "runtime/timer_quest.h"

class Alert;

// One guild of the alliance tab: level, name, leader, members, the alliance state and its
// buttons (propose, accept, end, refuse), and the countdown of the own pending proposal.
class GuildListItem : public BaseRender {
 public:
  static constexpr double kW = 760, kH = 56;
  GuildListItem();
  ~GuildListItem() override;
  const char* Kind() const override { return "GuildListItem"; }
  bool IsCounting() const { return timer_.Active(); }
  // The agree button's press.
  void OnInvateJie();
  void OnRefuse();
  Alert* GetAlert() const { return alert_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  static constexpr std::int64_t kMaxEpoch = 100'000'000'000;
  // Seconds until the own proposal on this row runs out (below 0 when none or gone).
  std::int64_t Left() const;
  void ShowLeft(std::int64_t left);
  // One step of the pending proposal's countdown; stops the timer once it has run out.
  void Tick();

  engine::RefPtr<engine::Text> txt_guild_level_, txt_guild_name_, txt_chairman_name_, txt_num_, txt_chaoshi_,
      txt_had_jimeng_;
  engine::RefPtr<engine::Button> btn_agree_, btn_refuse_;
  ViewPtr<Alert> alert_;
  TimerHandle timer_;
};

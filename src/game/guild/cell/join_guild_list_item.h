#pragma once
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/base_render.h"

// One guild of the joining tab: level, name, leader, members against the level's cap, and the
// join button.
class JoinGuildListItem : public BaseRender {
 public:
  static constexpr double kW = 760, kH = 56;
  const char* Kind() const override { return "JoinGuildListItem"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  engine::RefPtr<engine::Text> lbl_rank_num_, lbl_guild_name_, lbl_chairman_name_, lbl_people_num_;
  engine::RefPtr<engine::Button> btn_join_req_;
};

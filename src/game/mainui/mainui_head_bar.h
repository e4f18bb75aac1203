#pragma once
// HUD part: head bar: portrait, bars, level, VIP, attack mode, target heads.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/node.h"
#include "game/mainui/mainui_part.h"

class MainuiHeadBar : public MainuiPart {
 public:
  explicit MainuiHeadBar(MainuiView* view) : MainuiPart(view) {}
  void SetClickHeadCallback(std::function<void()> callback);
  void HeadbarRemindGroupChange(const std::string& group, int count);
  void SetMainRoleName(const std::string& name);
  void UpdateBattle();
  void SetMainRoleLevel(std::int64_t level);
  void SetMainRoleCircle(std::int64_t circle);
  void SetMainRoleVip(std::int64_t grade);
  void UpdateMainRoleAvatar();
  void SetMainRoleProf(std::int64_t prof);
  engine::Node* GetMainRoleBtn() const;
  void SetAttackMode(int mode);
};

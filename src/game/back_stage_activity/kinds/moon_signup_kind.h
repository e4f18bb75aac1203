#pragma once
// The moon sign-up: the server record stored whole; results are followed by fresh data.
#include <optional>

#include "game/back_stage_activity/back_stage_activity_data.h"

class BsMoonSignupKind : public ActKindBase {
 public:
  explicit BsMoonSignupKind(BackStageActivityData& model) : model_(model) {}

  void InitMoonSignupData(const BsActData& a);
  bool IsMoonSignupNeedRemind() const;
  void ClearMoonSignupData() { moon_signup_info.reset(); }
  const nlohmann::json* GetMoonSignupCfg() const;
  const std::optional<BsMoonSignupInfo>& GetMoonSignupData() const { return moon_signup_info; }
  std::optional<BsMoonSignupInfo> moon_signup_info;

 private:
  BackStageActivityData& model_;
};

#pragma once
// What other features read of the daily activities: the common teleport rows.
#include <optional>

#include "runtime/singleton_slot.h"

struct CommonTeleCfg {
  int id = 0;
  int sceneId = 0;
  int x = 0;
  int y = 0;
};

class ActivityData : public Singleton<ActivityData, SingletonPolicy::KeepFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ActivityData] attempt to create singleton twice!";

  // The row of `CommonTeleportCfg` for that id; nothing (logged once) without one.
  static std::optional<CommonTeleCfg> GetCommonTeleCfg(int tele_id);
};

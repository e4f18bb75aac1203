#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class KunShouZhiDouCtrl : public BaseController, public Singleton<KunShouZhiDouCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[KunShouZhiDouCtrl]:Attempt to create singleton twice!";

  // The beast battle's scene (`sceneId` of CrossBeastBattleCfg).
  static bool IsKunShouZhiDouMap(int scene_id);
};

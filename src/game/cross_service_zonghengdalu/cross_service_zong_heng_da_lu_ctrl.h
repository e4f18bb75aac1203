#pragma once
#include <array>

#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class SCZongHengDaLuSmallMapData;

class CrossServiceZongHengDaLuCtrl : public BaseController,
                                     public Singleton<CrossServiceZongHengDaLuCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[CrossServiceZongHengDaLuCtrl]:Attempt to create singleton twice!";

  // The land war's scenes.
  static constexpr std::array<int, 32> ZongHengDaluCrossMapList{5,   45,  62,  154, 155, 156, 164, 174, 175, 176, 177,
                                                                201, 202, 203, 204, 213, 214, 215, 216, 217, 218, 219,
                                                                220, 221, 222, 227, 228, 229, 243, 244, 260, 263};

  // A scene of the land war.
  static bool IsZongHengDaLuMap(int scene_id);
  // The endless trial's scene (`sceneId` of CrossEndlessTrialsConfig).
  static bool IsCrossEndlessTrainScene(int scene_id);

  CrossServiceZongHengDaLuCtrl();
  ~CrossServiceZongHengDaLuCtrl() override;
  // Asks the land-war small map's data.
  static void SendGetZongHengSmallMapData();
  void OnSmallMapData(const SCZongHengDaLuSmallMapData& msg);
};

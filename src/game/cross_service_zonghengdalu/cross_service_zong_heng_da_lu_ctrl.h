#pragma once
#include <array>

#include "cross_service_zonghengdalu.pb.h"
#include "game/common/base_controller.h"
#include "game/common/view_ptr.h"
#include "game/cross_service_zonghengdalu/endless_train_cd_tip_view.h"
#include "runtime/singleton_slot.h"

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
  // Land-war scenes that keep the ordinary revive window.
  static constexpr std::array<int, 9> ZongHengDaluCommonlyFuHuo{154, 155, 156, 164, 201, 202, 203, 204, 263};
  // A land-war scene whose revive window shows the land-war cost and titles.
  static bool IsUseZongHengDaLuFuHuo(int scene_id);
  // The endless trial's scene (`sceneId` of CrossEndlessTrialsConfig).
  static bool IsCrossEndlessTrainScene(int scene_id);

  // When the land-war activity running now is another than the last one seen, remembers it and
  // lets the activity tips open or close their notice. Nothing running keeps the last one.
  void CheckOpenActivity();
  int GetOpenActId() const { return open_act_id_; }
  // How often CheckOpenActivity has asked the activity tips.
  int GetTipsAsks() const { return tips_asks_; }

  CrossServiceZongHengDaLuCtrl();
  // Asks how many camp gates the land war's small map shows.
  void SendGetZongHengSmallMapData();
  void OnSCZongHengDaLuSmallMapData(const SCZongHengDaLuSmallMapData& msg);
  EndlessTrainCdTipView* GetEndlessTrainCdTipView() const { return cd_tip_view_.get(); }

 private:
  int open_act_id_ = 0;
  int tips_asks_ = 0;
  ViewPtr<EndlessTrainCdTipView> cd_tip_view_;
};

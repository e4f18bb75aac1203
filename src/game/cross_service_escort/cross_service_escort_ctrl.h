#pragma once
// The cross-server escort: the map's carts, the gift record with its claim checks and red dot,
// the claims, the cart tracking and the in-scene pane on the escort map.
#include <memory>
#include <string_view>

#include "game/common/base_controller.h"
#include "game/common/view_ptr.h"
#include "game/cross_service_escort/cross_service_escort_data.h"
#include "runtime/singleton_slot.h"

class SCCrossServiceEscortMapInfo;
class SCCrossServiceGetGiftInfo;
class SCTrackEscortReqInfo;
class CrossServiceEscortView;
class CrossServiceEscortJiFenView;
class CrossServiceEscortJiFenRankView;

class CrossServiceEscortCtrl : public BaseController,
                               public Singleton<CrossServiceEscortCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[CrossServiceEscortCtrl]:Attempt to create singleton twice!";
  // The cross activity whose running forbids the claims.
  static constexpr int kEscortActivity = 1;

  CrossServiceEscortCtrl();
  ~CrossServiceEscortCtrl() override;

  CrossServiceEscortData& Data() { return *data_; }

  void GetCrossServiceGift(int type, int gift_type);
  void TrackEscortReq();
  // 1 when that reward can be claimed now.
  static int CheackWinGiftTips();
  static int CheackLostGiftTips();
  static int CheackPersonalGiftTips();
  static int GetRemindNum(std::string_view name);
  // Whether the escort activity runs now.
  static bool IsActivityRunning();
  static int MyCamp();

  void OnRecvMainRoleInfo();
  void OnChangMap(int scene_id);
  // A walk that ends at the escort NPC of the player's camp talks to it: the main window opens.
  void OnMainRoleMoveEnd();

 private:
  // Replaces the carts and tells the map.
  void OnCrossServiceEscortMapInfo(const SCCrossServiceEscortMapInfo& msg);
  void OnCrossServiceGetGiftInfo(const SCCrossServiceGetGiftInfo& msg);
  void OnTrackEscortReqInfo(const SCTrackEscortReqInfo& msg);

  std::unique_ptr<CrossServiceEscortData> data_;
  ViewPtr<CrossServiceEscortView> view_;
  ViewPtr<CrossServiceEscortJiFenView> jifen_view_;
  ViewPtr<CrossServiceEscortJiFenRankView> rank_view_;
};

#pragma once
// The cross secret land: the panel of the player's floor as the server last pushed it, and the
// enter, buy-buff and panel requests. The floors are the rows of CrossMysteriousLandCfg.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/common/base_controller.h"
#include "game/common/common_struct.h"
#include "game/common/view_ptr.h"
#include "runtime/singleton_slot.h"

class SCCrossBossMiJingPanelInfo;
class CrossBossMiJingView;

struct CrossBossMiJingPanel {
  int bossState = 0;  // 1 alive
  int npcState = 0;   // 1 the next floor is open
  int hasBuy = 0;     // 0 not bought
  int leftTime = 0;
  int bossX = 0, bossY = 0;
  int npcX = 0, npcY = 0;
};

struct CrossMysteriousFloor {
  int sceneId = 0;
  int floorIdx = 0;
  std::string buffDesc;
  std::vector<AwardRecord> showAwards;
  int tier = 0;  // `tier` of the first `cond` clause
  std::string itemName;
  std::string purchaseNotice;
  int npcId = 0;
  int monsterId = 0;
};

class CrossBossMijingCtrl : public BaseController,
                            public Singleton<CrossBossMijingCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[CrossBossMijingCtrl]:Attempt to create singleton twice!";
  static constexpr const char* kTable = "CrossMysteriousLandCfg";

  CrossBossMijingCtrl();
  ~CrossBossMijingCtrl() override;

  // The floors in table order; malformed rows skipped (logged once).
  static std::vector<CrossMysteriousFloor> Floors();
  // `floorIdx` of the first floor on the scene; -1 for a scene that is no floor.
  static int GetFloorBySceneId(int scene_id);
  // The floor entry with that number, if any.
  static std::optional<CrossMysteriousFloor> FloorByIdx(int floor);

  void SendEnter();
  void SendBuyBuff(int floor);
  void GetPanelInfo();

  const std::optional<CrossBossMiJingPanel>& info() const { return info_; }
  void OnSCCrossBossMiJingPanelInfo(const SCCrossBossMiJingPanelInfo& msg);

 private:
  std::optional<CrossBossMiJingPanel> info_;
  ViewPtr<CrossBossMiJingView> view_;
};

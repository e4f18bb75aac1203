#pragma once
// The cross-server hub's controller: asks the cross activity states after every main-role info
// and keeps each list that arrives, the boss temple and tower messages with their senders, the
// tower rank reward states and their red dot, and the hub window.
#include <map>
#include <memory>
#include <string_view>

#include "game/common/base_controller.h"
#include "game/common/view_ptr.h"
#include "game/cross_service_activity/cross_activity/cross_activity_data.h"
#include "runtime/singleton_slot.h"

class CrossActivityView;
class CrossChanJinGeView;
class CrossPatrolBossView;
class CrossBossTempleView;
class CrossBossTempleExchangeView;
class CrossServerGemNpcView;
class CrossServerPataNpcView;
class CrossServerPataRankView;
class SCCrossServiceActivityState;
class CSCrossServerBossTempleDataBack;
class CSCrossServerBossTempleMapDataBack;
class SCCrossPataNpcViewData;
class SCCrossPataRankData;
class SCCrossPataRankGetState;

class CrossActivityCtrl : public BaseController, public Singleton<CrossActivityCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[CrossActivityCtrl]:Attempt to create singleton twice!";

  CrossActivityCtrl();
  ~CrossActivityCtrl() override;

  void OnRecvMainRoleInfo();

  void ReqGetCrossServiceActivity(int type);
  // The server takes the player to the patrol boss.
  static void ReqCSGoToPatrolBoss();
  static void ReqCrossServerBossTemple();
  static void ReqCrossServerBossTempleEnter(int index);
  static void ReqCrossServerBossTempleHandIn(int index, int opr);
  // Asks the boss temple's map.
  static void ReqCrossServerBossTempleMap();
  static void ReqGetCrossPataNpcData();
  static void ReqGetCrossPataRankData(int floor);
  static void ReqEnterCrossPataCopy(int floor);
  static void ReqCrossPataGetAward(int type, int floor);

  void CrossServiceActivityStateBack(const SCCrossServiceActivityState& msg);
  void DoCSCrossServerBossTempleDataBack(const CSCrossServerBossTempleDataBack& msg);
  void DoCSCrossServerBossTempleMapDataBack(const CSCrossServerBossTempleMapDataBack& msg);
  void DoSCCrossPataNpcViewData(const SCCrossPataNpcViewData& msg);
  void DoSCCrossPataRankData(const SCCrossPataRankData& msg);
  void DoSCCrossPataRankGetState(const SCCrossPataRankGetState& msg);

  // CrossPataAward: 1 when a floor from 1 up to the first missing one can be claimed.
  int GetRemindNum(std::string_view name) const;
  // Floor -> 0 nothing, 1 claimable, 2 claimed.
  const std::map<int, int>& GetCrossPataMyGetState() const { return crossPataMyGetState; }

  CrossActivityData* GetData() const { return data_.get(); }
  CrossActivityView* GetView() const { return view_.get(); }

 private:
  std::unique_ptr<CrossActivityData> data_ = std::make_unique<CrossActivityData>();
  ViewPtr<CrossActivityView> view_;
  ViewPtr<CrossChanJinGeView> cjgview;
  ViewPtr<CrossPatrolBossView> patrolBossview;
  ViewPtr<CrossBossTempleView> corssBossTempleview;
  ViewPtr<CrossBossTempleExchangeView> corssBossTempleExchangeview;
  ViewPtr<CrossServerGemNpcView> crossServerGemNpcView;
  ViewPtr<CrossServerPataNpcView> crossServerPataNpcView;
  ViewPtr<CrossServerPataRankView> crossServerPataRankView;
  std::map<int, int> crossPataMyGetState;
};

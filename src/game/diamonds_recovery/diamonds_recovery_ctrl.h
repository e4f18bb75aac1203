#pragma once
// The diamond buy-back of the first server days: asks the uses left of every listed entry after
// each login, keeps them, decides the buy-back periods from the server's open date, and keeps
// the red dots of the rebirth-circle list and the suit list. The buy-back itself is the role's
// recycle request; the server answers it with new counts.
#include <memory>
#include <optional>
#include <vector>

#include "diamonds_recovery.pb.h"
#include "game/bag/decompose/decompose_ctrl.h"
#include "game/common/base_controller.h"
#include "game/common/view_ptr.h"
#include "game/diamonds_recovery/diamonds_recovery_data.h"
#include "runtime/scoped_notify.h"
#include "runtime/singleton_slot.h"

class DiamondsRecoveryView;

// A suit with the recycle entry it is handed in through: suit i goes with entry i of every
// type-11 entry in ascending item id; an entry not open today leaves the suit closed.
struct RecoverySuitRow {
  int index = 0;  // position in the suit list, from 1
  RecoverySuit suits;
  const RecycleEntry* recycle = nullptr;
  bool open = false;
  std::int64_t sortIndex = 0;
};

class DiamondsRecoveryCtrl : public BaseController,
                             public Singleton<DiamondsRecoveryCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[DiamondsRecoveryCtrl]:Attempt to create singleton twice!";

  DiamondsRecoveryCtrl();
  ~DiamondsRecoveryCtrl() override;

  static void ReqServerUseTime(int type);
  void OnServerUseTimeData(const SCServerUseTimeData& msg);
  void OnServerUseLog(const SCServerUseLog& msg);

  static int CheckRecycleTips();
  static int CheckRecycleTZTips();
  static int GetRemindNum(std::string_view name);
  // True while the period of the second item list still runs (its end: local midnight of the
  // open date plus N days).
  static bool IsItemRecycleTimeEnd();
  static bool IsPeriodRunning(std::int64_t open_time, int last_day, double now);
  // The suits that have a recycle entry, with it.
  static std::vector<RecoverySuitRow> GetSuitRows(const YuanBaoRecycleCfg& cfg);
  // Every item of the suit is in the bag.
  static bool IsSuitInBag(const RecoverySuit& suit);

  DiamondsRecoveryView* GetView() const { return view_.get(); }

 private:
  void OnRecvMainRoleInfo();
  void OnPassDay();
  void RoleDataChange(int key);
  void ItemDataChangeCallback();

  std::unique_ptr<DiamondsRecoveryData> data_;
  ViewPtr<DiamondsRecoveryView> view_;
  ScopedNotify bag_token_;
};

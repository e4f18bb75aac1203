#pragma once
// The boss kill record: the fetched kill-task rewards, the claim and altar requests, three red
// dots and the one-time invitation when the feature opens.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "game/common/base_controller.h"
#include "game/common/view_ptr.h"
#include "game/kill_boss_record/kill_boss_record_data.h"
#include "runtime/event_system.h"
#include "runtime/scoped_notify.h"
#include "runtime/singleton_slot.h"

class SCSetKillBossTaskState;
class SCSetKillBossTaskStateOne;
class KillBossRecordView;
class KillBossRecordAdvertsView;

namespace KillBossRecordEvent {
inline constexpr EventId<> TaskFetchStateChange{"KillBossRecordEvent.TaskFetchStateChange"};
}  // namespace KillBossRecordEvent

class KillBossRecordCtrl : public BaseController, public Singleton<KillBossRecordCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[KillBossRecordCtrl]:Attempt to create singleton twice!";

  KillBossRecordCtrl();
  ~KillBossRecordCtrl() override;

  void GetRewardReq(int task_id);
  void DevilAltarEnter(int idx);
  std::optional<int> CheckRemind(std::string_view name) const;
  KillBossRecordData* GetData() const { return data_.get(); }

  void OnSetKillBossTaskState(const SCSetKillBossTaskState& msg);
  void OnSetKillBossTaskStateOne(const SCSetKillBossTaskStateOne& msg);

 private:
  void AfterFetchChange();
  // level/circle: the changed attribute's new value; the other is read from the role.
  void CheckOpenInvite(std::optional<std::int64_t> level = std::nullopt,
                       std::optional<std::int64_t> circle = std::nullopt);
  void OnRoleAttrChange(int key, std::int64_t value);

  std::unique_ptr<KillBossRecordData> data_;
  ViewPtr<KillBossRecordView> view_;
  ViewPtr<KillBossRecordAdvertsView> adverts_view_;
  ScopedNotify role_attr_;
};

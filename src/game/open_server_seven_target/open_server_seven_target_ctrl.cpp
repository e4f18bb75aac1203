/*
 * Connects the server's seven-day target messages to the stored data, the window, the entry icon
 * and the red-dot check. Replies are written to the data object first and announced afterwards, so
 * listeners that react to the change event read the new values. The callbacks registered with the
 * global managers look up the data through its Instance when they run, and answer "closed" or 0
 * while there is none.
 */
#include "game/open_server_seven_target/open_server_seven_target_ctrl.h"

#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/view_name.h"
#include "game/events/achievement_event_type.h"
#include "game/open_server_seven_target/open_server_seven_target_view.h"
#include "game/openserviceacitivity/open_server_activity_event_type.h"
#include "open_server_seven_target.pb.h"
#include "runtime/fun_open_rules.h"

OpenServerSevenTargetCtrl::OpenServerSevenTargetCtrl()
    : data_(std::make_unique<OpenServerSevenTargetData>()),
      view_(MakeView<OpenServerSevenTargetView>()),
      life_(
          *this, [this] { SendOpenServerSevenTargetDataReq(); }, OfferLifecycle::Refresh::EveryDay) {
  REGISTER_PROTOCOL(SCOpenServerSevenTargetDataBack, OnOpenServerSevenTargetDataBack);
  REGISTER_PROTOCOL(SCOpenServerSevenTargetAwardStateBack, OnOpenServerSevenTargetAwardStateBack);
  // Achievement changes can make a target claimable without any seven-day message arriving, so the
  // dot is worked out again here too.
  Bind(AchievementEventType::ACHIEVE_DATA_CHANGE, [] {
    if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::OpenServerSevenTarget);
  });
  FunOpenRules::Set(ViewName::OpenServerSevenTargetView, [] {
    return OpenServerSevenTargetData::Instance && OpenServerSevenTargetData::Instance->IsShowServerSevenTargetIcon();
  });
  if (RemindManager::Instance) {
    RemindManager::Instance->RegisterCheckRemind(
        [](std::string_view) {
          return OpenServerSevenTargetData::Instance
                     ? OpenServerSevenTargetData::Instance->CheckOpenServerSevenTargetRemind()
                     : 0;
        },
        RemindName::OpenServerSevenTarget);
    RemindManager::Instance->SetRemindGroup(RemindGroupName::OpenServerSevenTargetView,
                                            {std::string(RemindName::OpenServerSevenTarget)});
  }
}

OpenServerSevenTargetCtrl::~OpenServerSevenTargetCtrl() {
  // The open rule is shared by view name, so an object that is no longer the current Instance must
  // not clear it.
  if (Instance == this) FunOpenRules::Clear(ViewName::OpenServerSevenTargetView);
  // The view goes before the data it reads. Both resets run ahead of the members' own destruction,
  // so life_ is still whole at this point.
  view_.reset();
  data_.reset();
}

void OpenServerSevenTargetCtrl::SendOpenServerSevenTargetDataReq() {
  SendProtocol(NewProtocol<CSOpenServerSevenTargetDataReq>());
}

void OpenServerSevenTargetCtrl::SendOpenServerSevenTargetGetAwardReq(int award_idx) {
  auto& req = NewProtocol<CSOpenServerSevenTargetGetAwardReq>();
  req.set_award_idx(award_idx);
  SendProtocol(req);
}

void OpenServerSevenTargetCtrl::Announce() {
  OfferLifecycle::Announce({.event = &OpenServerActivityEventType::OPENSERVER_SEVEN_TARGET_CHANGE,
                            .icon_view = ViewName::OpenServerSevenTargetView,
                            .reminds = {RemindName::OpenServerSevenTarget}});
}

// A full snapshot: the new map replaces the old one, so a box absent from the message loses its
// state. If an index is repeated, the last entry wins.
void OpenServerSevenTargetCtrl::OnOpenServerSevenTargetDataBack(const SCOpenServerSevenTargetDataBack& msg) {
  if (!OpenServerSevenTargetData::Instance) return;
  std::map<int, int> states;
  for (const auto& s : msg.award_data_list()) states[s.award_idx()] = s.award_state();
  OpenServerSevenTargetData::Instance->SetOpenServerSevenTargetData(msg.count_point(), std::move(states));
  Announce();
}

void OpenServerSevenTargetCtrl::OnOpenServerSevenTargetAwardStateBack(
    const SCOpenServerSevenTargetAwardStateBack& msg) {
  // Changes a single box and leaves the points alone. An index outside the table is refused by the
  // data object, and then nothing is announced.
  if (OpenServerSevenTargetData::Instance &&
      OpenServerSevenTargetData::Instance->UpdateOpenServerSevenTargetData(msg.award_idx(), msg.award_state()))
    Announce();
}

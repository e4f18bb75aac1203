/*
 * Requests the packet states, sends claims and hands each answer to the data object. life_ runs
 * the login step, which sends the request and announces the icon and red dot; each answer passes
 * through life_.Handle with the storing step, the change event and the red dot that depends on it.
 */
#include "game/level_red_bag/level_red_bag_ctrl.h"

#include <algorithm>

#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/view_name.h"
#include "game/events/welfare_event_type.h"
#include "game/level_red_bag/level_red_bag_view.h"
#include "level_red_bag.pb.h"

LevelRedBagCtrl::LevelRedBagCtrl()
    : view_(MakeView<LevelRedBagView>()),
      data_(std::make_unique<LevelRedBagData>()),
      life_(
          *this,
          [this] {
            SendDataInitReq();
            OfferLifecycle::Announce(
                {.event = nullptr, .icon_view = ViewName::LevelRedBagView, .reminds = {RemindName::LevelRedBag}});
          },
          OfferLifecycle::Refresh::LoginOnly) {
  REGISTER_PROTOCOL(SCLevelRedBagDataBack, OnLevelRedBagDataBack);
  if (RemindManager::Instance) {
    RemindManager::Instance->RegisterCheckRemind([this](std::string_view) { return CheckLevelRedBag(); },
                                                 RemindName::LevelRedBag);
    RemindManager::Instance->SetRemindGroup(RemindGroupName::LevelRedBag, {std::string(RemindName::LevelRedBag)});
  }
}

// Resets the view first so that the data outlives it; left to member order, data_ would go before
// view_.
LevelRedBagCtrl::~LevelRedBagCtrl() {
  view_.reset();
  data_.reset();
}

void LevelRedBagCtrl::SendDataInitReq() { SendProtocol(NewProtocol<CSLevelRedBagDataReq>()); }

void LevelRedBagCtrl::LevelRedBagGetRewardReq(int index) {
  auto& req = NewProtocol<CSLevelRedBagGetAwardReq>();
  req.set_award_idx(index);
  SendProtocol(req);
}

// A flag, not a count: states {2, 1, 1} give 1, while {0, 2} or an empty list give 0.
int LevelRedBagCtrl::CheckLevelRedBag() const {
  if (!LevelRedBagData::Instance) return 0;
  const std::vector<int>& states = LevelRedBagData::Instance->GetLevelRedBagData();
  return std::any_of(states.begin(), states.end(), [](int s) { return s == 1; }) ? 1 : 0;
}

void LevelRedBagCtrl::OnLevelRedBagDataBack(const SCLevelRedBagDataBack& msg) {
  // The HUD's red-packet icon listens for the event itself.
  life_.Handle(
      [&] {
        if (LevelRedBagData::Instance) LevelRedBagData::Instance->SetLevelRedBagData(msg);
      },
      {.event = &WelfareEventType::LEVEL_RED_BAG_DATA_CHANGE, .icon_view = {}, .reminds = {RemindName::LevelRedBag}});
}

/*
 * Runs the free-give offer's traffic: it requests each track's state, feeds the answers to the
 * model and announces real changes. Full answers replace a track's state and award answers update
 * one entry, and both handlers share Announce. The constructor also registers the rule that opens
 * the window and the check for its red dot; both ask the model each time they are called.
 */
#include "game/open_server_free_give/open_server_free_give_ctrl.h"

#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/view_name.h"
#include "game/open_server_free_give/open_server_free_give_view.h"
#include "game/openserviceacitivity/open_server_activity_event_type.h"
#include "open_server_free_give.pb.h"
#include "runtime/fun_open_rules.h"

OpenServerFreeGiveCtrl::OpenServerFreeGiveCtrl()
    : data_(std::make_unique<OpenServerFreeGiveData>()),
      view_(MakeView<OpenServerFreeGiveView>()),
      life_(
          *this,
          [this] {
            // Tracks count from 1 and each needs its own request, because a request carries a
            // single act_type. The answers therefore arrive as separate messages.
            for (int t = 1; t <= OpenServerFreeGiveData::kTracks; ++t) SendOpenServerFreeGiveDataReq(t);
          },
          OfferLifecycle::Refresh::EveryDay) {
  REGISTER_PROTOCOL(SCOpenServerFreeGiveDataBack, OnOpenServerFreeGiveDataBack);
  REGISTER_PROTOCOL(SCOpenServerFreeGiveAwardStateBack, OnOpenServerFreeGiveAwardStateBack);
  // The rule captures nothing and looks the model up on each call, so it follows whichever model
  // is current and answers false when there is none.
  FunOpenRules::Set(ViewName::OpenServerFreeGiveView, [] {
    return OpenServerFreeGiveData::Instance && OpenServerFreeGiveData::Instance->IsShowServerFreeGiveIcon();
  });
  if (RemindManager::Instance) {
    RemindManager::Instance->RegisterCheckRemind(
        [](std::string_view) {
          return OpenServerFreeGiveData::Instance ? OpenServerFreeGiveData::Instance->CheckOpenServerFreeGiveRemind()
                                                  : 0;
        },
        RemindName::OpenServerFreeGive);
    RemindManager::Instance->SetRemindGroup(RemindGroupName::OpenServerFreeGiveView,
                                            {std::string(RemindName::OpenServerFreeGive)});
  }
}

OpenServerFreeGiveCtrl::~OpenServerFreeGiveCtrl() {
  // Only the current controller clears the rule. If another one has taken over Instance, the rule
  // under this name is the one it set, and clearing it here would leave that controller without
  // it.
  if (Instance == this) FunOpenRules::Clear(ViewName::OpenServerFreeGiveView);
  // The window goes before the model it displays.
  view_.reset();
  data_.reset();
}

void OpenServerFreeGiveCtrl::SendOpenServerFreeGiveDataReq(int act_type) {
  auto& req = NewProtocol<CSOpenServerFreeGiveDataReq>();
  req.set_act_type(act_type);
  SendProtocol(req);
}

void OpenServerFreeGiveCtrl::SendOpenServerFreeGiveGetAwardReq(int act_type, int award_idx) {
  auto& req = NewProtocol<CSOpenServerFreeGiveGetAwardReq>();
  req.set_act_type(act_type);
  req.set_award_idx(award_idx);
  SendProtocol(req);
}

// Sends the event, the icon's view name and the red dot together, so no handler can update one and
// forget the others.
void OpenServerFreeGiveCtrl::Announce() {
  OfferLifecycle::Announce({.event = &OpenServerActivityEventType::OPENSERVER_FREE_GIVE_CHANGE,
                            .icon_view = ViewName::OpenServerFreeGiveView,
                            .reminds = {RemindName::OpenServerFreeGive}});
}

void OpenServerFreeGiveCtrl::OnOpenServerFreeGiveDataBack(const SCOpenServerFreeGiveDataBack& msg) {
  if (!OpenServerFreeGiveData::Instance) return;
  FreeGiveTrackState state;
  // The message is copied into a plain state first, so the model does not depend on the message's
  // lifetime; the finished state is then moved in.
  state.giftbag_state = msg.award_data_list().giftbag_state();
  state.target_count = msg.award_data_list().target_count();
  state.day_award_state_list.assign(msg.award_data_list().day_award_state_list().begin(),
                                    msg.award_data_list().day_award_state_list().end());
  // The setter's result decides: on false nothing is announced, so listeners are not woken for an
  // answer the model did not take as a change.
  if (OpenServerFreeGiveData::Instance->SetOpenServerFreeGiveData(msg.act_type(), std::move(state))) Announce();
}

void OpenServerFreeGiveCtrl::OnOpenServerFreeGiveAwardStateBack(const SCOpenServerFreeGiveAwardStateBack& msg) {
  // The null check short-circuits, so without a model the message is dropped and nothing is
  // announced.
  if (OpenServerFreeGiveData::Instance && OpenServerFreeGiveData::Instance->UpdateOpenServerFreeGiveData(
                                              msg.act_type(), msg.award_idx(), msg.award_state()))
    Announce();
}

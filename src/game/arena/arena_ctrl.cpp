/*
 * Links the arena's server messages to its model and windows. Each handler first stores its
 * message in ArenaData and then announces it, by event for the base and rank data and by switching
 * windows for a match. The static request functions all go through SendEmpty, which needs a live
 * controller. Login triggers the first base request, whose answer also refreshes the red dot.
 */
#include "game/arena/arena_ctrl.h"

#include "arena.pb.h"
#include "core/login_event_type.h"
#include "engine/log.h"
#include "game/arena/arena_data.h"
#include "game/arena/arena_fight_scene_view.h"
#include "game/arena/arena_find_match_view.h"
#include "game/arena/arena_step_reward_tips.h"
#include "game/arena/arena_win_result.h"
#include "game/arena/pages/arena_info_page.h"
#include "game/arena/pages/arena_rnak_page.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/honor/honor_view.h"

ArenaCtrl::ArenaCtrl() {
  // An object that is not the current Instance stays empty: it has no data and registers no
  // handlers.
  if (Instance != this) return;
  data_ = std::make_unique<ArenaData>();
  fight_scene_view_ = MakeView<ArenaFightSceneView>();
  find_match_view_ = MakeView<ArenaFindMatchView>();
  win_result_view_ = MakeView<ArenaWinResult>();
  honor_view_ = MakeView<HonorView>(std::make_unique<ArenaInfoPage>(), std::make_unique<ArenaRnakPage>());
  REGISTER_PROTOCOL(SCArenaBaseInfoIss, OnArenaBaseInfoIss);
  REGISTER_PROTOCOL(SCArenaMatchInfoIss, OnArenaMatchInfoIss);
  REGISTER_PROTOCOL(SCArenaRankInfoIss, OnArenaRankInfoIss);
  // The base data is requested once the main role's info has arrived.
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { OnRecvMainRoleInfo(); });
  // The check looks up Instance instead of capturing this, so it answers 0 when no controller
  // exists.
  if (RemindManager::Instance)
    RemindManager::Instance->RegisterCheckRemind(
        [](std::string_view name) { return ArenaCtrl::Instance ? ArenaCtrl::Instance->GetRemindNum(name) : 0; },
        RemindName::ArenaCanFight);
}

ArenaCtrl::~ArenaCtrl() {
  // The data goes before the windows, so a window's teardown must not count on this ArenaData.
  data_.reset();
  honor_view_.reset();
  fight_scene_view_.reset();
  find_match_view_.reset();
  win_result_view_.reset();
  step_reward_tips_.reset();
}

// Sends a message with no fields set. Without a controller the request is logged by its message
// name and dropped.
template <class Msg>
void ArenaCtrl::SendEmpty() {
  if (!Instance) {
    Log("[ArenaCtrl] no controller to send ", Msg::descriptor()->name());
    return;
  }
  Instance->SendProtocol(Instance->NewProtocol<Msg>());
}

void ArenaCtrl::ArenaBaseInfoReq() { SendEmpty<CSArenaBaseInfoReq>(); }
void ArenaCtrl::ArenaMatchReq() { SendEmpty<CSArenaMatchReq>(); }
void ArenaCtrl::ArenaBuyTimeReq() { SendEmpty<CSArenaBuyTimeReq>(); }
void ArenaCtrl::ArenaRankReq() { SendEmpty<CSArenaRankReq>(); }
void ArenaCtrl::ArenaFetchFightAwardsReq() { SendEmpty<CSArenaFetchFightAwardsReq>(); }

void ArenaCtrl::OnRecvMainRoleInfo() { ArenaBaseInfoReq(); }

// Names other than ArenaCanFight give 0.
int ArenaCtrl::GetRemindNum(std::string_view name) const {
  if (name != RemindName::ArenaCanFight || !data_) return 0;
  return data_->GetRemindNum();
}

// The tip is made on the first call and reused; its step and position are set before it opens.
void ArenaCtrl::OpenShowRewardView(int step, double x, double y) {
  if (!step_reward_tips_) step_reward_tips_ = MakeView<ArenaStepRewardTips>();
  step_reward_tips_->SetData(step, x, y);
  step_reward_tips_->Open();
}

void ArenaCtrl::OnArenaBaseInfoIss(const SCArenaBaseInfoIss& msg) {
  if (!data_) return;
  data_->SetArenaBaseData(msg);
  // Fired after the data is stored, so listeners read the new state; the reminder likewise counts
  // from the new fights left.
  Fire(ArenaEvent::BASE_DATA_BACK);
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::ArenaCanFight);
}

// The match is stored before the find-match window opens, so the window can read it at once. The
// honour window is closed first.
void ArenaCtrl::OnArenaMatchInfoIss(const SCArenaMatchInfoIss& msg) {
  if (!data_) return;
  data_->SetArenaMatchData(msg);
  if (ViewManager::Instance) {
    ViewManager::Instance->Close(ViewName::Honor);
    ViewManager::Instance->Open(ViewName::ArenaFindMatch);
  }
}

void ArenaCtrl::OnArenaRankInfoIss(const SCArenaRankInfoIss& msg) {
  if (!data_) return;
  data_->SetArenaRankData(msg);
  Fire(ArenaEvent::RANK_DATA_BACK);
}

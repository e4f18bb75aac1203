/*
 * Connects the cross-server league's protocol to its data and windows. Requests go out through the
 * small Send methods; each reply handler stores its content in data_ and then fires an event, so
 * listeners find the new values already in place. Main info replies also refresh the two award
 * reminders, whose numbers GetRemindNum derives from the stored claim states. The object acts only
 * as the current Instance: a further one registers nothing and holds no data.
 */
#include "game/cross_service_activity/corss_league_matches/cross_league_ctrl.h"

#include "core/login_event_type.h"
#include "cross_league.pb.h"
#include "engine/log.h"
#include "engine/platform/utf8.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/cross_service_activity/corss_league_matches/cross_league_views.h"
#include "game/cross_service_activity/cross_service_event.h"

CrossLeagueCtrl::CrossLeagueCtrl() {
  // Leaves a second controller inert, with null views and data. The reply handlers use data_
  // unchecked, which holds because they are registered below, after data_ is created.
  if (Instance != this) return;
  view = MakeView<CrossLeagueView>();
  resultView = MakeView<CrossLeagueResultView>();
  awardView = MakeView<CrossLeagueAwardView>();
  leagueMatchListView = MakeView<CrossLeagueMatchListView>();
  jifenView = MakeView<CrossLeagueJiFenView>();
  data_ = std::make_unique<CrossLeagueData>();
  REGISTER_PROTOCOL(CSCrossServerLeagueMainInfoBack, OnCSCrossServerLeagueMainInfoBack);
  REGISTER_PROTOCOL(CSCrossServerLeagueRankBack, OnCSCrossServerLeagueRankBack);
  REGISTER_PROTOCOL(CSCrossServerLeagueAreaBack, OnCSCrossServerLeagueAreaBack);
  REGISTER_PROTOCOL(CSCrossServerLeagueMatchResultBack, OnCSCrossServerLeagueMatchResultBack);
  if (RemindManager::Instance) {
    // Turns the "not my reminder" answer of GetRemindNum into 0, since the check has to return a
    // plain number.
    auto check = [this](std::string_view n) { return GetRemindNum(n).value_or(0); };
    RemindManager::Instance->RegisterCheckRemind(check, RemindName::CrossLeagueAward1);
    RemindManager::Instance->RegisterCheckRemind(check, RemindName::CrossLeagueAward2);
  }
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { OnRecvMainRoleInfo(); });
}

// The views are released before data_, so the data is still there while they are torn down.
CrossLeagueCtrl::~CrossLeagueCtrl() {
  view.reset();
  resultView.reset();
  awardView.reset();
  leagueMatchListView.reset();
  jifenView.reset();
  data_.reset();
}

// Sends the league request as soon as the main role's info arrives, without waiting for a league
// window to open.
void CrossLeagueCtrl::OnRecvMainRoleInfo() { SendCorssLeagueReq(); }

void CrossLeagueCtrl::SendCorssLeagueReq() { SendProtocol(NewProtocol<CSCrossServerLeagueReq>()); }

void CrossLeagueCtrl::SendCrossServerLeagueRankReq(int type) {
  auto& req = NewProtocol<CSCrossServerLeagueRankReq>();
  req.set_type(type);
  SendProtocol(req);
}

void CrossLeagueCtrl::SendCrossServerLeagueMyAreaReq() { SendProtocol(NewProtocol<CSCrossServerLeagueMyAreaReq>()); }

// Leaves the stored claim states alone; the controller updates them when a main info reply comes
// in, so a reminder isn't cleared by the request itself.
void CrossLeagueCtrl::SendCrossServerLeagueGetAward(int type) {
  auto& req = NewProtocol<CSCrossServerLeagueGetAward>();
  req.set_type(type);
  SendProtocol(req);
}

void CrossLeagueCtrl::SendCSCrossServerLeagueBeginMatch() {
  SendProtocol(NewProtocol<CSCrossServerLeagueBeginMatch>());
}

void CrossLeagueCtrl::OnCSCrossServerLeagueMainInfoBack(const CSCrossServerLeagueMainInfoBack& msg) {
  const auto& m = msg.maininfo();
  // The values are matched to the record's fields by position, so their order here must follow its
  // declaration.
  data_->SetMainInfoBack({m.myarea(), m.myarearank(), m.myjifen(), m.myjifenrank(), m.myrankgetstate(),
                          m.myjifengetstate(), m.showbtnstate()});
  // Must come after the store, because the reminder check reads the claim states from data_.
  CheckPageRemind();
  Fire(CrossServiceEvent::CrossServiceCrossLeagueMainInfoBack);
}

void CrossLeagueCtrl::OnCSCrossServerLeagueRankBack(const CSCrossServerLeagueRankBack& msg) {
  std::vector<CrossLeagueRankEntry> list;
  list.reserve(static_cast<std::size_t>(msg.ranklist_size()));
  // Names pass through utf8::Valid before they are stored, so later users get its result and not
  // the raw bytes.
  for (const auto& r : msg.ranklist()) list.push_back({engine::utf8::Valid(r.name()), r.score()});
  data_->SetRankBack(msg.ranktype(), std::move(list));
  Fire(CrossServiceEvent::CrossServiceCrossLeagueRankBack);
}

void CrossLeagueCtrl::OnCSCrossServerLeagueAreaBack(const CSCrossServerLeagueAreaBack& msg) {
  std::map<int, std::vector<CrossLeagueEntrantRecord>> areas;
  for (const auto& a : msg.arealist()) {
    // Accepts areas from 1 to kAreas inclusive. Another number is skipped without losing the rest
    // of the message, and is logged once per number.
    if (a.area() < 1 || a.area() > CrossLeagueData::kAreas) {
      if (engine::logging::FirstTime("CrossLeague area " + std::to_string(a.area())))
        Log("CrossLeagueCtrl: skipped area ", a.area());
      continue;
    }
    // Creates the list on first use, so an area without entrants still gets an empty one. If an
    // area occurs twice, its entrants are appended to the same list.
    std::vector<CrossLeagueEntrantRecord>& list = areas[a.area()];
    for (const auto& e : a.entrants()) list.push_back({engine::utf8::Valid(e.name()), e.srcindex(), e.state()});
  }
  data_->SetAreaBack(std::move(areas));
  Fire(CrossServiceEvent::CrossServiceCrossLeagueAreaBack);
}

void CrossLeagueCtrl::OnCSCrossServerLeagueMatchResultBack(const CSCrossServerLeagueMatchResultBack& msg) {
  data_->SetMatchResultBack({msg.matchinfo().state(), msg.matchinfo().isfinal()});
  Fire(CrossServiceEvent::CrossServiceCrossLeagueMatchResultBack);
}

// Only a state of exactly 1 counts as a reminder; 0, 2 or another value gives 0. An unknown name
// gives nullopt, except without data, where the answer is 0 for any name.
std::optional<int> CrossLeagueCtrl::GetRemindNum(std::string_view name) const {
  if (!data_) return 0;
  if (name == RemindName::CrossLeagueAward1) return data_->GetMyRankGetState() == 1 ? 1 : 0;
  if (name == RemindName::CrossLeagueAward2) return data_->GetMyJiFenGetState() == 1 ? 1 : 0;
  return std::nullopt;
}

// Both reminders are run again together, as one main info reply carries both claim states.
void CrossLeagueCtrl::CheckPageRemind() {
  if (!RemindManager::Instance) return;
  RemindManager::Instance->DoRemind(RemindName::CrossLeagueAward1);
  RemindManager::Instance->DoRemind(RemindName::CrossLeagueAward2);
}

#pragma once
// The cross league's controller: the standing request after every login, the five requests, the
// four answers (stored, then announced), the two award red dots and the league's windows.
#include <memory>
#include <optional>
#include <string_view>

#include "game/common/base_controller.h"
#include "game/common/view_ptr.h"
#include "game/cross_service_activity/corss_league_matches/cross_league_data.h"
#include "runtime/singleton_slot.h"

class CSCrossServerLeagueMainInfoBack;
class CSCrossServerLeagueRankBack;
class CSCrossServerLeagueAreaBack;
class CSCrossServerLeagueMatchResultBack;
class CrossLeagueView;
class CrossLeagueResultView;
class CrossLeagueAwardView;
class CrossLeagueMatchListView;
class CrossLeagueJiFenView;

class CrossLeagueCtrl : public BaseController, public Singleton<CrossLeagueCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[CrossLeagueCtrl]:Attempt to create singleton twice!";

  CrossLeagueCtrl();
  ~CrossLeagueCtrl() override;

  void OnRecvMainRoleInfo();
  void SendCorssLeagueReq();
  void SendCrossServerLeagueRankReq(int type);
  void SendCrossServerLeagueMyAreaReq();
  // 1 the score award, 2 the area award.
  void SendCrossServerLeagueGetAward(int type);
  void SendCSCrossServerLeagueBeginMatch();

  void OnCSCrossServerLeagueMainInfoBack(const CSCrossServerLeagueMainInfoBack& msg);
  void OnCSCrossServerLeagueRankBack(const CSCrossServerLeagueRankBack& msg);
  void OnCSCrossServerLeagueAreaBack(const CSCrossServerLeagueAreaBack& msg);
  void OnCSCrossServerLeagueMatchResultBack(const CSCrossServerLeagueMatchResultBack& msg);

  // CrossLeagueAward1: the area award claimable; CrossLeagueAward2: the score award.
  std::optional<int> GetRemindNum(std::string_view name) const;
  void CheckPageRemind();

  CrossLeagueData* GetData() const { return data_.get(); }

 private:
  ViewPtr<CrossLeagueView> view;
  ViewPtr<CrossLeagueResultView> resultView;
  ViewPtr<CrossLeagueAwardView> awardView;
  ViewPtr<CrossLeagueMatchListView> leagueMatchListView;
  ViewPtr<CrossLeagueJiFenView> jifenView;
  std::unique_ptr<CrossLeagueData> data_;
};

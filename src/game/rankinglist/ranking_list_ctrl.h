#pragma once
// Rankings: asks the server for ranking pages (held back 10 s per type, the next page asked
// while a page answer that was asked for brings rows) and for the role's own place, and keeps
// the answers in RankingListData.
#include <map>
#include <memory>

#include "game/common/base_controller.h"
#include "game/common/view_ptr.h"
#include "game/rankinglist/ranking_list_data.h"
#include "rankinglist.pb.h"
#include "runtime/singleton_slot.h"

class RankingListView;

class RankingListCtrl : public BaseController, public Singleton<RankingListCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[RankingListCtrl]:Attempt to create singleton twice!";
  static constexpr double kHoldSeconds = 10;
  // The chain stops at this page: a server that keeps sending rows cannot page on forever.
  static constexpr int kLastChainedPage = 20;

  RankingListCtrl();
  ~RankingListCtrl() override;

  // The windows' request: answered from the model within the type's hold.
  void SendRankingListReq(int type, int page);
  void SendRankingListDataReq(int type, int page);
  static void SendMyRankingListDataReq(int ranking_type);

  void OnReturnRankingListData(const SCReturnRankinglistData& msg);
  void OnReturnMyRankinglistData(const SCReturnMyRankinglistData& msg);

  RankingListView* GetView() const { return view_.get(); }

 private:
  std::unique_ptr<RankingListData> data_;
  ViewPtr<RankingListView> view_;
  std::map<int, double> rank_req_time_t_;
  std::map<int, int> last_asked_page_;
};

#pragma once
// Rankings as other features reach them so far: the role's own place in one ranking.
#include <memory>

#include "game/common/base_controller.h"
#include "game/rankinglist/ranking_list_data.h"
#include "rankinglist.pb.h"
#include "runtime/singleton_slot.h"

class RankingListCtrl : public BaseController, public Singleton<RankingListCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[RankingListCtrl]:Attempt to create singleton twice!";

  RankingListCtrl();
  ~RankingListCtrl() override;

  static void SendMyRankingListDataReq(int ranking_type);
  void OnReturnMyRankinglistData(const SCReturnMyRankinglistData& msg);

 private:
  std::unique_ptr<RankingListData> data_;
};

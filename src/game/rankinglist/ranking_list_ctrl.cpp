#include "game/rankinglist/ranking_list_ctrl.h"

#include <algorithm>

RankingListCtrl::RankingListCtrl() {
  if (Instance != this) return;  // an inert second instance registers nothing
  data_ = std::make_unique<RankingListData>();
  REGISTER_PROTOCOL(SCReturnMyRankinglistData, OnReturnMyRankinglistData);
}

RankingListCtrl::~RankingListCtrl() = default;

void RankingListCtrl::SendMyRankingListDataReq(int ranking_type) {
  if (!Instance) return;
  auto& req = Instance->NewProtocol<CSMyselfRankingListDataReq>();
  req.set_rankinglist_type(ranking_type);
  Instance->SendProtocol(req);
}

void RankingListCtrl::OnReturnMyRankinglistData(const SCReturnMyRankinglistData& msg) {
  if (data_) data_->SetMyData(std::max(0, msg.my_rank()));
  Fire(RankingListType::MY_RANK_DATA_BACK, static_cast<int>(msg.rankinglist_type()));
}

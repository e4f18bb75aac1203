/*
 * Asking for a ranking type records the time and the page, and the answer is stored before it is
 * matched against that record to decide on the next page. A request within the hold sends nothing
 * but fires the event an answer would cause, so listeners redraw from the stored rows. The request
 * for the role's own place keeps no such record.
 */
#include "game/rankinglist/ranking_list_ctrl.h"

#include "game/rankinglist/ranking_list_view.h"
#include "runtime/status.h"

RankingListCtrl::RankingListCtrl() {
  if (Instance != this) return;  // an inert second instance registers nothing
  data_ = std::make_unique<RankingListData>();
  view_ = MakeView<RankingListView>();
  REGISTER_PROTOCOL(SCReturnRankinglistData, OnReturnRankingListData);
  REGISTER_PROTOCOL(SCReturnMyRankinglistData, OnReturnMyRankinglistData);
}

RankingListCtrl::~RankingListCtrl() {
  view_.reset();
  data_.reset();
}

void RankingListCtrl::SendRankingListReq(int type, int page) {
  auto it = rank_req_time_t_.find(type);
  // Chained pages restart the hold too, since they pass through SendRankingListDataReq: when page
  // 2 is asked at second 3, the type is held until second 13.
  if (it != rank_req_time_t_.end() && Status::NowTime - it->second < kHoldSeconds) {
    Fire(RankingListType::RANKING_DATA_BACK, type);
    return;
  }
  SendRankingListDataReq(type, page);
}

void RankingListCtrl::SendRankingListDataReq(int type, int page) {
  rank_req_time_t_.insert_or_assign(type, Status::NowTime);
  last_asked_page_.insert_or_assign(type, page);
  auto& req = NewProtocol<CSRankingListDataReq>();
  req.set_rankinglist_type(type);
  req.set_rankinglist_page_id(page);
  SendProtocol(req);
}

void RankingListCtrl::SendMyRankingListDataReq(int ranking_type) {
  if (!Instance) return;
  auto& req = Instance->NewProtocol<CSMyselfRankingListDataReq>();
  req.set_rankinglist_type(ranking_type);
  Instance->SendProtocol(req);
}

void RankingListCtrl::OnReturnRankingListData(const SCReturnRankinglistData& msg) {
  if (!data_) return;
  const int type = msg.rankinglist_type();
  const int page = msg.rankinglist_page();
  data_->SetRankingList(msg);
  // Only the answer to the page last asked continues the chain: a repeated or stray page ends it.
  auto asked = last_asked_page_.find(type);
  if (msg.rankinglist_list_size() == 0 || asked == last_asked_page_.end() || asked->second != page) return;
  // Page 19 with rows asks for page 20, and the answer to page 20 ends the chain.
  if (page < 1 || page >= kLastChainedPage) return;
  SendRankingListDataReq(type, page + 1);
}

void RankingListCtrl::OnReturnMyRankinglistData(const SCReturnMyRankinglistData& msg) {
  if (data_) data_->SetMyData(msg);
}

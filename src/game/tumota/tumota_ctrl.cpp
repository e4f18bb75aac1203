#include "game/tumota/tumota_ctrl.h"

#include <utility>
#include <vector>

#include "engine/platform/utf8.h"
#include "tumota.pb.h"

TumotaCtrl::TumotaCtrl() {
  data_ = std::make_unique<TumotaData>();
  REGISTER_PROTOCOL(SCTumotaRankList, OnTumotaRankList);
}

TumotaCtrl::~TumotaCtrl() { data_.reset(); }

void TumotaCtrl::ReqGetTumotaRankInfo(int rank_type) {
  last_rank_type = rank_type;
  auto& req = NewProtocol<CSTumotaRankReq>();
  req.set_rank_type(rank_type);
  SendProtocol(req);
}

void TumotaCtrl::OnTumotaRankList(const SCTumotaRankList& msg) {
  std::vector<TumotaRankRow> rows;
  rows.reserve(static_cast<std::size_t>(msg.rank_list_size()));
  for (const auto& r : msg.rank_list()) rows.push_back({r.rank(), engine::utf8::Valid(r.player_name()), r.score()});
  if (data_) data_->SetRankData(msg.rank_type(), std::move(rows), {msg.my_rank(), msg.my_score()});
  Fire(TumotaEvent::RankDataChange, msg.rank_type());
  Fire(TumotaEvent::MyRankDataChange, msg.rank_type());
}

/*
 * Sends the competition's data and gift requests and copies the answers into DailyCompareData.
 * Both answer handlers go through life_.Handle with the same kAnnounce, which names the change
 * event and the remind that belong to this store. The window and CheckDailyCompare then read the
 * store, not the messages.
 */
#include "game/daily_compare/daily_compare_ctrl.h"

#include <utility>

#include "daily_compare.pb.h"
#include "engine/platform/utf8.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/daily_compare/daily_compare_view.h"
#include "game/events/welfare_event_type.h"

namespace {
const OfferAnnounce kAnnounce{
    .event = &WelfareEventType::DAILY_COMPARE_DATA_CHANGE, .icon_view = {}, .reminds = {RemindName::DailyCompare}};
}  // namespace

DailyCompareCtrl::DailyCompareCtrl()
    : data_(std::make_unique<DailyCompareData>()),
      view_(MakeView<DailyCompareView>()),
      life_(
          *this, [this] { DailyCompareDataReq(); }, OfferLifecycle::Refresh::EveryDay) {
  REGISTER_PROTOCOL(SCDailyCompareDataBack, OnDailyCompareDataBack);
  REGISTER_PROTOCOL(SCDailyCompareAwardResult, OnDailyCompareAwardResult);
  if (RemindManager::Instance) {
    RemindManager::Instance->RegisterCheckRemind([this](std::string_view) { return CheckDailyCompare(); },
                                                 RemindName::DailyCompare);
    RemindManager::Instance->SetRemindGroup(RemindGroupName::DailyCompare, {std::string(RemindName::DailyCompare)});
  }
}

DailyCompareCtrl::~DailyCompareCtrl() {
  // The window goes first because it reads the store that is released next.
  view_.reset();
  data_.reset();
}

void DailyCompareCtrl::DailyCompareDataReq() { SendProtocol(NewProtocol<CSDailyCompareDataReq>()); }

void DailyCompareCtrl::DailyCompareGetAwardReq(int giftbag_type) {
  auto& req = NewProtocol<CSDailyCompareGetAwardReq>();
  req.set_giftbag_type(giftbag_type);
  SendProtocol(req);
}

static int CompareGiftState() { return DailyCompareData::Instance ? DailyCompareData::Instance->GetGiftBagState() : 0; }

// Only state 1 raises the dot; 0, 2 and an absent store all give 0.
int DailyCompareCtrl::CheckDailyCompare() const { return CompareGiftState() == 1 ? 1 : 0; }

void DailyCompareCtrl::OnDailyCompareDataBack(const SCDailyCompareDataBack& msg) {
  life_.Handle(
      [&] {
        if (!data_) return;
        // A whole new state is built, so nothing of the previous ranking lingers; a refused
        // purchase count is the one value the store carries over.
        DailyCompareData::State s;
        s.compareId = msg.compareid();
        s.giftbag_state = msg.giftbag_state();
        s.discount_gift_buy_num = msg.discount_gift_buy_num();
        s.my_rank = msg.my_rank();
        s.my_score = msg.my_score();
        s.rank_list.reserve(static_cast<std::size_t>(msg.rank_list_size()));
        for (const auto& e : msg.rank_list()) s.rank_list.push_back({e.rank(), engine::utf8::Valid(e.role_name())});
        data_->SetDailyCompareData(std::move(s));
      },
      kAnnounce);
}

void DailyCompareCtrl::OnDailyCompareAwardResult(const SCDailyCompareAwardResult& msg) {
  life_.Handle(
      [&] {
        // This answer brings just the two gift fields, so competition id, rank, score and ranking
        // keep their values.
        if (data_) data_->SetDailyCompareAwardResult(msg.giftbag_state(), msg.discount_gift_buy_num());
      },
      kAnnounce);
}

#include "game/explore/explore_ctrl.h"

#include <map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/log.h"
#include "engine/platform/utf8.h"
#include "engine/widgets.h"
#include "explore.pb.h"
#include "game/bag/item_data.h"
#include "game/common/client_common_button_dic.h"
#include "game/common/item_series.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/other_event_type.h"
#include "game/explore/explore_event_type.h"
#include "game/explore/explore_view.h"
#include "game/mainui/componment/mainui_icon.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_view.h"

namespace {

void WriteSerial(ItemSerial* out, const ItemSeries& s) {
  out->set_date(s.date());
  out->set_code(s.code());
}

template <class Msg>
void ApplySevenDay(ExploreData& data, const Msg& msg) {
  std::vector<int> states(msg.sevenday_state_list().begin(), msg.sevenday_state_list().end());
  data.SetExploreSevenDayData(msg.type(), msg.sevenday_explore_count(), states, msg.index(), msg.state());
}

}  // namespace

ExploreCtrl::ExploreCtrl() {
  if (Instance != this) return;
  data_ = std::make_unique<ExploreData>();
  view_ = MakeView<ExploreView>();
  REGISTER_PROTOCOL(SCWearHouseDataFrom, OnSCWearHouseDataFrom);
  REGISTER_PROTOCOL(SCXunBaoConfigInfo, OnSCXunBaoConfigInfo);
  REGISTER_PROTOCOL(SCMoveToBag, OnSCMoveToBag);
  REGISTER_PROTOCOL(SCFlushXunbaoJiFen, OnSCFlushXunbaoJiFen);
  REGISTER_PROTOCOL(SCFullScaleInfo, OnSCFullScaleInfo);
  REGISTER_PROTOCOL(SCAddAllServerInfo, OnSCAddAllServerInfo);
  REGISTER_PROTOCOL(SCXunBaoRecord, OnXunBaoRecord);
  REGISTER_PROTOCOL(SCXunBaoResult, OnXunBaoResult);
  REGISTER_PROTOCOL(SCRefreshPageResp, OnSCRefreshPageResp);
  REGISTER_PROTOCOL(SCExploreTimeAwardDataIss, OnExploreTimeAwardDataIss);
  REGISTER_PROTOCOL(SCExploreSevenDayDataIss, OnExploreSevenDayDataIss);
  REGISTER_PROTOCOL(SCExploreSevenDayFetchBackIss, OnExploreSevenDayFetchBackIss);
  REGISTER_PROTOCOL(SCActSpeicalGiftBagAllData, OnActSpeicalGiftBagAllData);
  REGISTER_PROTOCOL(SCBuyActSpeicalGiftBagBack, OnBuyActSpeicalGiftBagBack);
  if (RemindManager::Instance) {
    auto check = [](std::string_view name) {
      return ExploreCtrl::Instance ? ExploreCtrl::Instance->GetRemindNum(name).value_or(0) : 0;
    };
    RemindManager::Instance->RegisterCheckRemind(check, RemindName::ExploreTimeAward);
    RemindManager::Instance->RegisterCheckRemind(check, RemindName::ExploreSevenDayAward);
    RemindManager::Instance->RegisterCheckRemind(check, RemindName::SevenDayTip);
  }
  Bind(OtherEventType::TIME_DAY, [this] { SetOpenSerAwardList(); });
  RegisterToDelayReq(this);
}

ExploreCtrl::~ExploreCtrl() {
  delay_result_timer.Cancel();
  delay_record_timer.Cancel();
  view_.reset();
  data_.reset();
}

// ---- requests ----

void ExploreCtrl::SendWarehouseDataReq() { SendProtocol(NewProtocol<CSReturnWarehouseDataReq>()); }

void ExploreCtrl::SendFirstPageDataReq() { SendProtocol(NewProtocol<CSFirstPageDataReq>()); }

void ExploreCtrl::SendBatchUsageReq() {
  if (!data_ || data_->GetStorageCount() == 0) return;
  auto& req = NewProtocol<CSBatchUsageReq>();
  for (const ItemPtr& item : data_->GetRealStorageList())
    if (item->series) WriteSerial(req.add_equipid_list(), *item->series);
  if (req.equipid_list_size() == 0) return;
  SendProtocol(req);
  SendWarehouseDataReq();
}

void ExploreCtrl::SendXunbaoReq(int type, int type_index) {
  auto& req = NewProtocol<CSXunbaoReq>();
  req.set_type(type);
  req.set_type_index(type_index);
  SendProtocol(req);
}

void ExploreCtrl::SendMovetoBagReq(const ItemSeries& series) {
  auto& req = NewProtocol<CSMovetoBagReq>();
  WriteSerial(req.mutable_series(), series);
  SendProtocol(req);
}

void ExploreCtrl::SendAllMovetoBagReq() { SendMovetoBagReq(ItemSeries::Empty()); }

void ExploreCtrl::SendExchangeReq(int type_index, int index_id) {
  auto& req = NewProtocol<CSIntegralExchangeBagReq>();
  req.set_type_index(type_index);
  req.set_index_id(index_id);
  SendProtocol(req);
}

void ExploreCtrl::SendGetAllRecordReq() { SendProtocol(NewProtocol<CSGetFullScaleAnnouncementInfReq>()); }

void ExploreCtrl::SendRefreshPageReq() { SendProtocol(NewProtocol<CSRefreshPageReq>()); }

void ExploreCtrl::FetchExploreTimeAwardReq(int index) {
  if (!Instance) return;
  auto& req = Instance->NewProtocol<CSFetchExploreTimeAwardReq>();
  req.set_fetch_idx(index);
  Instance->SendProtocol(req);
}

void ExploreCtrl::ExploreSevenDayReq() { SendProtocol(NewProtocol<CSExploreSevenDayReq>()); }

void ExploreCtrl::FetchExploreSevenDayAward(int index) {
  auto& req = NewProtocol<CSFetchExploreSevenDayAward>();
  req.set_index(index);
  SendProtocol(req);
}

void ExploreCtrl::ActSpecialGiftBagReq() { SendProtocol(NewProtocol<CSActSpecialGiftBagReq>()); }

void ExploreCtrl::BuyActSpecialGiftBagReq(int type, std::optional<int> index) {
  auto& req = NewProtocol<CSBuyActSpecialGiftBagReq>();
  req.set_type(type);
  req.set_index(index.value_or(0));
  SendProtocol(req);
}

// ---- red dots, login and day steps, HUD ----

std::optional<int> ExploreCtrl::GetRemindNum(std::string_view name) const {
  if (!data_) return std::nullopt;
  if (name == RemindName::ExploreTimeAward) return data_->GetExploreTimeRemind();
  if (name == RemindName::ExploreSevenDayAward) return data_->GetExploreSevenDayRemind();
  if (name == RemindName::SevenDayTip) return data_->GetExploreSevenDayTip();
  return std::nullopt;
}

void ExploreCtrl::OnRecvMainRoleInfo() {
  SendFirstPageDataReq();
  SendGetAllRecordReq();
  ActSpecialGiftBagReq();
}

void ExploreCtrl::SetOpenSerAwardList() {
  if (!data_) return;
  data_->SetIsNewDay();
  data_->CheckSevenDayShowCfg();
  data_->SetOpenSpecialItemList();
  SendRefreshPageReq();
  ExploreSevenDayReq();
  DoRemind(RemindName::SevenDayTip);
  Flush(TabIndex::explore_treasure);
}

void ExploreCtrl::UpdateMainIcon() {
  if (!data_ || !MainuiCtrl::Instance || !MainuiCtrl::Instance->GetView()) return;
  MainUiIconbar* bar = MainuiCtrl::Instance->GetView()->GetIconbar();
  MainUiIcon* icon = bar ? bar->GetIconByNodeName(CommonButtonType::NAV_XUNBAO_BTN) : nullptr;
  engine::ImageView* corner = icon ? icon->GetCornerImg() : nullptr;
  if (corner) corner->SetVisible(data_->GetGlobalDigCount() < ExploreData::GetMaxDigCount());
}

void ExploreCtrl::Flush(int tab) {
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::Explore, tab);
}

void ExploreCtrl::DoRemind(std::string_view name) {
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(name);
}

// ---- handlers ----

void ExploreCtrl::OnSCWearHouseDataFrom(const SCWearHouseDataFrom& msg) {
  std::vector<ItemDataWrapper> items;
  items.reserve(static_cast<std::size_t>(msg.storage_list_size()));
  for (const ItemRecord& r : msg.storage_list()) items.push_back(ItemData::FromRecord(r));
  data_->SetStorageList(std::move(items));
  Flush(TabIndex::explore_treasure);
}

void ExploreCtrl::OnSCXunBaoConfigInfo(const SCXunBaoConfigInfo& msg) {
  data_->SetScore(msg.xunbao_jifen());
  data_->SetDigCount(msg.dig_count());
  data_->SetDailyDigCount(msg.daily_dig_count());
  data_->SetGlobalDigCount(msg.global_count());
  data_->SetExploreTimeData(msg.fetched_idx());
  DoRemind(RemindName::ExploreTimeAward);
  Flush(TabIndex::explore_treasure);
  UpdateMainIcon();
}

void ExploreCtrl::OnSCMoveToBag(const SCMoveToBag& msg) {
  if (msg.result() != 1) return;
  std::unordered_set<ItemSeries> moved;
  for (const ItemSerial& s : msg.item_list()) moved.insert(ItemData::SeriesFromWire(s));
  std::vector<ItemDataWrapper> kept;
  for (const ItemPtr& item : data_->GetRealStorageList())
    if (!item->series || !moved.count(*item->series)) kept.push_back(*item);
  data_->SetStorageList(std::move(kept));
  Flush(TabIndex::explore_treasure);
  Flush(TabIndex::explore_storage);
}

void ExploreCtrl::OnSCFlushXunbaoJiFen(const SCFlushXunbaoJiFen& msg) {
  data_->SetScore(msg.xunbao_jifen());
  Flush(0);
}

void ExploreCtrl::OnSCFullScaleInfo(const SCFullScaleInfo& msg) {
  std::vector<std::string> lines;
  lines.reserve(static_cast<std::size_t>(msg.info_list_size()));
  for (const std::string& line : msg.info_list()) lines.push_back(engine::utf8::Valid(line));
  data_->SetExchangeRecords(std::move(lines));
  Flush(TabIndex::explore_exchange);
}

void ExploreCtrl::OnSCAddAllServerInfo(const SCAddAllServerInfo& msg) {
  data_->AppendExchangeRecord(engine::utf8::Valid(msg.info()));
  Flush(TabIndex::explore_exchange);
}

void ExploreCtrl::OnXunBaoRecord(const SCXunBaoRecord& msg) {
  std::vector<ExploreRecordEntry> entries;
  entries.reserve(static_cast<std::size_t>(msg.record_list_size()));
  for (const auto& e : msg.record_list())
    entries.push_back({e.item_id(), e.is_special(), e.fumo_property(), engine::utf8::Valid(e.role_name())});
  data_->SetXunBaoRecord(msg.type(), msg.record(), msg.bool_add(), entries);
  if (record_pending_) return;
  record_pending_ = true;
  delay_record_timer = GlobalTimerQuest::AddDelayTimer(
      [this] {
        record_pending_ = false;
        Flush(TabIndex::explore_treasure);
      },
      0);
}

void ExploreCtrl::OnXunBaoResult(const SCXunBaoResult& msg) {
  // The latest result's counters win: they are the newest the server holds.
  pending_ = {msg.current_treasure_jifen(), msg.person_explore_count(), msg.daily_dig_count(),
              msg.global_explore_count()};
  if (!result_pending_) {
    result_pending_ = true;
    delay_result_timer = GlobalTimerQuest::AddDelayTimer([this] { ApplyResult(); }, 0);
  }
  std::vector<ExploreAwardItem> awards;
  awards.reserve(static_cast<std::size_t>(msg.item_kind_list_size()));
  for (const auto& a : msg.item_kind_list())
    awards.push_back({a.item_id(), a.type(), a.num(), a.is_bind(), a.is_special()});
  GlobalEventSystem::Fire(ExploreEventType::XUNBAO_AWARD_BACK, awards);
}

void ExploreCtrl::ApplyResult() {
  result_pending_ = false;
  data_->SetScore(pending_.score);
  data_->SetDigCount(pending_.dig_count);
  data_->SetDailyDigCount(pending_.daily_dig_count);
  data_->SetGlobalDigCount(pending_.global_count);
  SendWarehouseDataReq();
  DoRemind(RemindName::ExploreTimeAward);
  Flush(TabIndex::explore_treasure);
  UpdateMainIcon();
}

void ExploreCtrl::OnSCRefreshPageResp(const SCRefreshPageResp& msg) {
  data_->InitCombineServerItemList(msg.combine_open_day());
  data_->SetGlobalDigCount(msg.explore_count());
  std::vector<std::pair<int, int>> entries;
  for (const auto& e : msg.item_list()) entries.emplace_back(e.idx(), e.count());
  data_->UpdateOpenItemList(entries);
  Flush(TabIndex::explore_treasure);
  UpdateMainIcon();
}

void ExploreCtrl::OnExploreTimeAwardDataIss(const SCExploreTimeAwardDataIss& msg) {
  data_->SetExploreTimeData(msg.fetched_idx());
  DoRemind(RemindName::ExploreTimeAward);
  Flush(TabIndex::explore_treasure);
}

void ExploreCtrl::OnExploreSevenDayDataIss(const SCExploreSevenDayDataIss& msg) {
  ApplySevenDay(*data_, msg);
  DoRemind(RemindName::ExploreSevenDayAward);
  Flush(TabIndex::explore_treasure);
}

void ExploreCtrl::OnExploreSevenDayFetchBackIss(const SCExploreSevenDayFetchBackIss& msg) {
  ApplySevenDay(*data_, msg);
  DoRemind(RemindName::ExploreSevenDayAward);
  Flush(TabIndex::explore_treasure);
}

void ExploreCtrl::OnActSpeicalGiftBagAllData(const SCActSpeicalGiftBagAllData& msg) {
  std::map<int, ExploreData::GiftStates> data;
  for (const auto& gift : msg.act_speical_giftbag_data()) {
    ExploreData::GiftStates& states = data[gift.type()];
    for (int i = 0; i < gift.state_list_size(); ++i) states[i + 1] = gift.state_list(i);
  }
  data_->SetActSpecialGiftBagData(std::move(data));
  GlobalEventSystem::Fire(ExploreEventType::GIFT_BAG_DATA_BACK);
}

void ExploreCtrl::OnBuyActSpeicalGiftBagBack(const SCBuyActSpeicalGiftBagBack& msg) {
  data_->UpdateActSpecialGiftBagData(msg.type(), msg.index(), msg.state());
  GlobalEventSystem::Fire(ExploreEventType::GIFT_BAG_DATA_BACK);
}

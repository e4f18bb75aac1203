/*
 * Carries market traffic between the server's messages, ConsignData and the two market views.
 * Incoming listings and records are converted by the helpers at the top, which drop entries they
 * cannot use, then stored, and only then announced by an event, so listeners find the new data in
 * place. Answers to listing, cancelling and buying are not read; they just trigger a fresh query.
 * Delayed work is kept as timer handles in later_.
 */
#include "game/consign/consign_ctrl.h"

#include <algorithm>

#include "core/login_event_type.h"
#include "engine/log.h"
#include "engine/platform/utf8.h"
#include "game/bag/item_data.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/consign/consign_event_type.h"
#include "game/consign/consign_sell_view.h"
#include "game/consign/consign_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_data.h"

namespace {

ItemSerial ToWire(const ItemSeries& s) {
  ItemSerial out;
  out.set_date(s.date());
  out.set_code(s.code());
  return out;
}

// The item of a listing or deal with its config attached; nothing (logged) without a config.
std::optional<ItemDataWrapper> ItemOf(const ItemRecord& r, const char* what) {
  // The config is attached here once, so code further on can read stdItem; most readers still look
  // it up by item_id if it is null.
  ItemDataWrapper item = ItemData::FromRecord(r);
  item.stdItem = ItemData::Config(item.item_id);
  if (!item.stdItem) {
    Log("ConsignCtrl: a ", what, " of item ", item.item_id, " without item config dropped");
    return std::nullopt;
  }
  return item;
}

ConsignItemsData Listings(int item_num, const google::protobuf::RepeatedPtrField<ConsignListing>& list) {
  ConsignItemsData out;
  for (const ConsignListing& l : list) {
    std::optional<ItemDataWrapper> item = ItemOf(l.item_data(), "listing");
    if (!item) continue;
    // The seller's name passes through utf8::Valid before it is stored, as do the names in deal
    // records.
    out.item_list.push_back(
        {std::move(*item), l.item_price(), l.item_handle(), l.remain_time(), engine::utf8::Valid(l.seller_name())});
  }
  // The count the pages read is that of the listings kept, whatever the message says.
  (void)item_num;
  // Five listings sent, one of them without a config, give an item_num of 4.
  out.item_num = static_cast<int>(out.item_list.size());
  return out;
}

bool IsDealList(int type) { return type == ConsignData::kDealList1 || type == ConsignData::kDealList2; }

// Reads two shapes of record. A deal list's record carries a whole item, a name and a deal time; a
// record of another list carries just an item id and a time. Returns nothing if the deal's item
// has no config or the plain record has no time.
std::optional<ConsignRecordInfo> FromRecord(int type, const ConsignRecord& r) {
  ConsignRecordInfo out;
  out.type = type;
  if (IsDealList(type)) {
    std::optional<ItemDataWrapper> item = ItemOf(r.item_data(), "deal record");
    if (!item) return std::nullopt;
    // The record's own type wins if it names one of the two deal lists, otherwise the type of the
    // enclosing list is used. A record marked kDealList2 inside a kDealList1 list thus keeps
    // kDealList2 as its type, though it is still stored under kDealList1.
    out.type = r.type() == ConsignData::kDealList1 || r.type() == ConsignData::kDealList2 ? r.type() : type;
    out.deal_time = r.deal_time();
    out.name = engine::utf8::Valid(r.name());
    out.item_data = std::move(*item);
    out.itemId = out.item_data.item_id;
    // A deal without a separate time is dated by its deal time, so time is filled in for both
    // shapes.
    out.time = r.has_time() ? r.time() : r.deal_time();
    return out;
  }
  // Tests presence, not value: a time sent as 0 is accepted, a missing one rejects the record.
  if (!r.has_time()) return std::nullopt;
  out.time = r.time();
  out.itemId = r.itemid();
  return out;
}

bool KnownList(int type) { return type >= ConsignData::kFirstList && type <= ConsignData::kLastList; }

}  // namespace

ConsignCtrl::ConsignCtrl() {
  // An object that is not the registered instance stops here, with no data, no views and no
  // message handlers.
  if (Instance != this) return;
  // The data must exist before the handlers are registered, because they use data_ without a null
  // check.
  data_ = std::make_unique<ConsignData>();
  view_ = MakeView<ConsignView>();
  sell_view_ = MakeView<ConsignSellView>();
  REGISTER_PROTOCOL(SCGetMyConsignItems, OnGetMyConsignItems);
  REGISTER_PROTOCOL(SCSearchConsignItems, OnSearchConsignItems);
  REGISTER_PROTOCOL(SCConsignItem, OnConsignItem);
  REGISTER_PROTOCOL(SCCancelConsignItem, OnCancelConsignItem);
  REGISTER_PROTOCOL(SCBuyConsignItem, OnBuyConsignItem);
  REGISTER_PROTOCOL(SCConsignAllRecordIss, OnConsignAllRecordIss);
  REGISTER_PROTOCOL(SCOneConsignRecordIss, OnOneConsignRecordIss);
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { OnRecvMainRoleInfo(); });
}

ConsignCtrl::~ConsignCtrl() {
  // The views go before the data, so the data still exists while they are torn down.
  sell_view_.reset();
  view_.reset();
  data_.reset();
}

// ---- requests ----

void ConsignCtrl::SendGetMyConsignItemsReq() { SendProtocol(NewProtocol<CSGetMyConsignItemsReq>()); }

void ConsignCtrl::SendSearchConsignItemsReq() { SendProtocol(NewProtocol<CSSearchConsignItemsReq>()); }

void ConsignCtrl::GetConsignRecordReq(int type) {
  auto& req = NewProtocol<CSGetConsignRecordReq>();
  req.set_type(type);
  SendProtocol(req);
}

void ConsignCtrl::SendConsignItemReq(const ItemSeries& item_series, std::int64_t item_price) {
  auto& req = NewProtocol<CSConsignItemReq>();
  *req.mutable_item_series() = ToWire(item_series);
  req.set_item_price(item_price);
  SendProtocol(req);
}

void ConsignCtrl::SendCancelConsignItemReq(const ItemSeries& item_series, std::int64_t item_handle, int operation) {
  auto& req = NewProtocol<CSCancelConsignItemReq>();
  *req.mutable_item_series() = ToWire(item_series);
  req.set_item_handle(item_handle);
  req.set_operation(operation);
  SendProtocol(req);
}

void ConsignCtrl::SendBuyConsignItem(const ConsignListingInfo& item) {
  auto& req = NewProtocol<CSBuyConsignItemReq>();
  *req.mutable_item_series() = ToWire(item.item_data.series.value_or(ItemSeries::Empty()));
  req.set_item_handle(item.item_handle);
  SendProtocol(req);
}

// Fires the same event as a search answer, so a listener cannot tell which of the two happened.
// The item is ignored.
void ConsignCtrl::InputSellItem(const ItemDataWrapper& /*item*/) { Fire(ConsignEventType::GET_COSIGN_SEARCH_INFO); }

void ConsignCtrl::SplitItemCallBack() {
  // Drops the handles of timers that have finished, so later_ does not grow with each call.
  std::erase_if(later_, [](const TimerHandle& t) { return !t.Active(); });
  later_.emplace_back(GlobalTimerQuest::AddDelayTimer(
      [this] {
        if (view_) view_->Flush(0);
      },
      kSplitFlushDelay));
}

void ConsignCtrl::OpenSellView(const ItemDataWrapper& item) {
  if (!sell_view_) return;
  // The item is set before opening, so the dialog already has it when it opens.
  sell_view_->SetItem(item);
  sell_view_->Open();
}

// ---- answers ----

void ConsignCtrl::OnGetMyConsignItems(const SCGetMyConsignItems& msg) {
  data_->SetMyConsignItemsData(Listings(msg.item_num(), msg.item_list()));
  Fire(ConsignEventType::GET_MY_CONSIGN_INFO);
}

void ConsignCtrl::OnSearchConsignItems(const SCSearchConsignItems& msg) {
  data_->SetSearchConsignItemsData(Listings(msg.item_num(), msg.item_list()));
  Fire(ConsignEventType::GET_COSIGN_SEARCH_INFO);
}

// The new listing appears only once the answer to this query arrives through OnGetMyConsignItems.
void ConsignCtrl::OnConsignItem(const SCConsignItem& /*msg*/) { SendGetMyConsignItemsReq(); }

void ConsignCtrl::OnCancelConsignItem(const SCCancelConsignItem& /*msg*/) { SendGetMyConsignItemsReq(); }

// A purchase changes what others have on offer, so the search results are asked for again rather
// than the own listings.
void ConsignCtrl::OnBuyConsignItem(const SCBuyConsignItem& /*msg*/) { SendSearchConsignItemsReq(); }

void ConsignCtrl::OnConsignAllRecordIss(const SCConsignAllRecordIss& msg) {
  // Gathered into a fresh map that replaces the stored one as a whole: a list missing from the
  // message is gone afterwards.
  std::map<int, std::vector<ConsignRecordInfo>> lists;
  for (const ConsignRecordList& l : msg.record_list()) {
    if (!KnownList(l.type())) {
      Log("ConsignCtrl: a record list of type ", l.type(), " skipped");
      continue;
    }
    // Creates the entry even if none of its records can be read, and two lists of the same type in
    // one message are joined.
    auto& list = lists[l.type()];
    for (const ConsignRecord& r : l.records())
      if (auto rec = FromRecord(l.type(), r)) list.push_back(std::move(*rec));
  }
  data_->UpdateAllRecordData(std::move(lists));
  Fire(ConsignEventType::RECORD_DATA_UPDATE);
}

void ConsignCtrl::OnOneConsignRecordIss(const SCOneConsignRecordIss& msg) {
  if (!KnownList(msg.type())) {
    Log("ConsignCtrl: a record of type ", msg.type(), " skipped");
    return;
  }
  auto rec = FromRecord(msg.type(), msg.record());
  if (!rec) {
    Log("ConsignCtrl: a record of list ", msg.type(), " skipped");
    return;
  }
  // Stored before any event or tip goes out, so whoever reacts can already read the record.
  data_->AddRecordData(msg.type(), *rec);
  // Although scheduled first, the delayed events arrive after the RECORD_DATA_UPDATE fired below:
  // 0.3 s later for a drop, 0.4 s for a kCuiYuanList record.
  if (msg.type() == ConsignData::kDropList) FireLater(ConsignEventType::RECORD_DROP_DATE, kDropEventDelay);
  if (msg.type() == ConsignData::kCuiYuanList) FireLater(ConsignEventType::RECORD_CUIYUAN_DATE, kCuiYuanEventDelay);
  Fire(ConsignEventType::RECORD_DATA_UPDATE);
  if (msg.type() == ConsignData::kDeathList && MainuiCtrl::Instance)
    MainuiCtrl::Instance->InvateTip(MAINUI_TIP_TYPE::DeathDrop, 1, [this](MainUiIcon*) { OnDeathTipClick(); });
}

void ConsignCtrl::OnDeathTipClick() {
  if (ViewManager::Instance) {
    // Open comes before FlushView, so the index is sent to a window that has been asked to open.
    ViewManager::Instance->Open(ViewName::Society, TabIndex::friend_);
    ViewManager::Instance->FlushView(ViewName::Society, TabIndex::friend_, "societyIndex",
                                     nlohmann::json::array({kDeathTipSocietyIndex}));
  }
  // Takes the tip's count from 1 back to 0, even if there was no view manager to open the window.
  if (MainuiCtrl::Instance) MainuiCtrl::Instance->InvateTip(MAINUI_TIP_TYPE::DeathDrop, 0);
}

void ConsignCtrl::FireLater(const EventId<>& id, double delay) {
  std::erase_if(later_, [](const TimerHandle& t) { return !t.Active(); });
  // The timer's lambda holds id by reference, so callers must pass an event id that outlives the
  // delay, not a temporary.
  later_.emplace_back(GlobalTimerQuest::AddDelayTimer([&id] { GlobalEventSystem::Fire(id); }, delay));
}

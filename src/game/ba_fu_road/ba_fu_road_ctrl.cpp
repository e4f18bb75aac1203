/*
 * Connects the overlord road's data and window to the server. The send methods fill one request
 * each, and the handlers store an answer in BaFuRoadData before they announce it, so listeners and
 * red dot checks read the new values. Some answers are announced through life_, while others fire
 * their events and reminders directly in an order of their own. Handlers drop an answer when the
 * data object is absent.
 */
#include "game/ba_fu_road/ba_fu_road_ctrl.h"

#include <algorithm>
#include <string>
#include <vector>

#include "ba_fu_road.pb.h"
#include "game/ba_fu_road/ba_fu_road_view.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/welfare_event_type.h"

namespace {
namespace E = WelfareEventType;
// Fetched afresh on each use and possibly null, so callers check it first.
BaFuRoadData* Data() { return BaFuRoadData::Instance; }

// Works on any list whose elements offer both accessors; the shop and gift bag answers go through
// it.
std::vector<BaFuGiftBagEntry> States(const auto& list) {
  std::vector<BaFuGiftBagEntry> out;
  out.reserve(static_cast<std::size_t>(list.size()));
  for (const auto& e : list) out.push_back({e.giftbag_idx(), e.giftbag_state()});
  return out;
}

// Turns pool entries into plain ones for the three explore answers: the state, the draw result and
// the collected awards.
std::vector<BaFuPoolEntry> Pool(const auto& list) {
  std::vector<BaFuPoolEntry> out;
  out.reserve(static_cast<std::size_t>(list.size()));
  for (const auto& e : list) out.push_back({e.reward_pool_idx(), e.reward_idx()});
  return out;
}

// The answer's announcement: stores, then fires `event`.
OfferAnnounce FireAnnounce(const EventId<>& event, std::vector<std::string_view> reminds = {}) {
  // Keeps the event's address, not a copy, so pass an event that outlives the announcement and
  // never a temporary.
  return {.event = &event, .icon_view = {}, .reminds = std::move(reminds)};
}
}  // namespace

BaFuRoadCtrl::BaFuRoadCtrl()
    : data_(std::make_unique<BaFuRoadData>()),
      view_(MakeView<BaFuRoadView>()),
      life_(
          *this, [this] { SendStateReqs(); }, OfferLifecycle::Refresh::EveryDay) {
  // Handlers are registered for answers to the requests below; a new answer type needs its line
  // here to reach its handler.
  REGISTER_PROTOCOL(SCBaFuFreeShopDataBack, OnBaFuFreeShopDataBack);
  REGISTER_PROTOCOL(SCBaFuFreeShopBuyResultBack, OnBaFuFreeShopBuyResultBack);
  REGISTER_PROTOCOL(SCBaFuGiftBagDataBack, OnBaFuGiftBagDataBack);
  REGISTER_PROTOCOL(SCBaFuExploreDataBack, OnBaFuExploreDataBack);
  REGISTER_PROTOCOL(SCBaFuExploreDrawResult, OnBaFuExploreDrawResult);
  REGISTER_PROTOCOL(SCBaFuExploreGetAwardBack, OnBaFuExploreGetAwardBack);
  REGISTER_PROTOCOL(SCBaFuGodEquipBossDataBack, OnBaFuGodEquipBossDataBack);
  if (RemindManager::Instance) {
    RemindManager* r = RemindManager::Instance;
    // The checks capture nothing and read the data through Data(), so they hold no pointer to this
    // controller.
    r->RegisterCheckRemind([](std::string_view) { return CheckBaFuGiftBagRemind(); }, RemindName::BaFuGiftBag);
    // A constant 0 means that this entry adds nothing to the group's red dot; the boss entry below
    // does the same.
    r->RegisterCheckRemind([](std::string_view) { return 0; }, RemindName::BaFuFreeShop);
    r->RegisterCheckRemind([](std::string_view) { return CheckBaFuExploreRemind(); }, RemindName::BaFuExplore);
    r->RegisterCheckRemind([](std::string_view) { return 0; }, RemindName::BaFuGodEquipBoss);
    // Joins the four reminders under the window's name, so the names here have to match those
    // registered above.
    r->SetRemindGroup(RemindGroupName::BaFuRoadView,
                      {std::string(RemindName::BaFuGiftBag), std::string(RemindName::BaFuFreeShop),
                       std::string(RemindName::BaFuExplore), std::string(RemindName::BaFuGodEquipBoss)});
  }
}

// The instance goes first: pages torn down with the window find no controller to send through.
BaFuRoadCtrl::~BaFuRoadCtrl() {
  SingletonSlot::Release(Instance, this);
  // The window goes before the data, so whatever its pages read while closing is still there.
  view_.reset();
  data_.reset();
}

// Asks for the state of all four parts. It is also the action handed to life_ in the constructor.
void BaFuRoadCtrl::SendStateReqs() {
  SendBaFuFreeShopDataReq();
  SendBaFuGiftBagOpReq(0);
  SendBaFuExploreDataReq(0);
  // A boss answer carries a single boss type, so each type needs its own request.
  for (int type : BaFuRoadData::BossType) SendBaFuGodEquipBossOpReq(type, 0);
}

void BaFuRoadCtrl::SendBaFuFreeShopDataReq() { SendProtocol(NewProtocol<CSBaFuFreeShopDataReq>()); }

void BaFuRoadCtrl::SendBaFuFreeShopBuyReq(int idx) {
  auto& req = NewProtocol<CSBaFuFreeShopBuyReq>();
  req.set_giftbag_idx(idx);
  SendProtocol(req);
}

// SendStateReqs passes the operation alone and leaves idx at its default; an operation on one bag
// needs its idx given.
void BaFuRoadCtrl::SendBaFuGiftBagOpReq(int op, int idx) {
  auto& req = NewProtocol<CSBaFuGiftBagOpReq>();
  req.set_op_type(op);
  req.set_giftbag_idx(idx);
  SendProtocol(req);
}

void BaFuRoadCtrl::SendBaFuExploreDataReq(int op) {
  auto& req = NewProtocol<CSBaFuExploreDataReq>();
  req.set_op_type(op);
  SendProtocol(req);
}

void BaFuRoadCtrl::SendBaFuExploreDrawReq(int type) {
  auto& req = NewProtocol<CSBaFuExploreDrawReq>();
  req.set_draw_type(type);
  SendProtocol(req);
}

void BaFuRoadCtrl::SendBaFuExploreGetAwardReq() { SendProtocol(NewProtocol<CSBaFuExploreGetAwardReq>()); }

// The arguments are two plain ints, boss type and then operation, so swapping them would still
// compile.
void BaFuRoadCtrl::SendBaFuGodEquipBossOpReq(int type, int op) {
  auto& req = NewProtocol<CSBaFuGodEquipBossOpReq>();
  req.set_boss_type(type);
  req.set_op_type(op);
  SendProtocol(req);
}

// Takes the boss type first and the floor second, again as plain ints that the compiler cannot
// tell apart.
void BaFuRoadCtrl::SendBaFuGodEquipBossEnterReq(int type, int floor) {
  auto& req = NewProtocol<CSBaFuGodEquipBossEnterReq>();
  req.set_boss_type(type);
  req.set_floor(floor);
  SendProtocol(req);
}

int BaFuRoadCtrl::CheckBaFuGiftBagRemind() {
  if (!Data()) return 0;
  const auto& list = Data()->GetBaFuGiftBagData();
  // One bag in state 1 is enough: states 0, 2, 1 give 1, while 0, 2 or an empty list give 0.
  return std::any_of(list.begin(), list.end(), [](const BaFuGiftBagEntry& e) { return e.giftbag_state == 1; }) ? 1 : 0;
}

int BaFuRoadCtrl::CheckBaFuExploreRemind() {
  const OverlordLotteryCfg& cfg = GetOverlordLotteryConfig();
  // The cost list is tested before its first element is read below, since reading from an empty
  // list is undefined.
  if (!Data() || cfg.lotteryCost.empty()) return 0;
  return Data()->GetBaFuExploreAllScore() > cfg.lotteryCost[0] ? 1 : 0;
}

void BaFuRoadCtrl::OnBaFuFreeShopDataBack(const SCBaFuFreeShopDataBack& msg) {
  if (!Data()) return;
  life_.Handle([&] { Data()->SetBaFuFreeShopData(msg.shop_idx(), States(msg.giftbag_state_list())); },
               FireAnnounce(E::BA_FU_FREE_SHOP_DATA_CHANGE));
}

// Passes on the state of a single bag, yet fires the same event as the full shop answer, so
// listeners have one event to follow.
void BaFuRoadCtrl::OnBaFuFreeShopBuyResultBack(const SCBaFuFreeShopBuyResultBack& msg) {
  if (!Data()) return;
  life_.Handle([&] { Data()->UpdateBaFuFreeShopData(msg.giftbag_idx(), msg.giftbag_state()); },
               FireAnnounce(E::BA_FU_FREE_SHOP_DATA_CHANGE));
}

void BaFuRoadCtrl::OnBaFuGiftBagDataBack(const SCBaFuGiftBagDataBack& msg) {
  if (!Data()) return;
  // Stored first, because the event, the window flush and the reminder check below all work from
  // this data. The check reads the states through CheckBaFuGiftBagRemind.
  Data()->SetBaFuGiftBagData(States(msg.giftbag_state_list()));
  GlobalEventSystem::Fire(E::BA_FU_GIFT_BAG_DATA_CHANGE);
  // The window itself is flushed too, under the key "tab_visible", in addition to the event.
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::BaFuRoadView, 0, "tab_visible", {0});
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::BaFuGiftBag);
}

// The explore red dot is re-evaluated before the explore events fire.
void BaFuRoadCtrl::OnBaFuExploreDataBack(const SCBaFuExploreDataBack& msg) {
  if (!Data()) return;
  // The state is put together locally and handed over in one move, so the stored data is not
  // changed field by field.
  BaFuExploreState s;
  s.now_score = msg.now_score();
  s.get_score = msg.get_score();
  s.rest_flush_time = msg.rest_flush_time();
  s.flush_times = msg.flush_times();
  s.show_item_list = Pool(msg.show_item_list());
  s.charge_data_list.assign(msg.charge_data_list().begin(), msg.charge_data_list().end());
  Data()->SetBaFuExploreData(std::move(s));
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::BaFuExplore);
  GlobalEventSystem::Fire(E::BA_FU_EXPLORE_DATA_CHANGE);
}

void BaFuRoadCtrl::OnBaFuExploreDrawResult(const SCBaFuExploreDrawResult& msg) {
  if (!Data()) return;
  // The answer brings the new score along with the drawn items, which is why the explore reminder
  // is checked again here.
  Data()->SetBaFuExploreDrawResult(msg.now_score(), Pool(msg.draw_result_item_list()));
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::BaFuExplore);
  GlobalEventSystem::Fire(E::BA_FU_EXPLORE_DRAW_RESULT);
}

void BaFuRoadCtrl::OnBaFuExploreGetAwardBack(const SCBaFuExploreGetAwardBack& msg) {
  if (!Data()) return;
  // Stores just the items to show and names no reminder, so this answer does not ask for a new
  // explore check.
  life_.Handle([&] { Data()->SetBaFuExploreGetAward(Pool(msg.show_result_item_list())); },
               FireAnnounce(E::BA_FU_EXPLORE_GET_AWARD_RESULT));
}

void BaFuRoadCtrl::OnBaFuGodEquipBossDataBack(const SCBaFuGodEquipBossDataBack& msg) {
  if (!Data()) return;
  life_.Handle(
      [&] {
        // The values are matched by position: boss type, entries, purchases. Reordering the
        // target's fields would mix them up without a compile error if their types agree.
        Data()->SetBaFuGodEquipBossData({msg.boss_type(), msg.enter_num(), msg.buy_num()});
      },
      FireAnnounce(E::BA_FU_GOD_EQUIP_BOSS_DATA_CHANGE));
}

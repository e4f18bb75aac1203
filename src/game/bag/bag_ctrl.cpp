/*
 * Connects the server's bag, storage, shop, shortage and smelt messages with the client's item
 * stores and windows. Send methods only fill and send a request; local data changes when a handler
 * receives the server's message. A handler converts the wire records, updates ItemData or BagData,
 * and then flushes or opens the window that shows them, in that order. Changes in ItemData come
 * back through a callback set in the constructor, which drives the potion warning and the
 * experience ball tip. Delayed adds, flying icons and recycle rewards run on timers and on Update.
 */
#include "game/bag/bag_ctrl.h"
#include "game/bag/bag_windows.h"

#include <algorithm>
#include <string>

#include "audio/audio_manager.h"
#include "engine/ref.h"
#include "bag.pb.h"
#include "core/login_event_type.h"
#include "core/setting_event_type.h"
#include "core/stage_consts.h"
#include "engine/action.h"
#include "engine/anim_sprite.h"
#include "engine/game_scene.h"
#include "engine/node_cleaner.h"
#include "engine/platform/random.h"
#include "engine/platform/utf8.h"
#include "engine/widgets.h"
#include "game/bag/bag_event_type.h"
#include "game/chat/chat_ctrl.h"
#include "game/common/obj_attr.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui_base_view.h"
#include "game/equip/equip_data.h"
#include "game/events/other_event_type.h"
#include "game/mainui/componment/mainui_icon.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_data.h"
#include "game/mainui/mainui_fight_state_effect.h"
#include "game/mainui/mainui_view.h"
#include "game/other/other_data.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_data.h"
#include "game/setting/setting_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "runtime/script_globals.h"
#include "runtime/status.h"

namespace {

// The simple property the smelt value is asked with.
constexpr int kSmeltValue = 1;

// An empty serial writes neither date nor code. Callers pass a mutable field, so the sub-message
// itself is still present in the request.
void ToWire(const ItemSeries& s, ItemSerial* out) {
  if (s.IsEmpty()) return;
  out->set_date(s.date());
  out->set_code(s.code());
}

// Keeps "no serial sent" apart from a serial with default values, so handlers can drop a message
// that names no item.
std::optional<ItemSeries> FromWire(bool has, const ItemSerial& s) {
  if (!has) return std::nullopt;
  return ItemData::SeriesFromWire(s);
}

void SystemLine(std::string_view text) {
  if (ChatCtrl::Instance) ChatCtrl::Instance->AddSystemMsg(text);
}

// The first shown node of that name under the root, depth first.
engine::Node* FindNamed(engine::Node* root, std::string_view name) {
  if (!root) return nullptr;
  // A hidden node with the right name is passed over, but the search still goes on into its
  // children.
  if (root->GetName() == name && root->IsVisible()) return root;
  for (const auto& child : root->GetChildren())
    if (engine::Node* n = FindNamed(child.get(), name)) return n;
  return nullptr;
}

engine::Vec2 ScreenCentre() {
  if (engine::GameScene* s = engine::GameScene::Current()) {
    const auto size = s->GetScreenSize();
    return {size.width / 2, size.height / 2};
  }
  // With no running scene, the middle of a 1136 by 640 screen is assumed.
  return {568, 320};
}

// The root counts as under itself. A null root is never met, so without a UI root the answer is
// false.
bool Under(const engine::Node* n, const engine::Node* root) {
  for (; n; n = n->GetParent())
    if (n == root) return true;
  return false;
}

// The HUD bag button. Asked for every icon that flies, so the one found last is kept while it
// stays shown, named and on the screen's tree: a search walks every cell of an open bag.
engine::Node* BagButton() {
  // The weak reference does not keep a destroyed button alive. Every condition is checked again on
  // each call, since the HUD can be hidden or rebuilt between two icons.
  static engine::WeakRef<engine::Node> last;
  engine::Node* root = XuiBaseView::GetUiRoot();
  if (engine::Node* n = last.Get(); n && n->IsVisible() && n->GetName() == BagCtrl::kBagButton && Under(n, root))
    return n;
  engine::Node* found = FindNamed(root, BagCtrl::kBagButton);
  // A failed search clears the memory as well, so the next call searches again.
  last.Reset(found);
  return found;
}

// Where icons and fly effects end: the HUD bag button, or the bottom right without one.
engine::Vec2 BagTarget() {
  // The button's own origin, which suits the icons made in StartFlyItem with their anchor at {0,
  // 0}.
  if (engine::Node* btn = BagButton()) return btn->ConvertToWorldSpace({0, 0});
  const engine::Vec2 c = ScreenCentre();
  // Twice the centre is the screen width: a centre of 568 gives x 1056, 80 short of the right
  // edge.
  return {c.x * 2 - 80, 80};
}

// Hands a node to the end-of-frame cleaner and takes it off the screen.
void Discard(engine::Node* node) {
  // The cleaner gets the node before the parent lets go of it. Discard runs from inside the node's
  // own action or listener, so the node must not be destroyed on the spot.
  if (auto* c = engine::NodeCleaner::Current()) c->Add(node);
  node->RemoveFromParent();
}

// Moves a node to the bag button over `seconds`, then discards it.
void FlyToBag(engine::Node* node, double seconds) {
  // The target is read once at the start, so a button that moves meanwhile is not followed. The
  // lambda holds a bare pointer, because a counted reference inside the node's own action would
  // make the node keep itself alive.
  node->RunAction(engine::Sequence::Create(
      {engine::MoveTo::Create(seconds, BagTarget()), engine::CallFunc::Create([node] { Discard(node); })}));
}

// One fly effect from the screen centre to the bag button over its duration.
void PlayOneFlyEffect(int effect_id, double duration) {
  engine::Node* root = XuiBaseView::GetUiRoot();
  if (!root) return;
  const AnimPath path = ResPath::GetEffectUiAnimPath(effect_id);
  // An effect without an animation path is skipped and nothing is added to the screen.
  if (path.empty()) return;
  auto sprite = engine::AnimSprite::Create(path.path, path.name, COMMON_CONSTS::MAX_LOOPS, FrameTime::Effect);
  sprite->SetPosition(ScreenCentre());
  root->AddChild(sprite, COMMON_CONSTS::ZORDER_SYSTEM_EFFECT);
  FlyToBag(sprite.get(), duration);
}

}  // namespace

// Both ends are included. OnItemsShortage uses this to open no shortage window for these items.
bool IsAtlasCostItem(int item_id) { return item_id >= 1501 && item_id <= 1638; }

BagCtrl::BagCtrl() : item_data_(std::make_unique<ItemData>()), bag_data_(std::make_unique<BagData>()) {
  // Only the controller that Instance points to registers handlers and timers. Any other one stops
  // here with its data objects and has no windows_.
  if (Instance != this) return;
  item_cd_group.clear();
  RegisterAllProtocols();
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { OnRecvMainRoleInfo(); });
  RegisterGlobalEvent(OtherEventType::PASS_DAY, [this] { OnPassDay(); });
  Bind(SettingEventType::SYSTEM_SETTING_BACK, [this] { CheckRecycleEq(); });
  fly_icons_.clear();
  prve_play_animation_time = 0;
  Runner::AddRunObj(this, kRunnerPriority);
  addItemList.clear();
  // Runs on each change that ItemData reports. The token ties the callback to this controller and
  // is reset in the destructor before the data goes.
  change_token_ = item_data_->NotifyDataChangeCallBack([this](const BagItemChange& change) {
    CheckRecoveryPotions(change);
    ItemDataChangeCallback();
  });
  is_pass_day_ = false;
  // 1 means the trial item window has not been opened yet; OneItemExpire sets 2 when it opens it.
  num = 1;
  windows_ = std::make_unique<BagWindows>();
}

// The order matters: the windows go first, then whatever could still call back into this object
// (the change token and the timers), and the data stores last.
BagCtrl::~BagCtrl() {
  windows_.reset();
  fly_icons_.clear();
  change_token_.Reset();
  delay_time.Cancel();
  recycle_timers_.clear();
  bag_data_.reset();
  item_data_.reset();
}

void BagCtrl::RegisterAllProtocols() {
  REGISTER_PROTOCOL(SCRoleBagItemList, OnRoleBagItemList);
  REGISTER_PROTOCOL(SCItemConfig, OnItemConfig);
  REGISTER_PROTOCOL(SCDeleteOneItem, OnDeleteOneItem);
  REGISTER_PROTOCOL(SCAddOneItemToBag, OnAddOneItemToBag);
  REGISTER_PROTOCOL(SCItemChangeNum, OnItemChangeNum);
  REGISTER_PROTOCOL(SCUseItemResult, OnUseItemResult);
  REGISTER_PROTOCOL(SCPropUseNumber, OnPropUseNumber);
  REGISTER_PROTOCOL(SCBagGetNewEquip, OnBagGetNewEquip);
  REGISTER_PROTOCOL(SCBagAddNewItem, OnBagAddNewItem);
  REGISTER_PROTOCOL(SCStorageList, OnStorageList);
  REGISTER_PROTOCOL(SCStorageAddItem, OnStorageAddItem);
  REGISTER_PROTOCOL(SCStorageRemoveItem, OnStorageRemoveItem);
  REGISTER_PROTOCOL(SCStorageDeadline, OnStorageDeadline);
  REGISTER_PROTOCOL(SCStoragRentInfo, OnStoragRentInfo);
  REGISTER_PROTOCOL(SCStoragItemNumchange, OnStoragItemNumchange);
  REGISTER_PROTOCOL(SCStoragLockType, OnStoragLockType);
  REGISTER_PROTOCOL(SCEquipRecycleResult, OnEquipRecycleResult);
  REGISTER_PROTOCOL(SCOneItemInfoChange, OnOneItemInfoChange);
  REGISTER_PROTOCOL(SCItemsShortage, OnItemsShortage);
  REGISTER_PROTOCOL(SCBagShopLimitTime, OnBagShopLimitTime);
  REGISTER_PROTOCOL(SCBagShopSingleLimitTime, OnBagShopSingleLimitTime);
  REGISTER_PROTOCOL(SCNpcStoreData, OnNpcStoreData);
  REGISTER_PROTOCOL(SCSmeltSuccessReturn, OnSmeltSuccessReturn);
  REGISTER_PROTOCOL(SCPersonalRecord, OnPersonalRecord);
  REGISTER_PROTOCOL(SCWorldRecord, OnWorldRecord);
  // Durability messages carry the progress of experience items here, hence the handler that
  // refreshes ExpItemTip.
  REGISTER_PROTOCOL(SCEquipDurabilityChange, OnExpItemTips);
  REGISTER_PROTOCOL(SCOneItemExpire, OneItemExpire);
  REGISTER_PROTOCOL(SCMagicCaveBuyData, OnMagicCaveTips);
  REGISTER_PROTOCOL(SCDailyAwardAttrDataBack, OnSCDailyAwardAttrDataBack);
}

// ---- Requests ----

void BagCtrl::SendGetBagListReq() {
  // Goes through Instance, so it can be called from anywhere and does nothing before the
  // controller exists.
  if (!Instance) return;
  Instance->SendProtocol(Instance->NewProtocol<CSGetBagListReq>());
}

void BagCtrl::SendItemConfigReq(const std::vector<int>& list) {
  auto& req = NewProtocol<CSItemConfigReq>();
  // The count is sent next to the list and must match the number of ids added below.
  req.set_count(static_cast<int>(list.size()));
  for (int id : list) req.add_item_list(id);
  SendProtocol(req);
}

void BagCtrl::SendDeleteItem(const ItemSeries& series) {
  auto& req = NewProtocol<CSDeleteItemReq>();
  ToWire(series, req.mutable_series());
  SendProtocol(req);
}

void BagCtrl::SendSplitItem(const ItemSeries& series, int split_num) {
  auto& req = NewProtocol<CSSplitItemReq>();
  ToWire(series, req.mutable_series());
  req.set_split_num(split_num);
  SendProtocol(req);
}

void BagCtrl::SendMergeItem(const ItemSeries& source_series, const ItemSeries& target_series) {
  auto& req = NewProtocol<CSMergeItemReq>();
  ToWire(source_series, req.mutable_source_series());
  ToWire(target_series, req.mutable_target_series());
  SendProtocol(req);
}

void BagCtrl::SendUseItem(const ItemSeries& series, std::optional<int> is_hero, std::optional<int> use_num,
                          std::optional<std::int64_t> param, std::optional<std::string> target_role_name) {
  auto& req = NewProtocol<CSUseItemReq>();
  ToWire(series, req.mutable_series());
  // Left-out arguments become the wire defaults: not for the hero, one piece, parameter 0 and no
  // target role.
  req.set_is_hero(is_hero.value_or(0));
  req.set_num(use_num.value_or(1));
  req.set_param(param.value_or(0));
  req.set_target_role_name(target_role_name.value_or(""));
  SendProtocol(req);
  // The echo gets the optionals as the caller passed them, so the line can tell a left-out value
  // from a default one.
  if (IsShowUseLogic()) SystemLine(BagUseEcho::RequestLine(series, is_hero, use_num, param, target_role_name));
}

void BagCtrl::UseAllItemOnceReq() { SendProtocol(NewProtocol<CSUseAllItemOnceReq>()); }

void BagCtrl::SendExpandBagReq(int expand_num) {
  auto& req = NewProtocol<CSExpandBagReq>();
  req.set_expand_num(expand_num);
  SendProtocol(req);
}

void BagCtrl::SendGetDisposeEquipNeed(const ItemSeries& series) {
  auto& req = NewProtocol<CSGetDisposeEquipNeed>();
  ToWire(series, req.mutable_series());
  SendProtocol(req);
}

void BagCtrl::SendFillSourceReq(const ItemSeries& drugs_series, const ItemSeries& source_series) {
  auto& req = NewProtocol<CSFillSourceReq>();
  ToWire(drugs_series, req.mutable_drugs_series());
  ToWire(source_series, req.mutable_source_series());
  SendProtocol(req);
}

void BagCtrl::SendReqNum(int prop_index) {
  auto& req = NewProtocol<CSUseNumberReq>();
  req.set_prop_index(prop_index);
  SendProtocol(req);
}

void BagCtrl::SendLimitNum() { SendProtocol(NewProtocol<CSLimitTipReq>()); }

void BagCtrl::SendDiscardGoldReq(std::int64_t n) {
  auto& req = NewProtocol<CSDiscardGoldReq>();
  req.set_num(n);
  SendProtocol(req);
}

void BagCtrl::SendGetCanUpEquipReq() { SendProtocol(NewProtocol<CSGetCanUpEquipReq>()); }

void BagCtrl::SendUsePerfectStrengthenTalisman(const ItemSeries& equip_series, const ItemSeries& talisman_series,
                                               int equip_pos) {
  auto& req = NewProtocol<CSUsePerfectStrengthenTalisman>();
  ToWire(equip_series, req.mutable_equip_series());
  ToWire(talisman_series, req.mutable_talisman_series());
  req.set_equip_pos(equip_pos);
  SendProtocol(req);
}

void BagCtrl::SendUseSpecialItemReq(int req_id, int reward_type, const ItemSeries& item_guid) {
  auto& req = NewProtocol<CSUseSpecialItemReq>();
  req.set_req_id(req_id);
  req.set_reward_type(reward_type);
  ToWire(item_guid, req.mutable_item_guid());
  SendProtocol(req);
}

void BagCtrl::SendStorageListReq(int storage_id) {
  auto& req = NewProtocol<CSStorageListReq>();
  req.set_storage_id(storage_id);
  SendProtocol(req);
}

void BagCtrl::SendMoveItemToStorageFromBag(int storage_id, const ItemSeries& item_series) {
  auto& req = NewProtocol<CSMoveItemToStorageFromBag>();
  req.set_storage_id(storage_id);
  ToWire(item_series, req.mutable_item_series());
  SendProtocol(req);
}

void BagCtrl::SendMoveItemToBagFromStorage(int storage_id, const ItemSeries& item_series) {
  auto& req = NewProtocol<CSMoveItemToBagFromStorage>();
  req.set_storage_id(storage_id);
  ToWire(item_series, req.mutable_item_series());
  SendProtocol(req);
}

void BagCtrl::SendRemoveStorageItem(int storage_id, const ItemSeries& item_series) {
  auto& req = NewProtocol<CSRemoveStorageItem>();
  req.set_storage_id(storage_id);
  ToWire(item_series, req.mutable_item_series());
  SendProtocol(req);
}

void BagCtrl::SendStorageRentInfoReq() { SendProtocol(NewProtocol<CSStorageRentInfoReq>()); }

void BagCtrl::SendStorageLockReq(int req_type, std::string_view password, std::string_view n_password) {
  auto& req = NewProtocol<CSStorageLockReq>();
  req.set_req_type(req_type);
  req.set_password(std::string(password));
  req.set_n_password(std::string(n_password));
  SendProtocol(req);
}

void BagCtrl::SendStorageLockTypeReq() { SendProtocol(NewProtocol<CSStorageLockTypeReq>()); }

void BagCtrl::SendStorageMoneyReq(int type, int money_type, std::int64_t money_num) {
  auto& req = NewProtocol<CSStorageMoneyReq>();
  req.set_type(type);
  req.set_money_type(money_type);
  req.set_money_num(money_num);
  SendProtocol(req);
}

void BagCtrl::SendStorageBuyCell(int cell_id) {
  auto& req = NewProtocol<CSStorageBuyCell>();
  req.set_cell_id(cell_id);
  SendProtocol(req);
}

void BagCtrl::SendReqNpcShopData() { SendProtocol(NewProtocol<CSReqNpcShopData>()); }

void BagCtrl::SendReqNpcStoreItem(int npc_id) {
  auto& req = NewProtocol<CSReqNpcStoreData>();
  req.set_npc_id(npc_id);
  SendProtocol(req);
}

void BagCtrl::SendBuyItem(int npc_id, int item_id, int item_num) {
  auto& req = NewProtocol<CSBuyNpcShopReq>();
  req.set_npc_id(npc_id);
  req.set_item_id(item_id);
  req.set_item_num(item_num);
  SendProtocol(req);
}

void BagCtrl::EquipRecycle(int recycle_type, const std::vector<ItemSeries>& equip_t) {
  // Static in use like SendGetBagListReq: without a controller the request is dropped silently.
  if (!Instance) return;
  auto& req = Instance->NewProtocol<CSEquipRecycle>();
  req.set_recycle_type(recycle_type);
  // Each serial adds one entry, an empty serial included, so the entries keep the length and order
  // of equip_t.
  for (const ItemSeries& s : equip_t) ToWire(s, req.add_equip_t());
  Instance->SendProtocol(req);
}

void BagCtrl::ReqSmeltMyRecord(int function_type) {
  auto& req = NewProtocol<CSPersonalAtFunctionRecordData>();
  req.set_function_type(function_type);
  SendProtocol(req);
}

void BagCtrl::ReqSmeltWorldRecord(int function_type) {
  auto& req = NewProtocol<CSWorldAtFunctionRecordData>();
  req.set_function_type(function_type);
  SendProtocol(req);
}

void BagCtrl::SendMagicCaveBuyItem(int item_id, std::int64_t item_count,
                                   const std::vector<CostOption>& consumables_data) {
  auto& req = NewProtocol<CSMagicCaveBuyReq>();
  req.set_item_id(item_id);
  req.set_item_count(item_count);
  for (const CostOption& c : consumables_data) {
    auto* o = req.add_consumables_data();
    o->set_type(c.type);
    o->set_count(c.count);
  }
  SendProtocol(req);
}

void BagCtrl::SendGetDailyAttr(int award_Type) {
  auto& req = NewProtocol<CSGetDaliyAwardAttrReq>();
  req.set_award_type(award_Type);
  SendProtocol(req);
}

// The five lock helpers share CSStorageLockReq and differ by operation id. Locking again needs no
// password, and only a change of password sends both the old and the new one.
void BagCtrl::SendStorageTempUnlockReq(std::string_view password) {
  SendStorageLockReq(LOCK_OP_ID::OP_UNLOCK, password);
}
void BagCtrl::SendStorageRecoveryLockReq() { SendStorageLockReq(LOCK_OP_ID::OP_LOCK); }
void BagCtrl::SendStorageSetLockReq(std::string_view password) {
  SendStorageLockReq(LOCK_OP_ID::OP_SET_LOCK, password);
}
void BagCtrl::SendStorageChangeLockReq(std::string_view password, std::string_view n_password) {
  SendStorageLockReq(LOCK_OP_ID::OP_CHG_LOCK, password, n_password);
}
void BagCtrl::SendStorageDelLockReq(std::string_view password) {
  SendStorageLockReq(LOCK_OP_ID::OP_DEL_LOCK, password);
}

// ---- Login and day pass ----

void BagCtrl::OnRecvMainRoleInfo() {
  // Asks for the full state once the role is known. The answers arrive later, each through its own
  // handler, so none of the data is ready when this method returns.
  SendGetBagListReq();
  SendStorageListReq(1);
  SendLimitNum();
  SendReqNum(0);
  SendReqNpcShopData();
  if (RoleCtrl::Instance) RoleCtrl::Instance->SendReqSimplePropertyData(kSmeltValue);
  ReqSmeltMyRecord(Function_Type::Smelt_Equip);
  ReqSmeltWorldRecord(Function_Type::Smelt_Equip);
  item_data_->SetGiftOpenConfig();
  item_data_->SetEquipSuitConfig();
  item_data_->SetExpItemConfig();
  item_data_->SetEquipUniteSuitConfig();
}

void BagCtrl::OnPassDay() {
  // Stays false until OnPropUseNumber receives the use limits, which the request below asks for
  // again.
  is_pass_day_ = false;
  SendReqNum(0);
  FlushBagTab(TabIndex::bag_bag, "FlushItem");
  // Also bound to the settings event, so the recycle list is rebuilt both on a new day and after a
  // settings change.
  CheckRecycleEq();
}

void BagCtrl::CheckRecycleEq() { bag_data_->InitRecycleBagList(); }

void BagCtrl::FlushBagTab(int tab, std::string_view key, const nlohmann::json& params) {
  // Without a view manager the flush is dropped; the data has been stored by then and is there for
  // a later redraw.
  if (!ViewManager::Instance) return;
  if (params.is_null()) ViewManager::Instance->FlushView(ViewName::Bag, tab, key);
  else ViewManager::Instance->FlushView(ViewName::Bag, tab, key, params);
}

// ---- Item use ----

bool BagCtrl::IsCanUse(int item_id, bool show_tip) {
  ItemConfigPtr cfg = ItemData::Config(item_id);
  double end = 0;
  // The cooldown belongs to the item's colGroup, so using one item blocks all items of its group.
  // An item without configuration has no cooldown here.
  if (cfg)
    if (auto it = item_cd_group.find(cfg->colGroup); it != item_cd_group.end()) end = it->second;
  const int id = cfg ? cfg->id : item_id;
  // The ban covers ids 2001 to 2010, both included. Its message appears even when show_tip is
  // false, since that flag only governs the cooldown text.
  if (RoleData::Instance && RoleData::Instance->GetIsPK() && id >= 2001 && id <= 2010) {
    SysMsgCtrl::Float(Language::Text("Common", "CanNoUseInPK"));
    return false;
  }
  // The moment the cooldown ends still counts as blocked. A group never used has end 0, which the
  // current time has long passed.
  if (Status::NowTime <= end) {
    if (show_tip && SysMsgCtrl::Instance) SysMsgCtrl::Instance->FloatingTopRightText(Language::Text("Bag", "CDTime"));
    return false;
  }
  return true;
}

bool BagCtrl::SendUseItemByItem(const ItemDataWrapper& item, std::optional<int> is_hero, std::optional<int> use_num,
                                std::optional<std::int64_t> param, std::optional<std::string> target_role_name,
                                bool show_cd_tip) {
  // True only says that the request was sent. The cooldown starts later, when OnUseItemResult
  // receives a success.
  if (!item.series || !IsCanUse(item.item_id, show_cd_tip)) return false;
  SendUseItem(*item.series, is_hero, use_num, param, std::move(target_role_name));
  return true;
}

double BagCtrl::GetCdTargetTimeByItemId(int item_id) {
  ItemConfigPtr cfg = ItemData::Config(item_id);
  if (!cfg) return 0;
  auto it = item_cd_group.find(cfg->colGroup);
  // The stored end time can lie in the past; 0 means that the group has not been used or the item
  // is unknown.
  return it == item_cd_group.end() ? 0 : it->second;
}

bool BagCtrl::SetShowUseLogic(std::string_view arg) {
  if (!BagDevSwitchAllowed()) {
    Log("[BagCtrl] openuseitem refused: not a GM account");
    return false;
  }
  // Any word other than "on" switches the echo off, and the call still returns true.
  IsShowUseLogic() = arg == "on";
  return true;
}

// ---- Handlers ----

void BagCtrl::OnRoleBagItemList(const SCRoleBagItemList& msg) {
  std::vector<ItemDataWrapper> list;
  list.reserve(static_cast<std::size_t>(msg.item_list_size()));
  for (const ItemRecord& r : msg.item_list()) list.push_back(ItemData::FromRecord(r));
  Log("[BagCtrl] bag list: ", list.size(), " records");
  // Replaces the whole bag. The recycle list is rebuilt after it, from the new items, and the
  // window is redrawn last.
  item_data_->SetDataList(std::move(list));
  bag_data_->InitRecycleBagList();
  FlushBagTab(TabIndex::bag_bag, "all");
}

void BagCtrl::OnItemConfig(const SCItemConfig&) {}

void BagCtrl::OnDeleteOneItem(const SCDeleteOneItem& msg) {
  const std::optional<ItemSeries> s = FromWire(msg.has_series(), msg.series());
  if (!s) return;
  // The recycle entry goes first, while the item can still be found in the bag by its serial.
  bag_data_->DelRecycleBagData(*s);
  item_data_->DeleteOneItem(*s);
}

void BagCtrl::OnAddOneItemToBag(const SCAddOneItemToBag& msg) {
  ItemDataWrapper item = ItemData::FromRecord(msg.equip());
  const int reason = msg.reason();
  // Only adds with reason 0 wait, and only while a delay is set. Adds with another reason are
  // applied at once and may overtake those that wait.
  if (reason == 0 && delay_add_time) {
    addItemList.push_back({std::move(item), reason});
    // One timer serves the whole batch. With a delay of 2 seconds, items arriving at 0 and 1.5
    // seconds both enter the bag at 2.
    if (!delay_time.Active())
      delay_time = GlobalTimerQuest::AddDelayTimer([this] { FlushDelayedAdds(); }, *delay_add_time);
    return;
  }
  ApplyAdd(std::move(item), reason);
}

void BagCtrl::ApplyAdd(ItemDataWrapper item, int reason) {
  // Copied before the item is moved away on the next line.
  const std::optional<ItemSeries> series = item.series;
  item_data_->AddOneItem(std::move(item), reason);
  // Looks the item up again, so the recycle list works with the record the bag holds rather than
  // with the message's copy. Without a serial it is given null.
  bag_data_->AddRecycleBagData(series ? item_data_->GetItemInBagBySeries(*series) : nullptr);
}

void BagCtrl::FlushDelayedAdds() {
  // The batch is taken out and the delay cleared before the first item is applied. Whatever
  // ApplyAdd sets off then finds no pending items and no delay.
  std::vector<PendingAdd> list = std::move(addItemList);
  addItemList.clear();
  delay_time = 0;
  // The delay serves one batch only. Later adds go straight into the bag until SetAddItemDelay is
  // called again.
  delay_add_time.reset();
  for (PendingAdd& a : list) ApplyAdd(std::move(a.equip), a.reason);
}

// Starts no timer itself; the first add with reason 0 does.
void BagCtrl::SetAddItemDelay(double seconds) { delay_add_time = seconds; }

void BagCtrl::OnItemChangeNum(const SCItemChangeNum& msg) {
  const std::optional<ItemSeries> s = FromWire(msg.has_series(), msg.series());
  if (!s) return;
  // Fetched before the change, so the log line can still name the item if the new count takes it
  // out of the bag.
  const ItemPtr held = item_data_->GetItemInBagBySeries(*s);
  item_data_->BagItemNumChange(*s, msg.num());
  if (held) DebugLog("[BagCtrl] count of item ", held->item_id, " now ", msg.num());
}

void BagCtrl::OnUseItemResult(const SCUseItemResult& msg) {
  // Result 0 is the refusal. For any other result the sound and the cooldown need the item's
  // configuration and are skipped without it.
  if (msg.result() == 0) {
    if (SysMsgCtrl::Instance) SysMsgCtrl::Instance->FloatingTopRightText("物品不能使用!");
  } else if (ItemConfigPtr cfg = ItemData::Config(msg.item_id())) {
    if (AudioManager::Instance) {
      if (cfg->type == ItemType::itFastMedicaments) {
        AudioManager::Instance->PlayEffectById(AudioEffect::Drink);
      } else {
        // Items listed in DELIVERY_T get the transport sound; other items that are not fast
        // potions stay silent.
        for (int id : SettingData::DELIVERY_T)
          if (id == msg.item_id()) AudioManager::Instance->PlayEffectById(AudioEffect::UseTrans);
      }
    }
    if (cfg->cdTime != 0) {
      // cdTime is in milliseconds: 5000 ends the cooldown 5 seconds from now, plus kCdSlack. It is
      // stored per group, where IsCanUse looks it up.
      item_cd_group[cfg->colGroup] = Status::NowTime + cfg->cdTime / 1000.0 + kCdSlack;
      Fire(KnapsackEventType::KNAPSACK_ITEM_CD, msg.item_id());
    }
  }
  if (IsShowUseLogic()) SystemLine(BagUseEcho::AnswerLine(msg.result(), msg.item_id()));
}

void BagCtrl::OnPropUseNumber(const SCPropUseNumber& msg) {
  // The limits are replaced as a whole, and if a group comes twice its last entry wins.
  std::map<int, ItemData::UseLimit> groups;
  for (const PropUseNum& p : msg.prop_num_list()) groups[p.group()] = {p.max_num(), p.remain_time()};
  item_data_->SetLimitItemTick(groups);
  is_pass_day_ = true;
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::ItemTip);
}

void BagCtrl::OnBagGetNewEquip(const SCBagGetNewEquip&) {}
void BagCtrl::OnBagAddNewItem(const SCBagAddNewItem&) {}
void BagCtrl::OnStorageDeadline(const SCStorageDeadline&) {}
void BagCtrl::OnStoragRentInfo(const SCStoragRentInfo&) {}
void BagCtrl::OnEquipRecycleResult(const SCEquipRecycleResult&) {}

void BagCtrl::OnStorageList(const SCStorageList& msg) {
  std::vector<StorageItem> list;
  list.reserve(static_cast<std::size_t>(msg.storage_list_size()));
  for (const StorageItemRecord& r : msg.storage_list())
    list.push_back({ItemData::FromRecord(r.item()), r.storage_id(), r.cell()});
  // The records keep the storage id and cell the server gave them, unlike single adds, for which
  // OnStorageAddItem picks the cell.
  bag_data_->AddStorageList(msg.storage_id(), list);
  FlushBagTab(TabIndex::bag_storage, "storage_list");
}

void BagCtrl::PutItemIntoStorage(const ItemDataWrapper& item) {
  // The server knows an item by its serial, so one without a serial cannot be moved.
  if (!item.series) return;
  const int page = bag_data_->GetServerEmptyStoragePage();
  // A negative page means no storage page has a free cell. Nothing is sent then, and the player is
  // told.
  if (page < 0) {
    SysMsgCtrl::Float(Language::Text("Bag", "StorageFull"));
    return;
  }
  // Nothing moves locally; bag and storage change when the server's messages arrive.
  SendMoveItemToStorageFromBag(page, *item.series);
}

void BagCtrl::TakeItemOutOfStorage(const ItemDataWrapper& item) {
  if (!item.series) return;
  const auto& held = bag_data_->GetHeldStorage();
  // The page comes from the held record, since the caller knows only the item and not where it
  // lies.
  auto it = held.find(bag_data_->GetStorageItemIndexBySeries(*item.series));
  if (it == held.end()) {
    Log("[Bag] the warehouse holds no item ", item.item_id, " of that serial");
    return;
  }
  SendMoveItemToBagFromStorage(it->second.storage_id, *item.series);
}

void BagCtrl::OnStorageAddItem(const SCStorageAddItem& msg) {
  // The message names no cell, so the client picks an empty one in that storage. It must be picked
  // before the add, and the flush below uses the same number.
  const int cell = bag_data_->GetOneEmptyStorage(msg.storage_id());
  bag_data_->AddOneStorageItem(msg.storage_id(), ItemData::FromRecord(msg.item()), cell);
  // The changed cell is both key and value: cell 7 is passed as {"7": 7}, so the tab can tell
  // which cell changed.
  FlushBagTab(TabIndex::bag_storage, "storage_change", {{std::to_string(cell), cell}});
}

void BagCtrl::OnStorageRemoveItem(const SCStorageRemoveItem& msg) {
  const std::optional<ItemSeries> s = FromWire(msg.has_item_series(), msg.item_series());
  // Found before the removal, because afterwards the serial would no longer lead to a cell. A
  // message without a serial gives -1.
  const int cell = s ? bag_data_->GetStorageItemIndexBySeries(*s) : -1;
  bag_data_->DelOneStorageItem(cell);
  FlushBagTab(TabIndex::bag_storage, "storage_change", {{std::to_string(cell), cell}});
}

void BagCtrl::OnStoragItemNumchange(const SCStoragItemNumchange& msg) {
  const std::optional<ItemSeries> s = FromWire(msg.has_item_series(), msg.item_series());
  // The cell is looked up first, while the stored item still stands as it was before the new
  // count.
  const int cell = s ? bag_data_->GetStorageItemIndexBySeries(*s) : -1;
  if (s) bag_data_->SetItemChange(*s, msg.item_change_num());
  FlushBagTab(TabIndex::bag_storage, "storage_change", {{std::to_string(cell), cell}});
}

void BagCtrl::OnStoragLockType(const SCStoragLockType& msg) {
  bag_data_->SetStorageLockType(msg.lock_type());
  if (ViewManager::Instance) {
    // The lock state shows in three places: these two windows and the storage tab, so all three
    // are refreshed.
    ViewManager::Instance->FlushView(StorageViews::Protect);
    ViewManager::Instance->FlushView(StorageViews::Encryption);
  }
  FlushBagTab(TabIndex::bag_storage, "storage_list");
}

void BagCtrl::OnOneItemInfoChange(const SCOneItemInfoChange& msg) {
  ItemDataWrapper item = ItemData::FromRecord(msg.equip());
  // A worn piece lives in the equipment grid and not in the bag. If the serial is found there,
  // only the grid is changed and the bag is left alone.
  if (EquipData::Instance && item.series && EquipData::Instance->GetEquipBySeries(*item.series)) {
    EquipData::Instance->ChangeDataInGrid(item);
    return;
  }
  item_data_->BagItemInfoChange(std::move(item));
}

void BagCtrl::OnItemsShortage(const SCItemsShortage& msg) {
  const ShortageNotice notice{msg.notice().item_type(), msg.notice().item_id(), msg.notice().consume_num(),
                              msg.notice().attr_num(), engine::utf8::Valid(msg.notice().func_desc())};
  if (IsAtlasCostItem(notice.item_id)) return;
  // A shortage of gold goes straight to the general window, without looking for a gift.
  if (RoleData::GetAttrKey(notice.item_type) == OBJ_ATTR::ACTOR_GOLD) {
    OnSpecialItemShort(notice);
    return;
  }
  // The gift window needs four things: an index for this item, a server with no merge days, a
  // lookup that is set, and a position found by it. If one is missing, the general window below
  // opens instead.
  if (std::optional<int> gift = BagData::GetSpecialItemIndex(notice.item_type, notice.item_id)) {
    const bool merged = OtherData::Instance && OtherData::Instance->GetCombindDays() != 0;
    if (!merged && gift_lookup_) {
      if (std::optional<int> position = gift_lookup_(*gift)) {
        // The notice and the position are stored before the window opens, so it finds them when it
        // draws.
        bag_data_->SetSpecialShortageItem(notice, *position);
        if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::ItemSpecialShortageTip);
        return;
      }
    }
  }
  OnSpecialItemShort(notice);
}

void BagCtrl::OnSpecialItemShort(const ShortageNotice& notice) {
  // Stored first for the same reason: the window takes its content from BagData.
  bag_data_->SetShortageItem(notice);
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::ShortageItem);
}

void BagCtrl::OnBagShopLimitTime(const SCBagShopLimitTime& msg) {
  // This message replaces the purchase counts of all items; OnBagShopSingleLimitTime changes the
  // count of one.
  std::map<int, int> times;
  for (const BagShopBuyTime& e : msg.item_list()) times[e.item_id()] = e.buy_time();
  bag_data_->SetLimitTimeData(times);
  FlushBagTab(TabIndex::bag_bag, "FlushItem");
}

void BagCtrl::OnBagShopSingleLimitTime(const SCBagShopSingleLimitTime& msg) {
  bag_data_->SetSingleLimitTimeData(msg.item_id(), msg.buy_time());
  FlushBagTab(TabIndex::bag_bag, "FlushItem");
}

// The message's content is not read here; its arrival only triggers a full redraw of the bag tab.
void BagCtrl::OnNpcStoreData(const SCNpcStoreData&) { FlushBagTab(TabIndex::bag_bag, "all"); }

void BagCtrl::OnSmeltSuccessReturn(const SCSmeltSuccessReturn&) { bag_data_->SetRecordList(); }

namespace {
// Shared by the personal and the world record. Role names go through the UTF-8 helper before they
// are stored, and the server's order is kept.
std::vector<SmeltRecordEntry> Records(const google::protobuf::RepeatedPtrField<SmeltRecord>& list) {
  std::vector<SmeltRecordEntry> out;
  out.reserve(static_cast<std::size_t>(list.size()));
  for (const SmeltRecord& r : list)
    out.push_back({engine::utf8::Valid(r.role_name()), r.item_id(), r.num(), r.time(), r.fumo_property()});
  return out;
}
}  // namespace

void BagCtrl::OnPersonalRecord(const SCPersonalRecord& msg) {
  bag_data_->SetMyRecordChange(msg.sign_flag(), Records(msg.record_list()));
}

void BagCtrl::OnWorldRecord(const SCWorldRecord& msg) {
  bag_data_->SetWorldRecordChange(Records(msg.world_record_list()));
}

void BagCtrl::OnExpItemTips(const SCEquipDurabilityChange& msg) {
  const std::optional<ItemSeries> s = FromWire(msg.has_series(), msg.series());
  if (!s) return;
  item_data_->SetProgData(*s, msg.durability(), msg.durability_max());
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::ExpItemTip);
  // Fired after SetProgData, so a listener that reads the item sees the new progress.
  Fire(BagItemEventType::RESOURCE_CARD_PROG_CHANGE, *s);
}

void BagCtrl::OneItemExpire(const SCOneItemExpire& msg) {
  // Without OtherData the day reads 0, which passes the limit check below.
  const int day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  const int id = msg.item_id();
  // The trial window opens only up to and including day OpenDay_limit, for ids from
  // kTiYanEquipFirst to kTiYanEquipLast, and only while num is 1. That makes it once in the life
  // of this controller.
  if (day > OpenDay_limit || id < kTiYanEquipFirst || id > kTiYanEquipLast || num != 1) return;
  trial_item_id_ = id;
  num = 2;
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::ItemExprieceTip);
}

void BagCtrl::OnMagicCaveTips(const SCMagicCaveBuyData& msg) {
  // The offer is gathered completely and moved into BagData before its window opens.
  MagicCaveOffer offer{msg.item_id(), msg.item_count(), {}};
  for (const CostOptionRecord& c : msg.consumables_data()) offer.consumables_data.push_back({c.type(), c.count()});
  bag_data_->SetMagicCaveTips(std::move(offer));
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::MagicCaveItem);
}

void BagCtrl::OnSCDailyAwardAttrDataBack(const SCDailyAwardAttrDataBack& msg) {
  std::vector<DailyAwardAttrEntry> list;
  for (const DailyAwardAttr& e : msg.datalist()) list.push_back({e.award_type(), e.award_num(), e.award_max()});
  bag_data_->SetDailyAwardAttrData(list);
}

// ---- Full experience ball ----

void BagCtrl::CheckRecoveryPotions(const BagItemChange& change) {
  // Either kind of potion is enough, so the warning concerns having none at all.
  const bool has = !item_data_->GetItemsByType(ItemType::itMedicaments).empty() ||
                   !item_data_->GetItemsByType(ItemType::itFastMedicaments).empty();
  const bool known = has_recovery_potions_.has_value();
  // Only a change between some and none goes on. Dropping from 3 potions to 2 stops here; dropping
  // from 1 to 0 does not.
  if (known && *has_recovery_potions_ == has) return;
  has_recovery_potions_ = has;
  // The first check has nothing to compare with, and a full list is a load rather than a use or a
  // gain. Both update the remembered state without telling the HUD.
  if (!known || change.change_type == ITEM_CHANGE_TYPE::LIST) return;
  MainuiView* hud = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
  if (auto* warning = hud ? hud->FindPart<MainuiFightStateEffect>() : nullptr) warning->OnHuiFuYaoEffectChange(has);
}

void BagCtrl::ItemDataChangeCallback() {
  // On a cross server the tip stays as it was, neither shown nor removed.
  if (Globals().IS_ON_CROSSSERVER) return;
  ItemPtr ball = item_data_->GetNextFullExpBall();
  if (ball) {
    // Remembers that the tip is up, so the branch below removes it once and not on every later
    // item change.
    is_exp_ball_icon_show = true;
    // A copy, so the tip still has its data if the ball leaves the bag. It is renewed on each
    // change while a full ball is held.
    exp_ball_ = *ball;
    if (MainuiCtrl::Instance)
      MainuiCtrl::Instance->InvateTip(MAINUI_TIP_TYPE::EXPBALL, 1, [](MainUiIcon*) {
        if (!ViewManager::Instance) return;
        ViewManager::Instance->Open(ViewName::Bag);
        ViewManager::Instance->Open(ViewName::ExpItemTip);
      });
  } else if (is_exp_ball_icon_show) {
    // A count of 0 takes the tip off the HUD, where 1 above puts it on.
    if (MainuiCtrl::Instance) MainuiCtrl::Instance->InvateTip(MAINUI_TIP_TYPE::EXPBALL, 0);
    is_exp_ball_icon_show = false;
  }
}

// ---- Windows ----

void BagCtrl::UseExpBall(const ItemDataWrapper& item) {
  // Only a full ball opens the bag's side panel; otherwise the player gets a message.
  if (ItemData::GetExpBallIsFull(item)) OpenBagLeft("exp_ball", item);
  else SysMsgCtrl::Float(Language::Text("Bag", "ExpBallNotFull"));
}

void BagCtrl::OpenBagLeft(std::string_view kind, const ItemDataWrapper& item) {
  // The side panel is part of the bag window, so there is nothing to flush until that view exists.
  if (!ViewManager::Instance || !ViewManager::Instance->GetView(ViewName::Bag)) return;
  ViewManager::Instance->FlushView(ViewName::Bag, TabIndex::bag_bag, "left_layout",
                                   {{"kind", std::string(kind)}, {"item_id", item.item_id}});
}

void BagCtrl::OpenRecordInfo() {
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::SmeltRecordView);
}

void BagCtrl::OpenRewardPreview() {
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::SmeltRewardPreView);
}

void BagCtrl::OpenEquipShortageWayTip(int item_id) {
  // Set before the window opens, because the open call carries only the view's name.
  equip_shortage_item_id_ = item_id;
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::EqpShortageWayTip);
}

void BagCtrl::OpenGodPotWayTip(const nlohmann::json& data) {
  god_pot_data_ = data;
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::GodPotShortageWayTip);
}

// ---- Fly-to-bag icons ----

void BagCtrl::PlayAnimationOnGetItem(int item_id) {
  // Icons are queued rather than shown at once. When more than kMaxFlyIcons wait, the oldest are
  // dropped, so a large haul shows its latest items.
  fly_icons_.push_back(item_id);
  while (fly_icons_.size() > kMaxFlyIcons) fly_icons_.pop_front();
}

void BagCtrl::Update(double now, double /*elapsed*/) {
  // At most one icon starts per kFlyInterval, however many are waiting or however late the frame
  // is.
  if (fly_icons_.empty() || now - prve_play_animation_time < kFlyInterval) return;
  // The turn is spent even if StartFlyItem then shows nothing, for example for an item without an
  // icon.
  prve_play_animation_time = now;
  const int id = fly_icons_.front();
  fly_icons_.pop_front();
  StartFlyItem(id);
}

void BagCtrl::StartFlyItem(int item_id) {
  ItemConfigPtr cfg = ItemData::Config(item_id);
  engine::Node* root = XuiBaseView::GetUiRoot();
  // Without the HUD's bag button there is nowhere to fly to.
  if (!cfg || cfg->icon <= 0 || !root || !BagButton()) return;
  auto icon = engine::ImageView::Create(ResPath::GetItem(cfg->icon));
  icon->SetName("bag_fly_icon");
  // Puts the icon's position at its corner, the same point that BagTarget takes from the button.
  icon->SetAnchorPoint({0, 0});
  icon->SetPosition(ScreenCentre());
  root->AddChild(icon, COMMON_CONSTS::ZORDER_SYSTEM_EFFECT);
  FlyToBag(icon.get(), kFlySeconds);
}

// ---- Recycle reward ----

int BagCtrl::RecycleFlyCount(int n) { return std::clamp(n, 1, 20); }

// Plays in three parts: a one-time effect at the centre, the reward digits, and then the fly
// effects towards the bag once the digits have faded.
void BagCtrl::PlayAnimationOnRecycle(const RecycleReward& data) {
  engine::Node* root = XuiBaseView::GetUiRoot();
  if (!root) return;
  const engine::Vec2 centre = ScreenCentre();
  const AnimPath effect = ResPath::GetEffectUiAnimPath(kRecycleEffect);
  // A missing effect leaves out only this part; the digits and flies still play.
  if (!effect.empty()) {
    auto sprite = engine::AnimSprite::Create(effect.path, effect.name, 1, FrameTime::Effect);
    sprite->SetPosition(centre);
    // A bare pointer for the listener, as a counted one held by the sprite's own listener would
    // keep the sprite alive for good.
    engine::AnimSprite* raw = sprite.get();
    sprite->AddListener([raw](engine::AnimSprite*, engine::AnimEvent e, int) {
      if (e == engine::AnimEvent::Stop) Discard(raw);
    });
    root->AddChild(sprite, COMMON_CONSTS::ZORDER_SYSTEM_EFFECT);
  }
  auto holder = engine::Node::Create();
  holder->SetName("bag_recycle_reward");
  holder->SetPosition(centre);
  // Hidden until the sequence below shows it after 0.2 seconds, so the effect gets a short lead.
  holder->SetVisible(false);
  auto digits = [&](std::int64_t value, std::string_view prefix, double x0, double y) {
    // A negative reward is drawn as 0, since there is no picture for the minus sign in this scheme
    // of one picture per digit.
    const std::string text = std::to_string(std::max<std::int64_t>(value, 0));
    for (std::size_t i = 0; i < text.size(); ++i) {
      auto img = engine::ImageView::Create(ResPath::GetFightRoot(std::string(prefix) + text[i] + ".png"));
      // Digits stand 19 apart: 125 with x0 at -5 puts its digits at -5, 14 and 33, using the
      // pictures for 1, 2 and 5.
      img->SetPosition(double(i) * 19 + x0, y);
      img->SetScale(0.8);
      holder->AddChild(img);
    }
  };
  // Experience and jade debris differ in prefix and in row, and both belong to the holder, so they
  // appear and fade together.
  digits(data.exp, "g_", -5, 15);
  digits(data.jade_debris, "y_", 28, -15);
  root->AddChild(holder, COMMON_CONSTS::ZORDER_SYSTEM_EFFECT + 10);
  engine::Node* h = holder.get();
  const int flies = RecycleFlyCount(data.num);
  // The steps last 0.2 + 1.8 + 0.3 = 2.3 seconds. The timer below adds up the same numbers, so a
  // change here must be made there too.
  h->RunAction(engine::Sequence::Create(
      {engine::DelayTime::Create(0.2), engine::CallFunc::Create([h] { h->SetVisible(true); }),
       engine::DelayTime::Create(1.8), engine::FadeOut::Create(0.3), engine::CallFunc::Create([h] { Discard(h); })}));
  // Kept in recycle_timers_, which the destructor clears. The lambda takes only the number of
  // flies and no node, so it does not depend on the holder, which is discarded around the same
  // moment.
  recycle_timers_.emplace_back(GlobalTimerQuest::AddDelayTimer(
      [flies] {
        // All flies start together from the centre; the random part of the duration, from 0.86
        // seconds up, spreads them out on the way.
        for (int i = 0; i < flies; ++i) PlayOneFlyEffect(kRecycleFlyEffect, 0.86 + 0.6 * engine::Random::Real());
      },
      0.2 + 1.8 + 0.3));
}

/*
 * Owns the tip windows and decides what their buttons, links and prompts do. OpenItem fills the
 * one shared item tip, GetTipActions picks its buttons from the source the item was opened from,
 * and ItemHandler runs the chosen action with that same source. The VIP and card gates share one
 * alert, which each new prompt fills again. The constructor hooks the bag's calls and the
 * rich-text links up to this object; the destructor takes the bag's calls back before the windows
 * go.
 */
#include "game/tips/tips_ctrl.h"

#include "game/common/desc_tip.h"

#include <string>

#include "engine/log.h"
#include "game/bag/item_data.h"
#include "game/boss/boss_data.h"
#include "game/chat/chat_ctrl.h"
#include "game/common/common_data_manager.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/rich_text_util.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/guide/guide_ctrl.h"
#include "game/common/view_name.h"
#include "game/consign/consign_ctrl.h"
#include "game/consign/trade_tip_sources.h"
#include "game/equip/equip_data.h"
#include "game/exchange/exchange_ctrl.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_tip_sources.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/time/time_ctrl.h"
#include "game/tips/bag_quick_use_view.h"
#include "game/tips/exp_item_tip.h"
#include "game/tips/item_expriece_tip.h"
#include "game/tips/item_tip.h"
#include "game/tips/shortage_tips_views.h"
#include "game/tips/tips_bag_bridge.h"
#include "game/tips/way_row.h"
#include "item.pb.h"
#include "runtime/format_text.h"

namespace {

// Without role data every attribute reads as 0, which the gates below take as VIP grade 0 and as
// no card.
std::int64_t RoleAttr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

bool IsEquipItem(int item_id) { return ItemData::GetIsEquip(item_id) || ItemData::GetIsWingEquip(item_id); }

}  // namespace

TipsCtrl::TipsCtrl() {
  // An object that is not the registered instance stops here with null views, which is why methods
  // test their view before using it. The hooks below stay with the instance that set them.
  if (Instance != this) return;
  item_tip_ = MakeView<ItemTip>();
  exp_item_tip_ = MakeView<ExpItemTip>();
  vip_alert_ = MakeView<Alert>();
  item_shortage_tip_ = MakeView<ItemShortageTipsView>();
  special_shortage_tip_ = MakeView<ItemSpecialShortageTipsView>();
  equip_shortage_tip_ = MakeView<EquipShortageTipsView>();
  god_pot_shortage_tip_ = MakeView<GodPotShortageTipsView>();
  magic_cave_tip_ = MakeView<ItemMagicCaveTipsView>();
  offline_tip_ = MakeView<ItemOfflineReawrdTipsView>();
  item_expriece_tip_ = MakeView<ItemExprieceTip>();
  quick_use_view_ = MakeView<BagQuickUseView>();
  // Looks the controller up at the tap instead of capturing this, so a link tapped after
  // destruction finds no Instance and does nothing. The three arguments are RRGGBB, TEXT and NAME,
  // so args[2] is the registered name.
  RichTextUtil::SetLinkHandler("link", [](const RichTextLink& link) {
    if (link.args.size() == 3 && TipsCtrl::Instance) TipsCtrl::Instance->DoLinkLine(link.args[2]);
  });
  // The bag's windows reach the item tips through its seam.
  SetItemTipCalls({[this](const ItemDataWrapper& item, int source) { OpenItem(item, source); },
                   [this](int action, const ItemDataWrapper& item, int source) {
                     // Actions coming from the bag's windows carry no parameters, so an empty
                     // object takes their place.
                     ItemHandler(action, item, nlohmann::json::object(), source);
                   },
                   [this](int level, const VipTipRecord& tip) { return HasVipPower(level, true, tip); },
                   [this](int attr, const VipTipRecord& tip) { HasPrivilegePower(attr, true, tip); }});
}

TipsCtrl::~TipsCtrl() {
  // The calls capture this and must be cleared before the views are destroyed. Only the registered
  // instance clears them; another object would otherwise cut off the live one.
  if (Instance == this) SetItemTipCalls({});
  quick_use_view_.reset();
  item_expriece_tip_.reset();
  offline_tip_.reset();
  magic_cave_tip_.reset();
  god_pot_shortage_tip_.reset();
  equip_shortage_tip_.reset();
  special_shortage_tip_.reset();
  item_shortage_tip_.reset();
  vip_alert_.reset();
  exp_item_tip_.reset();
  item_tip_.reset();
}

// The order of the pushes is the order of the buttons. A wearable piece opened from the bag that
// also has table ways gives HANDLE_EQUIP, then HANDLE_GETWAY; the same piece opened from the chat
// bag gives HANDLE_CHAT alone.
std::vector<int> TipsCtrl::GetTipActions(const ItemDataWrapper& item, int source) {
  std::vector<int> actions;
  switch (source) {
    case EquipTip::FROM_BAG:
      // Equipment is tested first, so a wearable item offers wearing and not using, even if its
      // type could be used.
      if (IsEquipItem(item.item_id)) {
        actions.push_back(EquipTip::HANDLE_EQUIP);
      } else if (item.stdItem && ItemData::CanUseItemType(item.stdItem->type)) {
        actions.push_back(EquipTip::HANDLE_USE);
      }
      // Independent of the test above: an item that can be neither worn nor used still gets its
      // ways button. The rows are not filtered by day here.
      if (!WayTips::ItemWays(item.item_id).empty()) actions.push_back(EquipTip::HANDLE_GETWAY);
      break;
    case EquipTip::FROM_BAG_ON_BAG_STORAGE:
      actions.push_back(EquipTip::HANDLE_INPUT);
      break;
    case EquipTip::FROM_STORAGE_ON_BAG_STORAGE:
      actions.push_back(EquipTip::HANDLE_TAKEOUT);
      break;
    case EquipTip::FROM_CHAT_BAG:
      actions.push_back(EquipTip::HANDLE_CHAT);
      break;
    case EquipTip::FROM_BAG_ON_GUILD_STORAGE:
      actions.push_back(EquipTip::HANDLE_GUILD_IN);
      break;
    case EquipTip::FROM_STORAGE_ON_GUILD_STORAGE:
      actions.push_back(EquipTip::HANDLE_GUILD_OUT);
      break;
    case EquipTip::FROM_BAG_ON_BAG_SALE:
      actions.push_back(EquipTip::HANDLE_CONSIGN);
      break;
    case EquipTip::FROM_EXCHANGE_BAG:
      // The trade reuses the warehouse's input and takeout actions; ItemHandler tells the two
      // apart by source, so the source must be passed on unchanged.
      actions.push_back(EquipTip::HANDLE_INPUT);
      break;
    case EquipTip::FROM_EXCHANGE_MY:
      actions.push_back(EquipTip::HANDLE_TAKEOUT);
      break;
    default:  // a plain look or another role's item: nothing to do with it
      break;
  }
  return actions;
}

void TipsCtrl::OpenItem(const ItemDataWrapper& item, int source, nlohmann::json params, bool /*compare*/) {
  if (!item_tip_) return;
  // The last argument false asks for the ordinary tip; HANDLE_GETWAY passes true on the same
  // window. Opening a second item replaces the first one's data.
  item_tip_->SetData(item, source, std::move(params), false);
  item_tip_->Open();
  item_tip_->Flush();
}

void TipsCtrl::ItemHandler(int action, const ItemDataWrapper& item, const nlohmann::json& params, int source) {
  switch (action) {
    case EquipTip::HANDLE_USE:
      TipsBagBridge::UseItem(item);
      break;
    case EquipTip::HANDLE_EQUIP: {
      // The type comes from the record's own stdItem, then from the item table, and is 0 when
      // neither exists.
      const int type = item.stdItem ? item.stdItem->type
                                    : (ItemData::Config(item.item_id) ? ItemData::Config(item.item_id)->type : 0);
      const int hand_pos = EquipData::Instance ? EquipData::Instance->GetEquipHandPos(type) : 0;
      if (RoleCtrl::Instance) RoleCtrl::Instance->TakeOnEquip(item, hand_pos);
      break;
    }
    case EquipTip::HANDLE_INPUT:
      // The trade's bag offers the item to the trade; every other source to the warehouse.
      if (source == EquipTip::FROM_EXCHANGE_BAG) {
        // The trade request names the item by its series, so a record without one sends nothing.
        if (item.series) ExchangeCtrl::InputItemReq(*item.series);
      } else {
        TipsBagBridge::PutIntoStorage(item);
      }
      break;
    case EquipTip::HANDLE_TAKEOUT:
      if (source == EquipTip::FROM_EXCHANGE_MY) {
        if (item.series) ExchangeCtrl::TakeOutItemReq(*item.series);
      } else {
        TipsBagBridge::TakeOutOfStorage(item);
      }
      break;
    case EquipTip::HANDLE_CONSIGN:
      if (ConsignCtrl::Instance) ConsignCtrl::Instance->OpenSellView(item);
      break;
    case EquipTip::HANDLE_GETWAY:
      if (!item_tip_) return;
      // Turns the already existing item tip into the ways tip rather than opening a second window;
      // CloseGetWayTipTip later closes it only in this state.
      item_tip_->SetData(item, source, params, true);
      item_tip_->Open();
      item_tip_->Flush();
      break;
    case EquipTip::HANDLE_CHAT:
      if (ChatCtrl::Instance) ChatCtrl::Instance->InsertItemLink(item);
      break;
    case EquipTip::HANDLE_GUILD_IN:
    case EquipTip::HANDLE_GUILD_OUT: {
      // The guild requests identify the item by the date and code of its series, so a missing or
      // empty series ends the action here.
      if (!item.series || item.series->IsEmpty()) return;
      ItemSerial guid;
      guid.set_date(item.series->date());
      guid.set_code(item.series->code());
      if (action == EquipTip::HANDLE_GUILD_IN) {
        GuildCtrl::MoveToGuildStorageFromBag(guid);
      } else {
        GuildCtrl::MoveToBagFromGuildStorage(guid);
      }
      break;
    }
    default:
      Log("TipsCtrl: no item action ", action);
      break;
  }
}

// With level 3, grade 3 passes and grade 2 fails. Only a failed check with show set opens the
// prompt; its text is the record's privilege_tip, or the language line filled with the level and
// the record's names.
bool TipsCtrl::HasVipPower(int level, bool show, const VipTipRecord& record) {
  if (RoleAttr(OBJ_ATTR::ACTOR_VIP_GRADE) >= level) return true;
  if (show) {
    std::string text = record.privilege_tip;
    if (text.empty())
      text = FormatText(Language::Text("Tip", "VipPowerTip"), level, record.power_name, record.scene_name,
                        record.npc_name);
    ShowPowerAlert(std::move(text), record);
  }
  return false;
}

bool TipsCtrl::HasPrivilegePower(int attr, bool show, const VipTipRecord& record) {
  // A card's attribute is its expiry in the server's short time form; 0 is no card.
  const std::int64_t expiry = RoleAttr(attr);
  // The expiry is converted to long time before it meets the server clock. The comparison is
  // strict, so a card expiring exactly now no longer counts.
  if (expiry > 0 && static_cast<double>(CommonDataManager::changeShortTimeToLongTime(expiry)) > TimeCtrl::ServerNow())
    return true;
  if (show) {
    std::string text = record.privilege_tip;
    if (text.empty())
      text =
          FormatText(Language::Text("Tip", "PrivilegePowerTip"), record.power_name, record.scene_name, record.npc_name);
    ShowPowerAlert(std::move(text), record);
  }
  return false;
}

// Every field of the shared alert that a prompt depends on is set again here, since texts and
// handlers of the previous prompt would otherwise remain. An empty button text falls back to the
// language line.
void TipsCtrl::ShowPowerAlert(std::string text, const VipTipRecord& record) {
  if (!vip_alert_) return;
  vip_alert_->SetLableString(std::move(text));
  vip_alert_->SetOkString(record.l_btn.empty() ? Language::Text("Tip", "VipPowerBtnLeft") : record.l_btn);
  vip_alert_->SetCancelString(record.r_btn.empty() ? Language::Text("Tip", "VipPowerBtnRight") : record.r_btn);
  std::function<void()> left = record.l_func;
  // A record without a left action gets the VIP window's privilege tab; a missing right action
  // gets no substitute, so that button just closes the prompt.
  if (!left) {
    left = [] {
      if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::Vip, TabIndex::vip_TeQuan);
    };
  }
  // Either button closes the prompt, and with it goes the tutorial's hold on the right one.
  vip_alert_->SetOkFunc([this, left = std::move(left)] {
    // Released before the callback runs: the callback may raise another prompt, whose new token a
    // later reset would drop.
    vip_alert_guide_token_.Reset();
    if (left) left();
  });
  vip_alert_->SetCancelFunc([this, right = record.r_func, key = record.r_btn_guide_key] {
    vip_alert_guide_token_.Reset();
    // The alert stands above the tutorial's mask, which never hears this tap.
    if (!key.empty() && GuideCtrl::Instance) GuideCtrl::Instance->OnGuideButtonPressed(key);
    if (right) right();
  });
  vip_alert_->SetShowCheckBox(false);
  vip_alert_->Open();
  // Dropped even when this record has no key; otherwise a key from an earlier prompt could stay
  // bound to the button.
  vip_alert_guide_token_.Reset();
  if (!record.r_btn_guide_key.empty())
    vip_alert_guide_token_ =
        ClientCommonButtonDic::Set(record.r_btn_guide_key, vip_alert_->GetNode("btn_alert_cancel"));
}

void TipsCtrl::CloseGetWayTipTip() {
  // An ordinary item tip stays open; only one switched to ways is closed.
  if (item_tip_ && item_tip_->IsOpen() && item_tip_->IsWayTip()) item_tip_->Close();
}

void TipsCtrl::RegisterLinkLine(std::string name, std::function<void()> fn) {
  // An empty function counts as unregistering, so link_lines_ holds only callable entries and
  // DoLinkLine can call what it finds without a test.
  if (!fn) {
    UnRegisterLinkLine(name);
    return;
  }
  link_lines_[std::move(name)] = std::move(fn);
}

void TipsCtrl::UnRegisterLinkLine(std::string_view name) {
  // The map's transparent comparator finds a string_view without building a string. Unknown names
  // are ignored.
  auto it = link_lines_.find(name);
  if (it != link_lines_.end()) link_lines_.erase(it);
}

void TipsCtrl::DoLinkLine(std::string_view name) {
  auto it = link_lines_.find(name);
  if (it == link_lines_.end()) {
    // The name is part of the key, so each unknown name is logged once rather than only the first
    // of them.
    if (engine::logging::FirstTime("TipsCtrl link line:" + std::string(name)))
      Log("TipsCtrl: no link line [", name, "]");
    return;
  }
  // The callback may unregister itself.
  std::function<void()> fn = it->second;
  fn();
}

namespace {
// An id the item table does not know is shown as its digits, so the floating texts never have a
// gap.
std::string ItemName(int id) {
  ItemConfigPtr cfg = ItemData::Config(id);
  return cfg ? cfg->name : std::to_string(id);
}
}  // namespace

void TipsCtrl::OpenLuckyRatePane() {
  const std::optional<BossData::LuckyRate> r =
      BossData::Instance ? BossData::Instance->GetLuckyRateInfo() : std::nullopt;
  // No recorded lucky reward means no text at all, not an empty line.
  if (!r || !SysMsgCtrl::Instance) return;
  SysMsgCtrl::Instance->FloatingTopRightText(FormatText(Language::Text("Boss", "LuckyRateTip"), ItemName(r->itemId)));
}

void TipsCtrl::OpenLuckyRateTips() {
  if (DescTip::Instance)
    DescTip::Instance->SetContent(Language::Text("Tip", "LuckyRateExplain"), Language::Text("Tip", "LuckyRateTitle"));
}

// Joins the rewards into one line: three of item A and one of item B read "A*3、B*1".
void TipsCtrl::OpenWaBaoItemPane() {
  if (!BossData::Instance || !SysMsgCtrl::Instance) return;
  std::string items;
  for (const ServerAward& a : BossData::Instance->GetBossWaBaoItemData()) {
    // Only type 0 rows are looked up in the item table. If no such row is left, the text stays
    // empty and nothing floats.
    if (a.type != 0) continue;
    if (!items.empty()) items += "、";
    items += ItemName(a.id) + "*" + std::to_string(a.count);
  }
  if (items.empty()) return;
  SysMsgCtrl::Instance->FloatingTopRightText(FormatText(Language::Text("Boss", "WaBaoItemTip"), items));
}

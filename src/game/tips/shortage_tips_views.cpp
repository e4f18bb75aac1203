/*
 * Drives six pop-ups that share one base for sound, modality and the flush on opening.
 * LoadCallBack builds the lists, cells and click handlers once, and OnFlush refills them from data
 * that mostly waits in TipsBagBridge. The keys of the flush parameter choose the work: "all" fills
 * a way tip and "close" asks it to close, while the offline reward fills only from a "success"
 * payload. The equipment and god-pot tips also keep a copy of their own, renewed from the bridge
 * before the opening flush. Tips that hold lists, cells or subscriptions drop them in
 * ReleaseCallBack.
 */
#include "game/tips/shortage_tips_views.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "audio/audio_manager.h"
#include "core/setting_event_type.h"
#include "game/bag/item_data.h"
#include "game/common/language.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/events/object_event_type.h"
#include "game/guild/guild_data.h"
#include "game/openserviceacitivity/open_service_acitivity_data.h"
#include "game/operate_activity/operate_give_gift_awar_render.h"
#include "game/role/role_data.h"
#include "game/setting/setting_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/welfare/welfare_ctrl.h"
#include "runtime/format_text.h"
#include "runtime/script_globals.h"

namespace {

constexpr double kWayRowSpace = 10;
constexpr double kWayMargin = 2;

// An id without a configuration gives an empty name, so callers can format the result without a
// null check.
std::string ItemName(int item_id) {
  ItemConfigPtr cfg = ItemData::Config(item_id);
  return cfg ? cfg->name : "";
}

}  // namespace

// ---- BagTipView ----

BagTipView::BagTipView(std::string_view name, int record, int z) : XuiBaseView(name) {
  is_modal = true;
  is_any_click_close = true;
  zorder = z;
  def_index = 0;
  config_tab = {XuiConfigEntry{"itemtip_ui_cfg", record, {0}}};
}

void BagTipView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
  // A subclass that renews its data on opening must do so before calling this base method, since
  // the flush is asked for here.
  Flush();
}

void BagTipView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

// Returns null when the placeholder or the root node is absent; ShowWays accepts that null. The
// caller owns the list and has to drop it on release.
std::unique_ptr<ListView> BagTipView::MakeWayList(std::string_view placeholder, std::string_view name) {
  const std::optional<XuiPlaceholder> ph = GetPlaceholder(placeholder);
  engine::Node* root = GetRootNode();
  if (!ph || !root) return nullptr;
  auto list = std::make_unique<ListView>();
  list->Create(root, ph->x, ph->y, ph->w, ph->h, MakeRenderFactory<ShortageListItem>(), ListView::Direction::Vertical,
               10);
  list->GetView()->SetName(std::string(name));
  list->SetItemsInterval(kWayRowSpace);
  list->SetMargin(kWayMargin);
  return list;
}

void BagTipView::ShowWays(ListView* list, const std::vector<WayTipRow>& rows) {
  if (!list) return;
  list->SetDataList(rows);
  list->JumpToTop();
  // Index 0 exists only when there are rows; an empty set just clears the list.
  if (!rows.empty()) list->ChangeToIndex(0);
}

// ---- ItemShortageTipsView ----

ItemShortageTipsView::ItemShortageTipsView() : BagTipView(ViewName::ShortageItem, 9, 5) {}

ItemShortageTipsView::~ItemShortageTipsView() = default;

// A positive item_type means a currency or attribute, otherwise item_id is counted in the bag. An
// unknown type or a missing data singleton counts as 0, so the whole need then shows as missing.
std::int64_t ItemShortageTipsView::HeldAmount(const ShortageTipData& data) {
  if (data.item_type > 0) {
    // Guild coins are kept in the guild's data, not among the role attributes, so they must be
    // handled before the key lookup.
    if (data.item_type == tagAwardType::qatGuildCoin)
      return GuildData::Instance ? GuildData::Instance->GetGuildInfo().guild_bankroll : 0;
    const std::optional<int> key = RoleData::GetAttrKey(data.item_type);
    return key && RoleData::Instance ? RoleData::Instance->GetAttr(*key) : 0;
  }
  const ItemData* items = ItemData::Instance;
  if (!items) return 0;
  const bool bag_open = ViewManager::Instance && ViewManager::Instance->IsOpen(ViewName::Bag);
  // Worn equipment counts only while the bag window is open and the player's setting is on; an
  // unset setting means off. The same record can therefore give different amounts with the bag
  // open and closed.
  const bool count_worn =
      bag_open && SettingData::Instance &&
      SettingData::Instance->GetGameDicRemindSetting(MY_DIC_REMIND_TYPE::Compose_User_RoleEq_State).value_or(false);
  return count_worn ? items->GetItemNumInBagAndRoleEqOneById(data.item_id) : items->GetItemNumInBagById(data.item_id);
}

// A func_desc replaces the computed line entirely. font_size may be null; when given, it is
// written even if the line comes back empty.
std::string ItemShortageTipsView::ShortageLine(const ShortageTipData& data, double* font_size) {
  if (data.func_desc) {
    if (font_size) *font_size = 20;
    // The record's text is escaped so that it shows literally, while the language text is appended
    // as it is and keeps its markup.
    return RichTextUtil::Escape(*data.func_desc) + Language::Text("Guide", "NoExploit");
  }
  if (font_size) *font_size = 24;
  std::string name;
  if (data.item_type > 0) {
    // A currency has no item_id of its own here; its name comes from the virtual item that stands
    // for the award type.
    const std::optional<int> virtual_id = RoleData::GetVirtualItemIdByAwarType(data.item_type);
    if (!virtual_id || !ItemData::Config(*virtual_id)) return "";
    name = ItemName(*virtual_id);
  } else {
    if (!ItemData::Config(data.item_id)) return "";
    name = ItemName(data.item_id);
  }
  // The amount is shown without a sign: needing 50 and holding 30 gives 20.
  const std::int64_t diff = std::llabs(data.consume_num - HeldAmount(data));
  std::string suffix;
  // The suffix is for items alone, and a zero attr_num counts as none.
  if (data.item_type <= 0 && data.attr_num && *data.attr_num != 0)
    suffix = FormatText(Language::Text("Role", "ShortageTip"), *data.attr_num);
  return FormatText(Language::Text("Bag", "ShortListItem"), "00ff00", RichTextUtil::Escape(name), diff, suffix);
}

void ItemShortageTipsView::LoadCallBack(int, int loaded_times) {
  // A repeated load must not build a second list or subscribe again.
  if (loaded_times > 1) return;
  way_list_ = MakeWayList("ph_way_list", "list_shortage_way");
  // Bag changes send only "close", so they run the held-amount test without rebuilding the way
  // list or losing its scroll position. Both callbacks capture this, which is why ReleaseCallBack
  // gives up both handles.
  if (ItemData::Instance)
    bag_token_ = ItemData::Instance->NotifyDataChangeCallBack([this](const BagItemChange&) { Flush(0, "close"); });
  attr_binding_ = ScopedBinding(
      GlobalEventSystem::Bind(ObjectEventType::MAIN_ROLE_ATTR_CHANGE, [this](int key, std::int64_t, std::int64_t) {
        // Changes of other role attributes are ignored; a currency added to the shortage records
        // needs its attribute in kCloseAttrs to trigger the test.
        if (std::find(std::begin(kCloseAttrs), std::end(kCloseAttrs), key) != std::end(kCloseAttrs)) Flush(0, "close");
      }));
}

void ItemShortageTipsView::OnFlush(const nlohmann::json& param_t, int) {
  // The keys are tested separately, so a flush that carries both refills the tip before deciding
  // whether to close it.
  if (param_t.contains("all")) FlushItem();
  if (param_t.contains("close")) CloseView();
}

void ItemShortageTipsView::FlushItem() {
  const std::optional<ShortageTipData> data = TipsBagBridge::GetShortage();
  engine::RichText* desc = GetNode<engine::RichText>("rich_desc");
  if (desc) {
    double size = 24;
    // ShortageLine also writes size, so it has to run before the parser reads it. Without a record
    // the empty line and empty way list clear what was shown.
    const std::string line = data ? ShortageLine(*data, &size) : "";
    RichTextUtil::ParseRichText(desc, line, size, data && data->func_desc ? COLOR3B::WHITE : COLOR3B::OLIVE);
  }
  ShowWays(way_list_.get(), data ? data->ways : std::vector<WayTipRow>{});
}

void ItemShortageTipsView::CloseView() {
  const std::optional<ShortageTipData> data = TipsBagBridge::GetShortage();
  if (!data || !IsOpen()) return;
  // Closes as soon as the holding covers the need: with 50 needed, 49 keeps the tip open and 50
  // closes it.
  if (data->consume_num <= HeldAmount(*data)) Close();
}

void ItemShortageTipsView::ReleaseCallBack() {
  way_list_.reset();
  bag_token_.Reset();
  attr_binding_ = ScopedBinding();
}

// ---- ItemSpecialShortageTipsView ----

ItemSpecialShortageTipsView::ItemSpecialShortageTipsView() : BagTipView(ViewName::ItemSpecialShortageTip, 12, 0) {}

void ItemSpecialShortageTipsView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  if (engine::Node* b = GetNode("btn_check_activity"))
    XUI::AddClickEventListener(b, [this](engine::Node*) { OnClickCheck(); });
}

void ItemSpecialShortageTipsView::OnFlush(const nlohmann::json&, int) {
  const std::optional<SpecialShortageTipData> data = TipsBagBridge::GetSpecialShortage();
  // Without a record the nodes keep their present content.
  if (!data) return;
  if (engine::Button* b = GetNode<engine::Button>("btn_check_activity")) b->SetTitleText(data->btn_name);
  // The name and text are the shipped table's own, colour segments included.
  if (engine::RichText* name = GetNode<engine::RichText>("rich_activity_name"))
    RichTextUtil::ParseRichText(name, data->name, 22, COLOR3B::LIGHT_BLUE);
  if (engine::RichText* content = GetNode<engine::RichText>("rich_content")) {
    RichTextUtil::ParseRichText(content, data->desc, 20, COLOR3B::OLIVE);
    content->SetVerticalSpace(10);
  }
}

// On a cross server the player gets a message and the tip stays open. Otherwise the tip closes,
// even when the record names no view to open.
void ItemSpecialShortageTipsView::OnClickCheck() {
  if (Globals().IS_ON_CROSSSERVER) {
    if (SysMsgCtrl::Instance) SysMsgCtrl::Instance->ErrorRemind(Language::Text("Common", "OnCrossServerTip"));
    return;
  }
  const std::optional<SpecialShortageTipData> data = TipsBagBridge::GetSpecialShortage();
  if (data && !data->view.empty() && ViewManager::Instance) {
    ViewManager::Instance->Open(data->view, data->tab);
    // The record holds an activity type, whereas the target view selects by index, so the type is
    // translated first; without the activity data index 0 is sent. The flush follows Open so that
    // it addresses a view already asked to open.
    if (data->def_index) {
      const int key =
          OpenServiceAcitivityData::Instance ? OpenServiceAcitivityData::Instance->GetIndexByType(*data->def_index) : 0;
      ViewManager::Instance->FlushView(data->view, data->tab.value_or(0), "SelectData", nlohmann::json{{"key", key}});
    }
  }
  Close();
}

// ---- EquipShortageTipsView ----

EquipShortageTipsView::EquipShortageTipsView() : BagTipView(ViewName::EqpShortageWayTip, 59, 5) {}

EquipShortageTipsView::~EquipShortageTipsView() = default;

// The id is stored twice: here for the flush below, and in the bag for OpenCallBack to read back.
void EquipShortageTipsView::SetItemId(int id) {
  item_id = id;
  // The bag keeps the item and opens the tip by name.
  TipsBagBridge::OpenEquipShortageWayTip(id);
  // The bridge call may already have opened the tip, so Open runs only if it has not. The flush is
  // still needed for a tip that was open before, whose OpenCallBack does not run again.
  if (!IsOpen()) Open();
  Flush();
}

void EquipShortageTipsView::OpenCallBack() {
  // Zero means the bag keeps no id, and the present one stays. This must precede the base call,
  // which flushes with item_id.
  if (const int id = TipsBagBridge::GetEquipShortageItemId()) item_id = id;
  BagTipView::OpenCallBack();
}

void EquipShortageTipsView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  way_list_ = MakeWayList("ph_eqp_way_list", "list_eqp_way");
  const std::optional<XuiPlaceholder> ph = GetPlaceholder("ph_cell");
  engine::Node* panel = GetNode("layout_eqp_way");
  if (ph && panel) {
    cell_ = engine::MakeRef<BaseCell>();
    cell_->SetAnchorPoint({0.5, 0.5});
    // The cell is anchored at its middle, so it goes to the placeholder's centre: x 20 with width
    // 80 gives 60.
    cell_->SetPosition(ph->x + ph->w / 2, ph->y + ph->h / 2);
    panel->AddChild(cell_, 5);
  }
}

void EquipShortageTipsView::OnFlush(const nlohmann::json& param_t, int) {
  if (param_t.contains("all")) FlushItem();
  // Unlike the item shortage tip, "close" here closes at once, with no test of what the player
  // holds.
  if (param_t.contains("close")) Close();
}

void EquipShortageTipsView::FlushItem() {
  // An unset id or one without a configuration leaves the tip as it was, since the checks come
  // before any node is changed.
  if (item_id == 0) return;
  ItemConfigPtr cfg = ItemData::Config(item_id);
  if (!cfg) return;
  ShowWays(way_list_.get(), WayTips::ItemWays(item_id));
  if (cell_) {
    // The cell stands for the kind of item rather than a stack the player owns, hence one unbound
    // piece.
    ItemDataWrapper item;
    item.item_id = item_id;
    item.num = 1;
    item.is_bind = 0;
    item.stdItem = cfg;
    cell_->SetData(item);
  }
  if (engine::Text* name = GetNode<engine::Text>("txt_name")) name->SetString(cfg->name);
}

void EquipShortageTipsView::ReleaseCallBack() {
  way_list_.reset();
  cell_ = nullptr;
}

// ---- GodPotShortageTipsView ----

GodPotShortageTipsView::GodPotShortageTipsView() : BagTipView(ViewName::GodPotShortageWayTip, 62, 5) {}

GodPotShortageTipsView::~GodPotShortageTipsView() = default;

// Follows the same order as the equipment tip: keep the data, hand it to the bag, open if still
// closed, then flush.
void GodPotShortageTipsView::SetShortageData(GodPotShortageData data) {
  shortage_data = data;
  TipsBagBridge::OpenGodPotWayTip(ToJson(data));
  if (!IsOpen()) Open();
  Flush();
}

void GodPotShortageTipsView::OpenCallBack() {
  // A kept value that is not a JSON object yields nothing and leaves the present record in place.
  if (std::optional<GodPotShortageData> kept = FromJson(TipsBagBridge::GetGodPotShortageData()))
    shortage_data = std::move(kept);
  BagTipView::OpenCallBack();
}

// FromJson reads these same keys, so the two must change together.
nlohmann::json GodPotShortageTipsView::ToJson(const GodPotShortageData& data) {
  nlohmann::json consumes = nlohmann::json::array();
  for (const GodPotShortageData::Consume& c : data.consumes)
    consumes.push_back({{"type", c.type}, {"item_id", c.item_id}});
  return {{"str", data.str}, {"consumes", consumes}};
}

// Only a non-object fails as a whole. Missing or non-array consumes give an empty list, entries
// that are not objects are skipped, and a missing number becomes 0: {"type": 3} reads as type 3,
// item_id 0.
std::optional<GodPotShortageData> GodPotShortageTipsView::FromJson(const nlohmann::json& j) {
  if (!j.is_object()) return std::nullopt;
  GodPotShortageData data;
  data.str = LooseText(j, "str");
  if (auto it = j.find("consumes"); it != j.end() && it->is_array()) {
    for (const nlohmann::json& c : *it) {
      if (!c.is_object()) continue;
      data.consumes.push_back({FieldInt<int>(c, "type").value_or(0), FieldInt<int>(c, "item_id").value_or(0)});
    }
  }
  return data;
}

std::vector<WayTipRow> GodPotShortageTipsView::WaysOf(const GodPotShortageData& data) {
  std::vector<WayTipRow> rows;
  for (const GodPotShortageData::Consume& c : data.consumes) {
    // Type decides which id is used: {type 2, item_id 500} lists the ways for award type 2 and
    // ignores 500, while {type 0, item_id 500} lists those of item 500.
    std::vector<WayTipRow> found = c.type > 0 ? WayTips::AwardWays(c.type) : WayTips::ItemWays(c.item_id);
    rows.insert(rows.end(), found.begin(), found.end());
  }
  return rows;
}

void GodPotShortageTipsView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  way_list_ = MakeWayList("ph_godpot_way_list", "list_godpot_way");
}

void GodPotShortageTipsView::OnFlush(const nlohmann::json& param_t, int) {
  if (param_t.contains("all")) FlushItem();
  if (param_t.contains("close")) Close();
}

void GodPotShortageTipsView::FlushItem() {
  // A record without consumes changes nothing, not even the text.
  if (!shortage_data || shortage_data->consumes.empty()) return;
  ShowWays(way_list_.get(), WaysOf(*shortage_data));
  if (engine::RichText* desc = GetNode<engine::RichText>("rich_godpot_desc"))
    RichTextUtil::ParseRichText(desc, shortage_data->str, 20);
}

void GodPotShortageTipsView::ReleaseCallBack() { way_list_.reset(); }

// ---- ItemMagicCaveTipsView ----

void MagicCaveRender::CreateChild() {
  SizeRowCell(*this, {kWidth, kHeight});
  // A strip sized for three cells that holds the one offered item, untouchable.
  const double strip_w = 3 * 100 + 2 * 10;
  // The strip is 3 * 100 + 2 * 10 = 320 wide, which leaves (320 - 300) / 2 = 10 between cells. The
  // one cell takes slot 0, so its x is 0; slot 1 would start at 110.
  const double gap = (strip_w - 3 * 100) / 2;
  auto strip = engine::Layout::Create();
  strip->SetContentSize({strip_w, 100});
  strip->SetPosition(10, 10);
  strip->SetTouchEnabled(false);
  AddChild(strip, 1);
  cell_ = engine::MakeRef<OperateGiveGiftAwarRender>();
  cell_->SetAnchorPoint({0, 0});
  cell_->SetPosition(0 * (100 + gap), 0);
  cell_->SetIsViewEnabled(false);
  strip->AddChild(cell_, 1);
  name_ = engine::Text::Create();
  name_->SetName("txt_name");
  name_->SetFontSize(22);
  name_->SetAnchorPoint({0, 0.5});
  name_->SetPosition(130, 80);
  AddChild(name_, 2);
  money_icon_ = engine::ImageView::Create();
  money_icon_->SetName("img_item");
  money_icon_->SetAnchorPoint({0.5, 0.5});
  money_icon_->SetPosition(350, 60);
  AddChild(money_icon_, 2);
  money_ = engine::Text::Create();
  money_->SetName("txt_money");
  money_->SetFontSize(22);
  money_->SetAnchorPoint({0, 0.5});
  money_->SetPosition(380, 60);
  AddChild(money_, 2);
}

// Relies on CreateChild having made the nodes. The item is the same on every row of an offer; the
// price and currency come from the row's option.
void MagicCaveRender::OnFlush() {
  const Row* row = GetDataAs<Row>();
  if (!row) return;
  ItemDataWrapper item;
  item.item_id = row->item_id;
  item.num = row->item_count;
  item.is_bind = 1;
  item.stdItem = ItemData::Config(row->item_id);
  cell_->SetData(item);
  name_->SetString(ItemName(row->item_id));
  money_->SetString(std::to_string(row->option.count));
  const std::string icon = RoleData::GetMoneyTypeIconByAwarType(row->option.type);
  // An award type without an icon gives an empty path, which is not passed on as a texture.
  if (!icon.empty()) money_icon_->LoadTexture(icon);
}

ItemMagicCaveTipsView::ItemMagicCaveTipsView() : BagTipView(ViewName::MagicCaveItem, 31, 0) {}

ItemMagicCaveTipsView::~ItemMagicCaveTipsView() = default;

void ItemMagicCaveTipsView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  const std::optional<XuiPlaceholder> ph = GetPlaceholder("ph_all_list");
  if (ph && GetRootNode()) {
    list_ = std::make_unique<ListView>();
    list_->Create(GetRootNode(), ph->x, ph->y, ph->w, ph->h, MakeRenderFactory<MagicCaveRender>(),
                  ListView::Direction::Vertical, 10);
    list_->GetView()->SetName("list_magic_cave");
    list_->SetItemsInterval(3);
    list_->SetMargin(3);
  }
  if (engine::Node* b = GetNode("btn_getaward")) {
    XUI::AddClickEventListener(b, [this](engine::Node*) {
      // The purchase is asked for and the tip closes at once, without waiting for a result.
      TipsBagBridge::BuyMagicCave();
      Close();
    });
  }
}

void ItemMagicCaveTipsView::OnFlush(const nlohmann::json&, int) {
  const std::optional<MagicCaveTipData> offer = TipsBagBridge::GetMagicCave();
  if (engine::RichText* desc = GetNode<engine::RichText>("txt_desc")) {
    // The item name is escaped because the finished text is parsed as rich text; the markup of the
    // language text stays active.
    const std::string text = offer ? FormatText(Language::Text("Bag", "MagicCaveDesc"),
                                                RichTextUtil::Escape(ItemName(offer->item_id)), offer->item_count)
                                   : "";
    RichTextUtil::ParseRichText(desc, text, 22, COLOR3B::WHITE);
  }
  if (!list_) return;
  std::vector<MagicCaveRender::Row> rows;
  // One row per price option: an offer with two options gives two rows with the same item and
  // count. Without an offer the list is emptied.
  if (offer)
    for (const MagicCaveTipData::Option& o : offer->consumables_data)
      rows.push_back({offer->item_id, offer->item_count, o});
  list_->SetDataList(rows);
  list_->JumpToTop();
}

void ItemMagicCaveTipsView::ReleaseCallBack() { list_.reset(); }

// ---- ItemOfflineReawrdTipsView ----

ItemOfflineReawrdTipsView::ItemOfflineReawrdTipsView() : BagTipView(ViewName::OfflineItem, 19, 0) {}

ItemOfflineReawrdTipsView::~ItemOfflineReawrdTipsView() = default;

void ItemOfflineReawrdTipsView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  const std::optional<XuiPlaceholder> ph = GetPlaceholder("ph_offline_cell");
  engine::Node* panel = GetNode("layout_offline_item");
  if (ph && panel) {
    cell_ = engine::MakeRef<BaseCell>();
    cell_->SetAnchorPoint({0.5, 0.5});
    cell_->SetPosition(ph->x + ph->w / 2, ph->y + ph->h / 2);
    cell_->SetVisible(false);
    panel->AddChild(cell_, 5);
  }
  if (engine::Node* b = GetNode("btn_offline_getaward")) {
    XUI::AddClickEventListener(b, [this](engine::Node*) {
      // num is read through this at the click, so the request carries the value of the latest
      // "success" flush, not the one at load time.
      if (WelfareCtrl::Instance) WelfareCtrl::Instance->FetchOfflineAwardReq(num, 1);
      Close();
    });
  }
}

void ItemOfflineReawrdTipsView::OnFlush(const nlohmann::json& param_t, int) {
  auto it = param_t.find("success");
  // The flush made on opening carries no "success" object and so changes nothing; whoever shows
  // the reward must flush with that payload.
  if (it == param_t.end() || !it->is_object()) return;
  const nlohmann::json& p = *it;
  // Two different counts share the key "num": this outer one is kept for the claim request and the
  // description, while the one inside "data" is the stack size shown in the cell.
  num = FieldInt<int>(p, "num").value_or(0);
  const int index = FieldInt<int>(p, "index").value_or(0);
  std::string name;
  if (auto d = p.find("data"); d != p.end() && d->is_object()) {
    name = LooseText(*d, "name");
    ItemDataWrapper item;
    item.item_id = FieldInt<int>(*d, "item_id").value_or(0);
    // A payload without a stack size shows a single piece.
    item.num = FieldInt<int>(*d, "num").value_or(1);
    item.stdItem = ItemData::Config(item.item_id);
    if (cell_) cell_->SetData(item);
  }
  // A name "Gem" with index 3 reads "Gem*3". This is a plain text node, so the name is not escaped
  // here as it is for the description below.
  if (engine::Text* t = GetNode<engine::Text>("txt_offline_name")) t->SetString(name + "*" + std::to_string(index));
  if (engine::Text* t = GetNode<engine::Text>("txt_offline_money"))
    t->SetString(std::to_string(FieldInt<std::int64_t>(p, "yb").value_or(0)));
  if (engine::RichText* t = GetNode<engine::RichText>("txt_offline_desc"))
    RichTextUtil::ParseRichText(
        t, FormatText(Language::Text("Welfare", "OfflineExpDesc"), RichTextUtil::Escape(name), index, num), 22,
        COLOR3B::WHITE);
}

void ItemOfflineReawrdTipsView::ReleaseCallBack() { cell_ = nullptr; }

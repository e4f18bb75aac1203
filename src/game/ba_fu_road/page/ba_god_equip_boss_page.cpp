/*
 * Runs the boss page: tabs choose a boss type, a list chooses one of its floors, and the panel
 * shows that floor's boss, drops, cost and suit condition. SelectType leads to TypeRefresh, which
 * fills the floor list and selects the first entry; SelectFloor then stores a copy in floor_ for
 * FloorRefresh and SuitRefresh. The entry counter and the recharge line belong to the type and are
 * redrawn separately when their data changes. InitPage loads the table rows into types_ and must
 * come before the refreshes. Positions of types and floors count from 1.
 */
#include "game/ba_fu_road/page/ba_god_equip_boss_page.h"

#include <algorithm>
#include <string>

#include "config/server_tables.h"
#include "config/table.h"
#include "core/game_math.h"
#include "core/stage_consts.h"
#include "engine/log.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/ba_fu_road/ba_fu_road_ctrl.h"
#include "game/ba_fu_road/ba_fu_road_data.h"
#include "game/bag/item_data.h"
#include "game/boss/boss_data.h"
#include "game/common/alert.h"
#include "game/common/award_rows.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/server_numbers.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/equip/equip_data.h"
#include "game/events/object_event_type.h"
#include "game/events/welfare_event_type.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "runtime/format_text.h"

namespace {
constexpr engine::Color3B kGreen{0x00, 0xff, 0x00};
constexpr engine::Color3B kRed{0xff, 0x00, 0x00};
constexpr engine::Color3B kWhite{0xff, 0xff, 0xff};

// A null node, or one that is not a Text, is skipped, so callers can pass the result of GetNode
// directly. Without a colour the text keeps its current one.
void SetText(engine::Node* n, const std::string& s, std::optional<engine::Color3B> c = std::nullopt) {
  if (auto* t = dynamic_cast<engine::Text*>(n)) {
    t->SetString(s);
    if (c) t->SetTextColor(*c);
  }
}
std::string Text(const char* key) { return Language::Text("BaFuRoad", key); }
// Reads as 0 before the role data exists, so a positive gold cost then shows as not affordable.
std::int64_t Attr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }
}  // namespace

// ---- a floor row ----

void GodEquipBossFloorCell::OnFlush() {
  const GodEquipBossFloor* f = GetDataAs<GodEquipBossFloor>();
  if (!f) return;
  SetName("god_boss_floor_" + std::to_string(GetIndex()));
  if (auto* t = FindNode<engine::Text>("name")) t->SetString(f->floorName);
  // New data does not by itself repaint the highlight, so the current selection is applied again
  // here.
  OnSelectChange(IsSelect());
}

void GodEquipBossFloorCell::OnSelectChange(bool selected) {
  if (engine::Node* bg = FindNode("selectbg")) bg->SetVisible(selected);
  const COLOR3B c = Str2C3b(selected ? "fff9b8" : "9f9487");
  if (auto* t = FindNode<engine::Text>("name")) t->SetTextColor({c.r, c.g, c.b});
}

// ---- the page ----

BaGodEquipBossPage::BaGodEquipBossPage() = default;
BaGodEquipBossPage::~BaGodEquipBossPage() { DeleteMe(); }

// Reads the table into plain rows, where a missing number becomes 0 and a missing name stays
// empty. A missing table or row list gives an empty result, which leaves the page without tabs.
std::vector<GodEquipBossType> BaGodEquipBossPage::Types() {
  std::vector<GodEquipBossType> out;
  const TablePtr cfg = GetServerTable("GodEquipBossConfig");
  const nlohmann::json* rows = cfg ? FindMember(*cfg, "bossCfg") : nullptr;
  if (!rows || !rows->is_array()) return out;
  for (const nlohmann::json& r : *rows) {
    GodEquipBossType t;
    if (const nlohmann::json* n = FindMember(r, "bossName"); n && n->is_string()) t.bossName = n->get<std::string>();
    t.withdrawRmb = FieldInt<int>(r, "withdrawRmb").value_or(0);
    t.dailyCount = FieldInt<int>(r, "dailyCount").value_or(0);
    t.maxBuyCount = FieldInt<int>(r, "maxBuyCount").value_or(0);
    t.buyDiamond = FieldInt<int>(r, "buyDiamond").value_or(0);
    t.buyAdd = FieldInt<int>(r, "buyAdd").value_or(0);
    if (const nlohmann::json* floors = FindMember(r, "floors"); floors && floors->is_array())
      for (const nlohmann::json& f : *floors) {
        GodEquipBossFloor fl;
        fl.openday = FieldInt<int>(f, "openday").value_or(0);
        fl.circle = FieldInt<int>(f, "circle").value_or(0);
        if (const nlohmann::json* n = FindMember(f, "floorName"); n && n->is_string())
          fl.floorName = n->get<std::string>();
        // The first monster of the floor stands for it in the preview and the name line; further
        // ones are not read.
        if (const nlohmann::json* m = FindMember(f, "monsters"); m && m->is_array() && !m->empty())
          fl.monsterId = FieldInt<int>((*m)[0], "monsterId").value_or(0);
        fl.enterDiamond = FieldInt<int>(f, "enterDiamond").value_or(0);
        if (const nlohmann::json* a = FindMember(f, "showAwards"))
          fl.showAwards = ReadAwardRecords(*a, "GodEquipBossConfig");
        // The level is set just when the field exists, because SuitRefresh treats an absent level
        // and a level of 0 differently.
        if (FindMember(f, "suitLevel")) fl.suitLevel = FieldInt<int>(f, "suitLevel").value_or(0);
        t.floors.push_back(std::move(fl));
      }
    out.push_back(std::move(t));
  }
  return out;
}

// Both limits are inclusive: a floor with openday 3 and circle 2 appears on day 3 for a role at
// circle 2. Table order is kept, but positions are those of the filtered list, so they can differ
// from table positions when an earlier floor is left out.
std::vector<GodEquipBossFloor> BaGodEquipBossPage::Floors(const GodEquipBossType& type, int open_day, int circle) {
  std::vector<GodEquipBossFloor> out;
  for (const GodEquipBossFloor& f : type.floors)
    if (f.openday <= open_day && f.circle <= circle) out.push_back(f);
  return out;
}

// The weakest worn piece decides. With need 3 and four positions, four pieces with a lowest level
// of 3 pass, while a lowest level of 2 or only three pieces fail. Zero positions never pass, as an
// empty set would otherwise count as complete.
bool BaGodEquipBossPage::SuitMet(int need, int worn, int positions, int lowest) {
  return worn >= positions && positions > 0 && need <= lowest;
}

BaseCell* BaGodEquipBossPage::GetDrop(int i) const {
  return i >= 1 && i <= static_cast<int>(drops_.size()) ? drops_[static_cast<std::size_t>(i - 1)].get() : nullptr;
}

// Turns the tab number, from 1, into a row of types_. The callers stop on null, and an unknown
// number is logged once instead of on each refresh.
const GodEquipBossType* BaGodEquipBossPage::TypeRow() const {
  if (tabbar_index < 1 || static_cast<std::size_t>(tabbar_index) > types_.size()) {
    if (engine::logging::FirstTime("GodEquipBoss type " + std::to_string(tabbar_index)))
      Log("BaGodEquipBossPage: GodEquipBossConfig has no boss type ", tabbar_index);
    return nullptr;
  }
  return &types_[static_cast<std::size_t>(tabbar_index - 1)];
}

void BaGodEquipBossPage::InitPage(XuiBaseView* view) {
  // DeleteMe also resets the indices and view_, so it has to run before they are set below. It
  // removes the tabs and drop cells of an earlier call, which would otherwise be doubled.
  DeleteMe();
  view_ = view;
  if (!view) return;
  tabbar_index = 1;
  select_index = 1;
  types_ = Types();
  if (engine::Node* bar = view->GetNode("scroll_bar"))
    for (std::size_t i = 0; i < types_.size(); ++i) {
      auto tab = engine::Button::Create();
      tab->LoadTextures(ResPath::GetCommon("toggle_14"));
      tab->SetTitleText(types_[i].bossName.empty() ? std::string("未配置首领") : types_[i].bossName);
      tab->SetTitleFontSize(20);
      tab->SetContentSize({120, 44});
      tab->SetAnchorPoint({0, 0});
      // A step of 125 with tabs 120 wide leaves a gap of 5 between neighbours.
      tab->SetPosition(static_cast<double>(i) * 125, 0);
      tab->SetName("god_boss_tab_" + std::to_string(i + 1));
      // The number is copied for the click handler, since the loop variable is gone by the time a
      // tab is clicked.
      const int type = static_cast<int>(i) + 1;
      XUI::AddClickEventListener(tab.get(), [this, type](engine::Node*) { SelectType(type); });
      bar->AddChild(tab, 1);
      tabs_.push_back(std::move(tab));
    }
  for (int i = 1; i <= kDrops; ++i)
    if (engine::Node* place = view->GetNode("drop_award_" + std::to_string(i))) {
      auto cell = engine::MakeRef<BaseCell>();
      cell->Build();
      cell->SetName("god_boss_drop_" + std::to_string(i));
      cell->SetVisible(false);
      place->AddChild(cell, 1);
      drops_.push_back(std::move(cell));
    }
  list_ = MakeLayoutList<GodEquipBossFloorCell>(*view, view->GetNode("layout_god_equip_boss"), "ph_floor_list",
                                                "ph_floor_item", {.interval = 3, .z = 5});
  if (list_) list_->SetSelectCallBack([this](BaseRender*, int position) { SelectFloor(position); });
  if (engine::Node* mod = view->GetNode("boss_mod"))
    preview_ = std::make_unique<ModelAnimate>(
        mod, engine::Vec2{0, 0}, 1.0, GameMath::DirDown, FrameTime::RoleStand,
        [](int model, int dir) { return ResPath::GetMonsterAnimPath(model, "stand", dir); });
  // Anchored at its right edge, the line grows to the left as its numbers get longer.
  if (auto* charge = view->GetNode("need_charge_text")) charge->SetAnchorPoint({1, 0.5});
  XUI::AddClickEventListener(view->GetNode("btn_add"), [this](engine::Node*) { OnClickAdd(); });
  XUI::AddClickEventListener(view->GetNode("btn_enter"), [this](engine::Node*) { OnClickEnter(); });
  data_evt_ =
      GlobalEventSystem::Bind(WelfareEventType::BA_FU_GOD_EQUIP_BOSS_DATA_CHANGE, [this] { EnterCountRefresh(); });
  attr_evt_ =
      GlobalEventSystem::Bind(ObjectEventType::MAIN_ROLE_ATTR_CHANGE, [this](int key, std::int64_t, std::int64_t) {
        if (!view_) return;
        // A change of gold affects just the colour of the cost, so this line is redrawn alone,
        // without reloading the boss model and the drops.
        if (key == OBJ_ATTR::ACTOR_GOLD && floor_)
          SetText(view_->GetNode("boss_need_gold_num"), std::to_string(floor_->enterDiamond),
                  floor_->enterDiamond <= Attr(OBJ_ATTR::ACTOR_GOLD) ? kWhite : kRed);
        if (key == OBJ_ATTR::ACTOR_DRAW_GOLD_COUNT) ChargeLineRefresh();
      });
}

void BaGodEquipBossPage::SelectType(int type) {
  tabbar_index = type;
  TypeRefresh();
}

// Redraws all that depends on the type. The open day and the circle are read again here, so a
// floor that has opened since the last call shows up when a tab is clicked.
void BaGodEquipBossPage::TypeRefresh() {
  if (!view_) return;
  const GodEquipBossType* row = TypeRow();
  if (!row) return;
  const int open_day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  const int circle = static_cast<int>(Attr(OBJ_ATTR::ACTOR_CIRCLE));
  const std::vector<GodEquipBossFloor> floors = Floors(*row, open_day, circle);
  // The picked tab is the one that is not bright; the others are.
  for (std::size_t i = 0; i < tabs_.size(); ++i) tabs_[i]->SetBright(static_cast<int>(i) + 1 != tabbar_index);
  if (list_) {
    list_->SetDataList(floors);
    if (!floors.empty()) list_->SelectIndex(1);
  }
  // Without a list there is no selection callback to set the floor, so the first one is picked
  // directly.
  if (!floors.empty() && !list_) SelectFloor(1);
  EnterCountRefresh();
  ChargeLineRefresh();
}

void BaGodEquipBossPage::SelectFloor(int position) {
  const GodEquipBossType* row = TypeRow();
  if (!row) return;
  const int open_day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  // The floors are filtered again with the current day and circle, and the range check covers a
  // position that no longer fits the result. A rejected position leaves the earlier floor in
  // place.
  const std::vector<GodEquipBossFloor> floors = Floors(*row, open_day, static_cast<int>(Attr(OBJ_ATTR::ACTOR_CIRCLE)));
  if (position < 1 || static_cast<std::size_t>(position) > floors.size()) return;
  select_index = position;
  // Held as a copy because the filtered list is local to this call, while the gold event needs the
  // floor later.
  floor_ = floors[static_cast<std::size_t>(position - 1)];
  FloorRefresh();
}

void BaGodEquipBossPage::EnterCountRefresh() {
  const GodEquipBossType* row = TypeRow();
  const std::optional<BaFuBossCounter> c =
      BaFuRoadData::Instance ? BaFuRoadData::Instance->GetBaFuGodEquipBossDataByType(tabbar_index) : std::nullopt;
  if (!row || !c || !view_) return;
  // Bought entries add to the daily ones, but the number after the slash stays the daily count.
  // With 2 a day, 1 bought and none used, the text is 3/2. The saturating sum keeps large server
  // numbers from overflowing.
  const int left = CountLeft(SaturatingAdd(row->dailyCount, c->buy_num), c->enter_num);
  SetText(view_->GetNode("enter_cnt"), std::to_string(left) + "/" + std::to_string(row->dailyCount),
          left > 0 ? kGreen : kRed);
}

// Compares today's recharge, converted from diamonds to yuan, with the type's withdrawRmb. An
// exact match counts as reached and turns the number green.
void BaGodEquipBossPage::ChargeLineRefresh() {
  const GodEquipBossType* row = TypeRow();
  auto* line = view_ ? view_->GetNode<engine::RichText>("need_charge_text") : nullptr;
  if (!row || !line) return;
  const std::int64_t today =
      ItemData::DiamondToRmbYuan(RoleData::Instance ? RoleData::Instance->real_charge_gold_today : 0);
  RichTextUtil::ParseRichText(
      line,
      FormatText(Text("NeedChargeText"), row->withdrawRmb <= today ? "00ff00" : "ff0000", today, row->withdrawRmb), 20,
      Str2C3b("d2be85"));
}

void BaGodEquipBossPage::FloorRefresh() {
  if (!view_ || !floor_) return;
  const TablePtr monster = BossData::GetMosterCfg(floor_->monsterId);
  // A monster missing from the table leaves the model and name as they were, while the cost, drops
  // and suit line are still updated.
  if (monster && monster->is_object()) {
    if (preview_) preview_->Show(FieldInt<int>(*monster, "modelid").value_or(0));
    if (const nlohmann::json* n = FindMember(*monster, "name"); n && n->is_string())
      SetText(view_->GetNode("bossName"), n->get<std::string>());
  }
  SetText(view_->GetNode("boss_need_gold_num"), std::to_string(floor_->enterDiamond),
          floor_->enterDiamond <= Attr(OBJ_ATTR::ACTOR_GOLD) ? kWhite : kRed);
  const std::vector<ItemDataWrapper> items = ItemData::AwardsToItems(floor_->showAwards);
  // Cells without an award are hidden, since they may still hold an item from the floor shown
  // before.
  for (std::size_t i = 0; i < drops_.size(); ++i) {
    drops_[i]->SetVisible(i < items.size());
    if (i >= items.size()) continue;
    drops_[i]->SetData(items[i]);
    const bool better = EquipData::BeatsWornPiece(items[i]);
    drops_[i]->SetUpFlagIconVisible(better);
  }
  SuitRefresh(*floor_);
}

// Shows which suit the floor asks for, green when the worn pieces meet it. Level 0 means no
// condition and hides the line. Of the boss types, the first in BossType checks one suit and the
// second another; a different type leaves the line alone.
void BaGodEquipBossPage::SuitRefresh(const GodEquipBossFloor& floor) {
  engine::Node* line = view_ ? view_->GetNode("enter_cond") : nullptr;
  if (!floor.suitLevel || !line) return;  // a floor without the field leaves the line as it was
  if (*floor.suitLevel == 0) {
    line->SetVisible(false);
    return;
  }
  const bool first = tabbar_index == BaFuRoadData::BossType[0];
  const bool second = tabbar_index == BaFuRoadData::BossType[1];
  if (!first && !second) return;
  // The names are keyed from 0 while levels start at 1, so level 3 looks up key 2.
  const std::optional<std::string> level =
      Language::GetByKey("Role", first ? "LiQiSuitName" : "BaGuaLvName", std::to_string(*floor.suitLevel - 1));
  if (!level) {
    if (engine::logging::FirstTime("GodEquipBoss suit level " + std::to_string(*floor.suitLevel)))
      Log("BaGodEquipBossPage: no suit name for level ", *floor.suitLevel);
    line->SetVisible(false);
    return;
  }
  const std::vector<int>* positions = EquipData::GetTaoZhuanPosByType(first ? 2 : 3);
  int worn = 0;
  // Starting at the largest int lets the first worn piece set the minimum.
  int lowest = INT32_MAX;
  if (positions && EquipData::Instance)
    for (const auto& [slot, item] : EquipData::Instance->GetDataList2(*positions)) {
      if (!item) continue;
      ++worn;
      const ItemConfigPtr cfg = ItemData::Config(item->item_id);
      // A piece without a config counts as level 0, which pulls the minimum down and fails any
      // positive need.
      lowest = std::min(lowest, cfg ? cfg->suitLevel : 0);
    }
  // With nothing worn the start value would still stand and read as a huge level, so it is put
  // back to 0.
  if (worn == 0) lowest = 0;
  const bool met = SuitMet(*floor.suitLevel, worn, positions ? static_cast<int>(positions->size()) : 0, lowest);
  SetText(line, FormatText(Language::Text("Role", first ? "LinQiZhaoZhuang" : "BaGuaZhaoZhuang"), *level),
          met ? kGreen : kRed);
  line->SetVisible(true);
}

void BaGodEquipBossPage::OnClickAdd() {
  const GodEquipBossType* row = TypeRow();
  const std::optional<BaFuBossCounter> c =
      BaFuRoadData::Instance ? BaFuRoadData::Instance->GetBaFuGodEquipBossDataByType(tabbar_index) : std::nullopt;
  if (!row || !c) return;
  // The limit is checked before the price is asked, and a maxBuyCount of 0 means that no entry can
  // be bought.
  if (c->buy_num >= row->maxBuyCount) {
    if (SysMsgCtrl::Instance) SysMsgCtrl::Instance->FloatingTopRightText(Text("MaxBuyTips"));
    return;
  }
  // Each entry already bought raises the price by buyAdd: with buyDiamond 100, buyAdd 50 and 2
  // bought, the next costs 200. The product is taken in 64 bits so that it cannot overflow an int.
  const std::int64_t price = row->buyDiamond + std::int64_t{c->buy_num} * row->buyAdd;
  if (!alert_) {
    alert_ = MakeView<Alert>();
    alert_->SetShowCheckBox(true);
  }
  // The type is copied so that the purchase goes to the boss the price was shown for, even if
  // another tab is picked while the question is open. The callback does not capture the page, so
  // it does not depend on the page's lifetime.
  const int type = tabbar_index;
  alert_->AskUnlessTicked(FormatText(Text("AddNumTips"), price), [type] {
    if (BaFuRoadCtrl::Instance) BaFuRoadCtrl::Instance->SendBaFuGodEquipBossOpReq(type, 1);
  });
}

// Sends the picked type and the floor's position in the filtered list, both from 1.
void BaGodEquipBossPage::OnClickEnter() {
  if (BaFuRoadCtrl::Instance) BaFuRoadCtrl::Instance->SendBaFuGodEquipBossEnterReq(tabbar_index, select_index);
}

// Can be called repeatedly: InitPage and the destructor both use it, and the handles are zeroed as
// they are released. The events are unbound first, so no callback meets a page that is half torn
// down.
void BaGodEquipBossPage::DeleteMe() {
  if (data_evt_) GlobalEventSystem::UnBind(std::exchange(data_evt_, 0));
  if (attr_evt_) GlobalEventSystem::UnBind(std::exchange(attr_evt_, 0));
  // The tabs are children of the view's bar and their handlers hold this, so dropping the
  // references alone would leave them clickable there.
  for (auto& t : tabs_) t->RemoveFromParent();
  tabs_.clear();
  list_.reset();
  for (auto& d : drops_) d->RemoveFromParent();
  drops_.clear();
  preview_.reset();
  alert_.reset();
  floor_.reset();
  tabbar_index = 1;
  select_index = 1;
  view_ = nullptr;
}

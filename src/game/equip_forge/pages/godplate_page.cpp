/*
 * Builds the god-plate tab's widgets and redraws them from the shared forge data. InitPage creates
 * the cells, lists and number bars first and binds the events after, since the handlers write into
 * those widgets. A click on the raise button just sends a request; the visible change comes back
 * through FORGE_DATA_UPDATE into UpdateAllSlotCellData, which works out totals, cost and effects
 * from the model. Shop, gift and card events refresh their own parts, and UpdateData runs all four
 * refreshes. DeleteMe nulls view, which turns later refresh calls into no-ops.
 */
#include "game/equip_forge/pages/godplate_page.h"

#include <string>

#include "audio/audio_manager.h"
#include "core/render_unit.h"
#include "core/stage_consts.h"
#include "engine/text.h"
#include "game/bag/item_data.h"
#include "game/bag/small_gift_data.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/server_numbers.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/compose/cell/compose_shop_cells.h"
#include "game/equip_forge/equip_forge_ctrl.h"
#include "game/equip_forge/equip_forge_data.h"
#include "game/equip_forge/equip_forge_event_type.h"
#include "game/equip_forge/pages/forge_page_kit.h"
#include "game/events/welfare_event_type.h"
#include "game/other/other_data.h"
#include "game/shop/shop_data.h"

namespace {

// Null without the data singleton, so callers test the result before they read a level.
const EquipForgeEntry* Entry(int pos) {
  return EquipForgeData::Instance ? EquipForgeData::Instance->GetEquipForgeDataByType(pos, EqpForgeGodPlatePage::kType)
                                  : nullptr;
}

// The current and the next-level sums both take their rows from here, so the member share is
// counted or left out on both sides alike and the two lists stay comparable.
std::vector<CfgAttr> Filtered(const EquipForgeEntry& e, int lv) {
  return ForgePageKit::MemberFilter(EquipForgeData::GetLvPropertyAttrs(EqpForgeGodPlatePage::kType, e.idx, lv),
                                    EqpForgeGodPlatePage::kMemberType);
}

}  // namespace

EqpForgeGodPlatePage::~EqpForgeGodPlatePage() = default;

// Null for positions outside 0-9, and while the map is empty before InitPage and after DeleteMe.
ForgeGodPlateSlotCell* EqpForgeGodPlatePage::GetSlotCell(int pos) const {
  auto it = slots_t.find(pos);
  return it == slots_t.end() ? nullptr : it->second.get();
}

// Keys start at 1 and a line the layout lacks gets no key, so key 0 gives null. The page keeps
// plain pointers and does not own the lines.
engine::Node* EqpForgeGodPlatePage::GetLine(int key) const {
  auto it = slots_Line.find(key);
  return it == slots_Line.end() ? nullptr : it->second;
}

void EqpForgeGodPlatePage::InitPage(XuiBaseView* v) {
  view = v;
  if (!view) return;
  CreateViewElement();
  InitEvent();
  // The glow is kept in the member, so a further InitPage without DeleteMe does not stack a second
  // one on the button.
  if (engine::Node* btn = view->GetNode("btn_godp_jump_privcard"); btn && !privcard_btn_eff)
    privcard_btn_eff = HandleRenderUnit::CreateEffect("37", btn, -100);
}

void EqpForgeGodPlatePage::CreateViewElement() {
  // These nodes depend on levels and costs that are not read yet; UpdateAllSlotCellData sets the
  // visibility of all four.
  for (std::string_view hidden : {"txt_godplate_not_active", "upcontainer_2", "txt_full_2", "godp_maxt_text"})
    if (engine::Node* n = view->GetNode(hidden)) n->SetVisible(false);
  engine::Node* pane = view->GetNode("szEpPane");
  slots_t.clear();
  for (int pos = 0; pos < kRingSize; ++pos) {
    auto cell = engine::MakeRef<ForgeGodPlateSlotCell>(pos);
    cell->Build();
    if (auto ph = view->GetPlaceholder("ph_godp_cell_" + std::to_string(pos))) cell->SetPosition(ph->x, ph->y);
    if (pane) pane->AddChild(cell, 5);
    // The map keeps its own reference, so GetSlotCell finds the cell even when the pane was
    // missing and the cell was never attached.
    slots_t[pos] = cell;
  }
  slots_Line.clear();
  for (int key = 1; key <= kRingSize; ++key) {
    engine::Node* line = view->GetNode("szLine" + std::to_string(key));
    if (!line) continue;
    line->SetVisible(false);
    slots_Line[key] = line;
  }
  using Kind = ForgePageKit::LineKind;
  cur_attr_list =
      ForgePageKit::MakeLineList(view, "ph_godp_cur_attr_list", "layout_godplate", "ph_godp_attr_item", Kind::Cur);
  nxt_attr_list =
      ForgePageKit::MakeLineList(view, "ph_godp_nxt_attr_list", "layout_godplate", "ph_godp_attr_item", Kind::Nxt);
  shop_list = ForgePageKit::MakeCellList(view, "ph_godp_shop_list", "shopPane",
                                         MakeRenderFactory<ComposeShopItemRender>(), ComposeShopItemRender::kWidth, 2);
  gift_list =
      ForgePageKit::MakeCellList(view, "ph_godp_gift_list", "smallGiftPane",
                                 MakeRenderFactory<ComposeShopGiftItemRender>(), ComposeShopGiftItemRender::kWidth, 3);
  lv_num_bar = ForgePageKit::MakeNumberBar(view, "ph_godp_lv_num", "layout_godplate", "godp_lv_num",
                                           ResPath::GetCommonPath("num_102_"));
  role_cap = ForgePageKit::MakeNumberBar(view, "ph_godp_power", "layout_godplate", "godp_power_num",
                                         ResPath::GetCommonPath("num_102_"));
}

void EqpForgeGodPlatePage::InitEvent() {
  // Dropping the old bindings first keeps a repeated InitPage from running a handler twice for one
  // event.
  bindings_.clear();
  bindings_.emplace_back(GlobalEventSystem::Bind(
      EquipForgeEventType::FORGE_DATA_UPDATE, [this](int type, bool answer) { UpdateAllSlotCellData(type, answer); }));
  // Item 2074 alone triggers the full refresh; a change of another item leaves the tab as it is.
  bindings_.emplace_back(GlobalEventSystem::Bind(BagItemEventType::DATA_CHANGE, [this](const BagItemChange& c) {
    if (c.item_id == kCostItem) UpdateData(nlohmann::json::object());
  }));
  bindings_.emplace_back(GlobalEventSystem::Bind(ShopEventType::FAST_SHOP_DATA_UPDATE, [this] { UpdateShop(); }));
  bindings_.emplace_back(GlobalEventSystem::Bind(SmallGiftEvent::SmallGiftDataChange, [this] { UpdateGift(); }));
  bindings_.emplace_back(
      GlobalEventSystem::Bind(WelfareEventType::UNLIMIT_PRIVCARD_DATA_CHANGE, [this] { UpdataPrivcardRemind(); }));
  // The server picks the slot, so the position sent is a fixed 0 and not the current one.
  XUI::AddClickEventListener(view->GetNode("btn_godp_uplv"),
                             [](engine::Node*) { EquipForgeCtrl::EqpForgeDataReq(kType, 0); });
  XUI::AddClickEventListener(view->GetNode("btn_godp_suit"), [](engine::Node*) {
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::GodplateSuitView);
  });
  XUI::AddClickEventListener(view->GetNode("btn_godp_jump_privcard"),
                             [](engine::Node*) { ForgePageKit::JumpPrivcard(kPrivcardJump); });
}

void EqpForgeGodPlatePage::UpdateData(const nlohmann::json&) {
  UpdateAllSlotCellData(kType);
  UpdateShop();
  UpdateGift();
  UpdataPrivcardRemind();
}

void EqpForgeGodPlatePage::DeleteMe() {
  // The bindings capture this page, so they go before the widgets their handlers would touch.
  bindings_.clear();
  for (auto& [pos, cell] : slots_t)
    if (cell) cell->StopAllActions();
  slots_t.clear();
  slots_Line.clear();
  cur_attr_list.reset();
  nxt_attr_list.reset();
  shop_list.reset();
  gift_list.reset();
  ForgePageKit::DropEffects(play_eff, btn_eff, privcard_btn_eff);
  role_cap = nullptr;
  lv_num_bar = nullptr;
  view = nullptr;
}

// `answer` marks an update that reports a raise and adds the effect and sound to the redraw; plain
// refreshes leave it false.
void EqpForgeGodPlatePage::UpdateAllSlotCellData(int type, bool answer) {
  if (!view) return;
  // Set before the type check, so an update for another forge type refreshes the member mark too.
  if (engine::Node* mark = view->GetNode("godp_attr_double")) mark->SetVisible(ForgePageKit::MemberActive(kMemberType));
  if (type != kType || !EquipForgeData::Instance) return;
  const int c = EquipForgeData::Instance->GetForgeGodplateCurPos();
  const EquipForgeEntry* cur = Entry(c);
  // The slot the next raise will hit. It is null without a current entry or a following slot, and
  // the next-raise parts below then stay empty.
  const EquipForgeEntry* n = cur && cur->nxtPos ? Entry(*cur->nxtPos) : nullptr;
  if (answer) {
    if (ForgeGodPlateSlotCell* cell = GetSlotCell(c)) SetEffect(kUpEffect, cell->GetPosition());
    effect_pos_ = c;
    if (AudioManager::Instance) AudioManager::Instance->PlayEffectById(kRaiseSound);
  }
  const std::optional<int> next_lv = n ? NextLevel(n->lv) : std::nullopt;
  const std::vector<CfgAttr> next_attrs = next_lv ? Filtered(*n, *next_lv) : std::vector<CfgAttr>{};
  // One pass builds two sums: cur_total over all slots, and others over all but the slot to be
  // raised. The next total is others plus that slot's rows at its next level. With three slots at
  // 10 attack each and the third going to 15, cur_total is 30, others 20 and next_total 35; adding
  // 15 to cur_total would count the third slot twice and give 45.
  std::vector<CfgAttr> cur_total, others;
  for (int k = 0; k < kRingSize; ++k) {
    const EquipForgeEntry* e = Entry(k);
    if (ForgeGodPlateSlotCell* cell = GetSlotCell(k); cell && e) cell->SetData(*e);
    if (engine::Node* line = GetLine(k)) line->SetVisible(e && e->lv > 0 && e->pos <= c);
    if (!e) continue;
    const std::vector<CfgAttr> now = Filtered(*e, e->lv);
    cur_total = CommonDataManager::AddAttr(cur_total, now);
    if (!n || e->pos != n->pos) others = CommonDataManager::AddAttr(others, now);
  }
  // Without next rows the list is left empty, since the sum of the others alone would read as a
  // loss.
  const std::vector<CfgAttr> next_total =
      next_attrs.empty() ? std::vector<CfgAttr>{} : CommonDataManager::AddAttr(others, next_attrs);
  if (cur_attr_list)
    cur_attr_list->SetDataList(RoleData::FormatRoleAttrStr(CommonDataManager::ToAttrRecords(cur_total)));
  if (nxt_attr_list)
    nxt_attr_list->SetDataList(RoleData::FormatRoleAttrStr(CommonDataManager::ToAttrRecords(next_total)));
  const int suit = EquipForgeData::Instance->GetGodplateSuitLv();
  // The suit's attributes count toward the power but not in the two lists above, which show slot
  // attributes alone.
  if (role_cap)
    role_cap->SetNumber(
        ForgePageKit::Power(CommonDataManager::AddAttr(cur_total, EquipForgeData::GetSuitPropertyAttrs(kType, suit))));
  if (engine::Node* note = view->GetNode("txt_godplate_not_active")) note->SetVisible(!cur || cur->lv == 0);
  if (lv_num_bar) lv_num_bar->SetNumber(EquipForgeData::Instance->GetForgeGodplateTotalLv());

  // next_lv is set only when n is, so n->idx needs no null check here. No next level, no config
  // row and an empty cost list all end in the max-level branch below.
  const std::optional<std::vector<ServerConsume>> cost =
      next_lv ? EquipForgeData::GetConsumesCfg(kType, n->idx, *next_lv) : std::nullopt;
  auto* cost_text = view->GetNode<engine::Text>("txt_godp_cost_1");
  auto* full = view->GetNode<engine::Text>("txt_full_2");
  const bool has_cost = cost && !cost->empty();
  if (has_cost) {
    // The text, the icon and the button's glow all follow the first consume of the list.
    const ServerConsume& need = cost->front();
    const bool enough = ForgePageKit::ShowCost(cost_text, ForgePageKit::BagCount(need.id), need.count);
    ForgePageKit::SetBtnEffect(view->GetNode("btn_godp_uplv"), btn_eff, enough);
    ForgePageKit::LoadFitted(view->GetNode<engine::ImageView>("godItemPic"), ForgePageKit::ItemIcon(need.id));
    if (full) full->SetString("");
  } else {
    ForgePageKit::SetBtnEffect(view->GetNode("btn_godp_uplv"), btn_eff, false);
    ForgePageKit::ShowGreen(full, Language::Text("Common", "MaxLevel"));
    ForgePageKit::ShowGreen(cost_text, Language::Text("Common", "MaxLevel"));
  }
  if (engine::Node* top = view->GetNode("godp_maxt_text")) top->SetVisible(!has_cost);
  if (engine::Node* group = view->GetNode("upcontainer_2")) group->SetVisible(has_cost);
  if (full) full->SetVisible(!has_cost);
}

// The sprite is made on first use and then reused at the new point. It shares szEpPane with the
// cells, so a cell's position fits without conversion. Without the pane nothing plays and the
// counter stays as it was.
void EqpForgeGodPlatePage::SetEffect(int effect_id, engine::Vec2 point) {
  if (!play_eff) {
    engine::Node* pane = view ? view->GetNode("szEpPane") : nullptr;
    if (!pane) return;
    play_eff = engine::AnimSprite::Create();
    pane->AddChild(play_eff, 20);
  }
  play_eff->SetPosition(point);
  ForgePageKit::PlayOnce(play_eff.get(), effect_id, FrameTime::Effect);
  ++effect_plays_;
}

// Missing shop data counts as an empty shop: the list is cleared and the sold-out text shows.
void EqpForgeGodPlatePage::UpdateShop() {
  if (!view) return;
  const std::vector<QuickBuyItem> items = ShopData::Instance
                                              ? ShopData::Instance->GetShopQuickBuyItem(QuicklyBuyType::Type_8)
                                              : std::vector<QuickBuyItem>{};
  if (shop_list) shop_list->SetDataList(items);
  if (engine::Node* sold_out = view->GetNode("txt_soldout")) sold_out->SetVisible(items.empty());
}

void EqpForgeGodPlatePage::UpdateGift() {
  if (!view) return;
  engine::Node* pane = view->GetNode("smallGiftPane");
  if (SmallGiftData::IsDelete()) {
    if (pane) pane->SetVisible(false);
    return;
  }
  if (pane) pane->SetVisible(true);
  const int day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  // With an open day of 3, day 2 shows the advert over an empty list and day 3 shows the offers. A
  // missing OtherData counts as day 0.
  const bool on_sale = SmallGiftData::GetOpenDay() <= day;
  std::vector<SmallGiftEntry> offer;
  if (on_sale && SmallGiftData::Instance) offer = SmallGiftData::Instance->GetGiftBuyItem(SmallGiftType::Type_5);
  if (gift_list) gift_list->SetDataList(offer);
  if (engine::Node* advert = view->GetNode("smallGiftGuanGao")) advert->SetVisible(!on_sale);
}

// The dot and the button's jump use the same kPrivcardJump, so both refer to one card.
void EqpForgeGodPlatePage::UpdataPrivcardRemind() {
  if (view) ForgePageKit::UpdatePrivcardRemind(view->GetNode("godp_jump_privcard_remind"), kPrivcardJump);
}

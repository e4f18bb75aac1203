/*
 * Fills the escort's tabs, reward rows and ranking rows from the records set on each cell. Reward
 * rows build a fixed set of award cells once and reposition them on each flush; their claim
 * buttons depend on the gift record in CrossServiceEscortData and on the camp and activity checks
 * of CrossServiceEscortCtrl. A click sends a request through the controller and changes nothing in
 * the cell itself, so the button's state moves on at a later flush. Tabs take their red dots from
 * the controller's claim checks.
 */
#include "game/cross_service_escort/cell/cross_service_escort_cells.h"

#include <string>

#include "engine/text.h"
#include "game/bag/item_data.h"
#include "game/common/language.h"
#include "game/common/rich_text_util.h"
#include "game/common/xui.h"
#include "game/cross_service_escort/cross_service_escort_ctrl.h"
#include "game/role/role_data.h"
#include "game/common/obj_attr.h"
#include "runtime/format_text.h"

namespace {

// Distance between the left edges of neighbouring award cells, not the gap between them.
constexpr double kAwardSpacing = 90;

void SetColour(engine::Text* t, const char* hex) {
  if (!t) return;
  // A string that does not parse leaves the text in its present colour.
  if (const std::optional<RichColour> c = RichTextUtil::ParseColour(hex))
    t->SetTextColor({c->rgb.r, c->rgb.g, c->rgb.b});
}

// The claim button: hidden, or shown and enabled while the reward is not taken.
void ShowClaim(engine::Node* btn, bool shown, bool untaken) {
  if (!btn) return;
  btn->SetVisible(shown);
  // A hidden button keeps its former enabled state; that does not matter, as the state is set
  // again whenever the button is shown.
  if (shown) XUI::SetButtonEnabled(btn, untaken);
}

}  // namespace

// ---- tabs ----

// Whether the layout holds a node of that name.
static bool HasNamed(const nlohmann::json& node, std::string_view name) {
  // Depth-first search that tests the node itself before its children and stops at the first
  // match.
  if (!node.is_object()) return false;
  if (auto it = node.find("name"); it != node.end() && it->is_string() && it->get<std::string>() == name) return true;
  if (auto it = node.find("children"); it != node.end() && it->is_array())
    for (const nlohmann::json& c : *it)
      if (HasNamed(c, name)) return true;
  return false;
}

// row_layout is copied into the base rather than moved, because HasNamed reads it again right
// after.
CrossServiceEscortBtnCell::CrossServiceEscortBtnCell(nlohmann::json row_layout)
    : LayoutCell(row_layout, {160, 56}), has_dot_(HasNamed(row_layout, "readPosPic")) {}

void CrossServiceEscortBtnCell::CreateChild() { BuildFromLayout(); }

void CrossServiceEscortBtnCell::OnFlush() {
  const CrossEscortTab* tab = GetDataAs<CrossEscortTab>();
  if (!tab) return;
  if (!tab->name.empty()) SetName(tab->name);
  if (auto* title = FindNode<engine::Text>("tabTitle")) title->SetString(tab->btnText);
  if (has_dot_) {
    int n = 0;
    if (tab->index == 1) {
      n = CrossServiceEscortCtrl::CheackWinGiftTips();
    } else if (tab->index == 2) {
      n = CrossServiceEscortCtrl::CheackLostGiftTips();
    } else {
      // Any index other than 1 or 2 is treated as the personal page.
      n = CrossServiceEscortCtrl::CheackPersonalGiftTips();
    }
    if (engine::Node* dot = FindNode("readPosPic")) dot->SetVisible(n > 0);
  }
  // Reapplied on flush because the title and background must match the current selection even when
  // OnSelectChange has not fired.
  ShowSelected(IsSelect());
}

void CrossServiceEscortBtnCell::OnSelectChange(bool selected) { ShowSelected(selected); }

void CrossServiceEscortBtnCell::ShowSelected(bool selected) {
  if (engine::Node* bg = FindNode("selectBg")) bg->SetVisible(selected);
  SetColour(FindNode<engine::Text>("tabTitle"), selected ? kSelected : kNormal);
}

// ---- award rows ----

void CrossEscortAwardRow::BuildAwards() {
  // The cells are made once and hidden; ShowAwards then reuses them, so BuildAwards has to run
  // before the first flush.
  for (std::size_t k = 0; k < cells_.size(); ++k) {
    auto cell = engine::MakeRef<BaseCell>();
    cell->Build();
    cell->SetName("award_cell_" + std::to_string(k + 1));
    cell->SetAnchorPoint({0, 0});
    cell->SetVisible(false);
    AddChild(cell, 5);
    cells_[k] = std::move(cell);
  }
}

void CrossEscortAwardRow::ShowAwards(const std::vector<AwardRecord>& awards) {
  const std::vector<ItemDataWrapper> items = ItemData::AwardsToItems(awards);
  // Awards beyond the three cells are dropped without notice.
  const std::size_t n = std::min(items.size(), cells_.size());
  engine::Node* area = FindNode("awardArea");
  const double cx = area ? area->GetPosition().x + area->GetContentSize().width / 2 : GetContentSize().width / 2;
  const double y = area ? area->GetPosition().y : 15;
  // The group is n spacings wide less the gap after its last cell. If kSize were 80, two awards
  // around cx 300 would span 2 * 90 - 10 = 170, so x0 is 215, the second cell starts at 305 and
  // the group ends at 385.
  const double x0 = cx - (static_cast<double>(n) * kAwardSpacing - (kAwardSpacing - BaseCell::kSize)) / 2;
  for (std::size_t k = 0; k < cells_.size(); ++k) {
    BaseCell* c = cells_[k].get();
    if (!c) continue;
    c->SetVisible(k < n);
    if (k >= n) continue;
    c->SetData(items[k]);
    c->SetPosition(x0 + kAwardSpacing * static_cast<double>(k), y);
  }
}

void CrossServiceEscortBandCell::CreateChild() {
  BuildFromLayout();
  BuildAwards();
  // Request type 2 claims a reward, and gift type 1 is the camp's. The lambda captures nothing and
  // looks the controller up at click time, so it holds no pointer to the cell.
  XUI::AddClickEventListener(FindNode("getBtn"), [](engine::Node*) {
    if (CrossServiceEscortCtrl::Instance) CrossServiceEscortCtrl::Instance->GetCrossServiceGift(2, 1);
  });
  // Stays hidden until a flush finds the gift record, since OnFlush returns before ShowClaim
  // without one.
  if (engine::Node* btn = FindNode("getBtn")) btn->SetVisible(false);
}

void CrossServiceEscortBandCell::OnFlush() {
  const CrossEscortRewardRow* row = GetDataAs<CrossEscortRewardRow>();
  if (!row) return;
  SetName(std::string(IsWinRow() ? "win_row_" : "lose_row_") + std::to_string(row->row));
  if (auto* t = FindNode<engine::Text>("jifenText"))
    t->SetString(std::to_string(row->low) + "-" + std::to_string(row->high));
  ShowAwards(row->awards);
  const CrossServiceEscortData* data = CrossServiceEscortData::Instance;
  // The dereference of fristCountryId below relies on HasGift having passed.
  if (!data || !data->HasGift()) return;
  const CrossServiceEscortGift& g = data->GetGiftState();
  const int camp = CrossServiceEscortCtrl::MyCamp();
  const bool own_side = IsWinRow() ? camp == *g.fristCountryId : camp != *g.fristCountryId;
  // Both ends belong to the band: for 100 to 199, a score of 199 holds and 200 falls to another
  // row. The claim button can therefore show only on rows whose band contains the camp's score.
  const bool holds = row->low <= g.countryScore && g.countryScore <= row->high;
  ShowClaim(FindNode("getBtn"), camp != 0 && holds && !CrossServiceEscortCtrl::IsActivityRunning() && own_side,
            g.countryGiftState == 0);
}

void CrossServiceEscortPersonalCell::CreateChild() {
  BuildFromLayout();
  BuildAwards();
  XUI::AddClickEventListener(FindNode("getBtn"), [](engine::Node*) {
    // Same claim request as the camp rows, but with gift type 2 for the personal reward.
    if (CrossServiceEscortCtrl::Instance) CrossServiceEscortCtrl::Instance->GetCrossServiceGift(2, 2);
  });
  if (engine::Node* btn = FindNode("getBtn")) btn->SetVisible(false);
}

void CrossServiceEscortPersonalCell::OnFlush() {
  const CrossEscortRewardRow* row = GetDataAs<CrossEscortRewardRow>();
  if (!row) return;
  SetName("personal_row_" + std::to_string(row->row));
  ShowAwards(row->awards);
  const CrossServiceEscortData* data = CrossServiceEscortData::Instance;
  if (!data || !data->HasGift()) return;
  const CrossServiceEscortGift& g = data->GetGiftState();
  const int first = *g.fristCountryId;
  auto* camp_text = FindNode<engine::Text>("zhanmenText");
  auto* name_text = FindNode<engine::Text>("nameText");
  // Placeholder for both camp and name while no camp is first, that is while the id is not above
  // 0.
  const std::string vacant = Language::Text("CrossServiceEscort", "XuWeiYiDaiText");
  if (camp_text)
    camp_text->SetString(first > 0 ? Language::Get("ZongHengDalu", "TeamName", first).value_or("") : vacant);
  if (name_text) name_text->SetString(first > 0 ? g.fristRoleName : vacant);
  const int camp = CrossServiceEscortCtrl::MyCamp();
  // Without RoleData this is 0, but MyCamp is then 0 too, and the camp test below keeps the button
  // hidden.
  const std::int64_t me = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ENTITY_ID) : 0;
  ShowClaim(FindNode("getBtn"),
            camp != 0 && camp == first && me == g.fristRoleId && !CrossServiceEscortCtrl::IsActivityRunning(),
            g.personalGiftState == 0);
}

// ---- ranking rows ----

void CrossServiceEscortJiFenRankCell::OnFlush() {
  const CrossEscortRankEntry* e = GetDataAs<CrossEscortRankEntry>();
  if (!e) return;
  // Each text is looked up and filled on its own, so a layout lacking one of them still shows the
  // rest.
  if (auto* t = FindNode<engine::Text>("rankNumText"))
    t->SetString(FormatText(Language::Text("FengShanWarfare", "RankNumText"), e->rank));
  if (auto* t = FindNode<engine::Text>("nameText")) t->SetString(e->player_name);
  if (auto* t = FindNode<engine::Text>("jifenText")) t->SetString(std::to_string(e->score));
}

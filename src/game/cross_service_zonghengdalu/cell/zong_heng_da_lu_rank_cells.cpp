/*
 * Draws the rows of several ranking and reward lists: players, camps, reward tiers, mineral camps
 * and the award window's buttons. CreateChild builds a row's nodes and click handlers once, and
 * OnFlush writes the current row data into them. Handlers that need row data read it at the click,
 * so a row given new data acts on that data. The tier rows share one class and differ in the
 * controller their claim goes to.
 */
#include "game/cross_service_zonghengdalu/cell/zong_heng_da_lu_rank_cells.h"

#include <algorithm>
#include <string>

#include "config/named_tables.h"
#include "engine/log.h"
#include "engine/text.h"
#include "game/bag/item_data.h"
#include "game/common/award_rows.h"
#include "game/common/language.h"
#include "game/common/node_util.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/xui.h"
#include "game/cross_service_crossland_dailyrewd/cross_land_daily_rewd_ctrl.h"
#include "game/cross_service_zonghengdalu/cross_service_zong_heng_da_lu_ctrl.h"
#include "game/kunshouzhidou/kun_shou_zhi_dou_ctrl.h"
#include "game/rankinglist/ranking_render.h"

namespace {

// A missing node or a colour that can't be parsed leaves things as they are, so callers need not
// check either.
void SetColour(engine::Text* t, std::string_view hex) {
  if (!t) return;
  if (const std::optional<RichColour> c = RichTextUtil::ParseColour(hex))
    t->SetTextColor({c->rgb.r, c->rgb.g, c->rgb.b});
}

using node_util::Show;

// Makes N hidden item cells in a line and keeps a reference to each in the array. With a gap of 60
// they stand at x = 0, 60, 120 and so on. Without the strip node the array keeps its null entries,
// which FillItemCells skips.
template <std::size_t N>
void MakeItemCells(engine::Node* strip, std::array<engine::RefPtr<BaseCell>, N>& cells, double gap, double y,
                   const std::string& prefix) {
  if (!strip) return;
  for (std::size_t k = 0; k < N; ++k) {
    auto cell = engine::MakeRef<BaseCell>();
    cell->Build();
    cell->SetName(prefix + std::to_string(k + 1));
    cell->SetAnchorPoint({0, 0});
    cell->SetScale(0.7);
    cell->SetPosition(gap * static_cast<double>(k), y);
    cell->SetVisible(false);
    strip->AddChild(cell, 5);
    cells[k] = std::move(cell);
  }
}

// Shows as many cells as there are items, up to N. With 4 cells, 2 items hide the last two and 6
// items lose the last two.
template <std::size_t N>
void FillItemCells(std::array<engine::RefPtr<BaseCell>, N>& cells, const std::vector<AwardRecord>& awards) {
  const std::vector<ItemDataWrapper> items = ItemData::AwardsToItems(awards);
  for (std::size_t k = 0; k < N; ++k) {
    BaseCell* c = cells[k].get();
    if (!c) continue;
    // Set both ways on each fill, so a cell left over from a longer list disappears.
    c->SetVisible(k < items.size());
    if (k < items.size()) c->SetData(items[k]);
  }
}

}  // namespace

// Names exist for ids 1 to 8. Other ids, or a missing text, give "--", so a row always has
// something to show.
std::string ZongHengDaLuTeamName(int team_id) {
  std::optional<std::string> name =
      team_id >= 1 && team_id <= 8 ? Language::Get("ZongHengDalu", "TeamName", team_id) : std::nullopt;
  if (!name) {
    // The id is part of the key, so one unknown camp does not silence the message for another.
    if (engine::logging::FirstTime("ZongHengDalu TeamName " + std::to_string(team_id)))
      Log("ZongHengDaLu: no camp name for ", team_id);
    return "--";
  }
  return *name;
}

// ---- personal ranking row ----

std::string CrossServiceZongHengDaLuRankPersonalCell::ColourAt(int position) { return RankPlaceColour(position); }

void CrossServiceZongHengDaLuRankPersonalCell::CreateChild() {
  BuildFromLayout();
  // Hidden until OnFlush has a row to show, as a click without row data would do nothing.
  Show(FindNode("seeBtn"), false);
  XUI::AddClickEventListener(FindNode("seeBtn"), [this](engine::Node*) {
    const ZhdlRankRow* r = GetDataAs<ZhdlRankRow>();
    if (!r || !inspect_) return;
    // The first argument follows is_simple: 2 for a simple row, 1 for a full one. A missing name
    // is passed on as an empty string.
    inspect_(r->row.is_simple ? 2 : 1, r->row.roleName.value_or(""), r->row.roleId, r->row.is_simple);
  });
}

void CrossServiceZongHengDaLuRankPersonalCell::OnFlush() {
  const ZhdlRankRow* r = GetDataAs<ZhdlRankRow>();
  if (!r) return;
  const int n = r->position;
  engine::Node* medal = FindNode("rankMedal");
  if (auto* img = dynamic_cast<engine::ImageView*>(medal)) {
    // Medal pictures exist for places 1 to 3 here; for other places the old picture stays loaded
    // but is hidden below.
    if (n >= 1 && n <= 3) img->LoadTexture(ResPath::GetRankingList("ranking_" + std::to_string(n)));
  }
  // A place nobody holds has no roleName and shows no medal. Place 2 with a name shows the medal
  // and an empty number, place 5 shows "5" and no medal.
  Show(medal, n >= 1 && n <= 3 && r->row.roleName.has_value());
  if (auto* t = FindNode<engine::Text>("rankNum")) t->SetString(n >= 4 ? std::to_string(n) : "");
  const std::string colour = ColourAt(n);
  const struct {
    const char* node;
    std::string text;
  } texts[] = {{"roleName", r->row.roleName.value_or("")},
               {"junGong", std::to_string(r->row.junGong)},
               {"teamName", ZongHengDaLuTeamName(r->row.teamId)}};
  for (const auto& t : texts) {
    auto* node = FindNode<engine::Text>(t.node);
    if (!node) continue;
    node->SetString(t.text);
    SetColour(node, colour);
  }
  Show(FindNode("seeBtn"), true);
}

// ---- camp ranking row ----

void CrossServiceZongHengDaLuRankTeamCell::OnFlush() {
  const ZhdlRankRow* r = GetDataAs<ZhdlRankRow>();
  if (!r) return;
  const std::string role = r->row.roleName.value_or("");
  const std::pair<const char*, std::string> texts[] = {
      {"teamName", ZongHengDaLuTeamName(r->row.teamId)},
      {"junShi", std::to_string(r->row.junShi)},
      {"haoYiNum", std::to_string(r->row.haoYiNum)},
      {"roleName", role.empty() ? Language::Text("Common", "ZanWu") : role},
      {"junGong", std::to_string(r->row.junGong)}};
  for (const auto& [node, text] : texts)
    if (auto* t = FindNode<engine::Text>(node)) t->SetString(text);
}

// ---- reward tier row ----

BaseCell* RankRewardTierCell::GetItemCell(int n) const {
  // Counts from 1, so n = 1 is cells_[0]. Numbers out of range give null, and so does a cell that
  // was not made.
  return n >= 1 && n <= kCells ? cells_[static_cast<std::size_t>(n - 1)].get() : nullptr;
}

void RankRewardTierCell::CreateChild() {
  BuildFromLayout();
  for (const char* n : {"oneBg", "bg1", "bg2", "getPic"}) Show(FindNode(n), false);
  MakeItemCells(FindNode("awardItemPane"), cells_, kCellGap, 0, "tier_award_");
  XUI::AddClickEventListener(FindNode("getBtn"), [this](engine::Node*) {
    const ZhdlTierRow* r = GetDataAs<ZhdlTierRow>();
    // claim_ is handed in by the derived class's constructor and gets the ranking type, not the
    // tier, so the request does not say which tier was clicked.
    if (r && claim_) claim_(r->rankType);
  });
}

void RankRewardTierCell::OnFlush() {
  const ZhdlTierRow* r = GetDataAs<ZhdlTierRow>();
  if (!r) return;
  auto* rank_text = FindNode<engine::Text>("rankNumText");
  // A tier starting at rank 1 gets a picture instead of its range text, even if it covers more
  // ranks. Both branches set every background, since the row may have shown the other kind of tier
  // before.
  if (r->tier.first == 1) {
    if (auto* one = dynamic_cast<engine::ImageView*>(FindNode("oneBg"))) {
      one->LoadTexture(ResPath::GetCrossActivityPath(r->rankType == 1 ? "text7" : "text8"));
      one->SetVisible(true);
    }
    Show(FindNode("bg1"), true);
    Show(FindNode("bg2"), false);
    if (rank_text) rank_text->SetString("");
  } else {
    Show(FindNode("bg1"), false);
    Show(FindNode("bg2"), true);
    Show(FindNode("oneBg"), false);
    if (rank_text) rank_text->SetString(TierRangeText(r->tier));
  }
  FillItemCells(cells_, r->tier.awards);
  engine::Node* btn = FindNode("getBtn");
  engine::Node* pic = FindNode("getPic");
  // Both are hidden first, so a tier that does not hold the player's rank ends with neither the
  // button nor the picture.
  Show(btn, false);
  Show(pic, false);
  if (!TierHolds(r->tier, r->rank)) return;
  switch (ClaimControl(r->state)) {
    // Both cases show the button; a disabled one stays visible but can't be clicked.
    case ClaimShow::Disabled:
    case ClaimShow::Enabled:
      Show(btn, true);
      if (btn) XUI::SetButtonEnabled(btn, ClaimControl(r->state) == ClaimShow::Enabled);
      break;
    case ClaimShow::Claimed:
      Show(pic, true);
      break;
  }
}

CrossServiceZongHengDaLuRankItemCell::CrossServiceZongHengDaLuRankItemCell(nlohmann::json row_layout)
    : RankRewardTierCell(std::move(row_layout), [](int type) {
        if (CrossServiceZongHengDaLuCtrl::Instance)
          CrossServiceZongHengDaLuCtrl::Instance->SendZongHengDaLuRankGift(type);
      }) {}

// Same row as above, but the claim goes to KunShouZhiDouCtrl, with 1 as the first argument and the
// ranking type second.
CrossServiceZongHengDaLuKunShouZhiDouItemCell::CrossServiceZongHengDaLuKunShouZhiDouItemCell(nlohmann::json row_layout)
    : RankRewardTierCell(std::move(row_layout), [](int type) {
        if (KunShouZhiDouCtrl::Instance) KunShouZhiDouCtrl::Instance->GetKunShouZhiDouReward(1, type);
      }) {}

CrossServiceCrossLandDailyRewRankItemCell::CrossServiceCrossLandDailyRewRankItemCell(nlohmann::json row_layout)
    : RankRewardTierCell(std::move(row_layout), [](int type) {
        if (CrossLandDailyRewdCtrl::Instance) CrossLandDailyRewdCtrl::Instance->GetCrossDailyRewdReward(1, type);
      }) {}

// ---- mineral row ----

BaseCell* CrossServiceZongHengDaLuRankMineralCell::GetItemCell(int n) const {
  // Counts from 1 as in the tier row, with null for a number out of range.
  return n >= 1 && n <= kCells ? cells_[static_cast<std::size_t>(n - 1)].get() : nullptr;
}

void CrossServiceZongHengDaLuRankMineralCell::CreateChild() {
  BuildFromLayout();
  MakeItemCells(FindNode("itemPane"), cells_, 60, -5, "mineral_award_");
  XUI::AddClickEventListener(FindNode("btn_get"), [](engine::Node*) {
    if (CrossServiceZongHengDaLuCtrl::Instance) CrossServiceZongHengDaLuCtrl::Instance->SendCSOperZongHengMyMineral(1);
  });
}

void CrossServiceZongHengDaLuRankMineralCell::OnFlush() {
  const ZhdlRankRow* r = GetDataAs<ZhdlRankRow>();
  if (!r) return;
  SetName("mineral_row_" + std::to_string(r->position));
  if (auto* t = FindNode<engine::Text>("teamRank")) t->SetString(std::to_string(r->position));
  if (auto* t = FindNode<engine::Text>("teamName")) t->SetString(ZongHengDaLuTeamName(r->row.teamId));
  if (auto* t = FindNode<engine::Text>("teamNum")) t->SetString(std::to_string(r->row.teamNum));
  // Stays empty when the table or the entry for this place is missing, and FillItemCells then
  // hides all the cells.
  std::vector<AwardRecord> awards;
  TablePtr cfg = NamedTables::Get("CrossCampLandConfig");
  if (cfg && cfg->is_object() && cfg->contains("MineCampRankAward")) {
    const nlohmann::json& list = (*cfg)["MineCampRankAward"];
    // Place 3 reads list[2]. For place 0 the cast wraps to a huge number, so the test on position
    // below is needed as well as the one on size.
    const auto at = static_cast<std::size_t>(r->position - 1);
    // The order matters: each test makes the next lookup valid, since operator[] on a const JSON
    // object needs the key to exist. Only the first entry of awards is used.
    if (list.is_array() && r->position >= 1 && at < list.size() && list[at].is_object() &&
        list[at].contains("awards") && list[at]["awards"].is_array() && !list[at]["awards"].empty() &&
        list[at]["awards"][0].is_object() && list[at]["awards"][0].contains("award"))
      awards = ReadAwardRecords(list[at]["awards"][0]["award"], "CrossCampLandConfig MineCampRankAward");
  }
  FillItemCells(cells_, awards);
  // Every flush hides the button and the claimed picture, so a caller that wants them must call
  // setGetBtnState again after the row is flushed.
  setGetBtnState(false);
}

// With shown false, both nodes are hidden and state is not read. Otherwise a claimed reward swaps
// the button for the picture, and the button can be clicked only when ClaimControl gives Enabled.
void CrossServiceZongHengDaLuRankMineralCell::setGetBtnState(bool shown, int state) {
  engine::Node* btn = FindNode("btn_get");
  Show(btn, shown);
  Show(FindNode("img_hasGet"), false);
  if (!shown) return;
  const ClaimShow c = ClaimControl(state);
  if (c == ClaimShow::Claimed) {
    Show(btn, false);
    Show(FindNode("img_hasGet"), true);
  } else if (btn) {
    XUI::SetButtonEnabled(btn, c == ClaimShow::Enabled);
  }
}

// ---- award window button ----

void CrossServiceZongHengDaLuRankBtnCell::CreateChild() {
  BuildFromLayout();
  Show(FindNode("btnTips"), false);
}

void CrossServiceZongHengDaLuRankBtnCell::OnFlush() {
  const ZhdlAwardBtn* b = GetDataAs<ZhdlAwardBtn>();
  if (!b) return;
  SetName("zhdl_award_btn_" + std::to_string(b->index));
  if (auto* t = FindNode<engine::Text>("btnName")) t->SetString(b->text);
  // Only state 1 shows the tip; other values hide it again.
  Show(FindNode("btnTips"), b->state == 1);
  // Applies the selected look again, so a row that gets new data matches its current selection
  // instead of keeping the colours of the row before.
  OnSelectChange(IsSelect());
}

void CrossServiceZongHengDaLuRankBtnCell::OnSelectChange(bool selected) {
  Show(FindNode("selectBg"), selected);
  SetColour(FindNode<engine::Text>("btnName"), selected ? "ffe38c" : "877a69");
}

/*
 * Draws a page of five activity cards, five-part score information and a row of gifts with a
 * reward tip, all on nodes of a host window. InitPage creates the widgets and subscribes to role
 * attribute changes; UpdateData gives cards and gifts their data, and the cells draw themselves
 * from it in OnFlush. UpdateTier runs on each refresh and again when the score attributes change.
 * Gift taps open one shared tip, moved under the tapped gift, and DeleteMe undoes the widgets and
 * the subscription.
 */
#include "game/cross_service_activity/cross_activity/cross_sports_page.h"

#include <algorithm>

#include "audio/audio_manager.h"
#include "config/named_tables.h"
#include "config/table.h"
#include "core/render_unit.h"
#include "engine/log.h"
#include "engine/widgets.h"
#include "game/activity/activity_ctrl.h"
#include "game/bag/compose/compose_item_ctrl.h"
#include "game/bag/compose/equip_synthesis_cfg.h"
#include "game/bag/item_data.h"
#include "game/common/award_rows.h"
#include "game/common/colours.h"
#include "game/common/desc_tip.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/cross_service_activity/cross_activity/cross_activity_data.h"
#include "engine/list_view.h"
#include "game/cross_service_activity/cross_activity/cross_state_ids.h"
#include "game/cross_service_activity/cross_chiji/cross_score_tiers.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/sysmsg/system_hint.h"
#include "runtime/format_text.h"

namespace {

constexpr int kCards = 5;
constexpr double kCellSpacing = 85;
constexpr double kRulesWidth = 315;
constexpr double kRulesHeight = 107;

std::vector<AwardRecord> TableAwards(std::string_view table, std::string_view field) {
  // list points into the table's document, so the awards are read out while cfg is still held. A
  // missing table or field gives an empty list, which hides the cells.
  const TablePtr cfg = NamedTables::Get(table);
  const nlohmann::json* list = cfg ? FindMember(*cfg, field) : nullptr;
  return list ? ReadAwardRecords(*list, field) : std::vector<AwardRecord>{};
}

std::optional<int> TableInt(std::string_view table, std::string_view field) {
  const TablePtr cfg = NamedTables::Get(table);
  return cfg ? FieldInt<int>(*cfg, field) : std::nullopt;
}

// Takes a span so that the cards and the tip can pass arrays of different sizes. Cells without an
// award are hidden, awards without a cell are left out.
void FillCells(std::span<engine::RefPtr<BaseCell>> cells, const std::vector<AwardRecord>& awards) {
  const std::vector<ItemDataWrapper> items = ItemData::AwardsToItems(awards);
  for (std::size_t k = 0; k < cells.size(); ++k) {
    if (!cells[k]) continue;
    cells[k]->SetVisible(k < items.size());
    if (k < items.size()) cells[k]->SetData(items[k]);
  }
}

}  // namespace

// ---- card ----

std::optional<int> CrossSportsCell::OpenDay(int card) {
  switch (card) {
    case 1:
      return TableInt("CrossEatChickenCfg", "openDay");
    case 2:
      return TableInt("CrossMutilArenaCfg", "openDay");
    case 3:
      return kLeagueOpenDay;
    case 4:
      return TableInt("CrossViolentChallengeCfg", "openDay");
    case 5:
      return kTowerOpenDay;
    default:
      return std::nullopt;
  }
}

// Card 5 has no case of its own and is served by the default.
int CrossSportsCell::ActivityId(int card) {
  switch (card) {
    case 1:
      return ACTIVITY_DEFINE_CROSS_CHIJI;
    case 2:
      return ACTIVITY_DEFINE_CROSS_3V3;
    case 3:
      return ACTIVITY_DEFINE_CROSS_LIANSAI;
    case 4:
      return ACTIVITY_DEFINE_CROSS_KUANGBAOLEITAI;
    default:
      return ACTIVITY_DEFINE_CROSS_MAGICTOWER;
  }
}

std::optional<std::pair<std::int64_t, std::int64_t>> CrossSportsCell::FirstWindow(int activity_id) {
  const CrossActivityData* data = CrossActivityData::Instance;
  if (!data) return std::nullopt;
  for (const auto& row : data->GetRows()) {
    // Looks only at noshow rows, and at the first activity in each. The first row with this id
    // settles the answer, even when it has no opening times.
    if (!row->noshow || row->activities.empty() || row->activities.front().id != activity_id) continue;
    if (row->activities.front().openTimes.empty()) return std::nullopt;
    const ActOpenTime& t = row->activities.front().openTimes.front();
    // Hours and minutes are turned into times that OnFlush can compare with NowTime.
    return std::make_pair(CrossActivityData::GetTargetTime(t.start_h, t.start_m),
                          CrossActivityData::GetTargetTime(t.end_h, t.end_m));
  }
  return std::nullopt;
}

void CrossSportsCell::CreateChild() {
  // The layout comes first, because the nodes looked up below are part of it.
  BuildFromLayout();
  if (engine::Node* pane = FindNode("itemPane")) {
    for (std::size_t k = 0; k < cells_.size(); ++k) {
      auto cell = engine::MakeRef<BaseCell>();
      cell->Build();
      cell->SetAnchorPoint({0, 0});
      cell->SetPosition(static_cast<double>(k) * kCellSpacing, 0);
      cell->SetVisible(false);
      pane->AddChild(cell, 1);
      cells_[k] = std::move(cell);
    }
  }
  XUI::AddClickEventListener(FindNode("gotoBtn"), [this](engine::Node*) {
    // The card is read at the click and not when the handler is made, so the handler follows
    // whatever data the cell holds by then.
    const CrossSportsCard* c = GetDataAs<CrossSportsCard>();
    if (!c) return;
    if (AudioManager::Instance) AudioManager::Instance->PlayClickBtn();
    // Card 5 has its own teleport target; the other four share one.
    ActivityCtrl::DoTelActionByTelId(c->id == 5 ? kTowerTeleId : kTeleId);
    if (ViewManager::Instance) ViewManager::Instance->Close(ViewName::CrossActivityView);
  });
  XUI::AddClickEventListener(FindNode("helpBtn"), [this](engine::Node*) {
    const CrossSportsCard* c = GetDataAs<CrossSportsCard>();
    if (!c || !DescTip::Instance) return;
    auto get = [](const char* module, const char* key, int n) { return Language::Get(module, key, n).value_or(""); };
    std::string title, text;
    switch (c->id) {
      case 1:
        // Cards 1 and 2 show the same title and differ in the text.
        title = get("CrossService3v3", "Title", 1), text = Language::Text("ChiJi", "Desc");
        break;
      case 2:
        title = get("CrossService3v3", "Title", 1), text = get("CrossService3v3", "Content", 1);
        break;
      case 3:
        title = get("CrossServerMatch", "help", 1), text = get("CrossServerMatch", "help", 2);
        break;
      case 4:
        title = get("CrossActivity", "ViolentChallengeHelp", 1), text = get("CrossActivity", "ViolentChallengeHelp", 2);
        break;
      default:
        title = get("CrossActivity", "pataHelp", 1), text = get("CrossActivity", "pataHelp", 2);
        break;
    }
    // The body goes first and the title second, the reverse of the order they are fetched in.
    DescTip::Instance->SetContent(text, title);
  });
}

void CrossSportsCell::OnFlush() {
  const CrossSportsCard* c = GetDataAs<CrossSportsCard>();
  if (!c) return;
  SetName("cross_sports_card_" + std::to_string(c->id));
  if (auto* bg = FindNode<engine::ImageView>("cardBg"))
    bg->LoadTexture(ResPath::GetBigPainting("cross_activity_bg2_" + std::to_string(c->id), true));
  const int day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  const std::optional<int> open = OpenDay(c->id);
  auto* go = FindNode<engine::Button>("gotoBtn");
  auto* open_text = FindNode<engine::Text>("openDayText");
  // With open day 5, day 4 leaves the button disabled and shows the notice with 5, while day 5
  // enables it and hides the notice. An unknown open day also disables it, and the notice then
  // shows 0.
  const bool enabled = open && day >= *open;
  XUI::SetButtonEnabled(go, enabled);
  if (open_text) {
    open_text->SetVisible(!enabled);
    open_text->SetString(FormatText(Language::Text("CrossActivity", "CrossSportsOpen"), open.value_or(0)));
  }
  // The effect is created once per cell and only while the button is enabled; go_effect_ keeps
  // later flushes from stacking another on it.
  if (enabled && go && !go_effect_) {
    if (const auto w = FirstWindow(ActivityId(c->id))) {
      const std::int64_t now = CrossActivityData::NowTime();
      // Both ends count as open, unlike the land-war opening, whose end is left out.
      if (w->first <= now && now <= w->second) {
        const engine::Size s = go->GetContentSize();
        go_effect_ =
            HandleRenderUnit::CreateEffect("12", go, 300, std::nullopt, std::nullopt, s.width / 2, s.height / 2);
      }
    }
  }
  // Only cards 4 and 5 have rewards to show. The others pass an empty list, so cells filled by
  // earlier data are hidden.
  if (c->id == 4) FillCells(cells_, TableAwards("CrossViolentChallengeCfg", "showAwards"));
  else if (c->id == 5) FillCells(cells_, TableAwards("CrossMagicTowerCfg", "ShowAward"));
  else FillCells(cells_, {});
}

void CrossSportsGiftCell::OnFlush() {
  const CrossSportsGift* g = GetDataAs<CrossSportsGift>();
  if (!g) return;
  SetName("cross_sports_gift_" + std::to_string(g->id));
  // The picture depends on id and state: gift 2 in state 1 uses cross_activity_gift_2_1.
  if (auto* bg = FindNode<engine::ImageView>("giftBg"))
    bg->LoadTexture(
        ResPath::GetBigPainting("cross_activity_gift_" + std::to_string(g->id) + "_" + std::to_string(g->state)));
}

// ---- page ----

CrossSportsPage::TierLine CrossSportsPage::Line(std::int64_t score) {
  const std::vector<CrossScoreTier> tiers = CrossScoreTiers::Read();
  const int tier = CrossScoreTiers::TierOf(tiers, score);
  TierLine l;
  // Tiers count from 1, so tier 3 reads tiers[2]. Below 1 there is no tier, and a placeholder text
  // stands in for the name.
  l.name = tier >= 1 ? tiers[static_cast<std::size_t>(tier - 1)].name : Language::Text("Common", "ZanWu");
  l.target = CrossScoreTiers::NextTarget(tiers, tier);
  return l;
}

std::optional<int> CrossSportsPage::GiftTier(int gift, int tier_count) {
  // Gifts run opposite to tiers: among 5 tiers, gift 1 is tier 5 and gift 5 is tier 1. Among 4
  // tiers, gift 5 would be tier 0, so it gets none, and that pairing is logged once.
  const int tier = tier_count + 1 - gift;
  if (tier < 1 || tier > tier_count) {
    if (engine::logging::FirstTime("CrossSports gift " + std::to_string(gift) + " of " + std::to_string(tier_count)))
      Log("CrossSportsPage: gift ", gift, " has no tier among ", tier_count);
    return std::nullopt;
  }
  return tier;
}

void CrossSportsPage::InitPage(XuiBaseView* view) {
  // Clears the old widgets and subscription first, so initialising again does not double them.
  DeleteMe();
  view_ = view;
  if (!view_) return;
  cards_ = MakeLayoutList<CrossSportsCell>(*view_, view_->GetNode("activityPane"), "activityList", "activityList",
                                           {.interval = 8, .direction = ListView::Direction::Horizontal, .z = 5});
  if (auto* pane = view_->GetNode<engine::ScrollView>("textMessagePane")) {
    rules_ = engine::RichText::Create();
    rules_->SetName("cross_sports_rules");
    rules_->SetAnchorPoint({0, 1});
    rules_->SetWrapWidth(kRulesWidth);
    pane->AddToContainer(rules_, 1);
  }
  // Both lines are built alike, centred on the height of their pane; the name decides which member
  // keeps the text. A missing pane leaves its member empty, which UpdateTier allows for.
  for (const char* name : {"myDuanWeiText", "myJiFenText"}) {
    engine::Node* pane = view_->GetNode(name);
    if (!pane) continue;
    auto text = engine::RichText::Create();
    text->SetAnchorPoint({0, 0.5});
    text->SetPosition(0, pane->GetContentSize().height / 2);
    pane->AddChild(text, 1);
    (std::string_view(name) == "myDuanWeiText" ? duan_ : jifen_) = std::move(text);
  }
  if (engine::Node* pane = view_->GetNode("activityGiftPane")) {
    const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("activityGiftCell");
    for (int i = 1; i <= kGifts; ++i) {
      // Without the placeholder the cell is built from an empty template.
      auto cell = engine::MakeRef<CrossSportsGiftCell>(ph ? ph->template_node : nlohmann::json::object());
      cell->Build();
      cell->SetPosition((i - 1) * kGiftShift, 0);
      pane->AddChild(cell, 1);
      XUI::AddClickEventListener(cell.get(), [this, i](engine::Node*) { ShowGiftTip(i); });
      gifts_[static_cast<std::size_t>(i - 1)] = std::move(cell);
    }
  }
  if (engine::Node* list = view_->GetNode("award_list_1")) {
    for (std::size_t k = 0; k < tip_cells_.size(); ++k) {
      auto cell = engine::MakeRef<BaseCell>();
      cell->Build();
      cell->SetName("sports_tip_cell_" + std::to_string(k + 1));
      cell->SetAnchorPoint({0, 0});
      cell->SetPosition(static_cast<double>(k) * kCellSpacing, 0);
      list->AddChild(cell, 1);
      tip_cells_[k] = std::move(cell);
    }
  }
  if (engine::Node* tip = view_->GetNode("rewardTipsPane")) {
    // The position from the layout is kept because ShowGiftTip moves the pane and needs a fixed
    // starting point.
    tip_home_ = tip->GetPosition();
    tip->SetLocalZOrder(900);
    tip->SetVisible(false);
  }
  if (auto* dim = view_->GetNode<engine::Layout>("closePane")) {
    dim->SetBackGroundColorOpacity(204);
    // Just under the tip's 900, so the dimming covers the page but not the tip. An opacity of 204
    // out of 255 is 80 percent.
    dim->SetLocalZOrder(899);
  }
  XUI::AddClickEventListener(view_->GetNode("closePane"), [this](engine::Node*) { HideTip(); });
  XUI::AddClickEventListener(view_->GetNode("btn_jump"), [this](engine::Node*) { Jump(); });
  if (RoleData::Instance)
    attr_notify_ = RoleData::Instance->NotifyAttrChange([this](int key, std::int64_t, std::int64_t) {
      if (key == OBJ_ATTR::PROP_ACTOR_STEP_SCORE || key == OBJ_ATTR::PROP_ACTOR_PRESTIGE) UpdateTier();
    });
}

void CrossSportsPage::UpdateData(const nlohmann::json& /*param_t*/) {
  if (!view_) return;
  // A refresh closes an open tip.
  HideTip();
  UpdateTier();
  if (cards_) {
    std::vector<CrossSportsCard> cards;
    for (int id = 1; id <= kCards; ++id) cards.push_back({id});
    cards_->SetDataList(cards);
    // Before 15:31 the list starts at the first card; from then on it is scrolled to the last one.
    if (CrossActivityData::GetTargetTime(15, 31) > CrossActivityData::NowTime()) cards_->JumpToTop();
    else cards_->SetSelectItemToTop(kCards);
  }
  if (rules_) {
    RichTextUtil::ParseRichText(rules_.get(), Language::Text("CrossActivity", "CrossSportsMessage"), 20,
                                COLOR3B::WHITE);
    // The scrolled area is at least 107 high. The text hangs from its top left corner, so placing
    // it at h puts its first line at the top.
    const double h = std::max(kRulesHeight, rules_->GetLaidOutSize().height);
    rules_->SetPosition(0, h);
    if (auto* pane = view_->GetNode<engine::ScrollView>("textMessagePane")) {
      pane->SetInnerContainerSize({kRulesWidth, h});
      pane->JumpToTop();
    }
  }
  for (int i = 1; i <= kGifts; ++i)
    if (CrossSportsGiftCell* g = GetGift(i)) g->SetData(CrossSportsGift{i, 1});
}

void CrossSportsPage::UpdateTier() {
  // Name and target come from the same score, so both lines agree. A score of 120 with a target of
  // 300 ends in "/300" after the formatted 120.
  const std::int64_t s = CrossScoreTiers::RoleScore();
  const TierLine l = Line(s);
  if (duan_)
    RichTextUtil::ParseRichText(duan_.get(), FormatText(Language::Text("CrossActivity", "CrossSportsMyDuan"), l.name),
                                20, COLOR3B::WHITE);
  if (jifen_)
    RichTextUtil::ParseRichText(
        jifen_.get(),
        FormatText(Language::Text("CrossActivity", "CrossSportsMyJiFen"), s) + "/" + std::to_string(l.target), 20,
        COLOR3B::WHITE);
}

void CrossSportsPage::ShowGiftTip(int gift) {
  if (!view_) return;
  const std::vector<CrossScoreTier> tiers = CrossScoreTiers::Read();
  const std::optional<int> tier = GiftTier(gift, static_cast<int>(tiers.size()));
  // A gift without a tier passes an empty list, which hides the rewards left by the gift tapped
  // before; the tip still opens.
  FillCells(tip_cells_, tier ? tiers[static_cast<std::size_t>(*tier - 1)].award : std::vector<AwardRecord>{});
  if (engine::Node* tip = view_->GetNode("rewardTipsPane")) {
    // Measured from the stored position, so repeated taps do not add up. Gift 3 lies two shifts to
    // the right, the same offset its cell has in the row.
    if (tip_home_) tip->SetPosition(tip_home_->x + (gift - 1) * kGiftShift, tip_home_->y);
    tip->SetVisible(true);
  }
  if (engine::Node* dim = view_->GetNode("closePane")) {
    dim->SetVisible(true);
    // The dimmed pane must take touches while the tip is open, as its click handler is what closes
    // it.
    dim->SetTouchEnabled(true);
  }
}

void CrossSportsPage::HideTip() {
  if (!view_) return;
  if (engine::Node* tip = view_->GetNode("rewardTipsPane")) tip->SetVisible(false);
  if (engine::Node* dim = view_->GetNode("closePane")) {
    dim->SetVisible(false);
    // Touches are switched off together with the visibility, undoing what ShowGiftTip set.
    dim->SetTouchEnabled(false);
  }
}

void CrossSportsPage::Jump() {
  const std::optional<ComposeRecipe> recipe = EquipSynthesisCfg::GetRecipe(1, 1, 1);
  // A missing recipe and a failed check end the same way, with the hint that this is not open yet.
  if (recipe && ComposeItemCtrl::CheckCaneUse(*recipe)) {
    if (ComposeItemCtrl::Instance) {
      // Both page indexes are set before the bag opens on its compose tab.
      ComposeItemCtrl::Instance->SetPage1Index(1);
      ComposeItemCtrl::Instance->SetPage2Index(1);
    }
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::Bag, TabIndex::bag_goldEqCompose);
    return;
  }
  if (SystemHint::Instance) SystemHint::Instance->FloatingLayoutText(Language::Text("Common", "NotOpenTips"));
}

// Gifts count from 1, as in ShowGiftTip. The result is null outside the range, and also before
// InitPage has made the cell.
CrossSportsGiftCell* CrossSportsPage::GetGift(int i) const {
  return i >= 1 && i <= kGifts ? gifts_[static_cast<std::size_t>(i - 1)].get() : nullptr;
}

BaseCell* CrossSportsPage::GetTipCell(int n) const {
  return n >= 1 && n <= kTipCells ? tip_cells_[static_cast<std::size_t>(n - 1)].get() : nullptr;
}

// Can run on a page that was never initialised, since empty references are skipped; InitPage
// relies on that.
void CrossSportsPage::DeleteMe() {
  cards_.reset();
  for (auto& g : gifts_) {
    if (g) g->RemoveFromParent();
    g = nullptr;
  }
  for (auto& c : tip_cells_) {
    if (c) c->RemoveFromParent();
    c = nullptr;
  }
  for (auto* t : {&rules_, &duan_, &jifen_}) {
    if (*t) (*t)->RemoveFromParent();
    *t = nullptr;
  }
  // Ends the attribute callbacks, which would otherwise still reach this page after its texts are
  // gone.
  attr_notify_.Reset();
  // With no view, UpdateData, ShowGiftTip and HideTip return at once until the next InitPage.
  view_ = nullptr;
}

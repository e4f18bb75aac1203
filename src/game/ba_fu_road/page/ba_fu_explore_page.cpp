/*
 * Runs the explore lottery page: the shown items, the score and prices, the refresh countdown, the
 * recharge tiers and the draw animation. Clicks send requests through the controller, the replies
 * land in the road's data, and events then make the page read that data again. A draw goes through
 * a fixed chain: the result starts a ring that steps round the cells, its landing asks for the
 * award, and the award reply opens the reward panel and frees the buttons. InitPage and DeleteMe
 * bracket the life of the nodes, timers and event bindings, and view_ is null outside that span.
 */
#include "game/ba_fu_road/page/ba_fu_explore_page.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "config/server_tables.h"
#include "config/table.h"
#include "core/render_unit.h"
#include "core/stage_consts.h"
#include "engine/log.h"
#include "engine/platform/random.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/ba_fu_road/ba_fu_road_ctrl.h"
#include "game/ba_fu_road/ba_fu_road_data.h"
#include "game/bag/item_data.h"
#include "game/charge/charge_pay.h"
#include "game/common/alert.h"
#include "game/common/colours.h"
#include "game/common/desc_tip.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/node_util.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/server_numbers.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/events/object_event_type.h"
#include "game/events/welfare_event_type.h"
#include "game/role/role_data.h"
#include "runtime/format_text.h"
#include "runtime/time_util.h"

namespace {
constexpr engine::Color3B kGreen{0x00, 0xff, 0x00};
constexpr engine::Color3B kRed{0xff, 0x00, 0x00};

using node_util::Show;
// A null node or one that is not a text is passed over, so callers can hand in a lookup result
// unchecked.
void SetText(engine::Node* n, const std::string& s, std::optional<engine::Color3B> colour = std::nullopt) {
  if (auto* t = dynamic_cast<engine::Text*>(n)) {
    t->SetString(s);
    if (colour) t->SetTextColor(*colour);
  }
}
std::string Text(const char* key) { return Language::Text("BaFuRoad", key); }
std::int64_t Gold() { return RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GOLD) : 0; }
// Kinds count from 1: kind 2 reads lotteryCost[1]. A kind without a table entry costs 0.
std::int64_t Cost(int kind) {
  const std::vector<std::int64_t>& c = GetOverlordLotteryConfig().lotteryCost;
  return kind >= 1 && static_cast<std::size_t>(kind) <= c.size() ? c[static_cast<std::size_t>(kind - 1)] : 0;
}
void Fetch() {
  if (BaFuRoadCtrl::Instance) BaFuRoadCtrl::Instance->SendBaFuExploreGetAwardReq();
}
}  // namespace

// ---- a recharge tier ----

void BaFuExploreBuyRender::CreateChild() {
  BuildFromLayout();
  // The row is read at click time, so a cell that has been given other data charges for the row it
  // shows now.
  XUI::AddClickEventListener(FindNode("btn_recharge"), [this](engine::Node*) {
    const BaFuExploreTierRow* row = GetDataAs<BaFuExploreTierRow>();
    if (row && row->rest_times > 0) ChargePayYuan(row->rmb);
  });
}

void BaFuExploreBuyRender::OnFlush() {
  const BaFuExploreTierRow* row = GetDataAs<BaFuExploreTierRow>();
  if (!row) return;
  SetName("ba_fu_explore_tier_" + std::to_string(GetIndex()));
  SetText(FindNode("score"), std::to_string(row->score));
  SetText(FindNode("gold_num"), std::to_string(row->gold_num));
  // A negative remainder is shown as 0, and the button is then disabled along with the red count.
  const int left = std::max(0, row->rest_times);
  if (auto* rest = FindNode<engine::RichText>("rest_times"))
    RichTextUtil::ParseRichText(rest, FormatText(Text("RestTimes"), left <= 0 ? "ff0000" : "00ff00", left), 20,
                                COLOR3B{0, 255, 0});
  if (auto* b = FindNode<engine::Button>("btn_recharge")) b->SetTitleText(FormatText(Text("ChargeText2"), row->rmb));
  XUI::SetButtonEnabled(FindNode("btn_recharge"), left > 0);
}

// ---- the page ----

BaFuExplorePage::BaFuExplorePage() : random_(&engine::Random::Int), self_(std::make_shared<BaFuExplorePage*>(this)) {}

BaFuExplorePage::~BaFuExplorePage() {
  // Clearing up first matters if a draw is still running, because DeleteMe then asks for the
  // award. Dropping self_ afterwards makes the delayed ring callback find no page.
  DeleteMe();
  self_.reset();
}

// Joins the recharge table with the server's purchase counts by position. A missing table or a
// withdrawCfg that is not an array gives no rows.
std::vector<BaFuExploreTierRow> BaFuExplorePage::Tiers() {
  std::vector<BaFuExploreTierRow> rows;
  const TablePtr cfg = GetServerTable("OverlordLotteryConfig");
  const nlohmann::json* tiers = cfg ? FindMember(*cfg, "withdrawCfg") : nullptr;
  if (!tiers || !tiers->is_array()) return rows;
  const std::vector<int> bought =
      BaFuRoadData::Instance ? BaFuRoadData::Instance->GetBaFuExploreChargeDataList() : std::vector<int>{};
  for (std::size_t i = 0; i < tiers->size(); ++i) {
    const nlohmann::json& t = (*tiers)[i];
    BaFuExploreTierRow row;
    row.score = FieldInt<std::int64_t>(t, "point").value_or(0);
    row.gold_num = FieldInt<std::int64_t>(t, "diamond").value_or(0);
    row.rmb = FieldInt<int>(t, "rmb").value_or(0);
    const int num = FieldInt<int>(t, "num").value_or(0);
    // A count list shorter than the table means nothing bought for the remaining tiers.
    row.rest_times = CountLeft(num, i < bought.size() ? bought[i] : 0);
    rows.push_back(row);
  }
  return rows;
}

std::int64_t BaFuExplorePage::RefreshPrice() {
  const OverlordLotteryCfg& c = GetOverlordLotteryConfig();
  const int times = BaFuRoadData::Instance ? BaFuRoadData::Instance->GetBaFuExploreFlushTimes() : 0;
  // The price rises by a fixed step per refresh done: with refreshDiamond 100, refreshAdd 50 and
  // two refreshes it is 100 + 2 * 50 = 200.
  return c.refreshDiamond + std::int64_t{times} * c.refreshAdd;
}

int BaFuExplorePage::RewardStartX(double width, int n) {
  // Centres n cells, taking the row as n steps less a trailing gap of 5. If the step were 85,
  // three cells in a pane 500 wide would start at (500 - 255 + 5) / 2 = 125. A row wider than the
  // pane gives a negative start.
  return static_cast<int>(std::floor((width - kRewardStep * n + 5) / 2));
}

engine::AnimSprite* BaFuExplorePage::GetRing(int i) const {
  // Positions count from 1, as in the node names and the ring's counter; 0 or a position past the
  // end gives null. The three getters below follow the same rule.
  return i >= 1 && i <= static_cast<int>(rings_.size()) ? rings_[static_cast<std::size_t>(i - 1)].get() : nullptr;
}
engine::AnimSprite* BaFuExplorePage::GetFlash(int i) const {
  return i >= 1 && i <= static_cast<int>(flashes_.size()) ? flashes_[static_cast<std::size_t>(i - 1)].get() : nullptr;
}
BaseCell* BaFuExplorePage::GetCell(int i) const {
  return i >= 1 && i <= static_cast<int>(cells_.size()) ? cells_[static_cast<std::size_t>(i - 1)].get() : nullptr;
}
BaseCell* BaFuExplorePage::GetRewardCell(int i) const {
  return i >= 1 && i <= static_cast<int>(reward_cells_.size()) ? reward_cells_[static_cast<std::size_t>(i - 1)].get()
                                                               : nullptr;
}

void BaFuExplorePage::InitPage(XuiBaseView* view) {
  DeleteMe();  // a second set-up leaves no cells behind
  view_ = view;
  if (!view) return;
  // Needs view_ to be set already. It also frees buttons that a draw cut short by a release had
  // left disabled.
  SetDrawButtons(true);
  Show(view->GetNode("layout_explore_reward"), false);
  for (int i = 1; i <= kCells; ++i) {
    engine::Node* place = view->GetNode("award_cell_" + std::to_string(i));
    if (!place) continue;
    auto cell = engine::MakeRef<BaseCell>();
    cell->Build();
    cell->SetName("ba_fu_explore_cell_" + std::to_string(i));
    cell->SetCellBg(ResPath::GetCommon("cell_106"));
    place->AddChild(cell, 1);
    const engine::Size s = cell->GetContentSize();
    auto ring = HandleRenderUnit::CreateEffect("356", place, 5, std::nullopt, std::nullopt, s.width / 2, s.height / 2);
    // An empty sprite stands in when the effect cannot be made, so rings_ keeps one entry for each
    // cell and positions still match.
    if (!ring) ring = engine::AnimSprite::Create();
    ring->SetVisible(false);
    // The effect may already hang under the cell's place; it is attached here only if it has no
    // parent.
    if (!ring->GetParent()) place->AddChild(ring, 5);
    auto flash = engine::AnimSprite::Create();
    flash->SetPosition(s.width / 2, s.height / 2);
    // The flash lies above the ring at 5 and the cell at 1.
    place->AddChild(flash, 6);
    cells_.push_back(std::move(cell));
    rings_.push_back(std::move(ring));
    flashes_.push_back(std::move(flash));
  }
  if (engine::Node* pane = view->GetNode("explore_reward_itemPane"))
    for (int i = 1; i <= kRewardCells; ++i) {
      auto cell = engine::MakeRef<BaseCell>();
      cell->Build();
      cell->SetName("ba_fu_explore_reward_" + std::to_string(i));
      // Reward cells are made once and hidden; OnGetAward fills and places as many as it needs.
      cell->SetVisible(false);
      pane->AddChild(cell, 1);
      reward_cells_.push_back(std::move(cell));
    }
  list_ = MakeLayoutList<BaFuExploreBuyRender>(*view, view->GetNode("layout_explore"), "ph_buy_list", "ph_buy_item",
                                               {.interval = 4, .z = 5});
  // The costs come from the config table, so the labels are written once here; ShowScore later
  // changes just their colour.
  for (const char* n : {"need_score_1", "explore_reward_need_score_1"})
    SetText(view->GetNode(n), std::to_string(Cost(1)) + "积分");
  for (const char* n : {"need_score_2", "explore_reward_need_score_2"})
    SetText(view->GetNode(n), std::to_string(Cost(2)) + "积分");
  // Shared by the page's buttons and the second pair, so a repeated draw first closes the panel
  // with the previous reward. The type is also the cost's position: btn_5 sends type 2.
  auto draw = [this](int type) {
    Show(view_ ? view_->GetNode("layout_explore_reward") : nullptr, false);
    if (BaFuRoadCtrl::Instance) BaFuRoadCtrl::Instance->SendBaFuExploreDrawReq(type);
  };
  XUI::AddClickEventListener(view->GetNode("btn_1"), [draw](engine::Node*) { draw(1); });
  XUI::AddClickEventListener(view->GetNode("btn_left"), [draw](engine::Node*) { draw(1); });
  XUI::AddClickEventListener(view->GetNode("btn_5"), [draw](engine::Node*) { draw(2); });
  XUI::AddClickEventListener(view->GetNode("btn_right"), [draw](engine::Node*) { draw(2); });
  XUI::AddClickEventListener(view->GetNode("close_btn"), [this](engine::Node*) {
    Show(view_ ? view_->GetNode("layout_explore_reward") : nullptr, false);
  });
  XUI::AddClickEventListener(view->GetNode("btn_flush"), [this](engine::Node*) { OnClickFlush(); });
  XUI::AddClickEventListener(view->GetNode("btn_help"), [](engine::Node*) {
    if (DescTip::Instance) DescTip::Instance->SetContent(Text("ExploreHelpContent"), Text("ExploreHelpTitle"));
  });
  // The handlers capture this page, so their handles are kept for DeleteMe to unbind.
  events_.push_back(GlobalEventSystem::Bind(WelfareEventType::BA_FU_EXPLORE_DATA_CHANGE, [this] { OnDataChange(); }));
  events_.push_back(GlobalEventSystem::Bind(WelfareEventType::BA_FU_EXPLORE_DRAW_RESULT, [this] { OnDrawResult(); }));
  events_.push_back(
      GlobalEventSystem::Bind(WelfareEventType::BA_FU_EXPLORE_GET_AWARD_RESULT, [this] { OnGetAward(); }));
  events_.push_back(
      GlobalEventSystem::Bind(ObjectEventType::MAIN_ROLE_ATTR_CHANGE, [this](int key, std::int64_t, std::int64_t) {
        // Spending or gaining gold recolours the refresh price at once, without waiting for new
        // explore data.
        if (key != OBJ_ATTR::ACTOR_GOLD || !view_) return;
        if (auto* t = view_->GetNode<engine::Text>("need_gold_num"))
          t->SetTextColor(RefreshPrice() <= Gold() ? kGreen : kRed);
      }));
}

void BaFuExplorePage::SetDrawButtons(bool enabled) {
  if (!view_) return;
  for (const char* n : {"btn_1", "btn_5", "btn_flush"}) XUI::SetButtonEnabled(view_->GetNode(n), enabled);
}

void BaFuExplorePage::OnDataChange() {
  if (!view_ || !BaFuRoadData::Instance) return;
  const std::vector<AwardRecord> show = BaFuRoadData::Instance->GetBaFuExploreShowItemList();
  const std::vector<ItemDataWrapper> items = ItemData::AwardsToItems(show);
  if (show.size() > static_cast<std::size_t>(kCells) && engine::logging::FirstTime("BaFuExplore more than ten"))
    Log("BaFuExplorePage: ", show.size(), " shown items; the first ten are shown");
  // Runs over the full set of cells, not just the items, so a shorter list hides leftover cells
  // and blanks their names.
  for (int i = 1; i <= kCells; ++i) {
    BaseCell* cell = GetCell(i);
    const bool has = static_cast<std::size_t>(i) <= items.size();
    if (cell) {
      cell->SetVisible(has);
      if (has) cell->SetData(items[static_cast<std::size_t>(i - 1)]);
    }
    std::string name;
    if (static_cast<std::size_t>(i) <= show.size())
      if (const ItemConfigPtr cfg = ItemData::Config(show[static_cast<std::size_t>(i - 1)].id.value_or(0)))
        name = std::string(cfg->name);
    SetText(view_->GetNode("item_name_" + std::to_string(i)), name);
  }
  ShowScore();
  const std::int64_t price = RefreshPrice();
  SetText(view_->GetNode("need_gold_num"), std::to_string(price), price <= Gold() ? kGreen : kRed);
  // The old countdown is dropped before a new one starts, or two would run. FlushTime is called
  // directly so the text is right before the first tick, and a timer is started only if the end
  // still lies ahead.
  count_timer_.Cancel();
  FlushTime();
  if (OfferNow() < BaFuRoadData::Instance->GetBaFuExploreRestFlushTime())
    count_timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { FlushTime(); }, 1));
  if (list_) list_->SetDataList(Tiers());
}

void BaFuExplorePage::ShowScore() {
  if (!view_ || !BaFuRoadData::Instance) return;
  const std::int64_t points = BaFuRoadData::Instance->GetBaFuExploreAllScore();
  SetText(view_->GetNode("now_score"), std::to_string(points) + "分");
  for (int k = 1; k <= 2; ++k) {
    // With 250 points and costs of 100 and 500, the first draw turns green and gets its dot, while
    // the second turns red without one.
    const bool enough = Cost(k) <= points;
    const std::string suffix = std::to_string(k);
    for (const std::string& n : {"need_score_" + suffix, "explore_reward_need_score_" + suffix})
      if (auto* t = view_->GetNode<engine::Text>(n)) t->SetTextColor(enough ? kGreen : kRed);
    Show(view_->GetNode("remind_" + suffix), enough);
  }
}

void BaFuExplorePage::FlushTime() {
  if (!view_ || !BaFuRoadData::Instance) return;
  const std::int64_t end = BaFuRoadData::Instance->GetBaFuExploreRestFlushTime();
  const std::int64_t left = SecondsUntil(end, OfferNow());
  SetText(view_->GetNode("time_text"),
          FormatText(Text("FlushTimeText"), TimeUtil::FormatSecond(static_cast<double>(left))));
  // Past this point the countdown has run out: the timer stops and fresh data is requested with op
  // 0, whereas OnClickFlush uses op 1.
  if (left > 0) return;
  count_timer_.Cancel();
  // At most one request per end time: a server still sending a past end does not loop us.
  if (flush_ask_.ShouldSend(end) && BaFuRoadCtrl::Instance) BaFuRoadCtrl::Instance->SendBaFuExploreDataReq(0);
}

void BaFuExplorePage::OnClickFlush() {
  const std::int64_t price = RefreshPrice();
  const std::int64_t gold = Gold();
  // The dialog is made on first use and kept until DeleteMe, so its tick box is set up once.
  if (!alert_) {
    alert_ = MakeView<Alert>();
    alert_->SetShowCheckBox(true);
  }
  // Price and gold are captured as they stood at the click, so the flash is judged by the price
  // named in the question even if the values change meanwhile.
  alert_->AskUnlessTicked(FormatText(Text("FlushTips"), price), [this, price, gold] {
    if (BaFuRoadCtrl::Instance) BaFuRoadCtrl::Instance->SendBaFuExploreDataReq(1);
    // The request has gone out either way; the gold held decides only whether the flash plays.
    if (gold < price) return;
    const AnimPath path = ResPath::GetEffectUiAnimPath(926);
    for (auto& f : flashes_) {
      f->Stop();
      f->SetAnimation(path.path, path.name, 1, FrameTime::Effect);
    }
  });
}

// Gives the place, counted from 1, of the first shown entry from the last drawn pool, or 0 if
// there is none. With shown pools 4, 7, 2 and a drawn pool of 7 the answer is 2. The reward number
// within the pool plays no part.
int BaFuExplorePage::StopPosition() const {
  if (!BaFuRoadData::Instance) return 0;
  const int drawn = BaFuRoadData::Instance->GetBaFuExploreLastResultIdx();
  const std::vector<BaFuPoolEntry>& shown = BaFuRoadData::Instance->GetBaFuExploreShowEntries();
  // Entries beyond the last cell have no ring to stop at, so they are not searched.
  const std::size_t n = std::min<std::size_t>(shown.size(), kCells);
  for (std::size_t i = 0; i < n; ++i)
    if (shown[i].reward_pool_idx == drawn) return static_cast<int>(i) + 1;
  return 0;
}

void BaFuExplorePage::OnDrawResult() {
  // The buttons stay disabled until OnGetAward, which keeps a second draw from the main buttons
  // out of the running animation.
  SetDrawButtons(false);
  // The starting place and the number of passes vary from draw to draw; without a random source
  // both are 1.
  effect_index = random_ ? random_(1, kCells) : 1;
  play_groups = random_ ? random_(1, 2) : 1;
  // A result that arrives while the ring is moving reuses the running timer, so the ring does not
  // step at double speed.
  if (!step_timer_.Active()) step_timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { Step(); }, kStep));
  ShowScore();
  // Marks an award that has not been asked for yet; DeleteMe checks this flag.
  isPlayEff = true;
}

void BaFuExplorePage::ShowRingAt(int position) {
  // Position 0 matches no ring and so hides them all.
  for (std::size_t i = 0; i < rings_.size(); ++i) rings_[i]->SetVisible(static_cast<int>(i) + 1 == position);
}

// One tick of the ring. With ten items, a start at 9, one pass and a stop at 3, it lights 9, 10, 1
// and 2; the wrap after 10 brings play_groups to 0, and when the counter reaches 3 Land takes
// over.
void BaFuExplorePage::Step() {
  const int stop = StopPosition();
  // At least 1, so the counter still wraps and the passes run out when nothing is shown.
  const int count =
      std::max(1, std::min(kCells, BaFuRoadData::Instance
                                       ? static_cast<int>(BaFuRoadData::Instance->GetBaFuExploreShowItemList().size())
                                       : kCells));
  ShowRingAt(effect_index);
  ++effect_index;
  if (effect_index > count) {
    --play_groups;
    effect_index = 1;
  }
  // The counter already points to the next place, so the ring is one short of the stop here and
  // Land lights the last one. A stop of 0 ends the run as soon as the passes are used up, since no
  // place would ever match.
  if (play_groups <= 0 && (effect_index == stop || stop == 0)) Land(stop);
}

void BaFuExplorePage::Land(int stop) {
  if (stop == 0 && engine::logging::FirstTime("BaFuExplore no stop position"))
    Log("BaFuExplorePage: the drawn entry is not among the shown ones; the ring stops without a place");
  step_timer_.Cancel();
  // Cleared before the delayed fetch is queued, so a release during that second does not ask for
  // the award again.
  isPlayEff = false;
  // Captures nothing from the page, so the request still goes out if the window closes in the
  // meantime.
  GlobalTimerQuest::AddDelayTimer([] { Fetch(); }, 1);
  // The delayed ring step holds a weak pointer and gives up if the page has been destroyed; the
  // view_ test covers a page that was released but still exists.
  std::weak_ptr<BaFuExplorePage*> self = self_;
  GlobalTimerQuest::AddDelayTimer(
      [self, stop] {
        const std::shared_ptr<BaFuExplorePage*> page = self.lock();
        if (page && (*page)->view_) (*page)->ShowRingAt(stop);
      },
      0.2);
}

void BaFuExplorePage::OnGetAward() {
  if (!view_ || !BaFuRoadData::Instance) return;
  const std::vector<ItemDataWrapper> items =
      ItemData::AwardsToItems(BaFuRoadData::Instance->GetBaFuExploreGetAwardList());
  engine::Node* pane = view_->GetNode("explore_reward_itemPane");
  // Awards beyond the number of reward cells are not displayed.
  const int n = static_cast<int>(std::min<std::size_t>(items.size(), kRewardCells));
  const int x0 = RewardStartX(pane ? pane->GetContentSize().width : 0, n);
  // Visits unused cells too, to hide what a larger earlier reward left behind.
  for (int i = 0; i < static_cast<int>(reward_cells_.size()); ++i) {
    BaseCell* cell = reward_cells_[static_cast<std::size_t>(i)].get();
    cell->SetVisible(i < n);
    if (i < n) {
      cell->SetData(items[static_cast<std::size_t>(i)]);
      cell->SetPosition(x0 + i * kRewardStep, 0);
    }
  }
  Show(view_->GetNode("layout_explore_reward"), true);
  // Ends the lock set in OnDrawResult, now that the reward is on screen.
  SetDrawButtons(true);
}

// Called by InitPage, by the window's release and by the destructor. The containers are emptied
// and the flag cleared, so a repeated call finds nothing left to do. The nodes are detached from
// their parents before the references go, since a parent would otherwise keep them on screen.
void BaFuExplorePage::DeleteMe() {
  for (auto& c : cells_) c->RemoveFromParent();
  for (auto& c : reward_cells_) c->RemoveFromParent();
  for (EventHandle h : events_) GlobalEventSystem::UnBind(h);
  events_.clear();
  for (auto& r : rings_) {
    r->Stop();
    r->RemoveFromParent();
  }
  for (auto& f : flashes_) {
    f->Stop();
    f->RemoveFromParent();
  }
  count_timer_.Cancel();
  step_timer_.Cancel();
  // Released during a draw: the award is fetched now, since no landing will.
  if (isPlayEff) {
    isPlayEff = false;
    Fetch();
  }
  // The dialog's callback captures this page, so the dialog does not outlive the set-up.
  alert_.reset();
  list_.reset();
  cells_.clear();
  reward_cells_.clear();
  rings_.clear();
  flashes_.clear();
  // Handlers and refresh methods take a null view_ as the sign that there is nothing to draw on.
  view_ = nullptr;
}

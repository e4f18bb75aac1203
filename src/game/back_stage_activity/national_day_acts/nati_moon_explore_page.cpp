/*
 * Draws the exploration page from its config and the shared activity data, and sends the player's
 * operations. InitPage builds the lists, the buttons, the tick and the data binding, and lays out
 * the ranking's positions once; every data event then goes through OnDataChange, which redraws the
 * page and ends in FlushTime. A rest_time of -1 means that no exploration is running, and this
 * decides which texts, buttons and effect appear. Two text fields serve both states: OnDataChange
 * fills them with costs when idle, and FlushTime fills them with the time left and the price
 * during a run.
 */
#include "game/back_stage_activity/national_day_acts/nati_moon_explore_page.h"

#include <algorithm>
#include <string>

#include "core/render_unit.h"
#include "core/stage_consts.h"
#include "engine/anim_sprite.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/back_stage_activity/back_stage_row_util.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/kinds/moon_explore_kind.h"
#include "game/bag/item_data.h"
#include "game/bag/bag_grid_cell.h"
#include "game/common/tail_mask.h"
#include "game/common/base_cell.h"
#include "game/common/colours.h"
#include "game/common/layout_list.h"
#include "game/common/panel_close_layer.h"
#include "game/common/progress_bar.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/events/back_stage_activity_event_type.h"
#include "runtime/format_text.h"
#include "runtime/status.h"
#include "runtime/time_util.h"

namespace {
namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
using namespace bs_row;

constexpr const char* kRankPanel = "layout_exploremoon_rank1";
constexpr const char* kAreaPanel = "layout_exploremoon_rank2";
constexpr int kDownRight = 3;
// More rank positions than any ranking shows: a tier's count is capped so a bad number cannot
// make millions of rows.
constexpr int kMaxPositions = 200;

std::string ZanWu() { return Language::Text("Common", "ZanWu"); }
}  // namespace

NatiBackStageMoonExplorePage::~NatiBackStageMoonExplorePage() { DeleteMe(); }

// Turns reward tiers into one entry for each rank position, so that entry k belongs to rank k + 1.
// Tiers with num 1, 2 and 7 give ten entries: the second tier fills ranks 2 and 3, the third ranks
// 4 to 10. Positions follow the order of the tiers, not firstRank.
std::vector<BsMoonRankTier> NatiBackStageMoonExplorePage::RankPositions(const nlohmann::json& cfg) {
  std::vector<BsMoonRankTier> out;
  const std::optional<nlohmann::json> tiers = bs_cfg::List(&cfg, "Rewards");
  // The config helper counts from 1, so the loop runs up to and including size(). A missing list
  // gives no entries.
  for (std::size_t i = 1; tiers && i <= tiers->size(); ++i) {
    const nlohmann::json* row = bs_cfg::At(*tiers, i);
    BsMoonRankTier t;
    t.firstRank = static_cast<int>(bs_cfg::Int(row, "firstRank"));
    // The clamp is done in 64 bits before the cast, so a huge number can't wrap into a small or
    // negative int. A negative count becomes 0 and its tier adds nothing.
    t.num = static_cast<int>(std::clamp<std::int64_t>(bs_cfg::Int(row, "num"), 0, kMaxPositions));
    t.needMinValue = bs_cfg::Int(row, "needMinValue");
    t.awards = bs_cfg::Items(row, "awards", "moon explore rank tier");
    // The cap also holds for the sum of all tiers: after 150 entries, a tier of 100 adds only 50.
    for (int k = 0; k < t.num && static_cast<int>(out.size()) < kMaxPositions; ++k) out.push_back(t);
  }
  return out;
}

void NatiBackStageMoonExplorePage::InitPage(XuiBaseView* view) {
  // Drops whatever an earlier setup left, so lists, tick and binding never exist twice.
  DeleteMe();
  view_ = view;
  if (!view_) return;
  CreateElement();
  InitEvent();
  const BackStageActivityData* d = Data();
  const nlohmann::json* cfg = d ? d->Kind<BsMoonExploreKind>().GetMoonExploreCfg() : nullptr;
  max_area_ = d ? d->Kind<BsMoonExploreKind>().GetMoonExploreMaxArea() : 0;
  // The positions are worked out here and reused by each redraw; without a config the ranking has
  // no rows.
  rank1_cfg_ = cfg ? RankPositions(*cfg) : std::vector<BsMoonRankTier>{};
  SetText(view_, "txt_exploremoon_rank1_1", FormatText(Lang("MoonRankLimit"), bs_cfg::Int(cfg, "rankLimit")));
}

void NatiBackStageMoonExplorePage::CreateElement() {
  awardshow_list_ = MakeLayoutList(
      *view_, Node(view_, "layout_exploremoon"), "ph_exploremoon_list1", MakeRenderFactory<GridCell>(),
      {.name = "exploremoon_award_list", .interval = 5, .direction = ListView::Direction::Horizontal, .z = 20});
  TakeTailMask(awardshow_list_.get(), view_->GetNode("img_exploremoonarrow"));
  rank1_list_ = MakeLayoutList<BackStageMoonExplore1RankRender>(
      *view_, Node(view_, kRankPanel), "ph_exploremoon_rank1_list", "ph_exploremoon_rank1_item",
      {.name = "exploremoon_rank1_list", .interval = 2, .z = 99});
  rank2_list_ = MakeLayoutList<BackStageMoonExploreRank2Render>(
      *view_, Node(view_, kAreaPanel), "ph_exploremoon_rank2_list", "ph_exploremoon_rank2_item",
      {.name = "exploremoon_rank2_list", .interval = 2, .z = 99});
  // The model needs both the rank panel and its placeholder; if either is missing current_display_
  // stays null, which DeleteMe checks.
  if (engine::Node* panel = Node(view_, kRankPanel))
    if (const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_exploremoon_model")) {
      current_display_ = std::make_unique<ModelAnimate>(
          panel, engine::Vec2{ph->x, ph->y}, 1.0, kDownRight, FrameTime::RoleStand,
          [](int model, int dir) { return ResPath::GetRoleAnimPath(model, "stand", dir); });
      current_display_->Show(kModel);
    }
}

void NatiBackStageMoonExplorePage::InitEvent() {
  struct Op {
    const char* node;
    int oper_type;
  };
  // Pairs each button with the operation type it sends. Type 1 belongs to the button shown when
  // idle with nothing to claim, 2 to the one shown during a run, and 3 and 4 to the explore and
  // area claims. The type is captured by value, since the loop variable is gone when the click
  // comes.
  for (Op op : {Op{"btn_exploremoon3", 1}, Op{"btn_exploremoon4", 2}, Op{"btn_exploremoon5", 3},
                Op{"btn_exploremoon6", 4}, Op{"btn_exploremoon7", 6}})
    XUI::AddClickEventListener(Node(view_, op.node), [this, t = op.oper_type](engine::Node*) { OnClickOperate(t); });
  XUI::AddClickEventListener(Node(view_, "btn_exploremoon1"), [this](engine::Node*) { OnClickExploreRank(); });
  XUI::AddClickEventListener(Node(view_, "btn_exploremoon2"), [this](engine::Node*) { OnClickAreaExploreRank(); });
  XUI::AddClickEventListener(Node(view_, "btn_exploremoonrank1_close"),
                             [this](engine::Node*) { HidePanel(kRankPanel); });
  XUI::AddClickEventListener(Node(view_, "btn_exploremoonrank2_close"),
                             [this](engine::Node*) { HidePanel(kAreaPanel); });
  // The tick moves the countdown between data events and ends itself in FlushTime once the
  // activity has no remaining time to show.
  timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { FlushTime(); }, 1));
  data_event_ = ScopedBinding(GlobalEventSystem::Bind(E::MOON_EXPLORE_DATA, [this] { OnDataChange(); }));
}

void NatiBackStageMoonExplorePage::RemoveEvent() {
  data_event_ = ScopedBinding();
  timer_.Cancel();
}

void NatiBackStageMoonExplorePage::DeleteMe() {
  // The tick and the event go first, because both reach the lists and the view released below.
  RemoveEvent();
  awardshow_list_.reset();
  rank1_list_.reset();
  rank2_list_.reset();
  if (current_display_) current_display_->DeleteMe();
  current_display_.reset();
  // The effect hangs on a node of the view, so dropping the page's reference alone could leave it
  // on screen.
  if (rocket_eff_) rocket_eff_->RemoveFromParent();
  rocket_eff_.reset();
  // Must be cleared with the effect: if the old id stayed, OnDataChange would see no change after
  // the next InitPage and would never create the effect in the new view.
  effect_id_ = 0;
  view_ = nullptr;
}

void NatiBackStageMoonExplorePage::UpdateData(const nlohmann::json& /*param_t*/) {
  if (!view_) return;
  // Asks for fresh data but draws what is already held, so the page isn't blank while waiting;
  // later data comes through the bound event.
  AskData(ID::MOON_EXPLORE);
  OnDataChange();
}

void NatiBackStageMoonExplorePage::OnDataChange() {
  BackStageActivityData* d = Data();
  // Needs both the config and the player's data. Until both are there the page keeps what it
  // shows.
  if (!view_ || !d || !d->Kind<BsMoonExploreKind>().GetMoonExploreCfg() ||
      !d->Kind<BsMoonExploreKind>().GetMoonExploreData())
    return;
  const BsMoonExploreInfo& s = *d->Kind<BsMoonExploreKind>().GetMoonExploreData();
  max_area_ = d->Kind<BsMoonExploreKind>().GetMoonExploreMaxArea();
  const int area = d->Kind<BsMoonExploreKind>().GetMoonExploreArea();
  const nlohmann::json* ac = d->Kind<BsMoonExploreKind>().GetMoonExploreAreaCfg();
  // Areas count from 1 and the record list from 0. An area outside the list, or one with an empty
  // name, gets the placeholder text, so callers never have to check.
  auto area_name = [&s](int a) {
    return a >= 1 && a <= s.arearank_size() && !s.arearank(a - 1).name().empty() ? s.arearank(a - 1).name() : ZanWu();
  };
  SetText(view_, "txt_exploremoon1", FormatText(Lang("MoonExploreArea"), area));
  SetText(view_, "txt_exploremoon2", area_name(area));
  SetText(view_, "txt_exploremoon3", std::to_string(s.rocket()));
  SetText(view_, "txt_exploremoon4", std::to_string(s.fuel()));
  const auto [pct, bar_text] = d->Kind<BsMoonExploreKind>().GetMoonExploreProgress();
  if (auto* bar = Node<engine::LoadingBar>(view_, "prog_exploremoon")) bar->SetPercent(pct);
  SetText(view_, "txt_exploremoonexp", bar_text);
  // Five backgrounds repeat over the areas: area 5 uses number 5, area 6 uses (6 - 1) % 5 + 1 = 1,
  // and area 7 uses 2.
  if (auto* bg = Node<engine::ImageView>(view_, "img_exploremoonbg"))
    bg->LoadTexture(ResPath::GetBigPainting("nationalday_moon" + std::to_string((area - 1) % 5 + 1), true));
  // The price of a whole run, with minMoney charged for each 60 units of needTime: 2 and 90 give
  // 3. Working in doubles keeps fractions, so 1 and 90 give 1.5 rather than 1.
  const double whole =
      static_cast<double>(bs_cfg::Int(ac, "minMoney")) * static_cast<double>(bs_cfg::Int(ac, "needTime")) / 60.0;
  SetText(view_, "txt_exploremoon9", FormatText(Lang("DiamondNum"), PlainNumber(whole)));
  // The area's own awards follow the exploration awards in one strip. They are stored in another
  // form, so each record is first turned into an item.
  std::vector<ItemDataWrapper> strip = bs_cfg::Items(ac, "exploreAward", "moon explore awards");
  if (const nlohmann::json* area_awards = bs_cfg::Field(ac, "areaAward"))
    for (const AwardRecord& r : ReadAwardRecords(*area_awards, "moon area awards"))
      strip.push_back(ItemData::AwardToItem(r));
  if (awardshow_list_) awardshow_list_->SetDataList(strip);
  std::vector<BsMoonRankRow> ranks;
  // The config decides how many rows there are, and ranked players are laid over them. With ten
  // positions and three ranked players, rows 4 to 10 have no name and show the required value
  // instead. Players beyond the configured positions aren't listed.
  for (std::size_t k = 0; k < rank1_cfg_.size(); ++k) {
    BsMoonRankRow r;
    r.rank = static_cast<int>(k) + 1;
    r.cfg = rank1_cfg_[k];
    if (static_cast<int>(k) < s.rocketnumrank_size()) {
      r.name = s.rocketnumrank(static_cast<int>(k)).name();
      r.rocketnum = s.rocketnumrank(static_cast<int>(k)).rocketnum();
    }
    ranks.push_back(std::move(r));
  }
  if (rank1_list_) rank1_list_->SetDataList(ranks);
  std::vector<BsMoonAreaRow> areas;
  // One row for each area up to the maximum, including areas whose name is still the placeholder
  // text.
  for (int a = 1; a <= max_area_; ++a) areas.push_back({a, area_name(a)});
  if (rank2_list_) rank2_list_->SetDataList(areas);

  const bool idle = s.rest_time() == -1;
  const int effect = idle ? kIdleEffect : kRunningEffect;
  // The effect is replaced only when the state changes; otherwise each data event would start the
  // animation again from its first frame.
  if (effect != effect_id_) {
    if (rocket_eff_) rocket_eff_->RemoveFromParent();
    rocket_eff_.reset();
    if (engine::Node* holder = Node(view_, "img_exploremoon_state"))
      rocket_eff_ = HandleRenderUnit::CreateEffect(std::to_string(effect), holder, 99, FrameTime::Effect,
                                                   COMMON_CONSTS::MAX_LOOPS);
    // Stored even if the holder node was missing, so creation isn't tried again until the state
    // changes.
    effect_id_ = effect;
  }
  // Either claim hides the start button and the quick panel, so claims come before a new run. If
  // both are open, both claim buttons show.
  const bool claim_explore = s.explorestate() == 1;
  const bool claim_area = s.areastate() == 1;
  if (idle) {
    SetText(view_, "txt_exploremoon5", Lang("MoonCostRocket"));
    SetText(view_, "txt_exploremoon6", std::to_string(bs_cfg::Int(ac, "needRocket")));
    SetText(view_, "txt_exploremoon7", Lang("MoonCostFuel"));
    SetText(view_, "txt_exploremoon8", std::to_string(bs_cfg::Int(ac, "needFuel")));
    Show(view_, "btn_exploremoon3", !claim_explore && !claim_area);
    Show(view_, "layout_exploremoonquick", !claim_explore && !claim_area);
    Show(view_, "btn_exploremoon4", false);
    Show(view_, "btn_exploremoon5", claim_explore);
    Show(view_, "btn_exploremoon6", claim_area);
    Show(view_, "img_exploremoon_diamond", false);
  } else {
    // Only the labels are set here; the values beside them change with time and are filled in by
    // FlushTime.
    SetText(view_, "txt_exploremoon5", Lang("MoonExploreTime"));
    SetText(view_, "txt_exploremoon7", Lang("MoonSpeedCost"));
    for (const char* n : {"layout_exploremoonquick", "btn_exploremoon3", "btn_exploremoon5", "btn_exploremoon6"})
      Show(view_, n, false);
    Show(view_, "btn_exploremoon4", true);
    Show(view_, "img_exploremoon_diamond", true);
  }
  // Comes last so that a run's time and price appear at once, not on the next tick.
  FlushTime();
}

void NatiBackStageMoonExplorePage::FlushTime() {
  BackStageActivityData* d = Data();
  if (!view_ || !d || !d->Kind<BsMoonExploreKind>().GetMoonExploreCfg() ||
      !d->Kind<BsMoonExploreKind>().GetMoonExploreData())
    return;
  // When idle this part is skipped, so the costs written by OnDataChange stay in the shared text
  // fields.
  if (d->Kind<BsMoonExploreKind>().GetMoonExploreData()->rest_time() != -1) {
    // A missing deadline counts as ending now, which gives 0 left. With a deadline of 1000 and a
    // current time of 940, 60 is left.
    const double left =
        d->Kind<BsMoonExploreKind>().GetMoonExploreDeadline().value_or(Status::NowTime) - Status::NowTime;
    const std::int64_t price = d->Kind<BsMoonExploreKind>().GetMoonExploreFinishPrice(left);
    // The model's timer asks too; the throttle lets one request a second through.
    if (left <= 1e-3) d->RequestActDataThrottled(ID::MOON_EXPLORE);
    // The time may run below zero while the page waits for the new state, so the text stops at
    // zero. The price above is still worked out from the unclamped value.
    SetText(view_, "txt_exploremoon6", TimeUtil::FormatSecond2Str(std::max(left, 0.0)));
    SetText(view_, "txt_exploremoon8", price > 0 ? "    " + std::to_string(price) : "");
  }
  const std::string rest = d->GetActRemainTimeStrByActId(ID::MOON_EXPLORE).first;
  // With no remaining time for the activity the tick ends and the last text stays. OnDataChange
  // can still call this method afterwards.
  if (rest.empty()) {
    timer_.Cancel();
    return;
  }
  SetText(view_, "txt_exploremoon_rest_time", rest);
}

// Only sends the operation. Nothing is redrawn here; the page changes when the data event arrives.
void NatiBackStageMoonExplorePage::OnClickOperate(int oper_type) { Operate(ID::MOON_EXPLORE, 1, oper_type); }

void NatiBackStageMoonExplorePage::ShowPanel(const char* name) { ShowClosablePanel(Node(view_, name)); }

void NatiBackStageMoonExplorePage::HidePanel(const char* name) { Show(view_, name, false); }

void NatiBackStageMoonExplorePage::OnClickExploreRank() { ShowPanel(kRankPanel); }

void NatiBackStageMoonExplorePage::OnClickAreaExploreRank() { ShowPanel(kAreaPanel); }

// ---- Rows ----

void BackStageMoonExplore1RankRender::CreateChild() {
  BuildFromLayout();
  // The list is a child of the row itself and takes the placeholder's position and size; without a
  // placeholder the row shows no awards.
  if (engine::Node* ph = FindNode("ph_cell_list")) {
    cells_ = std::make_unique<ListView>();
    const engine::Size size = ph->GetContentSize();
    cells_->Create(this, ph->GetPosition().x, ph->GetPosition().y, size.width, size.height,
                   MakeRenderFactory<GridCell>(), ListView::Direction::Horizontal, 99);
    cells_->SetItemsInterval(3);
    if (engine::ListView* v = cells_->GetView()) {
      v->SetScale(0.8);
      // With clipping off, cells that reach past the list's bounds are still drawn whole.
      v->SetClippingEnabled(false);
    }
  }
}

void BackStageMoonExplore1RankRender::OnFlush() {
  const auto* r = GetDataAs<BsMoonRankRow>();
  if (!r) return;
  if (cells_) cells_->SetDataList(r->cfg.awards);
  if (auto* t = FindNode<engine::Text>("txt_1")) t->SetString(std::to_string(r->rank));
  if (auto* t = FindNode<engine::Text>("txt_2")) {
    // A taken position shows the player's name in white, a free one the value needed for it in
    // red. Both branches set the colour, since the row may be filled again with data of the other
    // kind.
    if (r->name) {
      t->SetString(*r->name);
      t->SetTextColor({COLOR3B::WHITE.r, COLOR3B::WHITE.g, COLOR3B::WHITE.b});
    } else {
      t->SetString(FormatText(Lang("MoonRankNeed"), r->cfg.needMinValue));
      t->SetTextColor({COLOR3B::RED.r, COLOR3B::RED.g, COLOR3B::RED.b});
    }
  }
  if (auto* t = FindNode<engine::Text>("txt_3")) t->SetString(std::to_string(r->rocketnum));
}

void BackStageMoonExploreRank2Render::OnFlush() {
  // The name needs no fallback here, because OnDataChange already put the placeholder text in for
  // areas without one.
  const auto* r = GetDataAs<BsMoonAreaRow>();
  if (!r) return;
  if (auto* t = FindNode<engine::Text>("txt_1")) t->SetString(FormatText(Lang("MoonAreaName"), r->area));
  if (auto* t = FindNode<engine::Text>("txt_2")) t->SetString(r->name);
}

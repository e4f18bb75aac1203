/*
 * Fills two tabs: daily welfare rows that can be claimed, and a spending ranking with its awards
 * and a role model. Each page binds its data event and a timer in InitPage, asks for fresh data in
 * UpdateData, and rebuilds its list when the event fires. The ranking first expands the configured
 * tiers into rows_, and each data change then lays the ranked names over those rows by index.
 * DeleteMe releases everything, and InitPage calls it first so that a page can be built again.
 */
#include "game/back_stage_activity/national_day_acts/nati_welfare_pages.h"

#include <algorithm>
#include <string>

#include "core/game_math.h"
#include "core/stage_consts.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/back_stage_activity/back_stage_row_util.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/kinds/national_spend_rank_kind.h"
#include "game/back_stage_activity/kinds/national_welfare_kind.h"
#include "game/common/tail_mask.h"
#include "game/common/base_cell.h"
#include "game/common/colours.h"
#include "game/common/layout_list.h"
#include "game/common/obj_attr.h"
#include "game/common/rich_text_util.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/role/role_data.h"
#include "runtime/format_text.h"

namespace {
namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
using namespace bs_row;

// More rows than any ranking shows: a tier's count is capped so a bad number cannot make
// millions of rows.
constexpr int kMaxRows = 200;

void SetColour(engine::Text* t, COLOR3B c) { t->SetTextColor({c.r, c.g, c.b}); }

// Lays a horizontal row of item cells over a placeholder. Without the placeholder it returns null,
// so the callers check the list before each use.
std::unique_ptr<ListView> MakeCells(engine::Node* row, engine::Node* ph, double interval, int z) {
  if (!ph) return nullptr;
  auto cells = std::make_unique<ListView>();
  const engine::Size size = ph->GetContentSize();
  cells->Create(row, ph->GetPosition().x, ph->GetPosition().y, size.width, size.height, MakeRenderFactory<BaseCell>(),
                ListView::Direction::Horizontal, z);
  cells->SetItemsInterval(interval);
  return cells;
}

// Gives an empty text without activity data too, which the FlushTime methods treat like an act
// that has ended.
std::string RemainText(int act_id) {
  const BackStageActivityData* d = Data();
  return d ? d->GetActRemainTimeStrByActId(act_id).first : std::string();
}
}  // namespace

// ---- National welfare ----

NatiBackStageNationalWelfarePage::~NatiBackStageNationalWelfarePage() { DeleteMe(); }

void NatiBackStageNationalWelfarePage::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  if (!view_) return;
  day_list_ = MakeLayoutList<BackStageNationalWelfareRender>(*view_, Node(view_, "layout_welfare"), "ph_welfare_list",
                                                             "ph_welfare_item",
                                                             {.name = "welfare_day_list", .interval = 2, .z = 5});
  if (day_list_) day_list_->SetJumpDirection(ListView::JumpEnd::Top);
  data_event_ = ScopedBinding(GlobalEventSystem::Bind(E::NATIONAL_WELFARE_DATA, [this] { OnShopItemUpdate(); }));
  timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { FlushTime(); }, 1));
  // Shows the data already held; the binding above only reports later changes.
  OnShopItemUpdate();
}

void NatiBackStageNationalWelfarePage::DeleteMe() {
  data_event_ = ScopedBinding();
  timer_.Cancel();
  day_list_.reset();
  view_ = nullptr;
}

void NatiBackStageNationalWelfarePage::UpdateData(const nlohmann::json& /*param_t*/) {
  if (!view_) return;
  const BackStageActivityData* d = Data();
  const BsActCfg* cfg = d ? d->GetActCfgByActID(ID::NATIONAL_WELFARE) : nullptr;
  if (auto* r = Node<engine::RichText>(view_, "rich_welfare_des"))
    RichTextUtil::ParseRichText(r, cfg ? cfg->act_desc : std::string(), 20, COLOR3B::YELLOW);
  AskData(ID::NATIONAL_WELFARE);
  FlushTime();
}

void NatiBackStageNationalWelfarePage::OnShopItemUpdate() {
  const BackStageActivityData* d = Data();
  const nlohmann::json* cfg = d ? d->Kind<BsNationalWelfareKind>().GetNationalWelfareCfg() : nullptr;
  // A non-null cfg implies a non-null d, which is why d needs no test of its own. If the
  // configuration or the data is missing, the list stays as it was.
  if (!view_ || !cfg || !d->Kind<BsNationalWelfareKind>().GetNationalWelfareData() || !day_list_) return;
  // The states keep the order of days(), so they can be matched by position with the entries of
  // awardList.
  std::vector<int> states;
  for (const BsNationalWelfareDay& day : d->Kind<BsNationalWelfareKind>().GetNationalWelfareData()->days())
    states.push_back(day.state());
  day_list_->SetDataList(SortedDayRows(bs_cfg::List(cfg, "awardList").value_or(nlohmann::json::array()), states));
}

void NatiBackStageNationalWelfarePage::FlushTime() {
  if (!view_) return;
  const std::string rest = RemainText(ID::NATIONAL_WELFARE);
  // Once the time is empty the timer ends and the last text remains; only InitPage starts a new
  // one.
  if (rest.empty()) {
    timer_.Cancel();
    return;
  }
  SetText(view_, "txt_welfare_rest_time", rest);
}

void BackStageNationalWelfareRender::CreateChild() {
  BuildFromLayout();
  cells_ = MakeCells(this, FindNode("ph_cell_list"), 2, 5);
  XUI::AddClickEventListener(FindNode("btn_claim"), [this](engine::Node*) {
    // The row is read at the press, so it carries the state of the latest flush; a state other
    // than 1 sends nothing.
    const auto* r = GetDataAs<BsDayRow>();
    if (r && r->state == 1) Operate(ID::NATIONAL_WELFARE, r->idx, 2);
  });
}

void BackStageNationalWelfareRender::OnFlush() {
  const auto* r = GetDataAs<BsDayRow>();
  if (!r) return;
  if (cells_) cells_->SetDataList(bs_cfg::Items(&r->config, "awards", "national welfare day"));
  if (auto* t = FindNode<engine::Text>("txt_day")) t->SetString(bs_cfg::Str(&r->config, "dayText"));
  if (auto* b = FindNode<engine::Button>("btn_claim")) {
    // State 1 has a lit button that can be pressed, while state 2 swaps the button for the stamp.
    b->SetVisible(r->state != 2);
    b->SetEnabled(r->state == 1);
    b->SetBright(r->state == 1);
  }
  if (engine::Node* stamp = FindNode("img_stamp")) stamp->SetVisible(r->state == 2);
  if (auto* t = FindNode<engine::Text>("txt_cost"))
    t->SetString(r->state == 3 ? FormatText(Lang("WelfareMakeupNeed"), bs_cfg::Int(&r->config, "reNeedMoney")) : "");
}

// ---- National spend ranking ----

NationalSpendRankPage::~NationalSpendRankPage() { DeleteMe(); }

// Expands the tiers into one entry per rank, so that a row's index plus one is its rank. Tiers
// with firstRank 1, num 1 and firstRank 2, num 2 give three entries, for ranks 1, 2 and 3. This
// holds only if the configuration lists the tiers in rising order from rank 1 without gaps.
std::vector<BsSpendRankTier> NationalSpendRankPage::RowTemplate(const nlohmann::json& cfg) {
  std::vector<BsSpendRankTier> out;
  const std::optional<nlohmann::json> tiers = bs_cfg::List(&cfg, "Awards");
  for (std::size_t i = 1; tiers && i <= tiers->size(); ++i) {
    const nlohmann::json* row = bs_cfg::At(*tiers, i);
    BsSpendRankTier t;
    // Clamped as a 64-bit number before the cast, so a firstRank of 5000000000 becomes 222 instead
    // of wrapping to some other rank. A negative num becomes 0 and adds no row.
    t.firstRank = static_cast<int>(std::clamp<std::int64_t>(bs_cfg::Int(row, "firstRank"), -kMaxRows, kMaxRows + 22));
    t.num = static_cast<int>(std::clamp<std::int64_t>(bs_cfg::Int(row, "num"), 0, kMaxRows));
    t.needMinValue = bs_cfg::Int(row, "needMinValue");
    t.awards = bs_cfg::Items(row, "awards", "spend rank tier");
    // Ends the whole loop, not just this tier, so tiers listed after it are left out as well.
    if (t.firstRank > kLastSingleRank + 1) break;
    // The tier that opens right after kLastSingleRank gets one row for all its ranks. An earlier
    // tier gets one row per rank: firstRank 4 with num 3 runs from 4 to 6.
    const int last = t.firstRank == kLastSingleRank + 1 ? t.firstRank : t.firstRank + t.num - 1;
    // The cap here is on the total, since several tiers that each keep within 200 could still add
    // up to more.
    for (int rank = t.firstRank; rank <= last && static_cast<int>(out.size()) < kMaxRows; ++rank) out.push_back(t);
  }
  return out;
}

void NationalSpendRankPage::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  if (!view_) return;
  const BackStageActivityData* d = Data();
  const nlohmann::json* cfg = d ? d->Kind<BsNationalSpendRankKind>().GetNationalSpendRankCfg() : nullptr;
  // Built before the closing OnDataChange call, which reads rows_; without a configuration the
  // ranking has no rows.
  rows_ = cfg ? RowTemplate(*cfg) : std::vector<BsSpendRankTier>{};
  SetText(view_, "txt_spendrank_tip", FormatText(Lang("SpendRankLimit"), bs_cfg::Int(cfg, "needMinValue")));
  engine::Node* page = Node(view_, "layout_spendrank");
  rank_list_ = MakeLayoutList<NationalSpendRankCell>(*view_, page, "ph_spendrank_list", "ph_spendrank_item",
                                                     {.name = "spendrank_list", .interval = 2, .z = 5});
  if (rank_list_) rank_list_->SetJumpDirection(ListView::JumpEnd::Top);
  // The model needs both the page node as its parent and the placeholder for its position; if
  // either is missing the ranking works without it.
  if (const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_spendrank_model"); page && ph) {
    model_ = std::make_unique<ModelAnimate>(
        page, engine::Vec2{ph->x, ph->y}, 1.0, GameMath::DirDown, FrameTime::RoleStand,
        [](int model, int dir) { return ResPath::GetRoleBigAnimPath(model, "stand", dir); });
    // The clamp leaves two models to choose from: 0 or less shows kModelBase, 1 or more shows
    // kModelBase + 1. Without role data the first is used.
    const std::int64_t sex = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_SEX) : 0;
    model_->Show(kModelBase + static_cast<int>(std::clamp<std::int64_t>(sex, 0, 1)));
  }
  data_event_ = ScopedBinding(GlobalEventSystem::Bind(E::NATIONALSPENDRANK_DATA, [this] { OnDataChange(); }));
  timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { FlushTime(); }, 1));
  FlushTime();
  OnDataChange();
}

void NationalSpendRankPage::DeleteMe() {
  data_event_ = ScopedBinding();
  timer_.Cancel();
  rank_list_.reset();
  if (model_) model_->DeleteMe();
  model_.reset();
  rows_.clear();
  view_ = nullptr;
}

void NationalSpendRankPage::UpdateData(const nlohmann::json& /*param_t*/) {
  if (!view_) return;
  const BackStageActivityData* d = Data();
  const BsActCfg* cfg = d ? d->GetActCfgByActID(ID::NATIONAL_SPENDRANK) : nullptr;
  if (auto* r = Node<engine::RichText>(view_, "rich_spendrank_des"))
    RichTextUtil::ParseRichText(r, cfg ? cfg->act_desc : std::string(), 20, COLOR3B::YELLOW);
  AskData(ID::NATIONAL_SPENDRANK);
}

// The number of rows follows the tiers in rows_, not the data. With 12 rows and 5 ranked entries,
// rows 6 to 12 have no name; entries beyond the last row are not shown.
void NationalSpendRankPage::OnDataChange() {
  const BackStageActivityData* d = Data();
  if (!view_ || !d || !d->Kind<BsNationalSpendRankKind>().GetNationalSpendRankData()) return;
  const BsNationalSpendRankInfo& s = *d->Kind<BsNationalSpendRankKind>().GetNationalSpendRankData();
  // Rank 0 stands for not being ranked and gets its own text instead of a number.
  SetText(view_, "txt_spendrank_myrank",
          s.my_rank() == 0 ? Lang("SpendRankNone") : FormatText(Lang("SpendRankMine"), s.my_rank()));
  SetText(view_, "txt_spendrank_money", FormatText(Lang("SpendRankMoney"), s.money()));
  std::vector<BsSpendRankRow> rows;
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    BsSpendRankRow r;
    r.rank = static_cast<int>(i) + 1;
    r.cfg = rows_[i];
    // The size is checked first because the ranking may hold fewer entries than there are rows;
    // name then stays unset, which the cell tests.
    if (static_cast<int>(i) < s.rank_data_size()) r.name = s.rank_data(static_cast<int>(i)).name();
    rows.push_back(std::move(r));
  }
  if (rank_list_) rank_list_->SetDataList(rows);
}

void NationalSpendRankPage::FlushTime() {
  if (!view_) return;
  const std::string rest = RemainText(ID::NATIONAL_SPENDRANK);
  if (rest.empty()) {
    timer_.Cancel();
    return;
  }
  SetText(view_, "txt_spendrank_rest_time", rest);
}

// Builds the award list once for each cell; OnFlush only replaces its data. The list is drawn at
// 0.8 of its size with clipping off.
void NationalSpendRankCell::CreateChild() {
  BuildFromLayout();
  awards_ = MakeCells(this, FindNode("ph_award_list"), 3, 5);
  if (awards_) {
    if (engine::ListView* v = awards_->GetView()) {
      v->SetScale(0.8);
      v->SetClippingEnabled(false);
    }
    TakeTailMask(awards_.get(), FindNode("img_arrow"));
    awards_->SetJumpDirection(ListView::JumpEnd::Top);
  }
}

void NationalSpendRankCell::OnFlush() {
  const auto* r = GetDataAs<BsSpendRankRow>();
  if (!r) return;
  if (awards_) awards_->SetDataList(r->cfg.awards);
  // A rank past kLastSingleRank stands for a whole tier, so it shows the tier's range: firstRank
  // 21 with num 30 reads 21~50. Other rows show their own rank.
  const bool past = r->rank > NationalSpendRankPage::kLastSingleRank;
  if (auto* t = FindNode<engine::Text>("txt_rank"))
    t->SetString(past ? std::to_string(r->cfg.firstRank) + "~" + std::to_string(r->cfg.firstRank + r->cfg.num - 1)
                      : std::to_string(r->rank));
  if (auto* t = FindNode<engine::Text>("txt_name")) {
    // A tier row shows the amount needed even if the data holds a name at its index, because one
    // name cannot stand for the whole range. A single rank that nobody holds yet shows the same
    // red text.
    if (r->name && !past) {
      t->SetString(*r->name);
      SetColour(t, COLOR3B::WHITE);
    } else {
      t->SetString(FormatText(Lang("SpendRankNeed"), r->cfg.needMinValue));
      SetColour(t, COLOR3B::RED);
    }
  }
}

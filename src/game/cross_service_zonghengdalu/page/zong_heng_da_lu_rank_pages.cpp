/*
 * Fills the rank window's tabs from the data singletons and keeps them current through events.
 * Pages share one cycle: InitPage clears what was there, builds lists from the layout's named
 * nodes and binds to an event, UpdateData sends a query and draws what the model already holds,
 * and the event draws again. RankRewardPage runs that cycle for three activities, whose subclasses
 * supply only node prefix, texts and tiers, query, event and row cells. Tiers and limits come from
 * named config tables through the helpers at the top. DeleteMe undoes InitPage, so a page can be
 * built again.
 */
#include "game/cross_service_zonghengdalu/page/zong_heng_da_lu_rank_pages.h"

#include <cctype>
#include <string>

#include "config/named_tables.h"
#include "config/server_tables.h"
#include "engine/text.h"
#include "game/browse/browse_ctrl.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/node_util.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui_base_view.h"
#include "game/cross_service_activity/cross_service_event.h"
#include "game/cross_service_crossland_dailyrewd/cross_land_daily_rewd_ctrl.h"
#include "game/cross_service_zonghengdalu/cell/zong_heng_da_lu_rank_cells.h"
#include "game/cross_service_zonghengdalu/cross_service_zong_heng_da_lu_ctrl.h"
#include "game/kunshouzhidou/kun_shou_zhi_dou_ctrl.h"
#include "game/rune/rune_ctrl.h"
#include "runtime/format_text.h"

namespace {

constexpr double kRowGap = 5;
constexpr double kTierRowH = 80;
constexpr double kMinNeedFont = 22;

// A text that is missing from the language table becomes an empty string, so the line built from
// it never fails on an absent entry.
std::string Entry(std::string_view module, std::string_view key, int n) {
  return Language::Get(module, key, n).value_or("");
}

using node_util::SetText;

}  // namespace

std::vector<RankTier> LandWarTiers(const char* key) { return FamilyTiers("CrossCampLandConfig", key); }

// A missing table, a table that is not an object or an absent key all give an empty tier list,
// which leaves the grids without rows.
std::vector<RankTier> FamilyTiers(const char* table, const char* key) {
  TablePtr cfg = NamedTables::Get(table);
  if (!cfg || !cfg->is_object() || !cfg->contains(key)) return {};
  // The land war keeps each tier's awards one level down.
  return ReadRankTiers((*cfg)[key], std::string(table) + " " + key, std::string_view(table) == "CrossCampLandConfig");
}

// Returns 0 for a missing table, a missing key and a value that cannot be read as an int, so a
// caller cannot tell these from a configured 0.
int TableInt(const char* table, const char* key) {
  TablePtr cfg = NamedTables::Get(table);
  if (!cfg || !cfg->is_object() || !cfg->contains(key)) return 0;
  return ReadInt((*cfg)[key]).value_or(0);
}

// ---- ranking pages ----

void CrossServiceZongHengDaLuRankPage::InitPage(XuiBaseView* view) {
  // Clearing first lets InitPage run twice without leaving an old binding or list behind. A null
  // view then leaves the page unbuilt, and FlushPageView does nothing because there is no list.
  DeleteMe();
  view_ = view;
  if (!view_) return;
  if (rank_type_ == 1) {
    // A layout without this placeholder gives a default one, so the cells get its default
    // template. The factory keeps its own copy of the node because it can run after this function
    // has returned.
    const nlohmann::json row = view_->GetPlaceholder("personalRankTeamCell").value_or(XuiPlaceholder{}).template_node;
    list_ =
        MakeLayoutList(*view_, view_->GetNode("zhdlPersonalRankLayout"), "personalRankItemPane",
                       [this, row] {
                         return engine::RefPtr<BaseRender>(engine::MakeRef<CrossServiceZongHengDaLuRankPersonalCell>(
                             row, [this](int kind, const std::string& name, std::int64_t id, bool simple) {
                               Inspect(kind, name, id, simple);
                             }));
                       },
                       {.interval = kRowGap, .z = 10});
  } else {
    list_ = MakeLayoutList<CrossServiceZongHengDaLuRankTeamCell>(
        *view_, view_->GetNode("zhdlTeamRankLayout"), "rankItemPane", "rankTeamCell", {.interval = kRowGap, .z = 10});
  }
  // Bound after the list is made, so an event that arrives from now on has something to fill.
  binding_ = ScopedBinding(
      GlobalEventSystem::Bind(CrossServiceEvent::CrossServiceZongHengDaLuRankDataChange, [this] { FlushPageView(); }));
}

// The draw right after the request shows the rows the model holds now; the bound event draws again
// when the rank data changes.
void CrossServiceZongHengDaLuRankPage::UpdateData(const nlohmann::json& /*param_t*/) {
  if (CrossServiceZongHengDaLuCtrl::Instance) CrossServiceZongHengDaLuCtrl::Instance->GetZongHengDaLuRank(rank_type_);
  FlushPageView();
}

void CrossServiceZongHengDaLuRankPage::FlushPageView() {
  if (!list_) return;
  // Counts fills of a built list only, including fills with no rows. DeleteMe does not set it
  // back.
  ++redraws_;
  std::vector<ZhdlRankRow> rows;
  if (CrossServiceZongHengDaLuData::Instance) {
    // The place shown is the row's position in the model's order, not a field of the row: three
    // rows get 1, 2 and 3.
    int n = 0;
    for (const ZongHengDaLuRankRow& r : CrossServiceZongHengDaLuData::Instance->GetZongHengDaLuRank(rank_type_))
      rows.push_back({++n, r});
  }
  // Set even when rows is empty, so that places from an earlier fill do not stay on screen.
  list_->SetDataList(rows);
  list_->JumpToTop();
}

// Nothing opens on the click itself: the window opens once the role record is answered, and
// `simple` picks which of the two. browse_ holds the handle of the latest request, so a second
// click replaces the first one's, and DeleteMe drops it.
void CrossServiceZongHengDaLuRankPage::Inspect(int kind, const std::string& name, std::int64_t id, bool simple) {
  if (!BrowseCtrl::Instance) return;
  // The clicked row's values are copied, so a refill of the list cannot change whom it opens.
  browse_ = BrowseCtrl::Instance->BrowRoleInfo(kind, name, id, 0, 0, [name, id, simple](const BrowseRoleRecord&) {
    if (ViewManager::Instance) ViewManager::Instance->Open(simple ? ViewName::SimpleBrowse : ViewName::Browse);
    if (RuneCtrl::Instance) RuneCtrl::Instance->SelectOtherRoleRune(1, id, name);
  });
}

// The event binding and the pending browse request go before the list, so neither can call into a
// half-cleared page. The null view_ is what makes IsBuilt false.
void CrossServiceZongHengDaLuRankPage::DeleteMe() {
  binding_ = ScopedBinding();
  browse_ = ScopedNotify();
  list_.reset();
  view_ = nullptr;
}

// ---- reward tabs ----

std::string RankRewardPage::NodeName(std::string_view base) const {
  const std::string prefix = Prefix();
  // An empty base comes back without the prefix, since there would be no first letter to raise
  // below.
  if (prefix.empty() || base.empty()) return std::string(base);
  std::string out = prefix + std::string(base);
  // The letter after the prefix is raised: "dailyRew" and "awardCell" join to "dailyRewawardCell",
  // and index 8 turns to 'A', giving "dailyRewAwardCell". The cast to unsigned char is needed
  // because toupper is undefined for negative values other than EOF.
  out[prefix.size()] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[prefix.size()])));
  return out;
}

// Turns the 1-based number into an array index, so 4 reads grids_[3] while 0 and 5 give null. A
// valid number also gives null when the layout had no area for that grid, so callers must test the
// result.
GridScroll* RankRewardPage::GetGrid(int n) const {
  return n >= 1 && n <= 4 ? grids_[static_cast<std::size_t>(n - 1)].get() : nullptr;
}

void RankRewardPage::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  if (!view_) return;
  engine::Node* parent = view_->GetNode(NodeName("rankRewardLayout"));
  const nlohmann::json row = view_->GetPlaceholder(NodeName("awardCell")).value_or(XuiPlaceholder{}).template_node;
  // The order must match GetGrid's numbering, because slot i is handed out as grid i + 1.
  const char* areas[] = {"myOneAwardPane", "myAwardPane", "teamOneAwardPane", "teamAwardPane"};
  for (std::size_t i = 0; i < grids_.size(); ++i) {
    const std::optional<XuiPlaceholder> area = view_->GetPlaceholder(NodeName(areas[i]));
    // One missing area costs only its own grid; the slot stays null and the loop goes on with the
    // rest.
    if (!parent || !area) continue;
    auto grid = std::make_unique<GridScroll>();
    grid->Create(parent, area->x, area->y, area->w, area->h, 1, area->w, kTierRowH, RowFactory(row), 10);
    if (engine::ScrollView* sv = grid->GetView()) {
      sv->SetName(NodeName(areas[i]) + "_grid");
      // The other-tiers grids point down while rows wait below.
      if (i == 1 || i == 3) {
        const std::string arrow = NodeName(i == 1 ? "downPic1" : "downPic2");
        // The listener needs its own copy of the arrow name, as the local string ends with this
        // block.
        sv->AddScrollListener([this, sv, arrow](engine::ScrollView::ScrollNotice n) { OnGridScroll(sv, arrow, n); });
      }
    }
    grids_[i] = std::move(grid);
  }
  binding_ = ScopedBinding(GlobalEventSystem::Bind(StandingEvent(), [this] { OnUpdataRank(false); }));
  // The first fill comes after all grids exist and is the one that sends them to their tops; fills
  // from the event or UpdateData pass false.
  OnUpdataRank(true);
}

void RankRewardPage::OnGridScroll(engine::ScrollView* grid, const std::string& arrow,
                                  engine::ScrollView::ScrollNotice notice) {
  using N = engine::ScrollView::ScrollNotice;
  // Edge notices return early, so the arrow keeps the state set by the last ordinary scroll
  // notice. With the container at y = -120 the arrow shows, at 0 it hides.
  if (!view_ || !grid || notice == N::Top || notice == N::Bottom) return;
  // At the lowest position the last row is in view.
  if (engine::Node* pic = view_->GetNode(arrow)) pic->SetVisible(grid->GetInnerContainerPosition().y < 0);
}

void RankRewardPage::UpdateData(const nlohmann::json& /*param_t*/) {
  Query();
  OnUpdataRank(false);
}

// Member() is asked afresh on each call, so tiers, claim states and text lines all come from one
// reading of the model.
void RankRewardPage::OnUpdataRank(bool jump) {
  if (!view_) return;
  const RankRewardMember m = Member();
  const auto fill = [&](const std::vector<RankTier>& tiers, int state, int rank, int type, GridScroll* first,
                        GridScroll* rest) {
    std::vector<ZhdlTierRow> ones, others;
    // Splits by where a tier starts: with tiers starting at 1, 2 and 4, the first goes to the
    // upper grid and the other two to the lower one. Each row also carries the role's or camp's
    // state and rank, and type 1 for personal or 2 for camp.
    for (const RankTier& t : tiers) (t.first == 1 ? ones : others).push_back({t, state, rank, type});
    if (first) first->SetDataList(ones);
    if (rest) rest->SetDataList(others);
  };
  fill(m.personal, m.mine.giftState, m.mine.myRank, 1, GetGrid(1), GetGrid(2));
  fill(m.camp, m.mine.myTeamGiftState, m.mine.myTeamRank, 2, GetGrid(3), GetGrid(4));
  SetText(view_, NodeName("myRankNum"), m.rank_line);
  SetText(view_, NodeName("myScoreText"), m.score_line);
  SetText(view_, NodeName("teamRankNum"), m.team_rank_line);
  SetText(view_, NodeName("teamScoreText"), m.team_score_line);
  // Jumps after both fills, so the grids move with their new rows in place.
  if (jump)
    for (auto& g : grids_)
      if (g) g->JumpToTop();
}

// Without the binding no standing event can reach the grids while they are freed, and the null
// view_ turns a direct OnUpdataRank call into a no-op.
void RankRewardPage::DeleteMe() {
  binding_ = ScopedBinding();
  for (auto& g : grids_) g.reset();
  view_ = nullptr;
}

RankRewardMember CrossServiceZongHengDaLuAwardsPage::Member() const {
  RankRewardMember m;
  if (CrossServiceZongHengDaLuData::Instance) {
    const ZongHengDaLuRankGift g = CrossServiceZongHengDaLuData::Instance->GetZongHengDaLuRankGiftData();
    // The braces fill RankMyInfo by position: rank, score and gift state of the role, then the
    // same three of the camp. Reordering that struct's fields would silently swap them.
    m.mine = {g.myRankNum, g.myScore, g.myRankGiftState, g.myTeamRankNum, g.myTeamScore, g.myTeamRankState};
  }
  m.personal = LandWarTiers("PlayerRankAward");
  m.camp = LandWarTiers("CampRankAward");
  // A rank of 0 or less means off the list and is replaced by a text, which is why the value is
  // passed on as a string.
  const std::string rank =
      m.mine.myRank > 0 ? std::to_string(m.mine.myRank) : Language::Text("ZongHengDalu", "NoOnRankText");
  m.rank_line = FormatText(Entry("ZongHengDalu", "ZongHengDaluMyRankText", 1), rank,
                           TableInt("CrossCampLandConfig", "PlayerRankAwardNeed"));
  m.score_line = FormatText(Entry("ZongHengDalu", "ZongHengDaluMyScoreText", 1), m.mine.myScore);
  // The camp line shows the bare number, 0 when the camp is off the list.
  m.team_rank_line = FormatText(Entry("ZongHengDalu", "ZongHengDaluMyRankText", 2), m.mine.myTeamRank);
  m.team_score_line = FormatText(Entry("ZongHengDalu", "ZongHengDaluMyScoreText", 2),
                                 TableInt("CrossCampLandConfig", "CampRankAwardNeed"));
  return m;
}

void CrossServiceZongHengDaLuAwardsPage::Query() const {
  if (CrossServiceZongHengDaLuCtrl::Instance) CrossServiceZongHengDaLuCtrl::Instance->SendZongHengDaLuRankGift(0);
}

const EventId<>& CrossServiceZongHengDaLuAwardsPage::StandingEvent() const {
  return CrossServiceEvent::CrossServiceZongHengDaLuRankGiftDataChange;
}

RenderFactory CrossServiceZongHengDaLuAwardsPage::RowFactory(nlohmann::json row) const {
  return LayoutRowFactory<CrossServiceZongHengDaLuRankItemCell>(std::move(row));
}

namespace {
// The beast battle's and the daily bounty's lines share the beast battle's texts.
RankRewardMember FamilyMember(const RankMyInfo& mine, const char* table) {
  RankRewardMember m;
  m.mine = mine;
  m.personal = FamilyTiers(table, "playerRankAward");
  m.camp = FamilyTiers(table, "campRankAward");
  const auto rank = [](int r) { return r > 0 ? std::to_string(r) : Language::Text("KunShouZhiDou", "NoOnRankText"); };
  m.rank_line = FormatText(Entry("KunShouZhiDou", "MyRankText", 1), rank(mine.myRank), TableInt(table, "rankLimit"));
  m.team_rank_line =
      FormatText(Entry("KunShouZhiDou", "MyRankText", 2), rank(mine.myTeamRank), TableInt(table, "campRankLimit"));
  m.score_line = FormatText(Entry("KunShouZhiDou", "MyTeamScoreText", 1), mine.myScore);
  m.team_score_line = FormatText(Entry("KunShouZhiDou", "MyTeamScoreText", 2), mine.myTeamScore);
  return m;
}
}  // namespace

RankRewardMember CrossServiceZongHengDaLuKunShouZhiDouPage::Member() const {
  return FamilyMember(
      KunShouZhiDouData::Instance ? KunShouZhiDouData::Instance->GetKunShouZhiDouMyInfo() : RankMyInfo{},
      "CrossBeastBattleCfg");
}

void CrossServiceZongHengDaLuKunShouZhiDouPage::Query() const {
  if (KunShouZhiDouCtrl::Instance) KunShouZhiDouCtrl::Instance->GetKunShouZhiDouReward(0, 1);
}

const EventId<>& CrossServiceZongHengDaLuKunShouZhiDouPage::StandingEvent() const {
  return CrossServiceEvent::CrossServiceKunShouZhiDouRewardDataChange;
}

RenderFactory CrossServiceZongHengDaLuKunShouZhiDouPage::RowFactory(nlohmann::json row) const {
  return LayoutRowFactory<CrossServiceZongHengDaLuKunShouZhiDouItemCell>(std::move(row));
}

RankRewardMember CrossServiceCrossLandDailyRewRankPage::Member() const {
  return FamilyMember(
      CrossLandDailyRewdData::Instance ? CrossLandDailyRewdData::Instance->GetCrossLandDailyRewdMyInfo() : RankMyInfo{},
      "CrossDailyTaskCfg");
}

void CrossServiceCrossLandDailyRewRankPage::Query() const {
  if (CrossLandDailyRewdCtrl::Instance) CrossLandDailyRewdCtrl::Instance->GetCrossDailyRewdReward(0, 1);
}

const EventId<>& CrossServiceCrossLandDailyRewRankPage::StandingEvent() const {
  return CrossServiceEvent::CrossServiceDailyRewdRewardDataChange;
}

RenderFactory CrossServiceCrossLandDailyRewRankPage::RowFactory(nlohmann::json row) const {
  return LayoutRowFactory<CrossServiceCrossLandDailyRewRankItemCell>(std::move(row));
}

// ---- mineral page ----

void CrossServiceZongHengDaLuMineralPage::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  if (!view_) return;
  list_ = MakeLayoutList<CrossServiceZongHengDaLuRankMineralCell>(*view_, view_->GetNode("zhdlMineralLayout"),
                                                                  "mineralRankItemPane", "rankMineralCell",
                                                                  {.interval = kRowGap, .z = 10});
  // The two events do different work: a rank change refills the list, while the answer about the
  // own camp only updates the rows already there.
  rank_binding_ = ScopedBinding(
      GlobalEventSystem::Bind(CrossServiceEvent::CrossServiceZongHengDaLuRankDataChange, [this] { FlushPageView(); }));
  mine_binding_ = ScopedBinding(
      GlobalEventSystem::Bind(CrossServiceEvent::CrossServiceZongHengDaLuMyMineralDataBack, [this] { UpdatMyData(); }));
}

void CrossServiceZongHengDaLuMineralPage::UpdateData(const nlohmann::json& /*param_t*/) {
  if (!view_) return;
  if (CrossServiceZongHengDaLuCtrl::Instance) CrossServiceZongHengDaLuCtrl::Instance->GetZongHengDaLuRank(3);
  // The text node is made on the first update and kept; later updates only parse its text again.
  // Without the min_need_ test each update would add another node over the last.
  if (auto* pane = view_->GetNode("minNeed"); pane && !min_need_) {
    min_need_ = engine::RichText::Create();
    min_need_->SetName("mineral_min_need");
    min_need_->SetAnchorPoint({0, 0.5});
    // With the anchor at the left middle, half the pane's height centres the line: a pane 40 high
    // puts it at y = 20.
    min_need_->SetPosition(0, pane->GetContentSize().height / 2);
    pane->AddChild(min_need_, 1);
  }
  if (min_need_) {
    RichTextUtil::ParseRichText(min_need_.get(),
                                FormatText(Language::Text("ZongHengDalu", "MineralMinGetText"),
                                           TableInt("CrossCampLandConfig", "MineCampRankLimit")),
                                kMinNeedFont, Str2C3b("d2be85"));
  }
  FlushPageView();
}

void CrossServiceZongHengDaLuMineralPage::FlushPageView() {
  if (!list_) return;
  std::vector<ZhdlRankRow> rows;
  if (CrossServiceZongHengDaLuData::Instance) {
    int n = 0;
    for (const ZongHengDaLuRankRow& r : CrossServiceZongHengDaLuData::Instance->GetZongHengDaLuRank(3))
      rows.push_back({++n, r});
  }
  list_->SetDataList(rows);
  list_->JumpToTop();
  // Sent after the refill, so that the answer's UpdatMyData works on the new rows.
  if (CrossServiceZongHengDaLuCtrl::Instance) CrossServiceZongHengDaLuCtrl::Instance->SendCSOperZongHengMyMineral(0);
}

void CrossServiceZongHengDaLuMineralPage::UpdatMyData() {
  const CrossServiceZongHengDaLuData* data = CrossServiceZongHengDaLuData::Instance;
  // The answer may come before there is a list or own data; nothing is touched then.
  if (!list_ || !data || !data->myMineralData) return;
  SetText(view_, "myTeamNum", std::to_string(data->myMineralData->myNum));
  const int mine = data->myMineralData->myTeamId;
  int i = 0;
  for (BaseRender* cell : list_->GetAllItems()) {
    // Counted before the cast, so i stays the 1-based position even if some cell is of another
    // type.
    ++i;
    if (auto* row = dynamic_cast<CrossServiceZongHengDaLuRankMineralCell*>(cell))
      row->setGetBtnState(i == mine, data->myMineralData->getState);
  }
}

void CrossServiceZongHengDaLuMineralPage::DeleteMe() {
  rank_binding_ = ScopedBinding();
  mine_binding_ = ScopedBinding();
  // The line is taken off its pane as well as released, and the null reference lets the next
  // UpdateData make a new one.
  if (min_need_) min_need_->RemoveFromParent();
  min_need_ = nullptr;
  list_.reset();
  view_ = nullptr;
}

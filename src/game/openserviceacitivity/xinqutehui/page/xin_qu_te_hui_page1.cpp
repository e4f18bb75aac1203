/*
 * Runs a paged view over a list of boss groups that share one horizontal strip, with 720 of its
 * width per group. FlushPageView copies the groups from the model into bossArr, fills the strip
 * and picks nowPage, then SetPage draws what depends on that page. The arrows and the touch pane
 * change nowPage, set moveNum, and hand over to AutoMove, which walks the strip to its rest
 * position. A separate event path, OnDataChange, fills the pop-up for one boss. nowPage counts
 * from 1, so it has to be checked against maxPage before bossArr is indexed with nowPage - 1.
 */
#include "game/openserviceacitivity/xinqutehui/page/xin_qu_te_hui_page1.h"

#include <algorithm>
#include <cmath>

#include "config/config_manager.h"
#include "config/named_tables.h"
#include "config/server_tables.h"
#include "config/table.h"
#include "engine/log.h"
#include "engine/text.h"
#include "game/bag/item_data.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/node_util.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/openserviceacitivity/open_server_activity_event_type.h"
#include "game/openserviceacitivity/open_service_acitivity_ctrl.h"
#include "game/openserviceacitivity/xinqutehui/cell/xin_qu_te_hui_boss_cells.h"

namespace {
using json = nlohmann::json;
namespace E = OpenServerActivityEventType;
constexpr double kAwardStep = 85;

OpenServiceAcitivityData* Model() { return OpenServiceAcitivityData::Instance; }

using node_util::SetText;
using node_util::Show;

// The name is empty when there is no config manager or no such scene; a pop-up row then shows only
// its count, such as "(3)".
std::string SceneName(int scene_id) {
  if (!ConfigManager::Instance) return {};
  TablePtr scene = ConfigManager::Instance->GetSceneConfig(scene_id);
  return scene ? LooseText(*scene, "name") : std::string();
}
}  // namespace

// A mark of 2 means the reward is already fetched, and a missing mark counts as 0. The emptiness
// check matters because all_of is true for an empty range, which would make a group without bosses
// claimable.
bool XinQuTeHuiPage1::Claimable(const OpenServerBossGroup& g) {
  return g.mark.value_or(0) != 2 && !g.boss_info.empty() &&
         std::all_of(g.boss_info.begin(), g.boss_info.end(), [](const XQTHBoss& b) { return b.is_kill == 1; });
}

// DeleteMe runs first, so a second call does not add another set of cells, event bindings and
// tokens. No boss data is drawn here; that waits for UpdateData or a data event.
void XinQuTeHuiPage1::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  if (!view) return;
  nowPage = 1;
  boss_list_ = MakeLayoutList<XinQuTeHuiBossCell>(
      *view, view->GetNode("bossPane"), "ph_boss_strip", "bossCell",
      {.name = "xqth_boss_strip", .interval = 10, .direction = ListView::Direction::Horizontal, .z = 2});
  if (boss_list_ && boss_list_->GetView()) {
    // The page drives the strip itself: swipes land on the touch pane below it.
    boss_list_->GetView()->SetTouchEnabled(false);
    // A step by index frames that boss's map button.
    strip_guide_ = std::make_unique<ListGuide>(boss_list_.get(), "btn_map");
    // The dictionary gets a bare pointer to the guide, and the guide a bare pointer to the list,
    // so the token must be released first, then the guide, then the list.
    strip_token_ = ClientCommonButtonDic::Set(CommonButtonType::XUANG_SHANG_BOSS_LIST, strip_guide_.get());
  }
  if (engine::Node* pane = view->GetNode("itemPane")) {
    for (int i = 1; i <= kAwardCells; ++i) {
      auto cell = engine::MakeRef<BaseCell>();
      cell->Build();
      cell->SetName("xqth_boss_award_" + std::to_string(i));
      cell->SetAnchorPoint({0.5, 0.5});
      // Cells are placed by their centres: 85 / 2 = 42.5 for the first, 127.5 for the second,
      // 382.5 for the fifth.
      cell->SetPosition(kAwardStep / 2 + kAwardStep * (i - 1), pane->GetContentSize().height / 2);
      cell->SetVisible(false);
      pane->AddChild(cell, 5);
      award_cells_.push_back(std::move(cell));
    }
  }
  if (!tele_list_)
    tele_list_ = MakeLayoutList<XinQuTeHuiBossTeleBtn>(*view, view->GetNode("layout_bossMap"), "bossMapList",
                                                       "ph_teleBtn", {.name = "xqth_tele_list", .interval = 5, .z = 5});
  if (tele_list_ && tele_list_->GetView()) {
    tele_guide_ = std::make_unique<ListGuide>(tele_list_.get(), "btn");
    tele_token_ = ClientCommonButtonDic::Set(CommonButtonType::XUANG_SHANG_BOSS_MAP_LIST, tele_guide_.get());
  }
  claim_token_ = ClientCommonButtonDic::Set(CommonButtonType::NEWSER_YBAWARD_GO_BTN, view->GetNode("bossGetGiftBtn"));

  TablePtr cfg = NamedTables::Get("OpenServerBossConfig");
  SetText(view->GetNode("page1_messageText"), cfg ? LooseText(*cfg, "activityDesc") : std::string());
  SetText(view->GetNode("page1_timeText"), Language::Get("XinQuTeHui", "YongJiu").value_or(""));
  SetText(view->GetNode("bossGetGiftBtnText"), Language::Get("XinQuTeHui", "KillBoss", 2).value_or(""));
  XUI::AddClickEventListener(view->GetNode("leftBtn"), [this](engine::Node*) { OnLeft(); });
  XUI::AddClickEventListener(view->GetNode("rightBtn"), [this](engine::Node*) { OnRight(); });
  XUI::AddClickEventListener(view->GetNode("bossGetGiftBtn"), [this](engine::Node*) { OnClickGiftBtn(); });
  XUI::AddClickEventListener(view->GetNode("layout_touch_1"), [this](engine::Node*) {
    Show(view_ ? view_->GetNode("layout_bossMap") : nullptr, false);
  });
  if (engine::Node* pane = view->GetNode("clickPane")) {
    XUI::AddTouchEventListener(pane, [this](engine::Node* n, XuiTouchEventType type, const engine::Touch& t) {
      // Indexed by the numeric value of the touch type, so this order must match the order of
      // XuiTouchEventType.
      static constexpr engine::TouchPhase kPhase[] = {engine::TouchPhase::Began, engine::TouchPhase::Moved,
                                                      engine::TouchPhase::Ended, engine::TouchPhase::Cancelled};
      OnClickPane(kPhase[static_cast<int>(type)], n->ConvertToNodeSpace(t.location));
    });
  }
  Show(view->GetNode("layout_bossMap"), false);
  // A refresh by event passes no target, so it takes the page to the first group that is not yet
  // fetched, whichever page was shown before.
  events_.Add(GlobalEventSystem::Bind(E::OPENSERVER_NATIONAL_BOSS_DATA, [this] { FlushPageView(std::nullopt); }));
  events_.Add(GlobalEventSystem::Bind(E::OPENSERVER_XQTH_BOSS_DETAIL, [this] { OnDataChange(); }));
}

// The id is read after the page and wins when both are given. An id that no group holds still
// gives target 1, because GetBossPageById falls back to the first group.
void XinQuTeHuiPage1::UpdateData(const json& param_t) {
  std::optional<int> target;
  auto number = [&](const char* key, const char* field) -> std::optional<int> {
    // The const operator[] of the json library must not be used with a missing key, hence the
    // contains checks. A value that is not an integer counts as absent.
    if (!param_t.is_object() || !param_t.contains(key)) return std::nullopt;
    const json& v = param_t[key];
    if (v.is_object() && v.contains(field) && v[field].is_number_integer()) return v[field].get<int>();
    return std::nullopt;
  };
  if (const std::optional<int> p = number("jump_monster_page", "page")) target = *p;
  if (const std::optional<int> id = number("jump_monster_id", "id")) target = GetBossPageById(*id);
  // A pop-up left open when a teleport closed the window would lie over the reopened window.
  Show(view_ ? view_->GetNode("layout_bossMap") : nullptr, false);
  FlushPageView(target);
}

int XinQuTeHuiPage1::GetBossPageById(int monster_id) const {
  if (!Model()) return 1;
  // Searches the model's list and not bossArr, because UpdateData asks for the page before
  // FlushPageView reloads bossArr.
  const std::vector<OpenServerBossGroup>& groups = Model()->GetBossInfo();
  for (std::size_t g = 0; g < groups.size(); ++g)
    for (const XQTHBoss& b : groups[g].boss_info)
      if (b.monster_id == monster_id) return static_cast<int>(g) + 1;
  return 1;
}

double XinQuTeHuiPage1::GetStripX() const {
  return boss_list_ && boss_list_->GetView() ? boss_list_->GetView()->GetInnerContainerPositionX() : 0;
}

void XinQuTeHuiPage1::PutStrip(double x) {
  if (boss_list_ && boss_list_->GetView()) boss_list_->GetView()->SetInnerContainerPositionX(x);
}

// Reloads the groups and chooses the page: the first group whose mark is not 2, unless a target
// within range overrides it. With marks 2, 2 and 0 the page becomes 3.
void XinQuTeHuiPage1::FlushPageView(std::optional<int> target) {
  if (!view_ || !Model()) return;
  // A refresh during the delayed move is dropped: the next one shows the data.
  if (delay_move_.Active()) return;
  bossArr = Model()->GetBossInfo();
  maxPage = static_cast<int>(bossArr.size());
  // std::clamp needs its low bound not above its high one, so the high bound is at least 1. With
  // no groups nowPage is 1 and maxPage 0, which SetPage treats as no page.
  nowPage = std::clamp(nowPage, 1, std::max(1, maxPage));
  std::vector<XQTHBoss> strip;
  // The bosses of all groups are joined in group order. RestX finds a group by offset alone, so it
  // relies on each group's bosses taking up kGroupWidth of the strip.
  for (const OpenServerBossGroup& g : bossArr) strip.insert(strip.end(), g.boss_info.begin(), g.boss_info.end());
  if (boss_list_) {
    boss_list_->SetDataList(strip);
    PutStrip(0);
  }
  auto open = std::find_if(bossArr.begin(), bossArr.end(),
                           [](const OpenServerBossGroup& g) { return g.mark.value_or(0) != 2; });
  if (open != bossArr.end()) {
    const int pos = static_cast<int>(open - bossArr.begin()) + 1;
    turnLeft = pos < nowPage;
    nowPage = pos;
    // A target past the groups is not followed.
    if (target && *target >= 1 && *target <= maxPage) nowPage = *target;
    delay_move_ = GlobalTimerQuest::AddDelayTimer(
        [this] {
          // An empty handle is not active, so FlushPageView accepts refreshes again from here. At
          // step kSteps both directions of SlideX equal RestX: for page 3 each gives -1440.
          delay_move_ = TimerHandle();
          PutStrip(SlideX(nowPage, turnLeft, kSteps));
        },
        kDelayMove);
  }
  SetPage();
}

// Draws the group at nowPage but leaves the strip alone, so callers move it themselves. Without a
// valid page it hides both arrows and changes nothing else.
void XinQuTeHuiPage1::SetPage() {
  if (!view_ || nowPage < 1 || nowPage > maxPage) {
    Show(view_ ? view_->GetNode("leftBtn") : nullptr, false);
    Show(view_ ? view_->GetNode("rightBtn") : nullptr, false);
    return;
  }
  const OpenServerBossGroup& g = bossArr[static_cast<std::size_t>(nowPage - 1)];
  SetText(view_->GetNode("titleText"), g.title);
  const std::vector<ItemDataWrapper> items = ItemData::AwardsToItems(g.awards);
  // Awards past the fifth cell are not shown, and spare cells are hidden so that the previous
  // page's awards do not linger.
  for (std::size_t i = 0; i < award_cells_.size(); ++i) {
    award_cells_[i]->SetVisible(i < items.size());
    if (i < items.size()) award_cells_[i]->SetData(items[i]);
  }
  Show(view_->GetNode("leftBtn"), nowPage > 1);
  Show(view_->GetNode("rightBtn"), nowPage < maxPage);
  const bool fetched = g.mark.value_or(0) == 2;
  Show(view_->GetNode("bossGetPic"), fetched);
  Show(view_->GetNode("bossGetGiftBtn"), !fetched);
  const bool all_killed = !g.boss_info.empty() && std::all_of(g.boss_info.begin(), g.boss_info.end(),
                                                              [](const XQTHBoss& b) { return b.is_kill == 1; });
  XUI::SetButtonEnabled(view_->GetNode("bossGetGiftBtn"), !fetched && all_killed);
  // The range check at the top makes this iterator valid, so here + 1 is at most end(). On page 2
  // of 4 the left tip looks at group 1 and the right tip at groups 3 and 4; the shown group counts
  // for neither.
  const auto here = bossArr.begin() + (nowPage - 1);
  Show(view_->GetNode("lefttBtnTips"), std::any_of(bossArr.begin(), here, Claimable));
  Show(view_->GetNode("rightBtnTips"), std::any_of(here + 1, bossArr.end(), Claimable));
  if (OpenServiceAcitivityCtrl::Instance) OpenServiceAcitivityCtrl::Instance->xinqutehuiCurPage = nowPage;
}

// Each tick puts the strip at step moveNum and then counts up, so moveNum must be set before the
// call. Going from page 1 to 2, the strip runs from 0 to -720 in steps of 72; the tick after step
// 10 finds moveNum at 11 and cancels the timer.
void XinQuTeHuiPage1::AutoMove() {
  slide_ = GlobalTimerQuest::AddRunQuest(
      [this] {
        if (moveNum > kSteps) {
          slide_.Cancel();
          return;
        }
        PutStrip(SlideX(nowPage, turnLeft, moveNum));
        ++moveNum;
      },
      kSlideTick);
}

// The new page is drawn at once and the strip follows. turnLeft makes step 0 start at the page
// just left: from page 3 to 2 the strip starts at -1440 and ends at -720.
void XinQuTeHuiPage1::OnLeft() {
  if (nowPage <= 1) return;
  --nowPage;
  moveNum = 0;
  turnLeft = true;
  SetPage();
  AutoMove();
}

void XinQuTeHuiPage1::OnRight() {
  if (nowPage >= maxPage) return;
  ++nowPage;
  moveNum = 0;
  // With turnLeft false, step 0 of SlideX is the rest position of the page before the new one,
  // which is where the strip stood.
  turnLeft = false;
  SetPage();
  AutoMove();
}

// Follows one drag: Began stores the start, Moved shifts the strip with the finger, and Ended or
// Cancelled decides whether the page turns.
void XinQuTeHuiPage1::OnClickPane(engine::TouchPhase phase, engine::Vec2 location) {
  switch (phase) {
    case engine::TouchPhase::Began:
      startPos = location;
      isMouseDown = true;
      return;
    case engine::TouchPhase::Moved: {
      if (!isMouseDown || !startPos) return;
      endPos = location;
      const double d = location.x - startPos->x;
      // The offset is added to the rest position and not to the strip's current one, so repeated
      // moves do not pile up: on page 2 a drag of -100 gives -820. The first and last page do not
      // follow a drag outwards.
      if (d < 0 && nowPage < maxPage) PutStrip(RestX(nowPage) + d);
      if (d >= 0 && nowPage > 1) PutStrip(RestX(nowPage) + d);
      return;
    }
    case engine::TouchPhase::Ended:
    case engine::TouchPhase::Cancelled:
      break;
  }
  isMouseDown = false;
  // A plain tap sends no Moved, so endPos is empty and no slide starts.
  if (!startPos || !endPos) return;
  const double start = startPos->x;
  const double end = endPos->x;
  // Cleared here so that a later tap cannot reuse the end of this drag.
  endPos.reset();
  if (end < start) {
    if (nowPage >= maxPage) return;
    const double d = start - end;
    // The drag must exceed the limit: 200 keeps the page, 201 turns it.
    if (d > kTurnDistance) {
      ++nowPage;
      turnLeft = false;
      SetPage();
    }
    moveNum = kSteps - static_cast<int>(std::floor(d / kStep));
  } else {
    if (nowPage <= 1) return;
    const double d = end - start;
    if (d > kTurnDistance) {
      --nowPage;
      turnLeft = true;
      SetPage();
    }
    moveNum = kSteps - static_cast<int>(std::floor(d / kStep));
  }
  AutoMove();
}

void XinQuTeHuiPage1::OnOpenBossWin(int k) {
  static constexpr int kBossTabs[] = {TabIndex::boss_world, TabIndex::boss_rare, TabIndex::boss_personal,
                                      TabIndex::boss_drop};
  if (nowPage < 1 || nowPage > maxPage || !ViewManager::Instance) return;
  const std::vector<std::pair<int, int>>& ways = bossArr[static_cast<std::size_t>(nowPage - 1)].goto_list;
  if (k < 1 || k > static_cast<int>(ways.size())) return;
  // The pair is copied, so nothing below reads bossArr again while windows open and close.
  const auto [kind, sub] = ways[static_cast<std::size_t>(k - 1)];
  if (kind < 1 || kind > 4) {
    Log("[XinQuTeHuiPage1] no boss window of kind ", kind);
    return;
  }
  // The range check on kind above keeps this index within the four tabs; kind 3, for example,
  // opens boss_personal.
  const int tab = kBossTabs[kind - 1];
  ViewManager::Instance->Open(ViewName::Boss, tab);
  ViewManager::Instance->FlushView(ViewName::Boss, tab, "sub_index", json::array({sub}));
  ViewManager::Instance->Close(ViewName::XinQuTeHuiView);
}

// Nothing is marked as fetched here. The button keeps its look until FlushPageView loads the
// groups again and SetPage reads the new mark.
void XinQuTeHuiPage1::OnClickGiftBtn() {
  if (nowPage < 1 || nowPage > maxPage || !OpenServiceAcitivityCtrl::Instance) return;
  // The group's config index: its place in the list changes with every sort.
  OpenServiceAcitivityCtrl::Instance->SendGetBossRewardReq(bossArr[static_cast<std::size_t>(nowPage - 1)].index, 0);
}

// The detail names its group by config index and its boss by a place counted from 1 in linkConfig,
// so the group is searched for while the boss is indexed directly.
void XinQuTeHuiPage1::OnDataChange() {
  OpenServiceAcitivityCtrl* ctrl = OpenServiceAcitivityCtrl::Instance;
  if (!view_ || !ctrl || !ctrl->GetBossDetail() || !Model()) return;
  const XinQuTeHuiBossDetail& d = *ctrl->GetBossDetail();
  const std::vector<OpenServerBossGroup>& groups = Model()->GetBossInfo();
  auto g = std::find_if(groups.begin(), groups.end(),
                        [&d](const OpenServerBossGroup& x) { return x.index == d.groupIndex; });
  // A group or boss the table lacks, or a boss without links, shows no pop-up.
  if (g == groups.end() || d.monsterIndex < 1 || d.monsterIndex > static_cast<int>(g->linkConfig.size())) {
    Log("[XinQuTeHuiPage1] boss detail for group ", d.groupIndex, " boss ", d.monsterIndex, " has no links");
    return;
  }
  const std::vector<BossLink>& links = g->linkConfig[static_cast<std::size_t>(d.monsterIndex - 1)];
  if (links.empty() || !tele_list_) return;
  std::vector<XinQuTeHuiTrackLink> rows;
  for (std::size_t i = 0; i < links.size(); ++i) {
    // Counts are keyed by the link's place from 1, so links[0] looks up key 1. A link without an
    // entry shows 0.
    auto n = d.num_list.find(static_cast<int>(i) + 1);
    const std::int64_t count = n == d.num_list.end() ? 0 : n->second;
    rows.push_back({SceneName(links[i].sceneId) + "(" + std::to_string(count) + ")", links[i].teleId,
                    links[i].monsterId, links[i].sceneId});
  }
  tele_list_->SetDataList(rows);
  tele_list_->JumpToTop();
  // The pop-up grows by 57 per row. Three rows give a background height of 191, a list height of
  // 181 and a list y of the background's y - 54.
  const double n = static_cast<double>(rows.size());
  engine::Node* bg = view_->GetNode("img9_itemtips_bg");
  if (bg) bg->SetContentSize({462, 20 + 57 * n});
  if (engine::ListView* list = tele_list_->GetView()) {
    list->SetContentSize({443, 10 + 57 * n});
    if (bg) list->SetPosition(bg->GetPosition().x, bg->GetPosition().y - 112 + 29 * (n - 1));
  }
  Show(view_->GetNode("layout_bossMap"), true);
}

// Event bindings go first so that no refresh reaches a half-cleared page. The null view_ then
// stops FlushPageView and OnDataChange, and maxPage 0 stops OnClickGiftBtn and OnOpenBossWin.
void XinQuTeHuiPage1::DeleteMe() {
  events_.Reset();
  strip_token_.Reset();
  tele_token_.Reset();
  claim_token_.Reset();
  delay_move_.Cancel();
  slide_.Cancel();
  strip_guide_.reset();
  tele_guide_.reset();
  boss_list_.reset();
  tele_list_.reset();
  for (auto& c : award_cells_)
    if (c) c->RemoveFromParent();
  award_cells_.clear();
  bossArr.clear();
  maxPage = 0;
  isMouseDown = false;
  startPos.reset();
  endPos.reset();
  view_ = nullptr;
}

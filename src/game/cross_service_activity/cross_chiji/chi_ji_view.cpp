/*
 * Draws the enrolment window from the controller's record and sends the player's choices back
 * through the controller. The first load builds the cells, the list and the listeners; each
 * opening then asks for the rank info, whose arrival fires the event that redraws the main part. A
 * range picked in the list or on the map is only requested, and the marker moves when the record
 * holds the new range. ReleaseCallBack drops what loading created, so that a later load can build
 * it again.
 */
#include "game/cross_service_activity/cross_chiji/chi_ji_view.h"

#include <cmath>

#include "audio/audio_manager.h"
#include "engine/action.h"
#include "engine/log.h"
#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/node_util.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/scroll_rule_text.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/cross_service_activity/cross_chiji/chi_ji_cfg.h"
#include "game/cross_service_activity/cross_chiji/chi_ji_ctrl.h"
#include "game/cross_service_activity/cross_service_event.h"
#include "game/role/role_data.h"
#include "runtime/format_text.h"
#include "runtime/time_util.h"

namespace {

constexpr double kAwardStep = 85;
constexpr double kRuleWidth = 330;
constexpr double kRuleFont = 22;

void PlaySound() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

using node_util::SetText;

using node_util::Show;

}  // namespace

void ChiJiDropNameCell::OnFlush() {
  const std::string* name = GetDataAs<std::string>();
  // A row without a string is blanked, so it cannot keep the text of earlier data.
  if (auto* t = FindNode<engine::Text>("text_name")) t->SetString(name ? *name : "");
}

// Any state other than the two known ones gives a disabled enrol button, so an unexpected value
// from the server cannot be clicked.
ChiJiView::EnrolButton ChiJiView::Button(int state) {
  switch (state) {
    case kEnrollMay:
      return {"报 名", true};
    case kEnrolled:
      return {"取 消", true};
    default:
      return {"报 名", false};
  }
}

// Turns a touch into a range number, counting down each column first; y grows upwards, so the row
// is measured from the top edge. On a 600 by 450 map, (250, 400) gives column 1 and row 0, hence
// range 1 * 3 + 0 + 1 = 4. The bounds are written as negated conditions so that NaN coordinates or
// sizes are rejected too.
std::optional<int> ChiJiView::RangeAt(double x, double y, double width, double height) {
  // Only inside the map: a touch ending on the bottom edge or beyond the right edge would
  // compute a range of the next column or row.
  if (!(width > 0 && height > 0) || !(x >= 0 && x < width && y > 0 && y <= height)) return std::nullopt;
  const int column = static_cast<int>(std::floor(x / (width / 3)));
  const int row = static_cast<int>(std::floor((height - y) / (height / 3)));
  const int range = column * 3 + row + 1;
  // Rounding in the divisions can still reach column or row 3 for a touch right at an edge, which
  // this check catches when the number leaves 1..9.
  if (range < 1 || range > 9) return std::nullopt;
  return range;
}

std::string ChiJiView::TierName(std::int64_t score) {
  const std::vector<CrossScoreTier> tiers = CrossScoreTiers::Read();
  const int tier = CrossScoreTiers::TierOf(tiers, score);
  // Tiers are numbered from 1, so anything lower means that no tier holds the score, and the index
  // below needs the minus one.
  if (tier < 1) return Language::Text("Common", "ZanWu");
  return tiers[static_cast<std::size_t>(tier - 1)].name;
}

ChiJiView::ChiJiView() : XuiBaseView(ViewName::ChiJiView) {
  is_modal = true;
  is_async_load = false;
  title_path = ResPath::GetCrossActivityPath("title7");
  texture_path_list = {"res/xui/cross_activity.png"};
  using E = XuiConfigEntry;
  config_tab = {E{"common_ui_cfg", 1, {0}}, E{"chiji_ui_cfg", 1, {0}}, E{"common_ui_cfg", 2, {0}}};
}

ChiJiView::~ChiJiView() = default;

void ChiJiView::LoadCallBack(int /*tab*/, int loaded_times) {
  // Later load callbacks must not run this again: they would add a second set of award cells and
  // listeners.
  if (loaded_times != 1) return;
  ShowDropList(false);
  if (engine::Node* marker = GetNode("selectArea")) {
    // The layout position of the marker is the place of range 1. It is saved before anything moves
    // the marker, because SetDropRangeData computes the other places from it.
    marker_start_ = marker->GetPosition();
    marker->SetVisible(false);
    marker->RunAction(engine::RepeatForever::Create(
        engine::Sequence::Create({engine::ScaleTo::Create(1, 0.2), engine::ScaleTo::Create(0, 1.2)})));
  }
  const ChiJiCfg cfg = ChiJiCfg::Read();
  if (engine::Node* pane = GetNode("layout_award")) {
    const std::vector<ItemDataWrapper> items = ItemData::AwardsToItems(cfg.showaward);
    // There may be fewer items than award records. Surplus cells are still built but stay hidden,
    // which keeps the check on `items` ahead of each access.
    for (std::size_t k = 0; k < cfg.showaward.size(); ++k) {
      auto cell = engine::MakeRef<BaseCell>();
      cell->Build();
      cell->SetName("chiji_award_" + std::to_string(k + 1));
      cell->SetAnchorPoint({0, 0});
      cell->SetPosition(static_cast<double>(k) * kAwardStep, 0);
      cell->SetVisible(k < items.size());
      if (k < items.size()) cell->SetData(items[k]);
      pane->AddChild(cell, 1);
      award_cells_.push_back(std::move(cell));
    }
  }
  drop_list_ = MakeLayoutList<ChiJiDropNameCell>(*this, GetNode("layout_drop_select"), "ph_drop_list",
                                                 "ph_drop_select_cell", {.name = "chiji_drop_list"});
  if (drop_list_) {
    // The names are in id order and the list's indices start at 1, so a selected index can be used
    // directly as the range id in PickRange.
    drop_list_->SetDataList(cfg.Range);
    drop_list_->JumpToTop();
    drop_list_->SetSelectCallBack([this](BaseRender*, int index) { PickRange(index); });
  }
  ScrollRuleText(GetNode<engine::ScrollView>("scroll_content"), Language::Text("ChiJi", "Desc"), kRuleWidth, kRuleFont,
                 COLOR3B::WHITE);
  XUI::AddClickEventListener(GetNode("toggle_on"), [this](engine::Node*) { ShowDropList(true); });
  XUI::AddClickEventListener(GetNode("toggle_down"), [this](engine::Node*) { ShowDropList(false); });
  XUI::AddClickEventListener(GetNode("text_bg3"), [this](engine::Node*) {
    engine::Node* on = GetNode("toggle_on");
    // `toggle_on` is visible while the list is closed, so its visibility is the state to switch
    // to: a click on the strip opens a closed list and closes an open one.
    ShowDropList(on && on->IsVisible());
  });
  XUI::AddClickEventListener(GetNode("btn_go"), [this](engine::Node*) { OnGo(); });
  XUI::AddClickEventListener(GetNode("btn_add"), [this](engine::Node*) { BuyFlow(); });
  XUI::AddTouchEventListener(GetNode("img_bg"), [this](engine::Node*, XuiTouchEventType type,
                                                       const engine::Touch& touch) { OnMapTouch(type, touch); });
  // Hidden until FlushMain finds no entries left.
  Show(*this, "btn_add", false);
  // These callbacks capture `this`, so the handles are kept as members and dropped in
  // ReleaseCallBack.
  main_binding_ =
      ScopedBinding(GlobalEventSystem::Bind(CrossServiceEvent::ChiJiMainDataChange, [this] { FlushMain(); }));
  enrol_binding_ =
      ScopedBinding(GlobalEventSystem::Bind(CrossServiceEvent::ChiJiEnrollStateChange, [this](int) { FlushEnrol(); }));
  range_binding_ =
      ScopedBinding(GlobalEventSystem::Bind(CrossServiceEvent::ChiJiDropRangeChange, [this] { SetDropRangeData(); }));
  if (RoleData::Instance)
    attr_notify_ = RoleData::Instance->NotifyAttrChange([this](int key, std::int64_t, std::int64_t) {
      if (key == OBJ_ATTR::PROP_ACTOR_STEP_SCORE) FlushTier();
    });
}

void ChiJiView::OpenCallBack() {
  PlaySound();
  FlushTier();
  // The window may first show what is already stored; the reply brings current numbers through
  // ChiJiMainDataChange.
  if (ChiJiCtrl::Instance) ChiJiCtrl::Instance->RankInfoReq();
}

void ChiJiView::CloseCallBack() { PlaySound(); }

void ChiJiView::ReleaseCallBack() {
  for (auto& c : award_cells_)
    if (c) c->RemoveFromParent();
  award_cells_.clear();
  drop_list_.reset();
  timer_.Cancel();
  main_binding_ = {};
  enrol_binding_ = {};
  range_binding_ = {};
  attr_notify_.Reset();
  buy_alert_.reset();
}

void ChiJiView::FlushTier() {
  const std::int64_t score = CrossScoreTiers::RoleScore();
  SetText(*this, "myJifen", std::to_string(score));
  SetText(*this, "myLevelName", TierName(score));
}

void ChiJiView::FlushMain() {
  const ChiJiCtrl* ctrl = ChiJiCtrl::Instance;
  if (!ctrl) return;
  SetDropRangeData();
  FlushEnrol();
  // The order matters: the old timer is cancelled before the first Tick, so two countdowns cannot
  // run together. With `djs` at 3, that Tick shows 3 at once, the timer's runs show 2 and 1, and
  // the run after that clears the text and cancels the timer.
  djs_left_ = ctrl->djs;
  timer_.Cancel();
  Tick();
  if (ctrl->djs > 0) timer_ = GlobalTimerQuest::AddRunQuest([this] { Tick(); }, 1);
  const int have = ctrl->GetHaveNum();
  SetText(*this, "myNum", NumText(have));
  // Once offered the purchase stays offered while the window is loaded.
  if (have <= 0) Show(*this, "btn_add", true);
  SetText(*this, "curResignNum",
          std::to_string(ctrl->cur_match_player_cnt) + "/" + std::to_string(ctrl->need_join_max));
}

void ChiJiView::Tick() {
  if (djs_left_ <= 0) {
    timer_.Cancel();
    SetText(*this, "text_djs", "");
    return;
  }
  SetText(*this, "text_djs", TimeUtil::FormatSecond(djs_left_) + Language::Text("ChiJi", "enterDJS"));
  --djs_left_;
}

void ChiJiView::FlushEnrol() {
  const ChiJiCtrl* ctrl = ChiJiCtrl::Instance;
  if (!ctrl || !ctrl->GetMyInfo()) return;
  const EnrolButton b = Button(ctrl->GetMyInfo()->my_enroll_state_chiji);
  if (auto* btn = GetNode<engine::Button>("btn_go")) {
    btn->SetTitleText(b.title);
    XUI::SetButtonEnabled(btn, b.enabled);
  }
}

void ChiJiView::OnGo() {
  ChiJiCtrl* ctrl = ChiJiCtrl::Instance;
  if (!ctrl) return;
  // GetHaveNum is also 0 while there is no record, so a click before the first rank info takes
  // this branch too.
  if (ctrl->GetHaveNum() <= 0) {
    BuyFlow();
    return;
  }
  const int state = ctrl->GetMyInfo() ? ctrl->GetMyInfo()->my_enroll_state_chiji : kEnrollUnavailable;
  // An unavailable or unknown state sends nothing.
  if (state == kEnrollMay) ctrl->JoinOperReq(1);
  else if (state == kEnrolled) ctrl->JoinOperReq(2);
}

void ChiJiView::BuyFlow() {
  ChiJiCtrl* ctrl = ChiJiCtrl::Instance;
  if (!ctrl) return;
  const ChiJiCfg cfg = ChiJiCfg::Read();
  const std::int64_t bought = ctrl->GetMyInfo() ? ctrl->GetMyInfo()->today_buy_cnt : 0;
  // With a limit of 3, two purchases leave 1 and the alert opens; after three the request goes out
  // without asking. A limit missing from the table is 0 and takes this path as well.
  if (cfg.dailyBuyMaxCount - bought < 1) {
    // The server's refusal tells the player.
    ctrl->BuyTimes();
    return;
  }
  // One alert is made and reused, so its price and its action are set anew each time.
  if (!buy_alert_) buy_alert_ = MakeView<Alert>();
  buy_alert_->SetLableString(FormatText(Language::Text("ChiJi", "BuyAlert"), cfg.Price(bought)));
  // Captures nothing and looks the controller up at the click, because the controller seen here
  // might be gone by then.
  buy_alert_->SetOkFunc([] {
    if (ChiJiCtrl::Instance) ChiJiCtrl::Instance->BuyTimes();
  });
  buy_alert_->Open();
}

void ChiJiView::SetDropRangeData() {
  const ChiJiCtrl* ctrl = ChiJiCtrl::Instance;
  // The controller's message handler and the events both lead here, so the record and the loaded
  // state are checked on the spot.
  if (!ctrl || !ctrl->GetMyInfo() || !IsLoaded()) return;
  const int r = ctrl->GetMyInfo()->my_drop_range;
  const std::optional<std::string> name = ChiJiCfg::Read().RangeName(r);
  if (!name || r > 9) {
    // Before any choice (0) or a range the map has no area for: nothing to mark.
    SetText(*this, "text_cur_drop", "--");
    return;
  }
  if (drop_list_) drop_list_->ChangeToIndex(r);
  SetText(*this, "text_cur_drop", *name);
  // The inverse of RangeAt. Range 6 gives column 1 and row 2, which puts the marker 208 to the
  // right of its start and 318 below it.
  const int column = (r - 1) / 3;
  const int row = (r - 1) % 3;
  if (engine::Node* marker = GetNode("selectArea")) {
    marker->SetVisible(true);
    marker->SetPosition(marker_start_.x + kColumnStep * column, marker_start_.y - kRowStep * row);
  }
  // All nine covers are set, not just the chosen one, so the previously chosen tile is covered
  // again.
  for (int i = 1; i <= 9; ++i) Show(*this, "map_fore_" + std::to_string(i), i != r);
}

void ChiJiView::PickRange(int range) {
  ShowDropList(false);
  if (ChiJiCtrl::Instance) ChiJiCtrl::Instance->SetDropRangeReq(range);
}

void ChiJiView::OnMapTouch(XuiTouchEventType type, const engine::Touch& touch) {
  // Start and move pick nothing; where the touch ends, or is cancelled, picks.
  if (type != XuiTouchEventType::Ended && type != XuiTouchEventType::Canceled) return;
  engine::Node* map = GetNode("img_bg");
  if (!map) return;
  // RangeAt expects coordinates in the map's own space, measured from its lower left corner.
  const engine::Vec2 p = map->ConvertToNodeSpace(touch.location);
  const engine::Size s = map->GetContentSize();
  if (std::optional<int> range = RangeAt(p.x, p.y, s.width, s.height)) {
    // Selecting through the list keeps its highlighted row in step and reaches PickRange by the
    // select callback; without a list PickRange is called directly.
    if (drop_list_) drop_list_->SelectIndex(*range);
    else PickRange(*range);
  }
}

void ChiJiView::ShowDropList(bool open) {
  Show(*this, "layout_drop_select", open);
  Show(*this, "toggle_on", !open);
  Show(*this, "toggle_down", open);
}

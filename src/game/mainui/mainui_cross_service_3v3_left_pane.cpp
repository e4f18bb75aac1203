/*
 * Draws the arena pane: two rows of three role icons, one monster icon and a leave button. A data
 * event runs OnBossRefreshChange, which decides which team goes in the upper row and hands the
 * member and monster records to the icons. The icons only display what they are given, apart from
 * the role icon's own revive countdown and the monster icon's click, which goes to the controller.
 * Whether the pane is seen depends on both the last SetShow request and simple mode, so a change
 * of that mode applies the stored request again.
 */
#include "game/mainui/mainui_cross_service_3v3_left_pane.h"

#include <string>

#include "core/stage_consts.h"
#include "game/common/alert.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/xui.h"
#include "game/cross_activity_3v3/cross_service_3v3_ctrl.h"
#include "game/cross_activity_3v3/cross_service_3v3_data.h"
#include "game/cross_service_activity/cross_service_event.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/events/main_ui_event_type.h"
#include "game/scene/scene.h"
#include "runtime/script_globals.h"

namespace {

constexpr engine::Size kIconSize{60, 105};
constexpr double kIconScale = 0.7;
constexpr double kPaneTop = 225;
// The head bar's band at the screen's top-left.
constexpr double kHeadBarH = 200;

// The given point is the middle of the picture, and scale works around it. Callers that need a
// fixed size set it on the returned image.
engine::RefPtr<engine::ImageView> AddImage(engine::Node* parent, const std::string& path, double x, double y,
                                           double scale = 1, int z = 1) {
  auto img = engine::ImageView::Create(path);
  img->SetAnchorPoint({0.5, 0.5});
  img->SetPosition(x, y);
  img->SetScale(scale);
  parent->AddChild(img, z);
  return img;
}

// The frame is 84 by 20 and the fill 80 by 16 on the same centre, which leaves a 2 unit rim on all
// sides. The fill starts at 100 until the first data arrives.
engine::RefPtr<engine::LoadingBar> AddBar(engine::Node* parent, const std::string& bar, double y) {
  AddImage(parent, ResPath::GetCommon("prog_2"), kIconSize.width / 2, y, 1, 2)->SetContentSize({84, 20});
  auto hp = engine::LoadingBar::Create(bar, 100);
  hp->SetAnchorPoint({0.5, 0.5});
  hp->SetContentSize({80, 16});
  hp->SetPosition(kIconSize.width / 2, y);
  parent->AddChild(hp, 3);
  return hp;
}

// Keeps a percentage within 0 to 100 for the loading bars: -5 becomes 0 and 130 becomes 100.
int Clamp(int pct) { return pct < 0 ? 0 : pct > 100 ? 100 : pct; }

}  // namespace

// ---- role icon ----

MainUiCrossService3v3RoleIcon::MainUiCrossService3v3RoleIcon(engine::Node* parent, int type, const std::string& name)
    : type_(type) {
  container_ = engine::Layout::Create();
  container_->SetName(name);
  container_->SetContentSize(kIconSize);
  AddImage(container_.get(), ResPath::GetMainui("cross_activity_3v3_roleBg"), kIconSize.width / 2, 70, kIconScale);
  head_ = AddImage(container_.get(), ResPath::GetRoleHead("big_head_0"), kIconSize.width / 2, 70, kIconScale, 2);
  AddImage(container_.get(), ResPath::GetCommon("txt_bg_4"), kIconSize.width / 2, 28, 1, 2)->SetContentSize({90, 22});
  name_ = engine::Text::Create("11111111", 16);
  name_->SetName("roleName");
  name_->SetAnchorPoint({0.5, 0.5});
  name_->SetPosition(kIconSize.width / 2, 28);
  container_->AddChild(name_, 3);
  // Type 1, used for the upper row, has its own bar picture; other types share theirs with the
  // monster icon.
  hp_ = AddBar(container_.get(), ResPath::GetCommon(type_ == 1 ? "prog_1_progress" : "prog_7_progress"), 8);
  revive_ = engine::Text::Create("", 16);
  revive_->SetName("reviveText");
  revive_->SetAnchorPoint({0.5, 0.5});
  // The countdown has the same centre as the HP bar and a higher depth, so it is drawn over the
  // bar.
  revive_->SetPosition(kIconSize.width / 2, 8);
  container_->AddChild(revive_, 4);
  if (parent) parent->AddChild(container_, 1);
}

void MainUiCrossService3v3RoleIcon::UpdataRoleData(const Cross3v3LeftMember& entry) {
  // The portrait number is the sum of avatar and sex, so avatar 10 with sex 1 loads big_head_11.
  // Widening to 64 bits first keeps a large avatar id from overflowing in the addition.
  if (head_)
    head_->LoadTexture(
        ResPath::GetRoleHead("big_head_" + std::to_string(static_cast<std::int64_t>(entry.avatar) + entry.sex)));
  if (name_) name_->SetString(entry.roleName);
  if (hp_) hp_->SetPercent(Clamp(entry.hp));
  // A time of 0 is not drawn at once: a timer still running finds cdTime at 0 on its next tick,
  // clears the text and stops itself.
  cdTime = entry.time;
  if (entry.time > 0) {
    // The callback captures this, so the icon has to stay at one address while the timer runs; the
    // pane holds its icons through unique_ptr.
    timer_ = GlobalTimerQuest::AddRunQuest([this] { FlushTime(); }, 1);
    // The first value is shown without waiting a second. A time of 3 reads 3 now, then 2 and 1,
    // and the fourth call empties the text.
    FlushTime();
  }
}

void MainUiCrossService3v3RoleIcon::FlushTime() {
  if (cdTime <= 0) {
    if (revive_) revive_->SetString("");
    timer_.Cancel();
    return;
  }
  if (revive_) revive_->SetString(std::to_string(cdTime) + Language::Text("CrossService3v3", "ReviveTime"));
  --cdTime;
}

void MainUiCrossService3v3RoleIcon::SetVisible(bool show) {
  // Hiding leaves the countdown running, so an icon shown again later has the current number.
  if (container_) container_->SetVisible(show);
}

// ---- monster icon ----

MainUiCrossService3v3MonsterIcon::MainUiCrossService3v3MonsterIcon(engine::Node* parent, const std::string& name) {
  container_ = engine::Layout::Create();
  container_->SetName(name);
  container_->SetContentSize(kIconSize);
  auto frame =
      AddImage(container_.get(), ResPath::GetCommon("cross_activity_3v3_pane1"), kIconSize.width / 2, 70, kIconScale);
  auto pic =
      AddImage(container_.get(), ResPath::GetMainui("cross_activity_3v3_pic2"), kIconSize.width / 2, 70, kIconScale, 2);
  frame->SetName("monsterFrame");
  pic->SetName("monsterPic");
  // The picture lies over the middle of the frame, so both take the click and lead to the same
  // handler.
  for (engine::ImageView* n : {frame.get(), pic.get()}) {
    n->SetTouchEnabled(true);
    XUI::AddClickEventListener(n, [this](engine::Node*) { OnGoToMap(); });
  }
  name_img_ = AddImage(container_.get(), ResPath::GetMainui("cross_activity_3v3_text1"), kIconSize.width / 2, 28, 1, 3);
  hp_ = AddBar(container_.get(), ResPath::GetCommon("prog_7_progress"), 8);
  if (parent) parent->AddChild(container_, 1);
}

void MainUiCrossService3v3MonsterIcon::UpdataMonsterData(const Cross3v3LeftMonsterRecord& entry) {
  // Kept for the click handler, which passes it to the controller; until the first record it is 0.
  obj_id_ = entry.obj_id;
  if (name_img_)
    name_img_->LoadTexture(
        ResPath::GetMainui(entry.isMyTeam ? "cross_activity_3v3_text3" : "cross_activity_3v3_text1"));
  if (hp_) hp_->SetPercent(Clamp(entry.hp));
}

void MainUiCrossService3v3MonsterIcon::OnGoToMap() {
  if (CrossService3v3Ctrl::Instance) CrossService3v3Ctrl::Instance->FindMonsterPos(obj_id_);
}

void MainUiCrossService3v3MonsterIcon::SetVisible(bool show) {
  if (container_) container_->SetVisible(show);
}

// ---- the pane ----

MainuiCrossService3v3LeftPane::MainuiCrossService3v3LeftPane(MainuiView* view) : MainuiPart(view) {}

MainuiCrossService3v3LeftPane::~MainuiCrossService3v3LeftPane() = default;

void MainuiCrossService3v3LeftPane::Init(MainuiMultiLayout* root) {
  MainuiPart::Init(root);
  if (!root || !root->TextLayout()) return;
  Bind(CrossServiceEvent::CrossService3v3LeftDataChange, [this] { OnBossRefreshChange(); });
  // SetShow is called with the stored wish, not with the current visibility. Otherwise a pane
  // hidden by simple mode would stay hidden after the mode ends.
  Bind(MainUIEventType::MAINUI_SIMPLE_CHANGE, [this] { SetShow(wanted_); });
  container_ = engine::Layout::Create();
  container_->SetName("MainuiCrossService3v3LeftPane");
  container_->SetAnchorPoint({0, 0});
  container_->SetContentSize({380, kPaneTop});
  // Below the head bar, where the task tracker stands elsewhere: at the screen's top it would lie over
  // the head, the attack-mode and the buff buttons.
  container_->SetPosition(0, Globals().Slot<GlobalData>().screen_h - kHeadBarH - kPaneTop);
  container_->SetVisible(false);
  root->TextLayout()->AddChild(container_, 999);
  // With a gap of 93 the three columns start at x 10, 103 and 196. The upper row stands at y 115
  // and the lower at y 5, so icons 105 high leave 5 between the rows.
  for (int k = 0; k < kPerRow; ++k) {
    team1Arr[static_cast<std::size_t>(k)] =
        std::make_unique<MainUiCrossService3v3RoleIcon>(container_.get(), 1, "team1_" + std::to_string(k + 1));
    team1Arr[static_cast<std::size_t>(k)]->GetView()->SetPosition(10 + kSlotGap * k, 115);
    team2Arr[static_cast<std::size_t>(k)] =
        std::make_unique<MainUiCrossService3v3RoleIcon>(container_.get(), 2, "team2_" + std::to_string(k + 1));
    team2Arr[static_cast<std::size_t>(k)]->GetView()->SetPosition(10 + kSlotGap * k, 5);
  }
  monsterPane = std::make_unique<MainUiCrossService3v3MonsterIcon>(container_.get(), "monster");
  // This is the fourth column, at 10 + 93 * 3 = 289. The exit button below it is anchored by its
  // middle, so the extra 30 centres it on the 60 wide column.
  monsterPane->GetView()->SetPosition(10 + kSlotGap * kPerRow, 115);
  auto exit = engine::Button::Create(ResPath::GetMainui("btn_exit"));
  exit->SetName("btn_exit");
  exit->SetContentSize({60, 60});
  exit->SetAnchorPoint({0.5, 0.5});
  exit->SetPosition(10 + kSlotGap * kPerRow + 30, 40);
  XUI::AddClickEventListener(exit.get(), [this](engine::Node*) { ExitFuben(); });
  container_->AddChild(exit, 2);
}

// The icons go before the container because their timers and click handlers point back at them.
void MainuiCrossService3v3LeftPane::DeleteMe() {
  alert_window_.reset();
  for (auto& i : team1Arr) i.reset();
  for (auto& i : team2Arr) i.reset();
  monsterPane.reset();
  if (container_) container_->RemoveFromParent();
  container_ = nullptr;
  MainuiPart::DeleteMe();
}

// Simple mode gives the left side to its chat panel, as it does the land war's pane.
void MainuiCrossService3v3LeftPane::SetShow(bool show) {
  // The request is recorded before simple mode is considered, so it survives while the pane is
  // held back.
  wanted_ = show;
  const bool simple = MainuiCtrl::Instance && MainuiCtrl::Instance->GetSimpleModel();
  if (container_) container_->SetVisible(show && !simple);
}

void MainuiCrossService3v3LeftPane::OnBossRefreshChange() {
  const CrossService3v3Data* d = CrossService3v3Data::Instance;
  if (!d || !container_) return;
  const auto& [team1, team2, monsters1, monsters2] = d->GetLeftPaneData();
  // The upper row, with the own-team bars, always holds the player's team. Only 1 names team 1 as
  // ours; any other value (0 when the server leaves the field out) means team 2.
  const bool swapped = d->GetMyTeamType() != 1;
  const CrossService3v3Data::MemberList& upper = swapped ? team2 : team1;
  const CrossService3v3Data::MemberList& lower = swapped ? team1 : team2;
  // Fills one row from one list. Slots past the end of the list are hidden and get no data, and
  // members past the third are ignored: a list of two updates two icons and hides the last.
  const auto fill = [](auto& row, const CrossService3v3Data::MemberList& list) {
    for (std::size_t k = 0; k < row.size(); ++k) {
      if (!row[k]) continue;
      row[k]->SetVisible(k < list.size());
      if (k < list.size()) row[k]->UpdataRoleData(list[k]);
    }
  };
  fill(team1Arr, upper);
  fill(team2Arr, lower);
  // There is room for one monster, so the first entry of the first non-empty list is used. With
  // both lists empty the icon is hidden.
  const CrossService3v3Data::MonsterList& monsters = !monsters1.empty() ? monsters1 : monsters2;
  if (!monsterPane) return;
  monsterPane->SetVisible(!monsters.empty());
  if (!monsters.empty()) monsterPane->UpdataMonsterData(monsters.front());
}

void MainuiCrossService3v3LeftPane::ExitFuben() {
  // The dialog is made on the first click and reused afterwards; text and confirm action are set
  // again on later clicks.
  if (!alert_window_) alert_window_ = MakeView<Alert>();
  alert_window_->SetLableString(Language::Text("CrossService3v3", "GoOutText"));
  // The action captures nothing from the pane and looks up the scene when it runs, so it does not
  // depend on the pane still being there.
  alert_window_->SetOkFunc([] {
    if (Scene::Instance) Scene::Instance->QuitActiveFubenReq(1);
  });
  alert_window_->Open();
}

/*
 * Shows the side panel of a boss floor: remaining time, boss state, debuff, a purchase link and
 * the exit and next-floor buttons. SetShow makes it visible and asks the controller for the panel
 * data; when the data-change event fires, OnDataBack redraws everything from the controller's info
 * and restarts the countdown. The scene and floor stored there serve the later walk presses. The
 * panel and its arrow live in two containers at the same position, which have to be shown, hidden
 * and slid together.
 */
#include "game/mainui/mainui_cross_boss_mijing_pane.h"

#include "core/stage_consts.h"
#include "engine/log.h"
#include "engine/action.h"
#include "game/common/alert.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/cross_service_activity/cross_service_event.h"
#include "game/cross_service_zonghengdalu/cross_service_zong_heng_da_lu_ctrl.h"
#include "game/events/main_ui_event_type.h"
#include "game/mainui/hud_centred.h"
#include "game/mainui/mainui_fb_act_guide.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_view.h"
#include "game/scene/obj/main_role.h"
#include "game/scene/scene.h"
#include "runtime/format_text.h"
#include "runtime/script_globals.h"
#include "runtime/time_util.h"

namespace {

// Takes the size of the activity guide pane, so a change there also moves this pane's slide
// distance and arrow.
constexpr engine::Size kPaneSize = MainuiFbActGuide::Size;
constexpr engine::Color3B kCream{0xff, 0xec, 0xc2};
constexpr engine::Color3B kGreen{0, 0xff, 0};
constexpr engine::Color3B kRed{0xff, 0, 0};
constexpr int kNextEffect = 10;

// The default anchor is left-middle, so x is where the text begins and lines sharing an x align
// whatever their length. Centred lines pass their own anchor.
engine::RefPtr<engine::Text> MakeText(engine::Node* parent, const std::string& name, double x, double y,
                                      double font = 22, engine::Vec2 anchor = {0, 0.5}) {
  auto t = engine::Text::Create("", font);
  t->SetName(name);
  t->SetAnchorPoint(anchor);
  t->SetTextColor(kCream);
  t->SetPosition(x, y);
  if (parent) parent->AddChild(t, 2);
  return t;
}

engine::RefPtr<engine::Button> MakeButton(engine::Node* parent, const std::string& name, const std::string& title,
                                          double x, double y) {
  auto b = engine::Button::Create(ResPath::GetCommon("btn_105"));
  b->SetName(name);
  b->SetAnchorPoint({0.5, 0.5});
  b->SetContentSize({120, 48});
  b->SetTitleText(title);
  b->SetTitleFontSize(22);
  b->SetPosition(x, y);
  if (parent) parent->AddChild(b, 3);
  return b;
}

MainRole* GetMainRole() { return Scene::Instance ? Scene::Instance->GetMainRole() : nullptr; }

}  // namespace

MainuiCrossBossMijingPane::MainuiCrossBossMijingPane(MainuiView* view) : MainuiPart(view) {}

MainuiCrossBossMijingPane::~MainuiCrossBossMijingPane() = default;

// Cuts UTF-8 text to at most max_bytes. With a limit of 7 and three-byte characters, i goes to 3
// and then 6; the next would end at 9, so two characters come back.
std::string MainuiCrossBossMijingPane::FirstBytes(const std::string& text, std::size_t max_bytes) {
  // Whole characters only: a character that would cross the limit is left out with the rest.
  std::size_t i = 0;
  while (i < text.size()) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // The lead byte tells the character's length: 0xE5 shifted right by 4 is 0xE, so three bytes.
    // A byte that fits no pattern counts as one, which keeps the loop moving forward.
    std::size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xe ? 3 : (c >> 3) == 0x1e ? 4 : 1;
    // A sequence broken off at the end of the text is shortened to the bytes present, so i never
    // passes the text's size.
    if (i + len > text.size()) len = text.size() - i;
    if (i + len > max_bytes) break;
    i += len;
  }
  return text.substr(0, i);
}

void MainuiCrossBossMijingPane::Init(MainuiMultiLayout* root) {
  MainuiPart::Init(root);
  if (!root) return;
  Bind(CrossServiceEvent::CrossServiceBossMiJingLeftDataChange, [this] { OnDataBack(); });
  Bind(MainUIEventType::MAINUI_SIMPLE_CHANGE, [this] { OnChangeModel(); });
  const double h = Globals().Slot<GlobalData>().screen_h;
  orig_pos_ = {VIEW_BORDER_RECT.l, h - 220};
  // The folded position lies exactly one pane width further left, at the same height. With a
  // screen height of 640 both positions have y = 420.
  target_pos_ = {VIEW_BORDER_RECT.l - kPaneSize.width, h - 220};
  container_ = MainuiMultiLayout::CreateMultiLayout(orig_pos_.x, orig_pos_.y, {0, 1}, kPaneSize, root, 0);
  container_->SetName("MainuiCrossBossMijingPane");
  // The arrow and the team pane get a container of their own, laid over the panel with the same
  // place and size.
  btn_container_ = MainuiMultiLayout::CreateMultiLayout(orig_pos_.x, orig_pos_.y, {0, 1}, kPaneSize, root, 0);
  btn_container_->SetName("MainuiCrossBossMijingPane_btns");

  engine::Layout* tex = container_->TextureLayout();
  engine::Layout* txt = container_->TextLayout();
  auto bg = engine::ImageView::Create(ResPath::GetMainui("task_bg"));
  bg->SetName("mijing_bg");
  bg->SetScale9Enabled(true);
  bg->SetContentSize({303, 240});
  bg->SetAnchorPoint({0, 0});
  bg->SetPosition(0, 40);
  tex->AddChild(bg, 0);
  auto title_bar = Centred<engine::ImageView>(ResPath::GetMainui("task_title_bg"));
  title_bar->SetName("mijing_title_bar");
  title_bar->SetContentSize({303, 36});
  title_bar->SetPosition(151.5, 258);
  tex->AddChild(title_bar, 1);
  // 151.5 is half of the 303-wide background, so the title sits in its middle.
  title_ = MakeText(txt, "title", 151.5, 258, 24, {0.5, 0.5});
  time_ = MakeText(txt, "text_time", 12, 225);
  auto boss_label = MakeText(txt, "boss_label", 12, 192);
  boss_label->SetString("BOSS状态：");
  boss_state_ = MakeText(txt, "boss_state", 130, 192);
  boss_link_ = MakeText(txt, "link_boss", 225, 192);
  boss_link_->SetString("前  往");
  boss_link_->SetTextColor(kGreen);
  boss_link_->SetUnderline(true);
  boss_link_->SetTouchEnabled(true);
  boss_link_->AddClickEventListener([this](engine::Node*) { OnFindBossClick(); });
  boss_link_->SetVisible(false);
  buff_ = MakeText(txt, "text_buff", 12, 159);
  link_buy_ = MakeText(txt, "link_buy", 151.5, 126, 22, {0.5, 0.5});
  link_buy_->SetTextColor(kGreen);
  link_buy_->SetUnderline(true);
  link_buy_->SetTouchEnabled(true);
  link_buy_->AddClickEventListener([this](engine::Node*) { OnBuyTextClick(); });

  btn_exit_ = MakeButton(tex, "btn_exit", "退出活动", kLeaveLeftX, 75);
  btn_exit_->AddClickEventListener([this](engine::Node*) { ExitFuben(); });
  btn_next_ = MakeButton(tex, "btn_next", "下一层", 226, 75);
  btn_next_->AddClickEventListener([this](engine::Node*) { OnFindNpcClick(); });
  // Disabled until panel data reports the boss dead and the way on open.
  btn_next_->SetEnabled(false);
  next_effect_ = engine::AnimSprite::Create();
  next_effect_->SetName("btn_next_effect");
  next_effect_->SetScale(0.8);
  // (60, 24) is the middle of the 120 x 48 button that carries the effect.
  next_effect_->SetPosition(60, 24);
  next_effect_->SetVisible(false);
  btn_next_->AddChild(next_effect_, 10);

  arrow_ = Centred<engine::ImageView>(ResPath::GetMainui("task_arrow_left"));
  arrow_->SetName("mijing_arrow");
  arrow_->SetContentSize({52, 52});
  // The arrow's centre is 26 beyond the pane's right edge. After the pane slides left by its own
  // width, the arrow's centre is still 26 inside the view border, so it can be pressed to bring
  // the pane back.
  arrow_->SetPosition(kPaneSize.width + 26, 215);
  arrow_->SetTouchEnabled(true);
  arrow_->AddClickEventListener([this](engine::Node*) { OnSwitchClick(); });
  btn_container_->TextureLayout()->AddChild(arrow_, 10);
  team_pane_.Init(btn_container_.get(), kPaneSize.width, 143);

  // Both containers start hidden; SetShow reveals them.
  container_->setVisible(false);
  btn_container_->setVisible(false);
}

void MainuiCrossBossMijingPane::DeleteMe() {
  // The quest's callback uses this object, so it is cancelled before anything else is taken down.
  timer_.Cancel();
  buy_alert_.reset();
  alert_window_.reset();
  // The team pane was built inside btn_container_, so it is torn down before that container goes.
  team_pane_.DeleteMe();
  if (container_) container_->removeFromParent();
  if (btn_container_) btn_container_->removeFromParent();
  container_.reset();
  btn_container_.reset();
  MainuiPart::DeleteMe();
}

void MainuiCrossBossMijingPane::SetShow(bool show) {
  if (!container_ || !btn_container_) return;
  // Simple mode overrides the request: even SetShow(true) hides both containers, and no panel data
  // is asked for.
  if (MainuiCtrl::Instance && MainuiCtrl::Instance->GetSimpleModel()) {
    container_->setVisible(false);
    btn_container_->setVisible(false);
    return;
  }
  container_->setVisible(show);
  btn_container_->setVisible(show);
  // Hiding asks too: the last panel then matches the floor left.
  if (CrossBossMijingCtrl::Instance) CrossBossMijingCtrl::Instance->GetPanelInfo();
}

void MainuiCrossBossMijingPane::OnDataBack() {
  const CrossBossMijingCtrl* ctrl = CrossBossMijingCtrl::Instance;
  if (!ctrl || !ctrl->info() || !container_) return;
  const CrossBossMiJingPanel& info = *ctrl->info();
  // The scene is remembered at redraw time; the walk handlers use this value and do not look the
  // scene up again.
  scene_id_ = Scene::Instance ? Scene::Instance->GetSceneId() : 0;
  floor_ = CrossBossMijingCtrl::GetFloorBySceneId(scene_id_);
  floor_data_ = CrossBossMijingCtrl::FloorByIdx(floor_);
  title_->SetString(Scene::Instance ? Scene::Instance->GetSceneName() : "");
  // Only 1 counts as alive. The next-floor button is then visible but disabled, whatever npcState
  // says, and the exit button keeps its left place beside it.
  if (info.bossState == 1) {
    boss_state_->SetString("未击杀");
    boss_state_->SetTextColor(kRed);
    boss_link_->SetVisible(true);
    btn_next_->SetVisible(true);
    btn_next_->SetEnabled(false);
    next_effect_->SetVisible(false);
    btn_exit_->SetPositionX(kLeaveLeftX);
  } else {
    boss_state_->SetString("已击杀");
    boss_state_->SetTextColor(kGreen);
    boss_link_->SetVisible(false);
    // With the boss dead, npcState 1 enables the next-floor button with its glow; any other value
    // hides both and moves the exit button to the centre.
    const bool open = info.npcState == 1;
    btn_next_->SetVisible(open);
    btn_next_->SetEnabled(open);
    next_effect_->SetVisible(open);
    if (open) {
      const AnimPath path = ResPath::GetEffectUiAnimPath(kNextEffect);
      // Without an effect path no animation is set, and the button works all the same.
      if (!path.empty()) next_effect_->SetAnimation(path.path, path.name, engine::kMaxLoops, FrameTime::Effect);
    }
    btn_exit_->SetPositionX(open ? kLeaveLeftX : kLeaveCentreX);
  }
  if (!floor_data_) {
    // A panel outside the floor scenes: nothing of a floor to draw.
    buff_->SetString("");
    link_buy_->SetString("");
    link_buy_->SetTouchEnabled(false);
  } else {
    buff_->SetString("负面状态：" + floor_data_->buffDesc);
    // Any non-zero hasBuy counts as bought: the name is then cut to whole characters within
    // kBoughtNameBytes, and the line stops being a link. An unbought item shows its full name.
    const bool bought = info.hasBuy != 0;
    link_buy_->SetString(bought ? "已购买" + FirstBytes(floor_data_->itemName, kBoughtNameBytes)
                                : "购买" + floor_data_->itemName);
    link_buy_->SetTouchEnabled(!bought);
    link_buy_->SetUnderline(!bought);
  }
  cd_time_ = info.leftTime;
  FlushTime();
  // Data can arrive many times while the pane is open. Cancelling first leaves a single quest
  // running; two would each lower cd_time_ and the clock would run at double speed.
  timer_.Cancel();
  timer_ = GlobalTimerQuest::AddRunQuest([this] { FlushTime(); }, 1);
}

// Shows the value before lowering it, so a leftTime of 2 reads 2, then 1, then blank. OnDataBack's
// direct call shows the first value at once.
void MainuiCrossBossMijingPane::FlushTime() {
  if (!time_) return;
  if (cd_time_ <= 0) {
    time_->SetString("");
    return;
  }
  time_->SetString(FormatText(Language::Text("Common", "CDStr"), TimeUtil::FormatSecond(cd_time_)));
  --cd_time_;
}

void MainuiCrossBossMijingPane::OnFindBossClick() {
  MainRole* role = GetMainRole();
  const CrossBossMijingCtrl* ctrl = CrossBossMijingCtrl::Instance;
  if (!role || !ctrl || !ctrl->info()) return;
  role->SetIsAutoFight(false);
  // The boss position is read from the controller at the moment of the press, so it follows the
  // latest panel. Without floor data the monster id passed is 0.
  role->LeaveFor(scene_id_, ctrl->info()->bossX, ctrl->info()->bossY, MoveEndType::FightByMonsterIdAutoFight,
                 floor_data_ ? floor_data_->monsterId : 0);
}

// Works like the walk to the boss but ends as an NPC task. The press gets this far only once
// OnDataBack has enabled the button.
void MainuiCrossBossMijingPane::OnFindNpcClick() {
  MainRole* role = GetMainRole();
  const CrossBossMijingCtrl* ctrl = CrossBossMijingCtrl::Instance;
  if (!role || !ctrl || !ctrl->info()) return;
  role->SetIsAutoFight(false);
  role->LeaveFor(scene_id_, ctrl->info()->npcX, ctrl->info()->npcY, MoveEndType::NpcTask,
                 floor_data_ ? floor_data_->npcId : 0);
}

void MainuiCrossBossMijingPane::OnBuyTextClick() {
  if (!floor_data_) return;
  // The alert is made on the first press and kept; its text is set again each time because the
  // floor may have changed since.
  if (!buy_alert_) buy_alert_ = MakeView<Alert>();
  buy_alert_->SetLableString(floor_data_->purchaseNotice);
  // Captures nothing, so the callback does not depend on this pane still existing. The floor is
  // worked out when OK is pressed, from the scene the player is in then; -1 stands for no scene.
  buy_alert_->SetOkFunc([] {
    const int floor = Scene::Instance ? CrossBossMijingCtrl::GetFloorBySceneId(Scene::Instance->GetSceneId()) : -1;
    if (CrossBossMijingCtrl::Instance) CrossBossMijingCtrl::Instance->SendBuyBuff(floor);
  });
  buy_alert_->Open();
}

void MainuiCrossBossMijingPane::ExitFuben() {
  if (!alert_window_) alert_window_ = MakeView<Alert>();
  alert_window_->SetLableString(Language::Text("CrossActivity", "ExitActivity"));
  // The leave request goes out only after OK, and the scene is looked up at that point.
  alert_window_->SetOkFunc([] {
    if (Scene::Instance) Scene::Instance->QuitActiveFubenReq(2);
  });
  alert_window_->Open();
}

void MainuiCrossBossMijingPane::OnSwitchClick() {
  if (!container_ || !btn_container_) return;
  // True means unfolded: the pane goes to orig_pos_ and the arrow points left. False sends it to
  // target_pos_ with the arrow pointing right.
  arrow_pressed_ = !arrow_pressed_;
  arrow_->LoadTexture(ResPath::GetMainui(arrow_pressed_ ? "task_arrow_left" : "task_arrow_right"));
  const engine::Vec2 to = arrow_pressed_ ? orig_pos_ : target_pos_;
  for (MainuiMultiLayout* c : {container_.get(), btn_container_.get()}) {
    // A press during the 0.2-second slide drops the unfinished move, so the new one starts from
    // where the container is and the two do not compete.
    c->stopAllActions();
    c->MoveTo(0.2, to.x, to.y);
  }
}

void MainuiCrossBossMijingPane::OnChangeModel() {
  if (MainuiCtrl::Instance && MainuiCtrl::Instance->GetSimpleModel()) {
    // Simple mode is already on here, so SetShow takes its early exit and hides both containers
    // without asking for panel data.
    SetShow(false);
    return;
  }
  // Back from simple mode on a floor, a land-war scene that hides the land-war pane: the pane
  // shows again by itself; elsewhere nothing changes.
  const int scene = Scene::Instance ? Scene::Instance->GetSceneId() : 0;
  // All three tests must hold; a land-war scene whose floor is 0 leaves the pane as it was.
  if (CrossServiceZongHengDaLuCtrl::IsZongHengDaLuMap(scene) &&
      CrossServiceZongHengDaLuCtrl::IsHideLeftPanelScene(scene) && CrossBossMijingCtrl::GetFloorBySceneId(scene) > 0)
    SetShow(true);
}

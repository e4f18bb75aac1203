/*
 * Shows the role's HP and MP as two halves of an orb, each with a fill, a percent text and a
 * surface line, plus a detail panel revealed by holding the orb. The constructor subscribes to
 * events and Init creates the nodes, so handlers that touch nodes check for them first. Attribute
 * changes and the role info event both end in UpdateHalf, which refreshes one half's widgets from
 * a single current and maximum pair. Attack mode, team, buff and recording have their own
 * handlers, and OnChangeModel slides the whole container when the layout mode changes.
 */
#include "game/mainui/mainui_hp_mp_bar.h"

#include <cmath>
#include <limits>

#include "core/login_event_type.h"
#include "core/render_unit.h"
#include "core/setting_event_type.h"
#include "engine/game_scene.h"
#include "game/chat/arm_sound_event.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/cross_service_zonghengdalu/cross_service_zong_heng_da_lu_ctrl.h"
#include "game/events/main_ui_event_type.h"
#include "game/events/object_event_type.h"
#include "game/events/other_event_type.h"
#include "game/mainui/hud_centred.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_head_bar.h"
#include "game/mainui/mainui_view.h"
#include "game/role/role_data.h"
#include "game/scene/scene.h"
#include "game/team/team_data.h"

namespace {

// Without role data every attribute reads 0, and the guards on the maximum turn 0 of 0 into an
// empty half.
std::int64_t Attr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

double ScreenWidth() {
  engine::GameScene* scene = engine::GameScene::Current();
  // The fixed width stands in while no scene is running; OnChangeModel measures again later.
  return scene ? scene->GetScreenSize().width : 1136;
}

// The orb: 100 across, its local origin at the bottom centre.
constexpr double kOrbSize = 100;
constexpr double kOrbY = 8;

}  // namespace

// A maximum of zero or less counts as 1, which avoids dividing by zero. The result is not clamped:
// 150 of 100 gives 1.5.
double MainuiHpMpBar::Ratio(std::int64_t current, std::int64_t maximum) {
  if (maximum <= 0) maximum = 1;
  return static_cast<double>(current) / static_cast<double>(maximum);
}

std::string MainuiHpMpBar::PercentText(std::int64_t current, std::int64_t maximum) {
  if (maximum <= 0) maximum = 1;
  // Whole numbers, so 600/1000 reads 60 and not 59; wide enough for any value a server sends.
  const __int128 scaled = static_cast<__int128>(current) * 100;
  // Integer division cuts toward zero, so the next step lowers a negative result that left a
  // remainder, making the rounding always downward. For -1 of 1000, scaled is -100, the division
  // gives 0 and the text becomes -1%, while 1 of 3 stays at 33%.
  __int128 percent = scaled / maximum;
  if (scaled % maximum != 0 && (scaled < 0) != (maximum < 0)) --percent;
  // The percent can outgrow 64 bits, for example when the largest 64-bit value meets a maximum of
  // 1 and is multiplied by 100. It is limited to the 64-bit range before the narrowing cast, which
  // would otherwise change the number.
  constexpr __int128 kTop = std::numeric_limits<std::int64_t>::max(),
                     kBottom = std::numeric_limits<std::int64_t>::min();
  return std::to_string(static_cast<std::int64_t>(percent > kTop ? kTop : percent < kBottom ? kBottom : percent)) + "%";
}

// Events can arrive from here on, before Init has built any node. The token is kept so that
// DeleteMe can end the attribute subscription, whose callback holds this.
MainuiHpMpBar::MainuiHpMpBar(MainuiView* view) : MainuiPart(view), screen_w(ScreenWidth()) {
  if (RoleData::Instance) {
    attr_token_ = RoleData::Instance->NotifyAttrChange(
        [this](int key, std::int64_t value, std::int64_t) { RoleDataChangeCallback(key, value); });
  }
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { OnRoleInfoInit(); });
  Bind(MainUIEventType::TARGET_TOGGLE_STATE, [this](bool flag) { OnTargetToggleStateChange(flag); });
  Bind(OtherEventType::TEAM_INFO_CHANGE, [this] { OnTeamInfoChange(); });
  Bind(ObjectEventType::OBJ_BUFF_CHANGE, [this](std::int64_t id) { OnObjBuffChange(id); });
  Bind(MainUIEventType::MAINUI_SIMPLE_CHANGE, [this] { OnChangeModel(); });
  Bind(SettingEventType::SYSTEM_SETTING_CHANGE,
       [this](int setting, std::int64_t value) { record_.OnSettingChange(setting, value); });
  Bind(ArmSoundEvent::ARMSOUND_UPLOAD_COMPLETE, [this](const std::string& name) { record_.OnUploadComplete(name); });
  Bind(ArmSoundEvent::ARMSOUND_UPLOAD_ERROR, [this](const std::string& name) { record_.OnUploadError(name); });
}

// The qualified name spells out that this class's version runs, as it would in a destructor
// anyway. It may follow an explicit DeleteMe, so the cleanup has to cope with members that are
// already empty.
MainuiHpMpBar::~MainuiHpMpBar() { MainuiHpMpBar::DeleteMe(); }

void MainuiHpMpBar::Init(MainuiMultiLayout* root) {
  MainuiPart::Init(root);
  engine::Node* layer = root ? root->TextureLayout() : nullptr;
  if (!layer) return;
  container_ = engine::Node::Create();
  container_->SetName("hp_mp_bar");
  container_->SetAnchorPoint({0, 0});
  // OnChangeModel computes x by the same formula, so change both together or the bar will shift
  // sideways on the first mode change.
  container_->SetPosition(screen_w / 2 - VIEW_BORDER_RECT.r, kParkedY);
  layer->AddChild(container_, kContainerZ);

  // Children are placed from the container's origin, where the orb is centred: negative x lies
  // left of the orb, positive x right of it.
  buff_btn_.GetView()->SetPosition(-190, 40);
  container_->AddChild(engine::RefPtr<engine::Node>(buff_btn_.GetView()), 1);

  atk_mode_btn_ = engine::Button::Create(ResPath::GetMainui("md_0"));
  atk_mode_btn_->SetName("simple_btn_atk_mode");
  atk_mode_btn_->SetContentSize({60, 60});
  atk_mode_btn_->SetAnchorPoint({0.5, 0.5});
  atk_mode_btn_->SetPosition(-110, 40);
  atk_mode_btn_->AddClickEventListener([this](engine::Node*) { OnClickAttackMode(); });
  container_->AddChild(atk_mode_btn_, 1);

  BuildOrb();

  team_btn_ = engine::Button::Create(ResPath::GetMainui("simple_team_btn"));
  team_btn_->SetName("simple_team_btn");
  team_btn_->SetContentSize({70, 70});
  team_btn_->SetAnchorPoint({0.5, 0.5});
  team_btn_->SetPosition(120, 40);
  team_btn_->AddClickEventListener([this](engine::Node*) { OnTeamIconClick(); });
  auto word = Centred<engine::ImageView>(ResPath::GetMainui("icon_24_word"));
  word->SetName("simple_team_word");
  word->SetPosition(35, 10);
  team_btn_->AddChild(word, 1);
  team_num_ = Centred<engine::ImageView>(ResPath::GetMainui("team_num_1"));
  team_num_->SetName("simple_team_num");
  team_num_->SetPosition(62, 62);
  team_btn_->AddChild(team_num_, 2);
  team_red_ = Centred<engine::ImageView>(ResPath::GetCommon("remind_bg"));
  team_red_->SetName("simple_team_red");
  team_red_->SetPosition(62, 62);
  team_btn_->AddChild(team_red_, 3);
  container_->AddChild(team_btn_, 1);

  // Comes after team_num_ and team_red_ are created, since the handler returns early without them.
  // It also hides whichever marker does not apply, as both are built visible.
  OnTeamInfoChange();
  BuildRecordButtons();
}

void MainuiHpMpBar::BuildOrb() {
  orb_ = engine::Node::Create();
  orb_->SetName("hp_mp_orb");
  orb_->SetPosition(0, kOrbY);
  container_->AddChild(orb_, 2);

  auto back = engine::ImageView::Create(ResPath::GetMainui("hp_mp_bg"));
  back->SetName("hp_mp_bg");
  back->SetAnchorPoint({0.5, 0});
  orb_->AddChild(back, 0);

  // The halves: each fill shows its looping effect through the stencil up to its ratio.
  auto hp_fill = HandleRenderUnit::CreateEffect("31", nullptr, {}, {}, 10);
  hp_mask_ = std::make_unique<MaskProgressBar>(nullptr, hp_fill, ResPath::GetCommon("img9_9"),
                                               engine::Size{kOrbSize / 2, kOrbSize});
  hp_mask_->getView()->SetName("hp_mask");
  // Each half is 50 wide, so x -25 is the middle of the left half and 25 that of the right; y 50
  // is half the orb's height.
  hp_mask_->getView()->SetPosition(-kOrbSize / 4, kOrbSize / 2);
  orb_->AddChild(engine::RefPtr<engine::Node>(hp_mask_->getView()), 1);
  auto mp_fill = HandleRenderUnit::CreateEffect("32", nullptr, {}, {}, 10);
  mp_mask_ = std::make_unique<MaskProgressBar>(nullptr, mp_fill, ResPath::GetCommon("img9_9"),
                                               engine::Size{kOrbSize / 2, kOrbSize});
  mp_mask_->getView()->SetName("mp_mask");
  mp_mask_->getView()->SetPosition(kOrbSize / 4, kOrbSize / 2);
  orb_->AddChild(engine::RefPtr<engine::Node>(mp_mask_->getView()), 1);

  // The surface lines, clipped to the orb's round area.
  auto clip = engine::Layout::Create();
  clip->SetName("hp_mp_line_clip");
  clip->SetClippingEnabled(true);
  clip->SetContentSize({98, 98});
  clip->SetAnchorPoint({0.5, 0});
  clip->SetPosition(0, 1);
  orb_->AddChild(clip, 2);
  auto shape = engine::ImageView::Create(ResPath::GetMainui("hp_mp_bg2"));
  shape->SetName("hp_mp_line_shape");
  shape->SetVisible(false);
  clip->AddChild(shape, 0);
  // The lines sit in the orb's coordinates (x from the centre, y from the bottom).
  auto lines = engine::Node::Create();
  lines->SetName("hp_mp_lines");
  // Cancels the clip's own offset. The clip is 98 wide and centred, so its left edge is at orb x
  // -49, and its bottom is at orb y 1; shifting by 49 and -1 puts this node's origin back on the
  // orb's.
  lines->SetPosition(49, -1);
  clip->AddChild(lines, 1);
  hp_line_ = HandleRenderUnit::CreateEffect("1086", nullptr, {}, {}, 10);
  hp_line_->SetName("hp_line");
  // Height 104 is what UpdateHalf gives a full half, matching the initial 100% texts.
  hp_line_->SetPosition(-28, 104);
  lines->AddChild(hp_line_, 1);
  mp_line_ = HandleRenderUnit::CreateEffect("1087", nullptr, {}, {}, 10);
  mp_line_->SetName("mp_line");
  mp_line_->SetPosition(30, 104);
  lines->AddChild(mp_line_, 1);

  auto frame = engine::ImageView::Create(ResPath::GetMainui("hp_qiu_bg"));
  frame->SetName("hp_qiu_bg");
  frame->SetAnchorPoint({0.5, 0});
  orb_->AddChild(frame, 3);
  auto desc = engine::ImageView::Create(ResPath::GetMainui("hp_mp_desc"));
  desc->SetName("hp_mp_desc");
  desc->SetAnchorPoint({0.5, 0});
  orb_->AddChild(desc, 4);

  hp_percent_ = engine::Text::Create("100%", 18);
  hp_percent_->SetName("hp_percent_text");
  hp_percent_->SetTextAreaSize({50, 20});
  hp_percent_->SetTextHorizontalAlignment(engine::Text::HAlign::Center);
  hp_percent_->SetPosition(-kOrbSize / 4, kOrbSize / 2);
  orb_->AddChild(hp_percent_, 5);
  mp_percent_ = engine::Text::Create("100%", 18);
  mp_percent_->SetName("mp_percent_text");
  mp_percent_->SetTextAreaSize({50, 20});
  mp_percent_->SetTextHorizontalAlignment(engine::Text::HAlign::Center);
  mp_percent_->SetPosition(kOrbSize / 4, kOrbSize / 2);
  orb_->AddChild(mp_percent_, 5);

  touch_board_ = engine::ImageView::Create(ResPath::GetMainui("hp_mp_bg2"));
  touch_board_->SetName("hp_mp_touch");
  touch_board_->SetContentSize({98, 98});
  touch_board_->SetAnchorPoint({0.5, 0});
  // Fully transparent, so it draws nothing and serves only as the orb's touch area.
  touch_board_->SetOpacity(0);
  touch_board_->SetTouchEnabled(true);
  touch_board_->AddTouchEventListener(
      [this](engine::Node*, engine::TouchPhase phase, const engine::Touch&) { OnTouchEvent(phase); });
  orb_->AddChild(touch_board_, 6);

  detail_ = engine::Node::Create();
  detail_->SetName("hp_mp_detail");
  detail_->SetPosition(0, kDetailY);
  // Stays hidden until the hold timer in OnTouchEvent fires.
  detail_->SetVisible(false);
  container_->AddChild(detail_, 3);
  hp_detail_bar_ = Centred<engine::LoadingBar>(ResPath::GetMainui("loading_hp"), 100);
  hp_detail_bar_->SetName("hp_detail_bar");
  hp_detail_bar_->SetContentSize({227, 16});
  hp_detail_bar_->SetPosition(0, 24);
  detail_->AddChild(hp_detail_bar_, 0);
  mp_detail_bar_ = Centred<engine::LoadingBar>(ResPath::GetMainui("loading_mp"), 100);
  mp_detail_bar_->SetName("mp_detail_bar");
  mp_detail_bar_->SetContentSize({214, 16});
  mp_detail_bar_->SetPosition(0, 0);
  detail_->AddChild(mp_detail_bar_, 0);
  hp_detail_text_ = engine::Text::Create("", 20);
  hp_detail_text_->SetName("hp_detail_text");
  hp_detail_text_->SetTextAreaSize({250, 20});
  hp_detail_text_->SetTextHorizontalAlignment(engine::Text::HAlign::Center);
  hp_detail_text_->SetPosition(0, 24);
  detail_->AddChild(hp_detail_text_, 1);
  mp_detail_text_ = engine::Text::Create("", 20);
  mp_detail_text_->SetName("mp_detail_text");
  mp_detail_text_->SetTextAreaSize({250, 20});
  mp_detail_text_->SetTextHorizontalAlignment(engine::Text::HAlign::Center);
  mp_detail_text_->SetPosition(0, 0);
  detail_->AddChild(mp_detail_text_, 1);
}

// The attribute token and the hold timer go first, because their callbacks use this object and its
// nodes. Clearing container_ matters beyond freeing it: UpdateHp and UpdateMp dereference the
// masks reset here, and their check of container_ is what stops them afterwards.
void MainuiHpMpBar::DeleteMe() {
  MainuiPart::DeleteMe();
  attr_token_.Reset();
  timer.Cancel();
  record_.Release();
  atk_menu_.DeleteMe();
  StopExteriorEffect();
  hp_mask_.reset();
  mp_mask_.reset();
  if (container_) container_->RemoveFromParent();
  container_ = nullptr;
}

// The passed value is ignored, since a ratio needs both current and maximum; each update reads the
// pair afresh from RoleData. A change of the maximum alone therefore also moves the fill.
void MainuiHpMpBar::RoleDataChangeCallback(int key, std::int64_t /*value*/) {
  if (key == OBJ_ATTR::CREATURE_HP || key == OBJ_ATTR::CREATURE_MAX_HP) UpdateHp();
  else if (key == OBJ_ATTR::CREATURE_MP || key == OBJ_ATTR::CREATURE_MAX_MP) UpdateMp();
}

// The attribute callback does not follow the attack mode, so it is read here together with the
// first HP and MP values.
void MainuiHpMpBar::OnRoleInfoInit() {
  UpdateHp();
  UpdateMp();
  SetAttackMode(static_cast<int>(Attr(OBJ_ATTR::ACTOR_PK_MODE)));
}

void MainuiHpMpBar::UpdateHp() {
  if (!container_) return;
  // UpdateHalf sets the line's whole position, so -28 here and 30 in UpdateMp must match the x
  // values given in BuildOrb.
  UpdateHalf(Attr(OBJ_ATTR::CREATURE_HP), Attr(OBJ_ATTR::CREATURE_MAX_HP), *hp_percent_, *hp_mask_, *hp_detail_bar_,
             *hp_detail_text_, *hp_line_, -28);
}

void MainuiHpMpBar::UpdateMp() {
  if (!container_) return;
  UpdateHalf(Attr(OBJ_ATTR::CREATURE_MP), Attr(OBJ_ATTR::CREATURE_MAX_MP), *mp_percent_, *mp_mask_, *mp_detail_bar_,
             *mp_detail_text_, *mp_line_, 30);
}

// One ratio drives the fill, the detail bar and the line, while the percent text is computed from
// the whole numbers. For 300 of 400 the mask gets 0.75, the bar 75, the text reads 75% and the
// line sits at 0.75 * 96 + 8 = 80.
void MainuiHpMpBar::UpdateHalf(std::int64_t current, std::int64_t maximum, engine::Text& percent, MaskProgressBar& mask,
                               engine::LoadingBar& detail_bar, engine::Text& detail_text, engine::Node& line,
                               double line_x) {
  const double r = Ratio(current, maximum);
  percent.SetString(PercentText(current, maximum));
  mask.setProgressPercent(r);
  detail_bar.SetPercent(r * 100);
  // Uses the same substitute maximum as Ratio and PercentText, so the detail text agrees with the
  // bar.
  detail_text.SetString(FormatHpMpText(current, maximum <= 0 ? 1 : maximum));
  // The surface line: height 8 for an empty half, 104 for a full one.
  line.SetPosition(line_x, r * 96 + 8);
}

// The mode number is part of the texture name, so mode 2 loads md_2 and each mode in use needs its
// own image. The value is stored and passed to the menu even when the button has not been built.
void MainuiHpMpBar::SetAttackMode(int mode) {
  atk_mode = mode;
  if (atk_mode_btn_) atk_mode_btn_->LoadTextures(ResPath::GetMainui("md_" + std::to_string(mode)));
  atk_menu_.SetAttackMode(mode);
}

void MainuiHpMpBar::OnClickAttackMode() {
  if (!container_ || !atk_mode_btn_) return;
  atk_menu_.OnClickAttackMode(container_.get(), atk_mode_btn_->GetPosition(), kContainerZ);
}

// Pressing starts a timer that reveals the detail panel after kHoldSeconds. Lifting earlier
// cancels it, so a short tap shows nothing.
void MainuiHpMpBar::OnTouchEvent(engine::TouchPhase phase) {
  switch (phase) {
    case engine::TouchPhase::Began:
      // A second Began while the timer is pending does not restart the wait.
      if (!timer.Active()) {
        timer = GlobalTimerQuest::AddDelayTimer(
            [this] {
              if (detail_) detail_->SetVisible(true);
            },
            kHoldSeconds);
      }
      break;
    // Moving the finger neither cancels the wait nor hides an open panel.
    case engine::TouchPhase::Moved:
      break;
    case engine::TouchPhase::Ended:
    // Handled like a normal release; otherwise an interrupted touch would leave the panel open.
    case engine::TouchPhase::Cancelled:
      timer.Cancel();
      if (detail_) detail_->SetVisible(false);
      break;
  }
}

void MainuiHpMpBar::OnTeamIconClick() {
  if (!can_team) return;
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::Team);
}

// The member count and the red mark share one spot on the button, so at most one is shown. Both
// are hidden first to clear the previous state: three members then show team_num_3, while no
// members shows the red mark only on a ZongHengDaLu map.
void MainuiHpMpBar::OnTeamInfoChange() {
  if (!team_num_ || !team_red_) return;
  const int count = TeamData::Instance ? TeamData::Instance->GetMemberNum() : 0;
  team_red_->SetVisible(false);
  team_num_->SetVisible(false);
  if (count > 0) {
    team_num_->LoadTexture(ResPath::GetMainui("team_num_" + std::to_string(count)));
    team_num_->SetVisible(true);
    return;
  }
  const int scene_id = Scene::Instance ? Scene::Instance->GetSceneId() : 0;
  if (CrossServiceZongHengDaLuCtrl::IsZongHengDaLuMap(scene_id)) team_red_->SetVisible(true);
}

void MainuiHpMpBar::OnObjBuffChange(std::int64_t obj_id) { buff_btn_.OnObjBuffChange(obj_id); }

void MainuiHpMpBar::OnClickBuff() { MainuiBuffButton::OpenMainRoleBuffTip(); }

void MainuiHpMpBar::OnChangeModel() {
  // Measured again because the screen width may have changed, and stored even when there is no
  // container to move.
  screen_w = ScreenWidth();
  if (!container_) return;
  const bool simple = MainuiCtrl::Instance && MainuiCtrl::Instance->GetSimpleModel();
  // Stops a slide still under way, so that two moves do not pull the container to different
  // heights.
  container_->StopAllActions();
  container_->RunAction(
      engine::MoveTo::Create(kMoveSeconds, {screen_w / 2 - VIEW_BORDER_RECT.r, simple ? 0.0 : kParkedY}));
}

// Does nothing while an effect is already running; StopExteriorEffect clears the pointer, which
// lets it start again.
void MainuiHpMpBar::PlayExteriorEffect() {
  if (effect || !container_) return;
  effect = Centred<engine::ImageView>(ResPath::GetSkillIcon("common_exterior_effect"));
  effect->SetName("hp_mp_exterior_effect");
  effect->SetPosition(0, 25);
  effect->SetScale(0.4);
  container_->AddChild(effect, 10);
  // A raw pointer is enough because the node itself runs the action. A counted reference inside
  // the callback could keep the node alive through its own action.
  engine::Node* node = effect.get();
  // Each round grows the image from 0.4 to full scale while it fades out over one second, then the
  // callback restores scale and opacity. Without that reset the second round would start
  // full-sized and invisible.
  effect->RunAction(engine::RepeatForever::Create(engine::Sequence::Create({
      engine::Spawn::Create({engine::ScaleTo::Create(1, 1), engine::FadeOut::Create(1)}),
      engine::CallFunc::Create([node] {
        node->SetScale(0.4);
        node->SetOpacity(255);
      }),
  })));
}

// Ends the endless action before the node is released; DeleteMe calls this while the container
// still exists.
void MainuiHpMpBar::StopExteriorEffect() {
  if (!effect) return;
  effect->StopAllActions();
  effect->RemoveFromParent();
  effect = nullptr;
}

/*
 * Shows at most one automatic state of the main role at a time as a looping animation, and ties
 * the fly shoe, its bubble and its countdown to the path state. Init creates the widgets and then
 * binds the events; most of those events lead to OnAutoFightChange, which reads the role's flags
 * afresh, stops the state that ended and plays the current one. The shoe's tap and the end of its
 * countdown meet in GoToFly. The strike flash, the potion warning and the scene line run beside
 * this, each with its own guard against restarting or going stale.
 */
#include "game/mainui/mainui_fight_state_effect.h"

#include <algorithm>

#include "config/config_manager.h"
#include "core/render_unit.h"
#include "core/scene_event_type.h"
#include "core/setting_event_type.h"
#include "core/stage_consts.h"
#include "engine/game_scene.h"
#include "engine/log.h"
#include "game/common/colours.h"
#include "game/mainui/hud_colour.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/object_event_type.h"
#include "game/events/other_event_type.h"
#include "game/guide/guide_data.h"
#include "game/role/role_data.h"
#include "game/scene/scene.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/task/task_ctrl.h"
#include "runtime/format_text.h"
#include "runtime/status.h"

namespace {

constexpr int kFlashTag = 0x4641;
constexpr int kPotionTag = 0x4642;

// Gives null both before a scene exists and when the scene has no main role, so callers need a
// single check.
MainRole* TheMainRole() { return Scene::Instance ? Scene::Instance->GetMainRole() : nullptr; }

// Read again on each call, so a tap or an expiring countdown acts on the task of the path at that
// moment, not on the one the shoe was first shown for. Empty when there is no role or the path
// serves no task.
std::optional<int> PathTask() {
  MainRole* role = TheMainRole();
  return role ? role->path_action_info.task_id : std::nullopt;
}

// Pathing and escorting share one animation. Mining takes its path from GetEffectAnimPath, the
// others from GetEffectUiAnimPath, so a new state must pick the right lookup as well as the right
// id.
AnimPath EffectOf(int type) {
  switch (type) {
    case AutoType::FindPath:
    case AutoType::Escort:
      return ResPath::GetEffectUiAnimPath(ResPath::AutoFindPath);
    case AutoType::Guaji:
      return ResPath::GetEffectUiAnimPath(ResPath::AutoGuaji);
    case AutoType::Mine:
      return ResPath::GetEffectAnimPath(ResPath::MiningEffect);
    case AutoType::XunBaoPath:
      return ResPath::GetEffectUiAnimPath(MainuiFightStateEffect::kXunBaoPathEffect);
    default:
      return {};
  }
}

}  // namespace

// The qualified call states that no override in a subclass can run at this point. DeleteMe may
// already have been called by then, so whatever is added to it must bear running twice.
MainuiFightStateEffect::~MainuiFightStateEffect() { MainuiFightStateEffect::DeleteMe(); }

void MainuiFightStateEffect::Init(MainuiMultiLayout* root) {
  MainuiPart::Init(root);
  // Without both layers nothing is created and nothing is bound. The handlers that can still be
  // called from outside therefore test their widget for null first.
  if (!root || !root->TextureLayout() || !root->TextLayout()) return;
  engine::GameScene* scene = engine::GameScene::Current();
  const engine::Size screen = scene ? scene->GetScreenSize() : engine::Size{1136, 640};
  // Horizontal centre that the widgets below are placed from: 568 on a screen 1136 wide.
  const double cx = screen.width / 2;
  engine::Node* tex = root->TextureLayout();

  // Anchored at its lower left corner and stretched to the screen's size. Scale-9 stretching keeps
  // the corners of the frame picture in shape. Order 0 puts it under the other widgets of this
  // layer.
  be_atk_effect = engine::ImageView::Create(ResPath::GetMainui("main_role_attacked"));
  be_atk_effect->SetName("be_atk_effect");
  be_atk_effect->SetScale9Enabled(true);
  be_atk_effect->SetContentSize(screen);
  be_atk_effect->SetAnchorPoint({0, 0});
  be_atk_effect->SetVisible(false);
  tex->AddChild(be_atk_effect, 0);

  map_desc_txt = engine::Text::Create("", 28);
  map_desc_txt->SetName("map_desc_txt");
  map_desc_txt->SetTextAreaSize({screen.width, 34});
  map_desc_txt->SetTextHorizontalAlignment(engine::Text::HAlign::Center);
  map_desc_txt->SetTextColor(HudColour(COLOR3B::ORANGE));
  map_desc_txt->EnableOutline({0, 0, 0}, 1);
  map_desc_txt->SetPosition(cx, kBaseY - 60);
  map_desc_txt->SetVisible(false);
  root->TextLayout()->AddChild(map_desc_txt, 1);

  auto_fight_effect = engine::AnimSprite::Create();
  auto_fight_effect->SetName("auto_fight_effect");
  auto_fight_effect->SetPosition(cx, kBaseY + 20);
  tex->AddChild(auto_fight_effect, 1);

  fly_shoe = engine::Button::Create(ResPath::GetMainui("fly_shoe"));
  fly_shoe->SetName("fly_shoe");
  fly_shoe->SetContentSize({70, 70});
  fly_shoe->SetAnchorPoint({0.5, 0.5});
  // With kBaseY at 205 the shoe's centre is at y 295, and at x 718 on a 1136 wide screen.
  fly_shoe->SetPosition(cx + 150, kBaseY + 90);
  fly_shoe->AddClickEventListener([this](engine::Node*) { GoToFly(); });
  fly_shoe->SetVisible(false);
  tex->AddChild(fly_shoe, 2);
  auto free_fly = engine::Text::Create(Language::Text("Common", "FreeFly"), 20);
  free_fly->SetName("fly_shoe_text");
  free_fly->SetTextColor(HudColour(COLOR3B::GREEN));
  free_fly->EnableOutline({0, 0, 0}, 1);
  // Relative to the 70 by 70 button: x 35 is its middle, and y -6 puts the caption at its lower
  // edge.
  free_fly->SetPosition(35, -6);
  fly_shoe->AddChild(free_fly, 1);

  // A bare node that groups tail, body and text, so one SetVisible shows or hides the whole
  // bubble. The shoe stands 150 to its left, hence the tail's negative x.
  prompt_frame = engine::Node::Create();
  prompt_frame->SetName("fly_shoe_prompt");
  prompt_frame->SetPosition(cx + 300, kBaseY + 90);
  prompt_frame->SetVisible(false);
  tex->AddChild(prompt_frame, 2);
  auto tail = engine::ImageView::Create(ResPath::GetCommon("chat_bubble_desc"));
  tail->SetName("fly_shoe_prompt_tail");
  tail->SetPosition(-108, 0);
  prompt_frame->AddChild(tail, 0);
  auto body = engine::ImageView::Create(ResPath::GetCommon("chat_bubble"));
  body->SetName("fly_shoe_prompt_body");
  body->SetScale9Enabled(true);
  body->SetContentSize({200, 40});
  prompt_frame->AddChild(body, 0);
  fly_shoe_time_text = engine::Text::Create("", 22);
  fly_shoe_time_text->SetName("fly_shoe_time_text");
  fly_shoe_time_text->SetTextAreaSize({250, 24});
  fly_shoe_time_text->SetTextHorizontalAlignment(engine::Text::HAlign::Center);
  prompt_frame->AddChild(fly_shoe_time_text, 1);

  check_huifuyao_image = engine::ImageView::Create(ResPath::GetMainui("item_yaopin_tip_icon"));
  check_huifuyao_image->SetName("check_huifuyao_image");
  check_huifuyao_image->SetPosition(cx, kBaseY + 60);
  check_huifuyao_image->SetTouchEnabled(true);
  check_huifuyao_image->AddClickEventListener([](engine::Node*) {
    if (!ViewManager::Instance) return;
    ViewManager::Instance->Open(ViewName::Bag);
    ViewManager::Instance->FlushView(ViewName::Bag, TabIndex::bag_bag, "change_shop");
  });
  check_huifuyao_image->SetVisible(false);
  tex->AddChild(check_huifuyao_image, 3);

  // Bound last, so a handler finds the widgets in place. The flags some events carry are ignored:
  // several states can hold at once, and one flag would not tell which of them to show.
  Bind(ObjectEventType::GUAJI_TYPE_CHANGE, [this](bool) { OnAutoFightChange(); });
  Bind(ObjectEventType::MAIN_ROLE_PATH, [this] { OnAutoFightChange(); });
  Bind(ObjectEventType::MAIN_ROLE_MOVE_END, [this] { OnAutoFightChange(); });
  Bind(ObjectEventType::MAIN_ROLE_MINING_STATE, [this](bool) { OnAutoFightChange(); });
  Bind(ObjectEventType::AUTO_ESCOET_CHANGE, [this](bool) { OnAutoFightChange(); });
  Bind(OtherEventType::AUTO_XUNBAO_CHANGE, [this](bool) { OnAutoFightChange(); });
  Bind(ObjectEventType::MAIN_ROLE_BE_ATTACK, [this](std::int64_t id) { OnBeAttack(id); });
  Bind(SettingEventType::SYSTEM_SETTING_CHANGE, [this](int key, std::int64_t v) { OnSysSettingChange(key, v); });
  Bind(SceneEventType::SCENE_CHANGE_COMPLETE, [this](int, int) { OnChangMap(); });
}

void MainuiFightStateEffect::DeleteMe() {
  // The timer's callback uses this object and its text widget, so it is cancelled before the base
  // class tears the part down.
  flyShoeTimer.Cancel();
  MainuiPart::DeleteMe();
}

// The order of the tests is the priority: escort, mining, on-hook fighting, treasure path, plain
// path. A role that walks while fighting on-hook shows the fighting animation and no shoe. Calling
// this with nothing changed leaves the animation alone and just checks the shoe again.
void MainuiFightStateEffect::OnAutoFightChange() {
  MainRole* role = TheMainRole();
  if (!role || !auto_fight_effect) return;
  int state = AutoType::None;
  if (role->GetIsAutoEscort()) state = AutoType::Escort;
  else if (role->GetMiningState()) state = AutoType::Mine;
  else if (role->GetIsAutoFight()) state = AutoType::Guaji;
  else if (role->GetIsAutoXunBao()) state = AutoType::XunBaoPath;
  // A new path is announced before its first step: its tiles already count as pathing.
  else if (role->GetIsPathing() || !role->GetPathPosList().empty()) state = AutoType::FindPath;
  // Runs before Play, because Stop compares with auto_type, which Play overwrites. In the other
  // order the leaving path state would never hide its shoe or cancel its countdown.
  for (int type : {AutoType::FindPath, AutoType::Guaji, AutoType::Mine, AutoType::Escort, AutoType::XunBaoPath}) {
    if (type != state) Stop(type);
  }
  if (state != AutoType::None) Play(state);
}

void MainuiFightStateEffect::Stop(int type) {
  // At most one call of the caller's loop gets past this test. A type other than None also means
  // Play has run, so the widgets used below exist.
  if (auto_type != type) return;
  auto_type = AutoType::None;
  auto_fight_effect->Stop();
  auto_fight_effect->SetVisible(false);
  if (type == AutoType::FindPath) {
    fly_shoe->SetVisible(false);
    prompt_frame->SetVisible(false);
    // A countdown left running would end in GoToFly although the shoe is gone.
    ClearShoeCdTime();
  }
}

void MainuiFightStateEffect::Play(int type) {
  // Repeated events for the same state must not restart the loop from its first frame.
  if (auto_type != type) {
    auto_type = type;
    const AnimPath path = EffectOf(type);
    auto_fight_effect->SetAnimation(path.path, path.name, COMMON_CONSTS::MAX_LOOPS, FrameTime::Effect);
    auto_fight_effect->SetVisible(true);
  }
  // Checked even when the state is unchanged, since a new path may gain or lose its task while the
  // role stays in the path state.
  if (type == AutoType::FindPath) CheckFlyShoe();
}

// Acts on two changes: a hidden shoe with a task on the path, and a visible shoe whose task is
// gone. While the shoe is visible and a task remains, nothing happens, so the path events of a
// long walk neither rewrite the bubble nor restart the countdown.
void MainuiFightStateEffect::CheckFlyShoe() {
  const std::optional<int> task = PathTask();
  if (!fly_shoe->IsVisible() && task) {
    fly_shoe->SetVisible(true);
    const std::optional<TaskFlyCfg>* cfg = GuideData::Instance ? &GuideData::Instance->GetTaskFlyCfg() : nullptr;
    // With no config, or a task it does not list, the shoe stands alone: no bubble, no countdown,
    // and the flight waits for a tap.
    if (!cfg || !*cfg) return;
    auto entry = (*cfg)->task_id.find(*task);
    if (entry == (*cfg)->task_id.end()) return;
    const std::int64_t level = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) : 0;
    // The level is an exclusive upper limit for the bubble. If the config says 80, a role at 79
    // gets it and a role at 80 sees the shoe alone.
    if (level >= (*cfg)->level) {
      prompt_frame->SetVisible(false);
      ClearShoeCdTime();
      return;
    }
    prompt_frame->SetVisible(true);
    const TaskInfo* info = TaskCtrl::Instance ? TaskCtrl::Instance->Data().GetTaskInfo(*task) : nullptr;
    if (!info) return;  // the bubble keeps whatever it said
    // The inner map goes from task state to countdown seconds, so one task can count down in one
    // state and not in another.
    auto seconds = entry->second.find(info->task_state);
    if (seconds != entry->second.end()) {
      if (!flyShoeTimer.Active()) {
        // A table's seconds are whole in practice; anything beyond an int's reach is clamped.
        flyShoeCdTime = static_cast<int>(std::clamp(seconds->second, 0.0, 86400.0));
        // The timer is stored before the first flush. With 3 the bubble reads 3 at once, then 2
        // and 1 on the next ticks, and the third tick flies. With 0 the flush flies immediately
        // and cancels the timer; if the timer were started afterwards, it would send a second
        // flight.
        flyShoeTimer = GlobalTimerQuest::AddRunQuest([this] { FlushShoeCdTime(); }, 1);
        FlushShoeCdTime();
      }
    } else {
      ClearShoeCdTime();
      prompt_frame->SetVisible(false);
      // Written although the bubble is hidden: when the shoe next appears and the task info is
      // missing, the bubble is shown with the text it has.
      fly_shoe_time_text->SetString(Language::Text("Common", "FlyPrompt"));
    }
  } else if (fly_shoe->IsVisible() && !task) {
    fly_shoe->SetVisible(false);
    prompt_frame->SetVisible(false);
    ClearShoeCdTime();
  }
}

// Shows the number first and lowers it afterwards, so the last number seen is 1 and the flight
// comes one tick later.
void MainuiFightStateEffect::FlushShoeCdTime() {
  if (flyShoeCdTime > 0) {
    fly_shoe_time_text->SetString(
        FormatText(Language::Text("Task", "FlyShoeTimeText"), static_cast<std::int64_t>(flyShoeCdTime)));
    --flyShoeCdTime;
    return;
  }
  // Cancelled before flying, so that further ticks cannot send the request again.
  ClearShoeCdTime();
  GoToFly();
}

// Leaves flyShoeCdTime as it is; the next countdown overwrites it.
void MainuiFightStateEffect::ClearShoeCdTime() { flyShoeTimer.Cancel(); }

void MainuiFightStateEffect::GoToFly() {
  if (const std::optional<int> task = PathTask()) TaskCtrl::SendQuickFly(FlyType::Task, *task);
}

// An id that yields no role is ignored, and so is the main role itself. The player's setting is
// tested here, not in DoBeAttackTipEffect, so a direct call to that method flashes regardless of
// it.
void MainuiFightStateEffect::OnBeAttack(std::int64_t attacker_id) {
  Role* attacker = Scene::Instance ? Scene::Instance->GetRoleByObjId(attacker_id) : nullptr;
  if (attacker && attacker != TheMainRole() && !is_close_eff_attack) DoBeAttackTipEffect(true);
}

void MainuiFightStateEffect::DoBeAttackTipEffect(bool flag) {
  // Strikes during a running flash are dropped instead of restarting it. A false flag does nothing
  // and does not end a running flash.
  if (!flag || is_main_role_be_atk || !be_atk_effect) return;
  is_main_role_be_atk = true;
  be_atk_effect->SetVisible(true);
  be_atk_effect->SetOpacity(0);
  auto pulse = engine::Sequence::Create({engine::FadeIn::Create(kFlashHalf), engine::FadeOut::Create(kFlashHalf)});
  // One pulse lasts 0.5 + 0.5 = 1 second and ten of them 10 seconds. The closing callback is what
  // clears the guard, so code that stops this action early has to clear it as well.
  auto flash = engine::Sequence::Create({engine::Repeat::Create(pulse, kFlashTimes), engine::CallFunc::Create([this] {
                                           be_atk_effect->SetVisible(false);
                                           is_main_role_be_atk = false;
                                         })});
  flash->SetTag(kFlashTag);
  be_atk_effect->RunAction(flash);
}

void MainuiFightStateEffect::OnSysSettingChange(int key, std::int64_t value) {
  // Affects later strikes; a flash already running plays to its end.
  if (key == SETTING_TYPE::SHIELD_BE_ATTACKED) is_close_eff_attack = value != 0;
}

void MainuiFightStateEffect::OnHuiFuYaoEffectChange(bool has_potions) {
  if (!check_huifuyao_image) return;
  if (has_potions) {
    if (check_huifuyao_image->IsVisible()) {
      // Stopping the actions also drops the callback that would hide the icon, so it is hidden by
      // hand on the next line.
      check_huifuyao_image->StopAllActions();
      check_huifuyao_image->SetVisible(false);
    }
    return;
  }
  // With a warning at time 100 the stored time is 103: calls up to and including 103 are ignored,
  // one at 103.1 passes. Finding potions in between does not shorten the wait.
  if (Status::NowTime <= check_huifuyao_time) return;
  check_huifuyao_time = Status::NowTime + kPotionQuiet;
  if (SysMsgCtrl::Instance) SysMsgCtrl::Instance->FloatingTopRightText(Language::Text("Bag", "YaoPinNotEnough"));
  // The text has floated by now; an icon still blinking is not restarted.
  if (check_huifuyao_image->IsVisible()) return;
  check_huifuyao_image->SetVisible(true);
  auto blink =
      engine::Sequence::Create({engine::FadeIn::Create(kPotionBlinkHalf), engine::FadeOut::Create(kPotionBlinkHalf)});
  // Three blinks of 0.49 + 0.49 take 2.94 seconds, just inside the 3 second quiet time, so the
  // icon is normally hidden again when the next warning is due.
  auto run = engine::Sequence::Create({engine::Repeat::Create(blink, kPotionBlinks),
                                       engine::CallFunc::Create([this] { check_huifuyao_image->SetVisible(false); })});
  run->SetTag(kPotionTag);
  check_huifuyao_image->RunAction(run);
}

void MainuiFightStateEffect::OnChangMap() {
  if (!map_desc_txt) return;
  TablePtr cfg = Scene::Instance && ConfigManager::Instance
                     ? ConfigManager::Instance->GetSceneConfig(Scene::Instance->GetSceneId())
                     : nullptr;
  if (cfg && cfg->is_object()) {
    if (auto it = cfg->find("sceneGuide"); it != cfg->end() && it->is_string()) {
      map_desc_txt->SetString(it->get<std::string>());
      map_desc_txt->SetVisible(true);
      return;
    }
  }
  // Reached when the config is missing or sceneGuide is absent or not a string. Clearing the line
  // keeps the previous scene's guide from staying on screen.
  map_desc_txt->SetString("");
  map_desc_txt->SetVisible(false);
}

/*
 * Frames a story scene with two black bars and shows a prompt with a skill icon and a tip. The
 * bars are built in code on the first load, while the prompt's nodes come from a layout config and
 * its content from OnFlush. A flush stores the kind of prompt and starts one timer. For a skill, a
 * press or the timer ends in UseSkill, which closes the prompt, sends the skill and shows the HUD
 * again; a position prompt hides the icon and closes when the time is up.
 */
#include "game/fuben/fuben_view/story_scene_views.h"

#include <string>

#include "audio/audio_manager.h"
#include "core/stage_consts.h"
#include "engine/game_scene.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/screen_place.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/xui.h"
#include "game/fight/fight_ctrl.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_view.h"
#include "game/scene/scene.h"

namespace {

constexpr int kSkillIconEffect = 14;

engine::Size Screen() {
  engine::GameScene* scene = engine::GameScene::Current();
  return scene ? scene->GetScreenSize() : engine::Size{1136, 640};
}

}  // namespace

// ---- the letterbox ----

StorySceneBorderView::StorySceneBorderView() { can_penetrate = true; }

StorySceneBorderView::~StorySceneBorderView() = default;

void StorySceneBorderView::LoadCallBack(int /*tab*/, int loaded_times) {
  // Later loads stop here; otherwise a second pair of bars and another skip button would be
  // stacked on the first.
  if (loaded_times != 1) return;
  engine::Layout* root = GetRootNode();
  if (!root) return;
  const engine::Size screen = Screen();
  // The root sits at the screen's centre: bars are placed from there.
  auto bar = [&](const char* name, double y) {
    auto layout = engine::Layout::Create();
    layout->SetName(name);
    layout->SetContentSize({screen.width, kBarHeight});
    layout->SetBackGroundColor({0, 0, 0});
    layout->SetBackGroundColorOpacity(255);
    layout->SetPosition(-screen.width / 2, y);
    auto painting = engine::ImageView::Create(ResPath::GetBigPainting("story_view_border", true));
    painting->SetAnchorPoint({0.5, 0.5});
    painting->SetPosition(screen.width / 2, kBarHeight / 2);
    layout->AddChild(painting);
    root->AddChild(layout, 1);
    return layout;
  };
  // On a 1136 by 640 screen the top bar starts at y 320 - 89 = 231 and the bottom one at y -320,
  // both from x -568, so they lie along the screen's edges.
  auto top = bar("story_border_top", screen.height / 2 - kBarHeight);
  bar("story_border_bottom", -screen.height / 2);
  auto skip = engine::Button::Create(ResPath::GetCommon("btn_2"));
  skip->SetName("btn_story_skip");
  skip->SetTitleText(Language::Text("Common", "JumpStory"));
  skip->SetTitleFontSize(20);
  skip->SetTitleColor({0xff, 0xec, 0xc2});
  skip->SetPosition(screen.width - 100, 40);
  skip->SetVisible(false);
  XUI::AddClickEventListener(skip.get(), [](engine::Node*) {
    if (Scene::Instance) Scene::Instance->QuitActiveFubenReq(1);
  });
  top->AddChild(skip, 2);
  AddNode("btn_story_skip", skip, "button");
}

// ---- the skill prompt ----

StorySceneSkillView::StorySceneSkillView() {
  can_penetrate = true;
  texture_path_list = {"res/xui/fuben.png"};
  config_tab = {XuiConfigEntry{"fuben_view_ui_cfg", 10, {0}}};
}

StorySceneSkillView::~StorySceneSkillView() = default;

void StorySceneSkillView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times != 1) return;
  const engine::Size screen = Screen();
  // 350 left of the right edge and 230 up.
  PlaceOnScreen(GetNode("layout_story_scene_2"), {screen.width - 350, 230});
  engine::Node* icon = GetNode("skill_icon");
  if (icon) {
    const AnimPath anim = ResPath::GetEffectUiAnimPath(kSkillIconEffect);
    if (!anim.empty()) {
      auto eff = engine::AnimSprite::Create(anim.path, anim.name, engine::kMaxLoops, FrameTime::Effect);
      eff->SetName("skill_icon_effect");
      const engine::Size s = icon->GetContentSize();
      eff->SetPosition(s.width / 2, s.height / 2);
      icon->AddChild(eff, 10);
    }
    XUI::AddClickEventListener(icon, [this](engine::Node*) { UseSkill(); });
  }
}

// A record may carry both keys. "pos" is handled last, so it then hides the icon again, replaces
// the tip and sets the type, while the timer started for "skill" goes on running.
void StorySceneSkillView::OnFlush(const nlohmann::json& param_t, int /*tab*/) {
  if (!param_t.is_object()) return;
  if (auto it = param_t.find("skill"); it != param_t.end()) {
    // Emptied before the refill so that skills of an earlier flush do not linger; entries that are
    // not integers are skipped.
    skills_.clear();
    if (it->is_object() && it->contains("skills") && (*it)["skills"].is_array())
      for (const auto& s : (*it)["skills"])
        if (s.is_number_integer()) skills_.push_back(s.get<int>());
    if (engine::Node* icon = GetNode("skill_icon")) icon->SetVisible(true);
    ShowTip(*it);
    type_ = "skill";
    StartTimer();
  }
  if (auto it = param_t.find("pos"); it != param_t.end()) {
    if (engine::Node* icon = GetNode("skill_icon")) icon->SetVisible(false);
    ShowTip(*it);
    type_ = "pos";
    StartTimer();
  }
}

void StorySceneSkillView::ShowTip(const nlohmann::json& record) {
  std::string tip;
  // A missing or non-string tip gives an empty text, which replaces the previous prompt's tip.
  if (record.is_object() && record.contains("tip") && record["tip"].is_string()) tip = record["tip"].get<std::string>();
  if (auto* rich = GetNode<engine::RichText>("rich_text")) RichTextUtil::ParseRichText(rich, tip);
}

void StorySceneSkillView::StartTimer() {
  // A flush that comes while the timer runs keeps the first deadline: one that arrives 3 seconds
  // in still acts 2 seconds later.
  if (timer_.Active()) return;
  timer_ = TimerHandle(GlobalTimerQuest::AddDelayTimer([this] { OnTimer(); }, kActAfter));
}

void StorySceneSkillView::OnTimer() {
  timer_.Cancel();
  if (type_ == "skill") {
    UseSkill();
  } else if (FubenCtrl::Instance) {
    FubenCtrl::Instance->CloseStorySceneSkillView();
  }
}

// Both a press and the timer lead here, so the timer is cancelled first and a press is not
// followed by a second cast. With an empty list the prompt closes and nothing is sent.
void StorySceneSkillView::UseSkill() {
  timer_.Cancel();
  // Closing lets the prompt go, and its release clears the list: the skill is taken first.
  const std::optional<int> skill = skills_.empty() ? std::nullopt : std::optional<int>(skills_.front());
  FubenCtrl* fb = FubenCtrl::Instance;
  if (fb) fb->CloseStorySceneSkillView();
  if (!skill) return;
  FightCtrl::SendPerformSkillReq(*skill, 0, 0, 0, 0);
  if (MainuiView* hud = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr) hud->SetVisible(true);
  if (fb) fb->CloseStorySceneBorderView();
  if (Scene::Instance) Scene::Instance->DoShake(3, 3);
  if (AudioManager::Instance) AudioManager::Instance->PlayEffectById(kSkillSound);
}

void StorySceneSkillView::ReleaseCallBack() {
  skills_.clear();
  // The timer's callback holds a pointer to this view, so it must not stay armed after the
  // release.
  timer_.Cancel();
}

// The story scene's letterbox and skill prompt, and the scene description strip: the prompt's
// one timer, the skill taken before the prompt goes, and the strip made once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/audio_manager.h"
#include "boss.pb.h"
#include "cross_activity.pb.h"
#include "fight.pb.h"
#include "engine/game_scene.h"
#include "fuben.pb.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/fuben_view/fuben_desc_view.h"
#include "game/boss/boss_ctrl.h"
#include "game/fuben/fuben_view/story_scene_views.h"
#include "game/fuben/fuben_view/xun_cheng_boss_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_view.h"
#include "support/in_game_test.h"
#include "support/rich_plain.h"

namespace {

// The controller owns the prompt, the letterbox, the strip and the patrol pane, and its getters
// return null once one of the first three is gone. Tests fetch a view again after a close and do
// not keep the old pointer. Time is moved by the harness, so the prompt's 5 second timer runs
// without real waiting.
class StorySceneTest : public InGameTest {
 protected:
  // Counts how often the skill sound was started since the audio log was last cleared.
  std::size_t SkillSounds() {
    return h.Audio().Count(engine::HeadlessAudio::Op::PlayEffect,
                           AudioManager::GetAudioEffectResPath(StorySceneSkillView::kSkillSound));
  }
  // Opens the prompt or takes the one already open, waits three frames, then flushes a record
  // under the given key. The key is the prompt's kind, and the skills are added just for "skill".
  // The returned pointer holds until the prompt closes.
  StorySceneSkillView* Prompt(const char* key, std::vector<int> skills = {}) {
    StorySceneSkillView* v = FubenCtrl::Instance->OpenStorySceneSkillView();
    h.Step(3);
    nlohmann::json record{{"tip", std::string("tip ") + key}};
    if (std::string(key) == "skill") record["skills"] = skills;
    v->Flush(0, key, record);
    h.Step();
    return v;
  }
};

TEST_F(StorySceneTest, TheServersSkillsOpenTheFrameAndThePressUsesTheFirstSkillOnce) {
  // The HUD is hidden if there is one. A missing controller or view skips the line.
  if (MainuiView* hud = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr) hud->SetVisible(false);
  SCStorySkillInfo info;
  // Two skills are sent so that the press can show which one is taken: the first, 1001.
  info.add_skills(1001);
  info.add_skills(1002);
  h.Push(info);
  h.Step(4);
  StorySceneSkillView* v = FubenCtrl::Instance->GetStorySceneSkillView();
  ASSERT_TRUE(v && v->IsOpen());
  ASSERT_TRUE(FubenCtrl::Instance->GetStorySceneBorderView());
  EXPECT_EQ(v->GetType(), "skill");
  // The prompt area stands 350 left of the right edge and 230 up.
  engine::Node* area = v->GetNode("layout_story_scene_2");
  ASSERT_TRUE(area);
  const engine::Rect box = area->GetBoundingBoxInWorld();
  const engine::Size screen = engine::GameScene::Current()->GetScreenSize();
  // On a screen 1280 wide, for example, the area's left edge is expected at 930.
  EXPECT_DOUBLE_EQ(box.origin.x, screen.width - 350);
  EXPECT_DOUBLE_EQ(box.origin.y, 230);
  EXPECT_TRUE(v->GetNode("skill_icon")->IsVisible());
  EXPECT_FALSE(test_support::RichPlain(v->GetNode<engine::RichText>("rich_text")).empty());
  // Clears the log so that the count after the press covers the press and not the opening.
  h.Audio().ClearCalls();
  // The press sends the skill without a target: object, position and direction are all 0.
  ASSERT_TRUE(h.Click("skill_icon"));
  const auto sent = h.Sent<CSUseSkillReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].skill_id(), 1001);
  EXPECT_EQ(sent[0].obj_id(), 0);
  EXPECT_EQ(sent[0].pos_x(), 0);
  EXPECT_EQ(sent[0].pos_y(), 0);
  EXPECT_EQ(sent[0].dir(), 0);
  EXPECT_EQ(SkillSounds(), 1u);
  // The press removes both the letterbox and the prompt, so v must not be used from here on.
  EXPECT_EQ(FubenCtrl::Instance->GetStorySceneBorderView(), nullptr);
  EXPECT_EQ(FubenCtrl::Instance->GetStorySceneSkillView(), nullptr);
  if (MainuiView* hud = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr) {
    EXPECT_TRUE(hud->IsOpen());
  }
  // Six seconds pass the 5 second limit, so a timer left running would send the skill a second
  // time.
  h.Advance(6);
  EXPECT_EQ(h.Sent<CSUseSkillReq>().size(), 1u) << "no timer action after the press";
}

TEST_F(StorySceneTest, ASecondPromptReplacesTheKindWithoutRestartingTheTimer) {
  StorySceneSkillView* v = Prompt("pos");
  EXPECT_FALSE(v->GetNode("skill_icon")->IsVisible());
  // Three seconds of the first prompt's time are used up before the second prompt arrives.
  h.Advance(3);
  v = Prompt("skill", {7});
  EXPECT_EQ(test_support::RichPlain(v->GetNode<engine::RichText>("rich_text")), "tip skill");
  // Now about 4.5 seconds have passed since the first prompt and nothing may be sent. One more
  // second crosses the limit at 5. Had the second prompt restarted the timer, just 2.5 seconds
  // would have run and the request would be missing.
  h.Advance(1.5);
  EXPECT_TRUE(h.Sent<CSUseSkillReq>().empty());
  h.Advance(1);
  ASSERT_EQ(h.Sent<CSUseSkillReq>().size(), 1u) << "5 s after the first prompt";
  EXPECT_EQ(h.Sent<CSUseSkillReq>()[0].skill_id(), 7);
}

// When the time runs out, a prompt of kind "pos" just closes, and so does a skill prompt whose
// list is empty: there is no first skill to take. Unlike a press, this leaves the letterbox open.
TEST_F(StorySceneTest, AHintClosesItselfAndAnEmptySkillListSendsNothing) {
  FubenCtrl::Instance->OpenStorySceneBorderView();
  Prompt("pos");
  h.Advance(5.5);
  EXPECT_EQ(FubenCtrl::Instance->GetStorySceneSkillView(), nullptr);
  Prompt("skill", {});
  h.Advance(5.5);
  EXPECT_EQ(FubenCtrl::Instance->GetStorySceneSkillView(), nullptr);
  EXPECT_TRUE(h.Sent<CSUseSkillReq>().empty());
  EXPECT_NE(FubenCtrl::Instance->GetStorySceneBorderView(), nullptr) << "the border stays";
}

TEST_F(StorySceneTest, TheStripIsMadeOnceAndAfterTheCloseAnewAndShowsNothingWithoutARow) {
  FubenCtrl::Instance->OpenDescShowView();
  h.Step(3);
  FuBenDescView* first = FubenCtrl::Instance->GetDescShowView();
  ASSERT_TRUE(first && first->IsOpen());
  // A second call while the strip is open must return the same view and not put another one on
  // top.
  FubenCtrl::Instance->OpenDescShowView();
  EXPECT_EQ(FubenCtrl::Instance->GetDescShowView(), first);
  // Without a matching table row the text is empty, but the strip itself still opens.
  EXPECT_EQ(test_support::RichPlain(first->GetNode<engine::RichText>("rich_desc")), "");
  FubenCtrl::Instance->CloseDescShowView();
  h.Step(2);
  EXPECT_EQ(FubenCtrl::Instance->GetDescShowView(), nullptr);
  FubenCtrl::Instance->OpenDescShowView();
  h.Step(3);
  ASSERT_TRUE(FubenCtrl::Instance->GetDescShowView());
  EXPECT_TRUE(FubenCtrl::Instance->GetDescShowView()->IsOpen());
}

// Walks the pane through the activity's states: unknown, running (1), ended (2), and running again
// after a reopening.
TEST_F(StorySceneTest, ThePatrolPaneFollowsTheStateAtEveryOpeningAndSendsToTheBoss) {
  FubenCtrl* fb = FubenCtrl::Instance;
  fb->OpenXunChengBossView();
  h.Step(3);
  XunChengBossView* v = fb->GetXunChengBossView();
  ASSERT_TRUE(v && v->IsLoaded());
  EXPECT_FALSE(v->GetNode("layout_find_boss_btn")->IsVisible()) << "no state yet";
  // Remembers how often the state was asked for, so that the reopening can be shown to ask once
  // more.
  const std::size_t asked = h.Sent<CSReqActivityState>().size();
  EXPECT_GE(asked, 1u);
  // The state is set on the boss controller and not on the pane, so the button appears just if the
  // pane listens to changes.
  BossCtrl::Instance->SetActivityState(1, 0);
  h.Step();
  EXPECT_TRUE(v->GetNode("layout_find_boss_btn")->IsVisible());
  ASSERT_TRUE(v->GetEffect());
  EXPECT_DOUBLE_EQ(v->GetEffect()->GetScaleX(), XunChengBossView::kEffectScale);
  ASSERT_TRUE(h.Click("btn_find_boss"));
  EXPECT_EQ(h.Sent<CSGoToPatrolBoss>().size(), 1u);

  BossCtrl::Instance->SetActivityState(2, 0);
  h.Step();
  EXPECT_FALSE(v->IsOpen()) << "the end closes the pane";
  // Reopened before its release, the pane still follows the state.
  fb->OpenXunChengBossView();
  h.Step(2);
  // The reopened pane starts with the button hidden, because the last state was the end, and shows
  // it again once state 1 arrives.
  EXPECT_FALSE(v->GetNode("layout_find_boss_btn")->IsVisible());
  EXPECT_GT(h.Sent<CSReqActivityState>().size(), asked) << "asks again at the reopening";
  BossCtrl::Instance->SetActivityState(1, 0);
  h.Step();
  EXPECT_TRUE(v->GetNode("layout_find_boss_btn")->IsVisible());
  EXPECT_TRUE(v->GetEffect()) << "the effect is made again";
}

}  // namespace

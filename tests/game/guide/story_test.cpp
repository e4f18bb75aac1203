// The story player on the in-game fixture: starting on task changes, the stepping and timing of
// shows, the dialog, the end that gives the world back, the acts that make, fade, move and shake,
// and reports that arrive after their show has gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/game_map_helper.h"
#include "core/game_math.h"
#include "core/login_event_type.h"
#include "core/stage_consts.h"
#include "engine/log.h"
#include "engine/widgets.h"
#include "game/common/view_manager.h"
#include "game/common/res_path.h"
#include "game/common/view_name.h"
#include "game/guide/guide_ctrl.h"
#include "game/guide/story.h"
#include "game/guide/story_dialog.h"
#include "game/scene/scene.h"
#include "runtime/event_system.h"
#include "runtime/script_globals.h"
#include "support/in_game_test.h"
#include "task.pb.h"

namespace {

// One show of a fixture story: actor and action texts and the timing fields.
struct Show {
  std::string actor = "1##npc##1";
  std::string action = "donothing";
  std::string next_time = "";
  std::string next_show = "";
  bool unuseful = false;
};

StoryCfg MakeStory(int id, const std::vector<Show>& shows, int kind = 1) {
  StoryCfg story;
  story.id = id;
  story.trigger_type = kind;
  for (const Show& s : shows) {
    StoryShowCfg show;
    show.show_id = static_cast<int>(story.show_list.size()) + 1;
    show.actor = s.actor;
    show.action = s.action;
    show.next_time = s.next_time;
    show.next_show = s.next_show;
    show.unuseful = s.unuseful;
    story.show_list.push_back(show);
  }
  return story;
}

class StoryTest : public InGameTest {
 protected:
  Story& story() { return *Story::Instance; }
  StoryDialog& dialog() { return *story().GetDialog(); }
  int CurShow() { return story().GetCurShow() ? story().GetCurShow()->show_id : 0; }
  MainRole& role() { return *Scene::Instance->GetMainRole(); }
  static double W() { return Story::ScreenW(); }
  static double H() { return Story::ScreenH(); }
  static bool HudOpen() { return ViewManager::Instance->IsOpen(ViewName::MainUi); }
  void PushTask(SCTaskChange::Reason reason, int task_id) {
    SCTaskChange msg;
    msg.set_reason(reason);
    msg.mutable_task()->set_task_id(task_id);
    msg.mutable_task()->set_task_state(1);
    h.Push(msg);
    h.Step(2);
  }
  // Plays a fixture story; its record must outlive the story.
  void Play(const StoryCfg& cfg) {
    story().StartStory(&cfg);
    h.Step();
  }
  // The world groups' offset after each frame, consecutive repeats folded, until `frames` pass.
  std::vector<engine::Vec2> ShakeTrail(int frames) {
    std::vector<engine::Vec2> trail;
    for (int i = 0; i < frames; ++i) {
      h.Step();
      const engine::Vec2 at = Story::GetCoreScenePos();
      if (trail.empty() ? !(at == engine::Vec2{0, 0}) : !(trail.back() == at)) trail.push_back(at);
    }
    return trail;
  }
};

TEST_F(StoryTest, TheTutorialMakesThePlayerFirstAndOnlyOnce) {
  ASSERT_NE(Story::Instance, nullptr);
  EXPECT_EQ(GuideCtrl::Instance->GetStory(), Story::Instance);
  EXPECT_EQ(story().GetStoryList().size(), 4u);
  engine::logging::Capture cap;
  Story second;
  EXPECT_EQ(Story::Instance, GuideCtrl::Instance->GetStory());
  EXPECT_TRUE(cap.Contains(Story::kTwiceText));
}

// Task 45 accepted twice in one run plays story 1 once; other reasons and tasks start nothing.
TEST_F(StoryTest, AcceptingTaskFortyFiveTwicePlaysStoryOneOnce) {
  engine::logging::Capture cap;
  PushTask(SCTaskChange::UPDATE, 45);
  PushTask(SCTaskChange::COMPLETE, 45);
  PushTask(SCTaskChange::ADD, 46);
  EXPECT_FALSE(IsStoryPlaying());

  PushTask(SCTaskChange::ADD, 45);
  ASSERT_TRUE(IsStoryPlaying());
  EXPECT_TRUE(cap.Contains("Story: start 1"));
  EXPECT_EQ(CurShow(), 1);
  EXPECT_FALSE(HudOpen());
  h.Advance(0.2);
  EXPECT_TRUE(dialog().IsOpen());
  EXPECT_EQ(dialog().GetActorId(), 1);

  story().EndStory();
  EXPECT_TRUE(cap.Contains("Story: end 1"));
  PushTask(SCTaskChange::REMOVE, 45);
  PushTask(SCTaskChange::ADD, 45);
  EXPECT_FALSE(IsStoryPlaying());
  EXPECT_EQ(story().GetPlayedList(), std::vector<int>{1});
}

// With next_time 2 a show hands over after 2 s; a tap before that goes on at once and the
// tapped show's timer no longer counts.
TEST_F(StoryTest, ATapBeforeTheTwoSecondsGoesOnAtOnce) {
  story().OnOneTaskDataChange("add", 45);
  h.Advance(1.9);
  EXPECT_EQ(CurShow(), 1);
  h.Advance(0.2);
  EXPECT_EQ(CurShow(), 2);

  h.Advance(1.0);
  ASSERT_TRUE(dialog().IsOpen());
  ASSERT_TRUE(h.Click(dialog().GetRootNode()));
  EXPECT_EQ(CurShow(), 3);
  h.Advance(1.5);  // show 2's timer would have run out here
  EXPECT_EQ(CurShow(), 3);
  h.Advance(0.6);
  EXPECT_EQ(CurShow(), 4);
}

// The skip button ends the story mid-show: the dialog closes, the HUD and the camera come back,
// and a black curtain fades out over 2 seconds.
TEST_F(StoryTest, SkipBringsBackCameraHudAndATwoSecondCurtain) {
  story().OnOneTaskDataChange("add", 45);
  h.Advance(0.3);
  HandleGameMapHandler::Instance->setViewCenterPoint(10, 10);
  Story::SetCoreScenePos({5, 5});
  auto* skip = dynamic_cast<engine::Button*>(dialog().GetNode(StoryDialog::kSkipButton));
  ASSERT_NE(skip, nullptr);
  ASSERT_TRUE(h.Click(skip));
  EXPECT_FALSE(IsStoryPlaying());
  EXPECT_FALSE(dialog().IsOpen());
  EXPECT_TRUE(HudOpen());
  EXPECT_EQ(HandleGameMapHandler::Instance->GetViewCenterPoint(), role().GetViewCenterPos());
  EXPECT_EQ(Story::GetCoreScenePos(), (engine::Vec2{0, 0}));

  engine::RefPtr<engine::Layout> curtain(dynamic_cast<engine::Layout*>(story().GetEndCurtain()));
  ASSERT_NE(curtain, nullptr);
  EXPECT_EQ(curtain->GetLocalZOrder(), COMMON_CONSTS::ZORDER_CURTAIN);
  EXPECT_EQ(curtain->GetContentSize(), (engine::Size{W(), H()}));
  EXPECT_EQ(curtain->GetBackGroundColorOpacity(), 255);
  h.Advance(1.0);
  EXPECT_NEAR(curtain->GetBackGroundColorOpacity(), 128, 6);
  h.Advance(1.05);
  EXPECT_EQ(story().GetEndCurtain(), nullptr);
  EXPECT_EQ(curtain->GetParent(), nullptr);
}

// Which shows a story goes through when each show waits and the story is moved on by hand.
TEST_F(StoryTest, StepsFollowNextShowThenPassOverUnusefulShows) {
  struct Case {
    const char* name;
    std::vector<Show> shows;
    std::vector<int> order;
  };
  const Case cases[] = {
      {"plain", {{}, {}, {}}, {1, 2, 3}},
      {"middle unuseful", {{}, {.unuseful = true}, {}}, {1, 3}},
      {"first unuseful plays", {{.unuseful = true}, {}, {}}, {1, 2, 3}},
      {"jump", {{.next_show = "3"}, {}, {}}, {1, 3}},
      {"jump onto unuseful", {{.next_show = "3"}, {}, {.unuseful = true}, {}}, {1, 4}},
      {"own id", {{.next_show = "1"}, {}}, {1, 2}},
      {"not a number", {{.next_show = "x"}, {}}, {1, 2}},
      {"jump past the end", {{.next_show = "9"}, {}}, {1}},
  };
  int id = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const StoryCfg cfg = MakeStory(++id, c.shows);
    Play(cfg);
    std::vector<int> seen;
    for (int guard = 0; IsStoryPlaying() && guard < 10; ++guard) {
      seen.push_back(CurShow());
      story().NextShow();
    }
    EXPECT_EQ(seen, c.order);
    EXPECT_FALSE(IsStoryPlaying());
  }
}

// next_time: 0 hands over at once, a number after its seconds; empty, negative and text that is
// no number wait for a tap (the last logged once).
TEST_F(StoryTest, NextTimeDecidesWhenAShowEnds) {
  struct Case {
    const char* next_time;
    int after_start;
    int after_ten_seconds;
  };
  const Case cases[] = {{"0", 2, 2}, {"2", 1, 2}, {"", 1, 1}, {"-1", 1, 1}, {"abc", 1, 1}};
  int id = 200;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.next_time);
    engine::logging::Capture cap;
    const StoryCfg cfg = MakeStory(++id, {{.next_time = c.next_time}, {}});
    Play(cfg);
    EXPECT_EQ(CurShow(), c.after_start);
    h.Advance(10);
    EXPECT_EQ(CurShow(), c.after_ten_seconds);
    EXPECT_EQ(cap.Contains("is not a number"), std::string(c.next_time) == "abc");
    story().EndStory();
  }
}

TEST_F(StoryTest, StartingAStoryWhileOnePlaysEndsItWithoutACurtain) {
  const StoryCfg first = MakeStory(301, {{}, {}});
  const StoryCfg second = MakeStory(302, {{}, {}});
  Play(first);
  Play(second);
  EXPECT_EQ(story().GetCurStory(), &second);
  EXPECT_EQ(story().GetEndCurtain(), nullptr);
  const StoryCfg empty = MakeStory(303, {});
  Play(empty);  // no shows: it ends at once, with the curtain
  EXPECT_FALSE(IsStoryPlaying());
  EXPECT_NE(story().GetEndCurtain(), nullptr);
}

// The opening story hands back to the login road: it fires its end and shows no curtain.
TEST_F(StoryTest, TheOpeningStoryEndsWithItsEventAndNoCurtain) {
  int ends = 0;
  ScopedBinding bound(GlobalEventSystem::Bind(LoginEventType::END_OPENING_ANIMATION, [&] { ++ends; }));
  const StoryCfg opening = MakeStory(401, {{}}, StoryTrigger::Opening);
  Play(opening);
  EXPECT_TRUE(story().GetIsOpeningAnimatino());
  story().NextShow();
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(story().GetEndCurtain(), nullptr);
  // No shipped story is an opening one: the login road's request plays nothing.
  GlobalEventSystem::Fire(LoginEventType::START_OPENING_ANIMATION);
  EXPECT_FALSE(IsStoryPlaying());
  story().StartMainRoleBornAnimation();
  EXPECT_FALSE(IsStoryPlaying());
}

// Speakers 1, 4, 1 stand right, left, right; the same speaker keeps its side; after the widgets
// are released the portrait starts on the right but the last speaker is remembered.
TEST_F(StoryTest, ThePortraitChangesSidesWithTheSpeaker) {
  struct Step {
    int speaker;
    bool right;
  };
  const Step steps[] = {{1, true}, {4, false}, {4, false}, {1, true}};
  dialog().Open();
  h.Advance(0.2);
  for (const Step& s : steps) {
    SCOPED_TRACE(s.speaker);
    dialog().DoDialog(s.speaker, "{colorandsize;caae89;28;村长}\n  你好", nullptr, nullptr);
    h.Step();
    EXPECT_EQ(dialog().IsHeadPicRight(), s.right);
    ASSERT_NE(dialog().GetHeadPic(), nullptr);
    EXPECT_EQ(dialog().GetHeadPic()->GetPosition().x, s.right ? W() * 5 / 6 : W() / 6);
  }
  dialog().Close();
  h.Advance(5.5);  // released
  EXPECT_TRUE(dialog().IsHeadPicRight());
  dialog().Open();
  dialog().DoDialog(4, "", nullptr, nullptr);
  h.Advance(0.2);
  EXPECT_FALSE(dialog().IsHeadPicRight());
}

TEST_F(StoryTest, TheDialogCoversTheScreenWithBarsAndTheText) {
  story().OnOneTaskDataChange("add", 45);
  h.Advance(0.2);
  engine::Layout* root = dialog().GetRootNode();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->GetName(), StoryDialog::kRootName);
  EXPECT_EQ(root->GetContentSize(), (engine::Size{W(), H()}));
  EXPECT_EQ(dialog().GetLocalZOrder(), COMMON_CONSTS::ZORDER_GUIDE);
  // The text box runs along the bottom over the whole width; the skip button sits top right.
  engine::Node* box = dialog().GetNode("story_dialog_bg");
  ASSERT_NE(box, nullptr);
  const engine::Rect area = box->GetBoundingBoxInWorld();
  EXPECT_EQ(area.origin, (engine::Vec2{0, 45}));
  EXPECT_EQ(area.size, (engine::Size{W(), 160}));
  engine::Node* skip = dialog().GetNode(StoryDialog::kSkipButton);
  ASSERT_NE(skip, nullptr);
  const engine::Rect button = skip->GetBoundingBoxInWorld();
  const engine::Vec2 middle{button.origin.x + button.size.width / 2, button.origin.y + button.size.height / 2};
  EXPECT_EQ(middle, (engine::Vec2{W() - 150, H() - 120}));
  ASSERT_NE(dialog().GetContentNode(), nullptr);
  std::string text;
  for (const engine::RichSegment& seg : dialog().GetContentNode()->GetElements()) text += seg.text;
  EXPECT_NE(text.find("村长"), std::string::npos) << text;
  EXPECT_EQ(text.find('{'), std::string::npos) << text;
}

// Tap reports and act reports: a report from a show that is over ends nothing.
TEST_F(StoryTest, ALateArrivalDoesNotEndTheNextShow) {
  const TilePoint from = role().GetLogicPos();
  const std::string far = "move##" + std::to_string(from.x + 20) + "##" + std::to_string(from.y) + "##0";
  const StoryCfg cfg = MakeStory(501, {{.actor = "999##mainrole", .action = far, .next_time = "2"}, {}, {}});
  Play(cfg);
  h.Advance(2.1);
  ASSERT_EQ(CurShow(), 2);
  h.Advance(6);  // the walk of show 1 arrives meanwhile
  EXPECT_EQ(role().GetLogicPos().x, from.x + 20);
  EXPECT_EQ(CurShow(), 2);
  story().EndStory();

  // The same walk in a show that waits for it ends that show on arrival.
  const std::string back = "move##" + std::to_string(from.x) + "##" + std::to_string(from.y) + "##0";
  const StoryCfg waits = MakeStory(502, {{.actor = "999##mainrole", .action = back}, {}});
  Play(waits);
  h.Advance(1);
  EXPECT_EQ(CurShow(), 1);
  h.Advance(5);
  EXPECT_EQ(CurShow(), 2);
}

// Screen fractions from -2 to 2 scale by the screen; other values are UI units.
TEST_F(StoryTest, ScreenRelativeValues) {
  struct Case {
    double v;
    double x, y, w, h;
  };
  const Case cases[] = {
      {0.5, std::floor(W() / 2), std::floor(H() / 2), std::floor(W() / 2), std::floor(H() / 2)},
      {-1, -W(), -H(), -1, -1},
      {2, 2 * W(), 2 * H(), 2, 2},
      {1, W(), H(), W(), H()},
      {3, 3, 3, 3, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.v);
    EXPECT_EQ(Story::GetAdaptePosX(c.v), c.x);
    EXPECT_EQ(Story::GetAdapterPosY(c.v), c.y);
    EXPECT_EQ(Story::GetAdapterWidth(c.v), c.w);
    EXPECT_EQ(Story::GetAdapterHeight(c.v), c.h);
  }
  EXPECT_EQ(Story::GetAdjustAlignPos(10, 20, 100, 50, 40, 10, "left"), (engine::Vec2{10, 40}));
  EXPECT_EQ(Story::GetAdjustAlignPos(10, 20, 100, 50, 40, 10, "center"), (engine::Vec2{40, 40}));
  EXPECT_EQ(Story::GetAdjustAlignPos(10, 20, 100, 50, 40, 10, "right"), (engine::Vec2{70, 40}));
  EXPECT_EQ(Story::GetAdjustAlignPos(10, 20, 100, 50, 40, 10, "top"), (engine::Vec2{10, 20}));
}

// An act takes its profession's variant; without one it is empty, and an empty act moves on.
TEST_F(StoryTest, ProfessionVariantsOfActs) {
  const int prof = GameVoManager::Instance->GetMainRoleVo().prof();
  const std::string mine = "<prof" + std::to_string(prof) + ">donothing</prof" + std::to_string(prof) + ">";
  EXPECT_EQ(story().FilterContent(mine + "<prof99>dialog##x</prof99>"), "donothing");
  EXPECT_EQ(story().FilterContent("<prof99>dialog##x</prof99>"), "");
  EXPECT_EQ(story().FilterContent("dialog##plain"), "dialog##plain");
  EXPECT_EQ(story().FilterContent(""), "");

  const StoryCfg cfg = MakeStory(601, {{.action = "<prof99>dialog##x</prof99>"}, {.action = mine}});
  Play(cfg);
  EXPECT_EQ(CurShow(), 2);
}

// A fade-in of 0 s lasts 1 s; a fade-out of 0 s ends on the next frame; a curtain fades through
// the opacity of its black fill.
TEST_F(StoryTest, FadesOfCurtainsAndActors) {
  const StoryCfg cfg = MakeStory(701, {{.actor = "5##curtain", .action = "born##0##0##1##1##128"}});
  Play(cfg);
  std::optional<StoryObj> obj = story().GetActorObj(5);
  ASSERT_TRUE(obj && obj->node);
  auto* curtain = dynamic_cast<engine::Layout*>(obj->node.get());
  ASSERT_NE(curtain, nullptr);
  EXPECT_EQ(curtain->GetBackGroundColorOpacity(), 128);
  EXPECT_EQ(curtain->GetContentSize(), (engine::Size{W(), H()}));

  story().FadeIn(*obj, 0);
  EXPECT_EQ(curtain->GetBackGroundColorOpacity(), 0);
  h.Advance(0.5);
  EXPECT_NEAR(curtain->GetBackGroundColorOpacity(), 128, 6);
  h.Advance(0.55);
  EXPECT_EQ(curtain->GetBackGroundColorOpacity(), 255);
  EXPECT_FALSE(story().HasFade(curtain));

  story().FadeOut(*obj, 0);
  h.Step();
  EXPECT_EQ(curtain->GetBackGroundColorOpacity(), 0);
  EXPECT_FALSE(curtain->IsVisible());
  story().EndStory();
  EXPECT_EQ(curtain->GetParent(), nullptr);
}

// What born acts make joins the scene for the story and leaves with its end; the other objects
// hide while it plays; a missing coordinate makes nothing and logs once.
TEST_F(StoryTest, BornActorsLiveForTheStoryAndTheRestOfTheWorldHides) {
  SCObjEnter enter;
  enter.mutable_monster()->set_obj_id(40001);
  enter.mutable_monster()->set_monster_id(101);
  enter.mutable_monster()->set_pos_x(role().GetLogicPos().x + 1);
  enter.mutable_monster()->set_pos_y(role().GetLogicPos().y);
  enter.mutable_monster()->set_hp(10);
  enter.mutable_monster()->set_max_hp(10);
  h.Push(enter);
  h.Step(2);
  const std::size_t objects = Scene::Instance->GetObjCount();
  SceneObj* other = Scene::Instance->GetObjectByObjId(40001);
  ASSERT_NE(other, nullptr);
  const TilePoint at = role().GetLogicPos();
  const std::string xy = std::to_string(at.x) + "##" + std::to_string(at.y);
  engine::logging::Capture cap;
  const StoryCfg cfg = MakeStory(801, {{.actor = "1##monster||2##npc||3##npc||4##role||||6##monster",
                                        .action = "born##" + xy + "##101##50##2||born##" + xy + "##1||born##" + xy +
                                                  "##777||born##" + xy + "||clone_mainrole||born##5"}});
  Play(cfg);
  struct Case {
    int actor;
    int type;
  };
  const Case cases[] = {{1, SceneObjType::Monster}, {2, SceneObjType::Npc}, {4, SceneObjType::Role}};
  std::vector<std::int64_t> made;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.actor);
    std::optional<StoryObj> obj = story().GetActorObj(c.actor);
    ASSERT_TRUE(obj && !obj->node);
    EXPECT_LT(obj->obj_id, 0);
    SceneObj* o = Scene::Instance->GetObjectByObjId(obj->obj_id);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->GetType(), c.type);
    EXPECT_TRUE(story().GetIsStoryActorObj(obj->obj_id));
    made.push_back(obj->obj_id);
  }
  EXPECT_EQ(Scene::Instance->GetObjectByObjId(made[1])->GetName(), "村长");
  EXPECT_FALSE(story().GetActorObj(3));  // npc 777 is not in the table
  EXPECT_FALSE(story().GetActorObj(6));  // no coordinates
  EXPECT_TRUE(cap.Contains("without its coordinates"));
  EXPECT_EQ(story().GetNewBornList().size(), 4u);  // three and the unnamed copy of the role
  EXPECT_TRUE(story().GetIsStoryActorObj(role().GetObjId()));
  EXPECT_FALSE(story().GetIsStoryActorObj(40001));

  h.Step();
  EXPECT_FALSE(other->GetDrawObj().IsVisible());
  story().EndStory();
  EXPECT_TRUE(other->GetDrawObj().IsVisible());
  for (std::int64_t id : made) EXPECT_EQ(Scene::Instance->GetObjectByObjId(id), nullptr);
  EXPECT_TRUE(Scene::Instance->GetClientObjIds().empty());
  EXPECT_EQ(Scene::Instance->GetObjCount(), objects);
  EXPECT_FALSE(story().GetIsStoryActorObj(role().GetObjId()));
}

TEST_F(StoryTest, AppearanceChangesAndMountsFacing) {
  const StoryCfg cfg =
      MakeStory(901, {{.actor = "999##mainrole||7##mount", .action = "change_appearance##5####2||born##10##10##1"}});
  Play(cfg);
  EXPECT_EQ(role().GetAppearance().wuqi_id, 5);
  EXPECT_EQ(role().GetMountAppeId(), 2);
  EXPECT_EQ(role().GetMountResId(), 1002);
  std::optional<StoryObj> mount = story().GetActorObj(7);
  ASSERT_TRUE(mount && mount->node);
  auto* sprite = dynamic_cast<engine::AnimSprite*>(mount->node.get());
  ASSERT_NE(sprite, nullptr);
  struct Case {
    int dir;
    int sheet_dir;
    bool flipped;
  };
  for (const Case& c :
       {Case{GameMath::DirLeft, GameMath::DirRight, true}, Case{GameMath::DirRight, GameMath::DirRight, false},
        Case{GameMath::DirUp, GameMath::DirUp, false}}) {
    SCOPED_TRACE(c.dir);
    Story::SetMountStateAction(sprite, 1001, "stand", c.dir);
    EXPECT_EQ(sprite->GetSheetPath(), ResPath::GetMountAnimPath(1001, "stand", c.sheet_dir).path);
    EXPECT_EQ(sprite->IsFlippedX(), c.flipped);
  }
  story().EndStory();
  EXPECT_EQ(role().GetAppearance().wuqi_id, 5);  // the role's own change stays
}

// A move to tile x 1 is a move to x = W; a camera move to where it stands ends on its first step;
// moveback returns to the camera point of the role as it was.
TEST_F(StoryTest, MovesTakeScreenFractionsAndTheCameraComesBack) {
  const StoryCfg cfg = MakeStory(1001, {{.actor = "3##camera", .action = "move##1##10##100000000"},
                                        {.actor = "3##camera", .action = "moveback##100000000"},
                                        {}});
  const TilePoint before = HandleRenderUnit::Instance->WorldToLogic(role().GetViewCenterPos());
  story().StartStory(&cfg);
  const engine::Vec2 target = HandleRenderUnit::Instance->LogicToWorldXY(W(), 10);
  EXPECT_EQ(story().GetMoveCameraCache().end_x, target.x);
  ASSERT_NE(story().GetActor(3), nullptr);
  EXPECT_EQ(story().GetActor(3)->old_pos, before);
  h.Step();
  // Arrived: show 2 moves the camera back to the camera point of the role as the move began.
  EXPECT_EQ(CurShow(), 2);
  EXPECT_EQ(story().GetMoveCameraCache().end_x, HandleRenderUnit::Instance->LogicToWorldXY(before.x, before.y).x);
  h.Step();
  EXPECT_FALSE(story().GetMoveCameraCache().moving);
  EXPECT_EQ(CurShow(), 3);
  story().EndStory();

  // A move to where the camera stands ends on its first step.
  const StoryCfg still = MakeStory(1002, {{}, {}});
  Play(still);
  story().MoveCamera(HandleGameMapHandler::Instance->GetViewCenterPoint(), std::nullopt, false);
  EXPECT_EQ(story().GetMoveCameraCache().total_distance, 0);
  h.Step();
  EXPECT_FALSE(story().GetMoveCameraCache().moving);
}

TEST_F(StoryTest, MoveBackAndFlyBackShareTheRememberedTile) {
  const TilePoint at = role().GetLogicPos();
  const std::string xy = std::to_string(at.x + 3) + "##" + std::to_string(at.y);
  const StoryCfg cfg =
      MakeStory(1101, {{.actor = "1##monster",
                        .action = "born##" + std::to_string(at.x) + "##" + std::to_string(at.y) + "##101##10##2"},
                       {.actor = "1##monster", .action = "move##" + xy + "##20", .next_time = "1"},
                       {.actor = "1##monster", .action = "flyback"},
                       {.actor = "999##mainrole", .action = "moveback##1"},
                       {}});
  Play(cfg);
  story().NextShow();
  std::optional<StoryObj> monster = story().GetActorObj(1);
  ASSERT_TRUE(monster);
  SceneObj* m = Scene::Instance->GetObjectByObjId(monster->obj_id);
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(m->IsMoving());
  h.Advance(1.1);  // the walk arrived; the show's second ran out and flyback reported at once
  EXPECT_EQ(m->GetLogicPos(), at);
  // The role never moved in this story: its moveback does nothing and reports nothing.
  EXPECT_EQ(CurShow(), 4);
  EXPECT_FALSE(role().IsMoving());
}

// Shake 1 runs its 9 offsets and returns to (0, 0); pattern 4 is the long tremor; an unknown
// pattern ends at once and reports.
TEST_F(StoryTest, ShakesRunTheirOffsetsAndReturnToRest) {
  const StoryCfg cfg = MakeStory(1201, {{.actor = "0##camera", .action = "shake##1"}, {}});
  Play(cfg);
  const std::vector<engine::Vec2> trail = ShakeTrail(30);
  const std::vector<engine::Vec2> expected = {{-6, -6}, {6, 6},   {-6, -6}, {5, 5}, {-4, -4},
                                              {3, 3},   {-2, -2}, {1, 1},   {0, 0}};
  EXPECT_EQ(trail, expected);
  EXPECT_FALSE(story().GetShakeCache().shaking);
  EXPECT_EQ(CurShow(), 2);

  const std::vector<engine::Vec2>* tremor = Story::ShakePattern(4);
  ASSERT_NE(tremor, nullptr);
  ASSERT_EQ(tremor->size(), 121u);
  const std::vector<engine::Vec2> head(tremor->begin(), tremor->begin() + 6);
  EXPECT_EQ(head, (std::vector<engine::Vec2>{{2, 0}, {2, 3}, {-3, 0}, {-1, 0}, {-1, 3}, {1, -2}}));
  for (std::size_t i = 1; i <= 121; ++i) {
    const engine::Vec2 o = (*tremor)[i - 1];
    const bool rest = (i >= 30 && i <= 35) || (i >= 66 && i <= 70) || (i >= 101 && i <= 105) || i == 121;
    EXPECT_EQ(o == engine::Vec2(0, 0), rest) << i;
    EXPECT_TRUE(std::abs(o.x) <= 3 && std::abs(o.y) <= 3) << i;
  }
  EXPECT_EQ(Story::ShakePattern(2)->size(), 23u);
  EXPECT_EQ(Story::ShakePattern(3)->size(), 17u);

  const StoryCfg unknown = MakeStory(1202, {{.actor = "0##camera", .action = "shake##7"}, {}});
  Play(unknown);
  h.Step(3);
  EXPECT_EQ(CurShow(), 2);
}

// A blow between two actors: the attacker strikes and the target shows the hit.
TEST_F(StoryTest, ABlowBetweenActorsStrikesAndHits) {
  const TilePoint at = role().GetLogicPos();
  const std::string xy = std::to_string(at.x + 2) + "##" + std::to_string(at.y);
  const StoryCfg cfg = MakeStory(1301, {{.actor = "1##monster||2##monster",
                                         .action = "born##" + xy + "##101##100##2||born##" + xy + "##101##100##2"},
                                        {.actor = "1##monster", .action = "change_blood##1##2##5##0##30"}});
  Play(cfg);
  story().NextShow();
  const std::int64_t first = story().GetActorObj(1)->obj_id, second = story().GetActorObj(2)->obj_id;
  auto* target = dynamic_cast<Character*>(Scene::Instance->GetObjectByObjId(first));
  auto* attacker = dynamic_cast<Character*>(Scene::Instance->GetObjectByObjId(second));
  ASSERT_TRUE(target && attacker);
  EXPECT_EQ(target->GetHitRecord().back(), second);
  EXPECT_EQ(attacker->GetLastAttackTarget(), first);
  EXPECT_EQ(story().GetImitateAtkKey(), -1);
}

}  // namespace

// The developer's auto-collect flies the role along its points in scene 104 only, once a second.
TEST_F(StoryTest, TheAutoCollectSwitchActsOnlyInSceneOneHundredFour) {
  Globals().Slot<StoryGlobals>().guajizhuagui = true;
  const TilePoint from = role().GetLogicPos();
  h.Advance(2);
  EXPECT_EQ(role().GetLogicPos(), from);

  Scene::Instance->ChangeScene(Story::kZhuaguiScene);
  ASSERT_EQ(Scene::Instance->GetSceneId(), Story::kZhuaguiScene);
  h.Step(2);
  EXPECT_EQ(role().GetLogicPos(), Story::ZhuaguiPos()[0]);
  h.Advance(1.1);
  EXPECT_EQ(role().GetLogicPos(), Story::ZhuaguiPos()[1]);
  Globals().Slot<StoryGlobals>().guajizhuagui = false;
  h.Advance(2);
  EXPECT_EQ(role().GetLogicPos(), Story::ZhuaguiPos()[1]);
}

// Floating combat texts: their look, their motion, the shared offsets and the pool.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/render_group.h"
#include "core/render_unit.h"
#include "engine/game_scene.h"
#include "fight_fixture.h"
#include "game/fight/atk_type.h"
#include "game/fight/fight_text.h"

using fight_test::FightTest;

namespace {

// Counts the text roots among the direct children of the group by their name, so other nodes there
// are ignored, and so is a text that sits under a parent node of its own.
std::size_t RootsInGroup() {
  engine::Node* group = HandleRenderUnit::Instance->GetCoreScene()->GetGroup(GRQ_SCENE_OBJ + 3);
  std::size_t n = 0;
  for (const auto& child : group->GetChildren())
    if (child->GetName() == FightText::kRootName) ++n;
  return n;
}

}  // namespace

// Adds one helper to the fixture. Each test starts with no text running, but the free list may
// already hold texts.
class FightTextTest : public FightTest {
 protected:
  // Requests a pooled text, steps the frame that builds it and lets it reach its offset.
  FightText* Land(int atk_type, std::int64_t value) {
    // The hit point is (100, 200). The extra 0.05 s carries the text past the end of its jump, so
    // its position can be compared with its target, while it is still running and has not gone
    // back to the pool.
    FightText* t = FightTextMgr::GetFightText();
    t->SetInfo(100, 200, value, atk_type, false);
    h.Advance(FightText::kJumpSeconds + 0.05);
    return t;
  }
};

TEST_F(FightTextTest, NormalHitsCycleTheCommonOffsetsFromTheLastOne) {
  // Seven different offsets and then the first again, which shows the wrap. The first text must
  // get {0, 126}, so nothing may take a common offset before this loop.
  const std::vector<engine::Vec2> expected = {{0, 126},  {134, 110}, {72, 143}, {-11, 82},
                                              {122, 67}, {66, 96},   {46, 52},  {0, 126}};
  for (const engine::Vec2& at : expected) {
    FightText* t = Land(ATK_TYPE::NORMAL, -10);
    EXPECT_EQ(t->GetTarget(), at);
    // The motion lands the text root there, from the hit point.
    EXPECT_NEAR(t->GetTextRoot()->GetPosition().x, at.x, 0.01);
    EXPECT_NEAR(t->GetTextRoot()->GetPosition().y, at.y, 0.01);
    // The view stays at the hit point and only the text root inside it moves, so the offset is
    // relative: for {134, 110} the text ends at (234, 310) in the view's parent, if nothing is
    // scaled.
    EXPECT_EQ(t->GetView()->GetPosition(), (engine::Vec2{100, 200}));
  }
}

TEST_F(FightTextTest, TwoCriticalsAfterARefillUseEachCriticalOffsetOnce) {
  // Drain whatever is left of the critical list, then take two after the refill.
  std::set<std::pair<double, double>> seen;
  // The set is cleared each round, so the final comparison sees the third pair alone. Had both
  // texts taken the same offset, the set would hold one entry and the comparison would fail.
  for (int round = 0; round < 3; ++round) {
    seen.clear();
    for (int i = 0; i < 2; ++i) {
      const engine::Vec2 at = Land(ATK_TYPE::BAOJI, -50)->GetTarget();
      seen.insert({at.x, at.y});
    }
    FinishTexts();
  }
  EXPECT_EQ(seen, (std::set<std::pair<double, double>>{{-115, 46}, {-144, 62}}));
}

TEST_F(FightTextTest, EachTypeTakesItsImageDigitsAndMotion) {
  // One row per type, with its sign mattering too: NORMAL at 50 expects the fixed offset {100, 0}
  // and the g_ digits, while NORMAL at -10 in the offset test takes a common offset. For
  // ExtendSKILL the value is no number to draw but picks the image, 12 giving es_12.png.
  struct Case {
    int type;
    std::int64_t value;
    std::string image;  // "" for none
    std::string digits;
    bool number;
    engine::Vec2 target;  // kRandom: a critical or kill offset; kCommon: a common offset
  };
  // Markers that are compared with the row's target to choose a check; no text is expected to land
  // on them.
  const engine::Vec2 kRandom{999, 999}, kCommon{777, 777};
  const std::set<std::pair<double, double>> common = {{46, 52},  {66, 96},   {122, 67}, {-11, 82},
                                                      {72, 143}, {134, 110}, {0, 126}};
  const Case cases[] = {
      {ATK_TYPE::ExtendSKILL, 12, "res/xui/fight/es_12.png", "res/xui/fight/g_", false, {0, 50}},
      {ATK_TYPE::BAOJI, -80, "res/xui/fight/r_baoji.png", "res/xui/fight/y_", true, kRandom},
      {ATK_TYPE::BOSS_BAOJI, -80, "res/xui/fight/r_bossbaoji.png", "res/xui/fight/y_", true, kRandom},
      {ATK_TYPE::NORMAL, 50, "", "res/xui/fight/g_", true, {100, 0}},
      {ATK_TYPE::Lianji, 50, "res/xui/fight/role_kill_2.png", "res/xui/fight/h_", true, {100, 0}},
      {ATK_TYPE::SHANBI, 0, "res/xui/fight/b_shanbi.png", "res/xui/fight/r_", false, {0, 100}},
      {ATK_TYPE::MianYi, 0, "res/xui/fight/b_mianyi.png", "res/xui/fight/r_", false, {0, 50}},
      {ATK_TYPE::VIR_QIEGE, -30, "res/xui/fight/b_qiege.png", "res/xui/fight/a_", true, kCommon},
      {ATK_TYPE::QIEGE, -30, "res/xui/fight/role_kill.png", "res/xui/fight/o_", true, kRandom},
      {ATK_TYPE::DuShe, -30, "res/xui/fight/b_dushe.png", "res/xui/fight/d_", true, kRandom},
      {ATK_TYPE::ThreeAtk, -30, "res/xui/fight/role_kill_3.png", "res/xui/fight/h_", true, kCommon},
      {ATK_TYPE::PET, -30, "", "res/xui/fight/p_", true, kCommon},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.image + " " + std::to_string(c.value));
    FightText* t = Land(c.type, c.value);
    EXPECT_EQ(t->GetTypeImage()->IsVisible(), !c.image.empty());
    if (!c.image.empty()) {
      EXPECT_EQ(t->GetTypeImage()->GetPath(), c.image);
    }
    EXPECT_EQ(t->GetPetImage()->IsVisible(), c.type == ATK_TYPE::PET);
    // DigitPrefix returns the set's name without its folder, so the folder is cut from the
    // expected path: "res/xui/fight/g_" leaves "g_".
    EXPECT_EQ(FightText::DigitPrefix(c.type, c.value), c.digits.substr(std::string("res/xui/fight/").size()));
    EXPECT_EQ(t->GetNumberBar()->IsVisible(), c.number);
    // The first digit image is the sign, so -80 as a critical starts with res/xui/fight/y_-.png
    // and 50 as a normal hit with res/xui/fight/g_+.png.
    if (c.number) {
      ASSERT_FALSE(t->GetNumberBar()->GetDigits().empty());
      // The sign is drawn from the set too.
      EXPECT_EQ(t->GetNumberBar()->GetDigits().front()->GetPath(), c.digits + (c.value > 0 ? "+" : "-") + ".png");
    }
    if (c.target == kRandom) {
      EXPECT_LT(t->GetTarget().x, 0);  // critical and kill offsets lie left of the hit
    } else if (c.target == kCommon) {
      EXPECT_EQ(common.count({t->GetTarget().x, t->GetTarget().y}), 1u);
    } else {
      EXPECT_EQ(t->GetTarget(), c.target);
    }
    // Ends this text before the next row asks for one. The same object may then be handed out
    // again, so images left visible by an earlier type would show up here.
    FinishTexts();
  }
}

// The horizontal place follows the width of the type image, read from the loaded image: at a width
// of 100 the double hit puts its number at x = -20, and the critical at x = 50. The vertical place
// is fixed for each.
TEST_F(FightTextTest, ThreeCutAndDoubleHitsPutTheNumberUnderTheirImage) {
  FightText* t = Land(ATK_TYPE::Lianji, -10);
  const double w = t->GetTypeImage()->GetContentSize().width;
  EXPECT_NEAR(t->GetNumberBar()->GetPosition().x, -0.2 * w, 1e-9);
  EXPECT_EQ(t->GetNumberBar()->GetPosition().y, -35);
  FightText* u = Land(ATK_TYPE::BAOJI, -10);
  EXPECT_NEAR(u->GetNumberBar()->GetPosition().x, 0.5 * u->GetTypeImage()->GetContentSize().width, 1e-9);
  EXPECT_EQ(u->GetNumberBar()->GetPosition().y, -15);
}

// The request only registers the text, hidden; the next frame fills in the digits and shows it.
// The number bar may be null or just empty before that, and both are accepted.
TEST_F(FightTextTest, NothingIsBuiltInsideTheRequestButOnALaterFrame) {
  FightTextMgr::OnChangeHp(10, 20, -99, ATK_TYPE::NORMAL, false);
  std::vector<FightText*> running = FightTextMgr::Running();
  ASSERT_EQ(running.size(), 1u);
  FightText* t = running[0];
  EXPECT_FALSE(t->GetView()->IsVisible());
  EXPECT_TRUE(t->GetNumberBar() == nullptr || t->GetNumberBar()->GetDigits().empty());
  h.Step();
  EXPECT_TRUE(t->GetView()->IsVisible());
  EXPECT_EQ(t->GetNumberBar()->GetDigits().size(), 3u);  // "-", "9", "9"
}

// Even with nothing to draw, the text runs its full motion before it returns. The free count is
// read after the text was taken, so its return adds exactly one.
TEST_F(FightTextTest, AZeroNormalShowsNothingAndReturnsToThePoolAfterItsMotion) {
  FightText* t = FightTextMgr::GetFightText();
  const std::size_t free_before = FightTextMgr::FreeCount();
  t->SetInfo(0, 0, 0, ATK_TYPE::NORMAL, false);
  h.Step();
  EXPECT_FALSE(t->GetTypeImage()->IsVisible());
  EXPECT_FALSE(t->GetNumberBar()->IsVisible());
  // One frame plus 1.1 s is still within the motion; the further 0.2 s takes it past the end.
  h.Advance(1.1);
  EXPECT_TRUE(t->IsRunning());
  h.Advance(0.2);
  EXPECT_FALSE(t->IsRunning());
  EXPECT_FALSE(t->GetView()->IsVisible());
  EXPECT_EQ(FightTextMgr::FreeCount(), free_before + 1);
}

TEST_F(FightTextTest, SixtyTextsFinishingFromAnEmptyFreeListKeepFiftyAndDropTheRest) {
  // Take every free text first so the free list is empty.
  std::vector<FightText*> texts;
  while (FightTextMgr::FreeCount() > 0) texts.push_back(FightTextMgr::GetFightText());
  while (texts.size() < 60) texts.push_back(FightTextMgr::GetFightText());
  // Started only once all sixty are held, so that none can finish and be handed out a second time.
  for (FightText* t : texts) t->SetInfo(0, 0, -1, ATK_TYPE::NORMAL, false);
  const std::size_t roots = RootsInGroup();
  ASSERT_GE(roots, 60u);
  FinishTexts();
  EXPECT_EQ(FightTextMgr::FreeCount(), FightTextMgr::kMaxFree);
  EXPECT_EQ(FightTextMgr::RunningCount(), 0u);
  // A text on the free list keeps its root in the group. Of the sixty, fifty are kept and ten are
  // dropped with their roots, hence the difference of 10.
  EXPECT_EQ(RootsInGroup(), roots - 10);
}

// A text placed under a parent belongs to that parent's node, yet it draws from the same list of
// common offsets as the pooled ones.
TEST_F(FightTextTest, TextsUnderAParentUseItsCoordinatesNeverPoolAndStillAdvanceTheOffsets) {
  auto parent = engine::Node::Create();
  parent->SetPosition(500, 500);
  HandleRenderUnit::Instance->GetCoreScene()->GetGroup(GRQ_SCENE_OBJ + 3)->AddChild(parent);
  FightText* first = FightTextMgr::OnChangeHpUnder(parent.get(), 5, 6, -10, ATK_TYPE::NORMAL);
  EXPECT_FALSE(first->CanRecovery());
  h.Advance(0.15);
  EXPECT_EQ(first->GetView()->GetParent(), parent.get());
  // The position is the one passed in, not shifted by the parent's (500, 500).
  EXPECT_EQ(first->GetView()->GetPosition(), (engine::Vec2{5, 6}));
  const engine::Vec2 taken = first->GetTarget();
  // The next pooled text takes the offset after the parent's one.
  FightText* next = Land(ATK_TYPE::NORMAL, -10);
  EXPECT_NE(next->GetTarget(), taken);
  // Read after Land took its text, so the pooled text alone accounts for the one that comes back.
  const std::size_t free_before = FightTextMgr::FreeCount();
  FinishTexts();
  EXPECT_EQ(FightTextMgr::FreeCount(), free_before + 1);  // only the pooled one
  // The text that is not pooled takes its view off the parent when it finishes.
  EXPECT_TRUE(parent->GetChildren().empty());
  parent->RemoveFromParent();
}

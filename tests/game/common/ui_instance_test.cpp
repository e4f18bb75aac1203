// Head pictures loaded into image nodes, the circling highlight and the shared player menu.
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <string>
#include <vector>

#include "engine/widgets.h"
#include "game/common/avatar_manager.h"
#include "game/common/ui_instance_mgr.h"
#include "game/common/window_fixture.h"
#include "support/in_game_test.h"

// The test package holds the head picture of role 7 and the default pictures of professions 1
// and 2.
class AvatarTest : public WindowTest {
 protected:
  AvatarTest() { image = engine::ImageView::Create("res/a.png"); }
  AvatarManager avatars;
  engine::RefPtr<engine::ImageView> image;
};

TEST_F(AvatarTest, ShowsTheRolesPictureOrItsProfessionsDefault) {
  struct Case {
    std::int64_t role_id;
    int prof;
    const char* shown;
  };
  for (const Case& c : {Case{7, 1, "res/xui/head/role_7.png"}, Case{8, 2, "res/xui/head/prof_2.png"},
                        Case{0, 1, "res/xui/head/prof_1.png"}, Case{-3, 1, "res/xui/head/prof_1.png"}}) {
    SCOPED_TRACE(c.role_id);
    image->LoadTexture("res/a.png");
    avatars.UpdateAvatarImg(image.get(), c.role_id, c.prof);
    EXPECT_EQ(image->GetPath(), "res/a.png");  // nothing is read inside the call
    EXPECT_TRUE(avatars.IsUpdating(image.get()));
    Frame();
    Frame();
    EXPECT_EQ(image->GetPath(), c.shown);
    EXPECT_FALSE(image->GetImage().IsPlaceholder());
    EXPECT_FALSE(avatars.IsUpdating(image.get()));
  }
}

TEST_F(AvatarTest, ANewerRequestForOneNodeWinsOverASlowerOlderOne) {
  // Role 8 has no picture: its default comes one lookup later than role 7's own picture.
  avatars.UpdateAvatarImg(image.get(), 8, 2);
  avatars.UpdateAvatarImg(image.get(), 7, 1);
  auto other = engine::ImageView::Create();
  avatars.UpdateAvatarImg(other.get(), 0, 2);  // another node's request goes its own way
  for (int i = 0; i < 4; ++i) Frame();
  EXPECT_EQ(image->GetPath(), "res/xui/head/role_7.png");
  EXPECT_EQ(other->GetPath(), "res/xui/head/prof_2.png");

  // Replaced while the older one waits for its fallback.
  avatars.UpdateAvatarImg(image.get(), 8, 1);
  Frame();
  avatars.UpdateAvatarImg(image.get(), 0, 2);
  for (int i = 0; i < 4; ++i) Frame();
  EXPECT_EQ(image->GetPath(), "res/xui/head/prof_2.png");
}

TEST_F(AvatarTest, ACancelledRequestOrADeadNodeIsLeftAlone) {
  avatars.UpdateAvatarImg(image.get(), 7, 1);
  avatars.CancelUpdateAvatar(image.get());
  EXPECT_EQ(sheets_.PendingCount(), 0u);
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(image->GetPath(), "res/a.png");

  // Cancelled between the role's lookup and the default's.
  avatars.UpdateAvatarImg(image.get(), 8, 1);
  Frame();
  avatars.CancelUpdateAvatar(image.get());
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(image->GetPath(), "res/a.png");

  // The node dies before its picture arrives (the sanitizer catches a write into it).
  avatars.UpdateAvatarImg(image.get(), 8, 1);
  image = nullptr;
  for (int i = 0; i < 3; ++i) Frame();
  auto next = engine::ImageView::Create();
  avatars.UpdateAvatarImg(next.get(), 7, 1);
  Frame();
  EXPECT_EQ(next->GetPath(), "res/xui/head/role_7.png");
}

class CircleEffectTest : public WindowTest {
 protected:
  UiInstanceMgr ui;
};

TEST_F(CircleEffectTest, TheLightTurnsAroundTheNodeUntilRemoved) {
  auto button = engine::Button::Create();
  button->SetContentSize({80, 60});
  button->AddChild(engine::Node::Create());
  XuiBaseView::GetUiRoot()->AddChild(button);
  ui.AddCircleEffect(button.get(), {4, 0}, "res/a.png", 10, 25);
  engine::Node* effect = UiInstanceMgr::GetCircleEffect(button.get());
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->GetLocalZOrder(), 25);
  EXPECT_EQ(effect->GetPosition(), (engine::Vec2{44, 30}));
  ASSERT_EQ(effect->GetChildrenCount(), 1u);
  const engine::Node* light = effect->GetChildren()[0].get();
  // Half the longer side plus the margin away from the centre.
  EXPECT_DOUBLE_EQ(std::hypot(light->GetPosition().x, light->GetPosition().y), 50);

  std::vector<double> angles;
  for (int i = 0; i < 3; ++i) {
    Frame(UiInstanceMgr::kCircleTurnSeconds / 4);
    angles.push_back(std::fmod(effect->GetRotation(), 360));
  }
  EXPECT_DOUBLE_EQ(angles[0], 90);
  EXPECT_DOUBLE_EQ(angles[1], 180);
  EXPECT_DOUBLE_EQ(angles[2], 270);

  // One highlight per node: a second replaces the first.
  ui.AddCircleEffect(button.get(), {0, 0}, "res/b.png", 0, 25);
  EXPECT_EQ(button->GetChildrenCount(), 2u);
  ui.DelCircleEffect(button.get());
  EXPECT_EQ(UiInstanceMgr::GetCircleEffect(button.get()), nullptr);
  Frame();
  EXPECT_EQ(button->GetChildrenCount(), 1u);
  ui.DelCircleEffect(button.get());  // nothing left to remove
  ui.DelCircleEffect(nullptr);
}

namespace {
struct Member {
  std::int64_t role_id = 0;
  std::string name;
};
}  // namespace

TEST_F(InGameTest, TheCustomMenuRunsTheActionOfTheTappedEntryWithTheRecord) {
  UiInstanceMgr& ui = *UiInstanceMgr::Instance;
  std::vector<std::string> ran;
  ScopedNotify chat = ui.RegisterCustomMenuAction(3, [&ran](const std::any& record) {
    const Member* m = std::any_cast<Member>(&record);
    ran.push_back("chat " + (m ? m->name : std::string("?")));
  });
  ScopedNotify kick = ui.RegisterCustomMenuAction(35, [&ran](const std::any&) { ran.push_back("kick"); });

  ui.OpenCustomMenu({{0}, {3}, {99}, {35}}, Member{20002, "s1.路人"});
  engine::WeakRef<engine::Node> menu(ui.GetCustomMenu());
  ASSERT_NE(menu.Get(), nullptr);
  EXPECT_TRUE(menu.Get()->IsInScene());
  // Labelled by menu index, top to bottom in entry order; an index without a label is left out.
  std::vector<std::string> labels;
  double last_y = 1e9;
  for (int index : {0, 3, 35}) {
    auto* b = dynamic_cast<engine::Button*>(ui.GetCustomMenuButton(index));
    ASSERT_NE(b, nullptr) << index;
    labels.push_back(b->GetTitleText());
    EXPECT_LT(b->GetPosition().y, last_y);
    last_y = b->GetPosition().y;
  }
  EXPECT_EQ(labels, (std::vector<std::string>{"查看信息", "私聊", "踢出行会"}));
  EXPECT_EQ(ui.GetCustomMenuButton(99), nullptr);

  ASSERT_TRUE(h.Click(ui.GetCustomMenuButton(3)));
  EXPECT_EQ(ran, (std::vector<std::string>{"chat s1.路人"}));
  EXPECT_EQ(ui.GetCustomMenu(), nullptr);
  h.Step();
  EXPECT_TRUE(menu.Expired());  // dropped at the end of the frame

  // A dropped action runs no more; the menu still closes.
  kick.Reset();
  ui.OpenCustomMenu({{35}}, Member{});
  ASSERT_TRUE(h.Click(ui.GetCustomMenuButton(35)));
  EXPECT_EQ(ran.size(), 1u);
  EXPECT_EQ(ui.GetCustomMenu(), nullptr);

  // A tap on the panel between buttons keeps the menu; a tap beside it closes the menu and
  // runs nothing.
  ui.OpenCustomMenu({{3}, {4}}, Member{});
  engine::Node* mask = ui.GetCustomMenu();
  ASSERT_NE(mask, nullptr);
  ASSERT_TRUE(h.Click(mask));  // the screen's centre: the panel, between the two buttons
  EXPECT_EQ(ui.GetCustomMenu(), mask);
  auto corner = engine::Node::Create();
  corner->SetContentSize({10, 10});
  corner->SetPosition(5, 5);
  mask->AddChild(corner);
  ASSERT_TRUE(h.Click(corner.get()));
  EXPECT_EQ(ui.GetCustomMenu(), nullptr);

  // Without entries, or without any labelled one, nothing opens.
  ui.OpenCustomMenu({}, Member{});
  EXPECT_EQ(ui.GetCustomMenu(), nullptr);
  ui.OpenCustomMenu({{99}}, Member{});
  EXPECT_EQ(ui.GetCustomMenu(), nullptr);
  EXPECT_EQ(ran.size(), 1u);
}

// What the game layer lends the window base: window titles from the language table, and the
// main role's cell for windows that close when the role walks away.
#include <gtest/gtest.h>

#include "engine/text.h"
#include "game/common/game_vo_manager.h"
#include "game/common/view_name.h"
#include "game/common/view_ptr.h"
#include "game/common/xui_base_view.h"
#include "game/events/object_event_type.h"
#include "runtime/event_system.h"
#include "support/harness.h"

namespace {

// A framed window: the common frame carries the title text.
class FramedView : public XuiBaseView {
 public:
  explicit FramedView(std::string_view name) : XuiBaseView(name) {
    is_async_load = false;
    config_tab = {XuiConfigEntry{"common_ui_cfg", 2, {0}}};
  }
};

std::string TitleOf(FramedView& view) {
  auto* t = view.GetNode<engine::Text>("txt_win_title_name");
  return t ? t->GetString() : "<no title node>";
}

}  // namespace

TEST(WindowSeams, TitlesComeFromTheLanguageTableByWindowName) {
  test_support::Harness h;
  ASSERT_TRUE(h.WaitStarted());
  struct Case {
    std::string_view view;
    const char* title;
  } cases[] = {{ViewName::Bag, "背包"}, {ViewName::Map, "地图"}, {ViewName::Achieve, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view);
    auto view = MakeView<FramedView>(c.view);
    view->Open();
    ASSERT_TRUE(view->IsOpen());
    EXPECT_EQ(TitleOf(*view), c.title);
  }
}

// The role stands at (60, 40): a step of less than five cells keeps such a window, a longer
// one closes it, measured from where the role stood when the window opened.
TEST(WindowSeams, WalkingAwayIsMeasuredFromTheMainRolesCell) {
  test_support::Harness h;
  ASSERT_TRUE(h.WaitStarted());
  MainRoleVo& role = GameVoManager::Instance->GetMainRoleVo();
  role.scene_id = 1;
  role.pos_x = 60;
  role.pos_y = 40;
  struct Case {
    int x, y;
    bool stays;
  } cases[] = {{61, 41, true}, {64, 36, true}, {65, 40, false}, {60, 45, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    auto view = MakeView<FramedView>(ViewName::Bag);
    view->Open();
    view->AddMoveAutoClose();
    GlobalEventSystem::Fire(ObjectEventType::MAIN_ROLE_POS_CHANGE, c.x, c.y);
    EXPECT_EQ(view->IsOpen(), c.stays);
  }
}

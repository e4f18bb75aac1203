/*
 * Puts a notice into the data cache, opens the notice window by event or by button, and checks how
 * the text becomes tabs and pages. "|||" separates the pages; within a page "@@@" separates the
 * tab title from the body. Windows and pages are built over several frames, so steps come between
 * a change and the reading of its nodes. The last test reaches both the notice and the age window
 * from the login window.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/list_view.h"
#include "engine/services.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/gonggao_event.h"
#include "game/login/login_view.h"
#include "game/login/notice_view.h"
#include "runtime/event_system.h"
#include "support/floated_texts.h"
#include "support/in_game_test.h"

namespace {
// Joins the text segments and ignores their style, so colours and line breaks do not show in the
// result. A null pointer gives an empty string.
std::string Text(const engine::RichText* r) {
  std::string out;
  if (r)
    for (const auto& s : r->GetElements()) out += s.text;
  return out;
}
}  // namespace

class NoticeViewTest : public LoginRoadTest {
 protected:
  NoticeView* Notice() { return ctrl().GetNoticeView(); }
};

TEST_F(NoticeViewTest, ThreePagesMakeThreeTabsAndTheFirstShows) {
  // Each page covers one form: a body with a line break, a body in colour markup followed by a
  // third part that is not shown, and a title without a body, whose page stays empty.
  engine::DataCacheSet("GAME_UPDATE_NOTE", "更新@@@第一页\n内容|||活动@@@{color;ff0000;第二页}@@@不显示|||维护");
  GlobalEventSystem::Fire(GongGaoEvent::NOTICE_GONGGAO);
  h.Step(6);
  ASSERT_TRUE(Notice()->IsOpen());
  EXPECT_EQ(Notice()->GetTitleList(), (std::vector<std::string>{"更新", "活动", "维护"}));
  ASSERT_NE(Notice()->GetTabbar(), nullptr);
  EXPECT_EQ(Notice()->GetTabbar()->GetCount(), 3);
  auto* page = Notice()->GetNode<engine::RichText>("rich_notice_page");
  h.Step(2);
  EXPECT_EQ(Text(page), "第一页内容");  // the line break is a segment of its own
  // A short page sits at the top of the view.
  auto* scroll = Notice()->GetNode<engine::ScrollView>("scroll_content");
  ASSERT_TRUE(page && scroll);
  EXPECT_EQ(scroll->GetInnerContainerSize().height, scroll->GetContentSize().height);
  // Heights count from the bottom and the page hangs from its top edge, so a y equal to the view's
  // height puts it at the top.
  EXPECT_EQ(page->GetPosition().y, scroll->GetContentSize().height);

  // Toggles are counted from 1, so this is the second page.
  ASSERT_TRUE(h.Click(Notice()->GetTabbar()->GetToggleByIndex(2)));
  h.Step(2);
  EXPECT_EQ(Text(page), "第二页");
  ASSERT_TRUE(h.Click(Notice()->GetTabbar()->GetToggleByIndex(3)));
  h.Step(2);
  EXPECT_EQ(Text(page), "");
  // A long page scrolls, starting at its top.
  Notice()->SetPageContent(std::string(200, 'a') + "\n" + std::string(80, '\n'));
  // The 80 extra line breaks make the text taller than the view, so the scrolled area grows with
  // it. The page's y must follow that larger height, or the text would not start at its top.
  EXPECT_GT(scroll->GetInnerContainerSize().height, scroll->GetContentSize().height);
  EXPECT_EQ(page->GetPosition().y, scroll->GetInnerContainerSize().height);
}

// Every page has its tab, however many there are; each toggle stretches its picture by the
// toggle's centre rectangle.
TEST_F(NoticeViewTest, EveryPageOfALongNoticeHasItsTabAndTheTogglesStretchByTheirCentre) {
  std::string note;
  // Builds "页1@@@内容1|||页2@@@内容2" and so on. The separator is left out before the first page, so no
  // empty page leads the list.
  for (int i = 1; i <= 40; ++i)
    note += (i > 1 ? "|||" : "") + ("页" + std::to_string(i)) + "@@@内容" + std::to_string(i);
  engine::DataCacheSet("GAME_UPDATE_NOTE", note);
  GlobalEventSystem::Fire(GongGaoEvent::NOTICE_GONGGAO);
  h.Step(6);
  ASSERT_TRUE(Notice()->IsOpen());
  ASSERT_NE(Notice()->GetTabbar(), nullptr);
  ASSERT_EQ(Notice()->GetTabbar()->GetCount(), 40);
  auto* page = Notice()->GetNode<engine::RichText>("rich_notice_page");
  // The callback takes the same number, counted from 1, that GetShowIndex reports.
  for (int tab : {31, 40}) {
    Notice()->SelectTabCallback(tab);
    h.Step(2);
    EXPECT_EQ(Text(page), "内容" + std::to_string(tab));
    EXPECT_EQ(Notice()->GetShowIndex(), tab);
    // The frame and the page area stand on the later tabs too.
    EXPECT_TRUE(Notice()->GetNode("scroll_content")->IsVisible()) << tab;
  }
  // The first and the last toggle stand for the whole row of 40.
  for (int tab : {1, 40}) {
    TabbarToggle* toggle = Notice()->GetTabbar()->GetToggleByIndex(tab);
    ASSERT_NE(toggle, nullptr);
    auto* frame = dynamic_cast<engine::ImageView*>(toggle->GetChildByName("toggle_frame"));
    ASSERT_NE(frame, nullptr) << tab;
    EXPECT_EQ(frame->GetPath(), "res/xui/common/toggle_4.png");
    EXPECT_TRUE(frame->IsScale9Enabled());
    // Only the 10 by 10 centre that begins at (44, 20) stretches; the border around it keeps its
    // thickness when the frame takes the toggle's size.
    EXPECT_EQ(frame->GetCapInsets(), engine::Rect(44, 20, 10, 10));
    EXPECT_EQ(frame->GetContentSize(), toggle->GetContentSize());
    EXPECT_EQ(toggle->GetContentSize().height, 60);
  }
}

// The order matters: the first click must come while no notice is cached, so that the button
// floats a message and leaves the window closed.
TEST_F(NoticeViewTest, LoginButtonsOpenTheNoticeAndTheAgeText) {
  LogIn();
  h.Step(2);
  LoginView* login = ctrl().GetLoginView();
  ASSERT_TRUE(h.Click(login->GetNode("gonggao_btn")));
  EXPECT_FALSE(Notice()->IsOpen());
  const auto floated = test_support::FloatedErrorTexts();
  // Searches all floated texts, since others may be on screen as well.
  EXPECT_NE(std::find(floated.begin(), floated.end(), "暂无公告"), floated.end());
  // No event is fired this time: the button looks at the cache when it is clicked.
  engine::DataCacheSet("GAME_UPDATE_NOTE", "公告@@@内容");
  ASSERT_TRUE(h.Click(login->GetNode("gonggao_btn")));
  h.Step(4);
  EXPECT_TRUE(Notice()->IsOpen());
  auto* notice_title = Notice()->GetNode<engine::ImageView>("img_wnd_title");
  ASSERT_NE(notice_title, nullptr);
  EXPECT_EQ(notice_title->GetPath(), "res/xui/login/title_1.png");
  Notice()->Close();
  h.Step();
  ASSERT_TRUE(h.Click(login->GetNode("age_btn")));
  h.Step(4);
  AgeView* age = ctrl().GetAgeView();
  ASSERT_TRUE(age->IsOpen());
  auto* age_title = age->GetNode<engine::ImageView>("img_wnd_title");
  ASSERT_NE(age_title, nullptr);
  EXPECT_EQ(age_title->GetPath(), "res/xui/login/title_3.png");
  auto* text = age->GetNode<engine::RichText>("rich_age_text");
  ASSERT_NE(text, nullptr);
  // Looks for one phrase only, so the rest of the wording can change without breaking the test.
  EXPECT_NE(Text(text).find("适龄提示"), std::string::npos);
  // Shorter than the view: at its top.
  EXPECT_LT(text->GetLaidOutSize().height, 512);
  // As on the notice page, y is the top edge measured from the bottom, and 512 is the height of
  // the age window's view.
  EXPECT_EQ(text->GetPosition().y, 512);
  ASSERT_TRUE(h.Click(age->GetNode("btn_close_window")));
  EXPECT_FALSE(age->IsOpen());
}

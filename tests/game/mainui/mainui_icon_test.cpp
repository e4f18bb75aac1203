/*
 * Builds single main-screen icons on a bare layout and checks their badges, dots, timers, texts
 * and pictures. Parts come into being with the first setter that needs them, so the cases call a
 * setter, look for the part and then read its state. Timed cases give an absolute end relative to
 * Status::NowTime and move the harness clock past it. Icons also touch state outside themselves,
 * namely the entry-icon registry, the count-down manager and a running key counter, so some cases
 * clear that state or compare with a value read beforehand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/log.h"
#include "game/common/entry_icons_dic.h"
#include "game/mainui/componment/mainui_icon.h"
#include "game/mainui/mainui_multi_layout.h"
#include "runtime/count_down.h"
#include "runtime/script_globals.h"
#include "runtime/status.h"
#include "support/in_game_test.h"

// The fixture owns the parent layout, and Create takes only a raw pointer to it. Icons are locals
// of the tests, so they are destroyed before the layout.
class MainUiIconTest : public InGameTest {
 protected:
  void SetUp() override {
    // The base fixture goes first, so the game is set up before the layout is created.
    InGameTest::SetUp();
    parent = MainuiMultiLayout::CreateMultiLayout(0, 0, {0, 0}, {100, 100}, nullptr);
  }
  std::unique_ptr<MainUiIcon> Icon() {
    auto icon = std::make_unique<MainUiIcon>();
    icon->Create(parent.get());
    return icon;
  }
  // The resource is the same for all rows, so cases differ only in the area and the view name.
  static FunIconCfgPtr Row(std::string area, std::string view) {
    auto c = std::make_shared<FunIconCfg>();
    c->area = std::move(area);
    c->res = "1";
    c->view_name = std::move(view);
    return c;
  }
  std::unique_ptr<MainuiMultiLayout> parent;
};

TEST_F(MainUiIconTest, NumberBadgeCapsAtNinetyNineAndKeepsTheValueGiven) {
  auto icon = Icon();
  struct Case {
    int value;
    std::optional<double> x, y;
    int threshold;
    bool shown;
    const char* text;
  };
  // The badge shows only when the value is above the threshold: 1 against 1 is hidden, 1 against 0
  // is shown, 0 against 0 is hidden and 2 against 1 is shown. One icon runs through all rows, so
  // the badge must also switch back on after being hidden.
  const Case cases[] = {
      {150, {}, {}, 1, true, "99"}, {1, {}, {}, 1, false, "1"}, {1, 66, 68, 0, true, "1"},
      {0, 66, 68, 0, false, "0"},   {2, {}, {}, 1, true, "2"},
  };
  for (const Case& c : cases) {
    icon->SetRemindNumTxt(c.value, c.x, c.y, c.threshold);
    EXPECT_EQ(icon->GetRemindTxt()->IsVisible(), c.shown) << c.text;
    EXPECT_EQ(icon->GetRemindTxt()->GetString(), c.text);
    EXPECT_EQ(icon->GetRemindNumTxt(), c.value);
  }
  icon->SetRemindNumTxt(1, 66, 68, 0);
  EXPECT_EQ(icon->GetRemindTxt()->GetPosition(), (engine::Vec2{66, 68}));
  // The cap applies to the label only: the label reads 99 for 150, while the getter returns the
  // 150 it was given.
  icon->SetRemindNumTxt(150);
  EXPECT_EQ(icon->GetRemindNumTxt(), 150);
  // A text is written as it is and always shown.
  icon->SetRemindNumTxt(std::string("0"));
  EXPECT_TRUE(icon->GetRemindTxt()->IsVisible());
  EXPECT_EQ(icon->GetRemindTxt()->GetString(), "0");
  EXPECT_EQ(icon->GetRemindNumTxtText(), "0");
}

TEST_F(MainUiIconTest, RedDotIsMadeOnFirstUseAndFollowsTheCount) {
  auto icon = Icon();
  EXPECT_FALSE(icon->IsInRemind());
  // A count of 0 already creates the dot but keeps it off, so the presence of the image does not
  // mean the icon is in remind.
  icon->SetRemindNum(0);
  ASSERT_TRUE(icon->GetRemindImg());
  EXPECT_FALSE(icon->IsInRemind());
  icon->SetRemindNum(3);
  EXPECT_TRUE(icon->IsInRemind());
  EXPECT_EQ(icon->GetRemindNum(), 3);
  EXPECT_EQ(icon->GetRemindImg()->GetPosition(), (engine::Vec2{90 - 23, 90 - 25}));
}

TEST_F(MainUiIconTest, DataRegistersTheEntryIconByArea) {
  struct Case {
    const char* area;
    EntryIconType type;
  };
  const Case cases[] = {{"top1", EntryIconType::Top},
                        {"top2", EntryIconType::Top},
                        {"botMid", EntryIconType::Default},
                        {"topLeft", EntryIconType::Default},
                        {"", EntryIconType::Default}};
  for (const Case& c : cases) {
    // Every pass registers the same view name with a new icon, so the record found must point to
    // the view of the newest one.
    auto icon = Icon();
    icon->SetData(Row(c.area, "Shop"));
    const EntryIconRecord* rec = EntryIconsDic::Find("Shop");
    ASSERT_TRUE(rec) << c.area;
    EXPECT_EQ(rec->type, c.type) << c.area;
    EXPECT_EQ(rec->icon_view.Get(), icon->GetView()->TextureLayout());
  }
  auto silent = Icon();
  // Cleared after the rows above, so a size of 0 can only mean that this row registered nothing.
  EntryIconsDic::Clear();
  silent->SetData(Row("top2", ""));
  EXPECT_EQ(EntryIconsDic::Size(), 0u);
  ASSERT_TRUE(silent->GetData());
  EXPECT_EQ(silent->GetViewName(), "");
  // Null data is accepted and leaves no view name at all, unlike a row whose name is blank.
  silent->SetData(nullptr);
  EXPECT_FALSE(silent->GetViewName());
}

TEST_F(MainUiIconTest, CooldownSweepEmptiesInSteps) {
  auto icon = Icon();
  EXPECT_FALSE(icon->IsInCD());
  // The end is an absolute time, three seconds from now, and the bar starts full within this call.
  icon->SetCDTime(Status::NowTime + 3);
  ASSERT_TRUE(icon->GetCdBar());
  EXPECT_TRUE(icon->IsInCD());
  EXPECT_EQ(icon->GetCdBar()->GetPercent(), 100);
  h.Step();  // a frame is shorter than a redraw step
  EXPECT_EQ(icon->GetCdBar()->GetPercent(), 100);
  h.Advance(0.06);
  EXPECT_LT(icon->GetCdBar()->GetPercent(), 100);
  h.Advance(1.5);
  // About 1.5 of the 3 seconds have passed, so half the sweep is left; the tolerance of 2 absorbs
  // the frame and redraw steps.
  EXPECT_NEAR(icon->GetCdBar()->GetPercent(), 50, 2);
  h.Advance(2);
  EXPECT_FALSE(icon->IsInCD());
  EXPECT_EQ(icon->GetCdBar()->GetPercent(), 0);

  auto fresh = Icon();
  // An end that is long past still creates the bar but starts no cooldown.
  fresh->SetCDTime(0);
  ASSERT_TRUE(fresh->GetCdBar());
  EXPECT_FALSE(fresh->IsInCD());
}

TEST_F(MainUiIconTest, RepeatedCooldownEndNeitherRestartsNorStops) {
  auto icon = Icon();
  const double end = Status::NowTime + 3;
  icon->SetCDTime(end);
  h.Advance(1);
  const double before = icon->GetCdBar()->GetPercent();
  // The same end given again after one second must not refill the bar to 100 and must not end the
  // cooldown.
  icon->SetCDTime(end);
  h.Step();
  // Equality is allowed because one frame can be shorter than a redraw step and leave the bar
  // unchanged.
  EXPECT_LE(icon->GetCdBar()->GetPercent(), before);
  EXPECT_TRUE(icon->IsInCD());
}

TEST_F(MainUiIconTest, ADeletedIconIsNeverTicked) {
  auto icon = Icon();
  icon->SetCDTime(Status::NowTime + 3);
  // Both kinds of timer are left running, the cooldown and the end-time countdown, so deletion has
  // to cope with the two together.
  icon->SetEndTime(Status::NowTime + 3);
  // Copied out now, since the key cannot be asked of the icon once it is gone.
  const std::string key = icon->GetCountDownKey();
  icon.reset();
  EXPECT_FALSE(CountDownManager::HasCountDown(key));
  h.Advance(4);  // under ASan a tick into the freed icon would fail here
}

TEST_F(MainUiIconTest, EndTimeCountdownWritesTheBottomTextAtOnceAndClearsItsKey) {
  auto icon = Icon();
  int done = 0;
  std::vector<double> ticks;
  // The counter is global and keeps growing with other icons, so the key is compared with this
  // value plus one instead of a fixed number.
  const int before = Globals().Slot<MainUiIconGlobals>().CountDownNum;
  icon->SetEndTime(
      Status::NowTime + 65, [&](double r) { ticks.push_back(r); }, [&] { ++done; });
  ASSERT_TRUE(icon->GetBottomText());
  // 65 seconds read as 01:05, and the text is there before any frame has run.
  EXPECT_EQ(icon->GetBottomText()->GetString(), "01:05");
  EXPECT_EQ(icon->GetCountDownKey(), "icon_countdown" + std::to_string(before + 1));
  icon->SetBuTTomTextPos(45, 0);
  icon->SetBottomContentColor(COLOR3B::RED);
  EXPECT_EQ(icon->GetBottomText()->GetPosition(), (engine::Vec2{45, 0}));
  icon->SetEndTime(Status::NowTime + 2);  // keeps the key, replaces the end
  EXPECT_EQ(icon->GetCountDownKey(), "icon_countdown" + std::to_string(before + 1));
  // Three seconds pass the new end at 2 but not the old one at 65, so an empty key shows that the
  // end was replaced.
  h.Advance(3);
  EXPECT_TRUE(icon->GetCountDownKey().empty());
  icon->RemoveCountDown();  // nothing left to remove
  EXPECT_FALSE(ticks.empty());
}

TEST_F(MainUiIconTest, ProgressShowsTheShareAndTheFraction) {
  auto icon = Icon();
  icon->SetProgressInfo(3, 10);
  EXPECT_EQ(icon->GetProgressBar()->GetPercent(), 30);
  EXPECT_EQ(icon->GetProgressTxt()->GetString(), "3/10");
}

TEST_F(MainUiIconTest, FaultyCallsDoNothingHarmfulAndLogOnce) {
  // Opened before the first icon, so the counts at the end cover every icon of this case.
  engine::logging::Capture log;
  struct Case {
    double current, maximum;
    std::string text;
  };
  // A zero and a negative maximum both leave the bar at 0, while the text still shows the numbers
  // as given. Two icons take this path, yet the message is logged once.
  for (const Case& c : {Case{3, 0, "3/0"}, Case{3, -5, "3/-5"}}) {
    auto icon = Icon();
    icon->SetProgressInfo(c.current, c.maximum);
    EXPECT_EQ(icon->GetProgressBar()->GetPercent(), 0);
    EXPECT_EQ(icon->GetProgressTxt()->GetString(), c.text);
  }
  // Setters of the bottom text before it exists.
  auto icon = Icon();
  icon->SetBottomBgVisible(true);
  icon->SetBuTTomTextPos(1, 2);
  icon->SetBottomContentColor(COLOR3B::RED);
  icon->SetBottomContentSetVisible(false);
  // The second call on the same icon checks that the warning is not repeated. None of these
  // setters creates the bottom text.
  icon->SetBottomBgVisible(true);
  EXPECT_FALSE(icon->GetBottomText());
  // The corner before the picture sits where the picture would be.
  icon->SetCornerImgPath("res/xui/mainui/double.png");
  ASSERT_TRUE(icon->GetCornerImg());
  // That is {20, 65}.
  EXPECT_EQ(icon->GetCornerImg()->GetPosition(), (engine::Vec2{45 - 25, 45 + 20}));
  // Another icon repeats the early corner call, so the single log entry holds across icons and not
  // just within one.
  auto second = Icon();
  second->SetCornerImgPath("res/xui/mainui/double.png");
  EXPECT_EQ(log.Count("progress maximum"), 1u);
  EXPECT_EQ(log.Count("SetBottomBgVisible before"), 1u);
  EXPECT_EQ(log.Count("corner label set before"), 1u);
}

TEST_F(MainUiIconTest, PartsAreMadeOnceAndKeepTheirFirstSettings) {
  auto icon = Icon();
  icon->SetIconPath("");
  EXPECT_FALSE(icon->GetIconImg());
  icon->SetIconPath("res/xui/mainui/icon_06_img.png");
  // Kept to show that later paths change the picture inside this image view and do not build a new
  // one.
  engine::ImageView* img = icon->GetIconImg();
  icon->SetIconPath("");
  icon->SetIconPath("res/xui/mainui/icon_07_img.png");
  EXPECT_EQ(icon->GetIconImg(), img);
  EXPECT_EQ(img->GetPath(), "res/xui/mainui/icon_07_img.png");
  icon->SetBottomPath("res/xui/mainui/icon_06_word.png", 5);
  // The offset counts only when the image is made: y stays 5 although 40 is passed here.
  icon->SetBottomPath("res/xui/mainui/icon_07_word.png", 40);
  EXPECT_EQ(icon->GetBottomImg()->GetPosition(), (engine::Vec2{45, 5}));

  icon->PlayIconEffect(8, std::nullopt, -1, 1.5);
  // A second play moves the effect to the new position but keeps the first scale of 1.5 and the
  // first parent, whatever scale and layer flag it passes.
  icon->PlayIconEffect(8, engine::Vec2{10, 10}, 2, 3, true);
  EXPECT_EQ(icon->GetIconEffect()->GetScaleX(), 1.5);
  EXPECT_EQ(icon->GetIconEffect()->GetPosition(), (engine::Vec2{10, 10}));
  EXPECT_EQ(icon->GetIconEffect()->GetParent(), icon->GetView()->BgEffectLayout());

  icon->SetIconTxtName("a", std::nullopt, std::nullopt, COLOR3B::RED);
  // The label takes the new text but keeps the red it was created with.
  icon->SetIconTxtName("b", std::nullopt, std::nullopt, COLOR3B::GREEN);
  EXPECT_EQ(icon->GetIconTxtName()->GetString(), "b");
  EXPECT_EQ(icon->GetIconTxtName()->GetTextColor(), (engine::Color3B{COLOR3B::RED.r, COLOR3B::RED.g, COLOR3B::RED.b}));
}

TEST_F(MainUiIconTest, GreyTouchesThePictureWordAndCornerOnly) {
  auto icon = MainUiIcon::CreateMainuiIcon(parent.get(), "06", Row("top1", "Shop"));
  icon->SetCornerImgPath("res/xui/mainui/double.png");
  // Passing false turns the grey on. The background frame is checked as well, because it must keep
  // its colour.
  icon->SetGrey(false);
  EXPECT_TRUE(icon->GetIconImg()->IsGrey());
  EXPECT_TRUE(icon->GetBottomImg()->IsGrey());
  EXPECT_TRUE(icon->GetCornerImg()->IsGrey());
  EXPECT_FALSE(icon->GetBgFrameImg()->IsGrey());
  // With the second argument true, enabling lifts the grey. Disabling without that argument leaves
  // the picture's colour alone.
  icon->SetEnabled(true, true);
  EXPECT_FALSE(icon->GetIconImg()->IsGrey());
  icon->SetEnabled(false);
  EXPECT_FALSE(icon->GetIconImg()->IsGrey());
}

/*
 * Drives the main HUD through its controller and checks what the controller, its data record and
 * the view's parts report back. Three area toggles, a guide that overrides them, and a click
 * cooldown work without an open view; the tips, the horn banner, the activity guide and the revive
 * pane need Build() first. A tip raised on the controller becomes an icon in the chat part, so
 * many tests act on the one and read the other. Time moves through Advance or the shared clock,
 * and the cross-server flag is a global that the fixture clears after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/render_unit.h"
#include "core/scene_event_type.h"
#include "engine/log.h"
#include "engine/widgets.h"
#include "game/common/window_fixture.h"
#include "game/events/main_ui_event_type.h"
#include "game/guide/guide_ctrl.h"
#include "game/mainui/componment/mainui_icon.h"
#include "game/mainui/mainui_chat.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_cross_service_3v3_revive_pane.h"
#include "game/mainui/mainui_data.h"
#include "game/mainui/mainui_fb_act_guide.h"
#include "game/mainui/mainui_view.h"
#include "runtime/script_globals.h"
#include "runtime/status.h"

namespace {

// Makes a fresh controller for each test but leaves the view closed, so that a test can look at
// the HUD before and after it is built.
class HudCtrlTest : public WindowTest {
 protected:
  HudCtrlTest() { ctrl_ = std::make_unique<MainuiCtrl>(); }
  // The cross-server flag is global and outlives the test, and the tests that set it do not clear
  // it themselves. Without this reset, a later test in the same run would have its tips refused.
  ~HudCtrlTest() override {
    Globals().IS_ON_CROSSSERVER = false;
    ctrl_.reset();
  }
  // Chat() is used after this call. Tests that skip it are checking the toggles, the cooldown or
  // the answers given before the HUD exists.
  void Build() { ctrl_->GetView()->Open(0); }
  MainuiChat* Chat() { return ctrl_->GetView()->GetChat(); }

  std::unique_ptr<MainuiCtrl> ctrl_;
};

// Each area: its setter, push, pop and flag.
struct Area {
  const char* name;
  // Plain function pointers, so the lambdas in the table may capture nothing; the controller is
  // handed in at each call instead.
  void (*set)(MainuiCtrl&, bool);
  void (*push)(MainuiCtrl&);
  void (*pop)(MainuiCtrl&);
  bool (*get)(const MainuiCtrl&);
};

// One row per area lets a single test hold all three to the same rules. The bottom push takes a
// value, fixed to true here so that it acts like the other two pushes, which take none.
const Area kAreas[] = {
    {"bottom", [](MainuiCtrl& c, bool f) { c.SetMainuiNavBtnToggle(f); },
     [](MainuiCtrl& c) { c.PushMainuiNavBtnToggle(true); }, [](MainuiCtrl& c) { c.PopMainuiNavBtnToggle(); },
     [](const MainuiCtrl& c) { return c.mainui_navbtn_is_toggle; }},
    {"top right", [](MainuiCtrl& c, bool f) { c.SetTopRightToggle(f); }, [](MainuiCtrl& c) { c.PushTopRightToggle(); },
     [](MainuiCtrl& c) { c.PopTopRightToggle(); }, [](const MainuiCtrl& c) { return c.mainui_topright_is_toggle; }},
    {"chat", [](MainuiCtrl& c, bool f) { c.SetChatToggle(f); }, [](MainuiCtrl& c) { c.PushChatToggle(); },
     [](MainuiCtrl& c) { c.PopChatToggle(); }, [](const MainuiCtrl& c) { return c.mainui_chat_is_toggle; }},
};

// Each area has a single save slot, not a stack. Push stores the current value and turns the area
// on, a second push overwrites what the first stored, and pop restores the slot and empties it.
// With false saved and then true, one pop gives true and the earlier false is gone.
TEST_F(HudCtrlTest, APopRestoresTheValueFromBeforeTheLastPushAndOnlyOnce) {
  for (const Area& a : kAreas) {
    a.set(*ctrl_, false);
    // The area is off and the slot empty, so this pop must leave it off; a pop that fell back to
    // true would show here.
    a.pop(*ctrl_);  // nothing saved
    EXPECT_FALSE(a.get(*ctrl_)) << a.name;
    a.push(*ctrl_);  // saves false
    EXPECT_TRUE(a.get(*ctrl_)) << a.name;
    a.push(*ctrl_);  // overwrites the slot with true
    a.set(*ctrl_, false);
    a.pop(*ctrl_);
    EXPECT_TRUE(a.get(*ctrl_)) << a.name << ": the value before the second push";
    // The last pop gave true, so the area is turned off again first. Only then can a second pop
    // that wrongly restored true be told from one that does nothing.
    a.set(*ctrl_, false);
    a.pop(*ctrl_);  // the slot was emptied
    EXPECT_FALSE(a.get(*ctrl_)) << a.name;
  }
}

TEST_F(HudCtrlTest, TheAreaEventsFireOnChangesOnlyAndSimpleModeOnEverySet) {
  // Declared before the bindings, because locals are destroyed in reverse order: the bindings
  // whose lambdas write to this vector go first.
  std::vector<std::string> fired;
  ScopedBinding b1(GlobalEventSystem::Bind(MainUIEventType::BOTTOMAREA_TOGGLE,
                                           [&](bool f) { fired.push_back(std::string("bottom ") + (f ? "1" : "0")); }));
  ScopedBinding b2(GlobalEventSystem::Bind(MainUIEventType::CHAT_TOGGLE,
                                           [&](bool f) { fired.push_back(std::string("chat ") + (f ? "1" : "0")); }));
  ScopedBinding b3(GlobalEventSystem::Bind(MainUIEventType::MAINUI_SIMPLE_CHANGE, [&] { fired.push_back("simple"); }));
  // The bottom area starts closed, so this set fires nothing. The switch then opens it and gives
  // "bottom 1", and the following set to true is silent again.
  ctrl_->SetMainuiNavBtnToggle(false);
  ctrl_->SwitchMainuiNavBtnToggle();
  ctrl_->SetMainuiNavBtnToggle(true);
  ctrl_->SetChatToggle(true);
  ctrl_->SetSimpleModel(false);
  ctrl_->SetSimpleModel(false);
  // A finished scene change closes the open bottom area, which gives "bottom 0". The chat area
  // stays as it was, since no "chat 0" is expected.
  GlobalEventSystem::Fire(SceneEventType::SCENE_CHANGE_COMPLETE, 1, 0);
  GlobalEventSystem::Fire(SceneEventType::SCENE_CHANGE_COMPLETE, 1, 0);  // already closed
  EXPECT_EQ(fired, (std::vector<std::string>{"bottom 1", "chat 1", "simple", "simple", "bottom 0"}));
}

// Starting the guide opens the top right area and closes the bottom one. While it runs, a request
// to collapse the top right changes no flag, fires no event and logs nothing; once it has ended
// the same request works.
TEST_F(HudCtrlTest, ACollapseDuringAGuideIsRefusedSilently) {
  GuideCtrl guide;
  int fired = 0;
  ScopedBinding b(GlobalEventSystem::Bind(MainUIEventType::RIGHTAREA_TOGGLE, [&](bool, bool) { ++fired; }));
  guide.StartGuide(true);
  EXPECT_TRUE(ctrl_->mainui_topright_is_toggle);
  EXPECT_FALSE(ctrl_->mainui_navbtn_is_toggle);  // the guide's wish
  EXPECT_EQ(fired, 1);
  engine::logging::Capture cap;
  ctrl_->SetTopRightToggle(false, true);
  // The area is already open, so this is no change and must not raise the count either.
  ctrl_->SetTopRightToggle(true);
  EXPECT_TRUE(ctrl_->mainui_topright_is_toggle);
  EXPECT_EQ(fired, 1);
  EXPECT_TRUE(cap.Lines().empty());
  guide.EndGuide();
  EXPECT_TRUE(ctrl_->mainui_topright_is_toggle);  // the end pops nothing
  ctrl_->SetTopRightToggle(false);
  EXPECT_FALSE(ctrl_->mainui_topright_is_toggle);
  EXPECT_EQ(fired, 2);
}

// The cooldown counts as ended before the first click. After a click it still runs at 29.75 s and
// is over at exactly 30 s, so the end itself belongs to the free side.
TEST_F(HudCtrlTest, TheButtonCooldownEndsExactlyThirtySecondsLater) {
  MainuiData* data = ctrl_->GetData();
  EXPECT_TRUE(data->GetOnClickCdIsEnd());
  data->SetBtnOnclickCdEndTime();
  const double start = Status::NowTime;
  Advance(29.75);
  EXPECT_FALSE(data->GetOnClickCdIsEnd());
  // Writes the clock directly to land on the boundary itself, whatever step size Advance uses.
  Status::NowTime = start + 30;
  EXPECT_TRUE(data->GetOnClickCdIsEnd());
}

// Before the view is open these calls answer with null or false instead of failing. A tip raised
// then is not queued: after Build() there is still no mail icon, so a caller has to raise it
// again.
TEST_F(HudCtrlTest, TipsNeedTheBuiltHud) {
  EXPECT_EQ(ctrl_->InvateTip(MAINUI_TIP_TYPE::MAIL, 1), nullptr);
  EXPECT_EQ(ctrl_->GetTipIcon(MAINUI_TIP_TYPE::MAIL), nullptr);
  EXPECT_FALSE(ctrl_->UpdateIconListByViewName(ViewName::Bag));
  Build();
  EXPECT_EQ(ctrl_->GetTipIcon(MAINUI_TIP_TYPE::MAIL), nullptr);  // the early raise is lost
  EXPECT_TRUE(ctrl_->UpdateIconListByViewName(ViewName::Bag));
}

// The refused mail leaves no icon behind, not even a hidden one, while the death drop is shown as
// usual.
TEST_F(HudCtrlTest, OnACrossServerOnlyTheDeathDropTipShows) {
  Build();
  Globals().IS_ON_CROSSSERVER = true;
  EXPECT_EQ(ctrl_->InvateTip(MAINUI_TIP_TYPE::MAIL, 3), nullptr);
  EXPECT_EQ(ctrl_->GetTipIcon(MAINUI_TIP_TYPE::MAIL), nullptr);
  MainUiIcon* drop = ctrl_->InvateTip(MAINUI_TIP_TYPE::DeathDrop, 1);
  ASSERT_NE(drop, nullptr);
  EXPECT_TRUE(drop->IsVisible());
}

TEST_F(HudCtrlTest, ARaisedKindKeepsOneIconWithTheLatestCountAndComesBackAfterRemoval) {
  Build();
  // The first callback adds 1 and the second adds 10, so the total after one tap tells which ran:
  // 10 means the later one alone, 11 would mean both.
  int taps = 0;
  MainUiIcon* first = ctrl_->InvateTip(MAINUI_TIP_TYPE::MAIL, 2, [&](MainUiIcon*) { ++taps; });
  MainUiIcon* again = ctrl_->InvateTip(MAINUI_TIP_TYPE::MAIL, 5, [&](MainUiIcon*) { taps += 10; });
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, again);
  ASSERT_NE(first->GetRemindTxt(), nullptr);
  EXPECT_EQ(first->GetRemindTxt()->GetString(), "5");
  const MainuiChat::TipData* data = Chat()->GetTipData(first);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->tip_type, MAINUI_TIP_TYPE::MAIL);
  // The index counts from 1, so the first tip raised has index 1.
  EXPECT_EQ(data->tip_index, 1);
  Chat()->ClickTipIconHandler(first);
  EXPECT_EQ(taps, 10);  // the later raise's callback

  // A count of 0 takes the tip down and returns null. The icon object is kept and shown again by
  // the next raise, which is why the pointer in first stays usable throughout.
  EXPECT_EQ(ctrl_->InvateTip(MAINUI_TIP_TYPE::MAIL, 0), nullptr);
  EXPECT_FALSE(first->IsVisible());
  EXPECT_EQ(ctrl_->GetTipIcon(MAINUI_TIP_TYPE::MAIL), first);          // hidden, still found
  EXPECT_EQ(ctrl_->InvateTip(MAINUI_TIP_TYPE::BAG_FULL, 0), nullptr);  // never shown: nothing happens
  EXPECT_EQ(ctrl_->InvateTip(MAINUI_TIP_TYPE::MAIL, 1), first);
  EXPECT_TRUE(first->IsVisible());
}

// Slot n of the first row sits at floor(w / 2 - 316 - 70 * n). With a width of 1280 that gives 254
// for the first and -26 for the fifth. Slots are filled in the order of raising.
TEST_F(HudCtrlTest, TheTipRowFiveToARowRightToLeftAndNoEffectForTheQuietKinds) {
  Build();
  const int kinds[] = {MAINUI_TIP_TYPE::MAIL,    MAINUI_TIP_TYPE::TEAM,      MAINUI_TIP_TYPE::GUILD_BLESS,
                       MAINUI_TIP_TYPE::EXPBALL, MAINUI_TIP_TYPE::DeathDrop, MAINUI_TIP_TYPE::BAG_FULL};
  std::vector<MainUiIcon*> icons;
  for (int k : kinds) icons.push_back(ctrl_->InvateTip(k, 1));
  EXPECT_NE(icons[0]->GetIconEffect(), nullptr);
  EXPECT_EQ(icons[2]->GetIconEffect(), nullptr);  // guild blessing
  EXPECT_EQ(icons[4]->GetIconEffect(), nullptr);  // death drop
  // Falls back to 0 without a render unit; the expected places are worked out from this width.
  const double w = HandleRenderUnit::Instance ? HandleRenderUnit::Instance->GetWidth() : 0;
  for (int n = 1; n <= 5; ++n) {
    EXPECT_EQ(icons[static_cast<std::size_t>(n - 1)]->GetPosition().x, std::floor(w / 2 - 316 - 70 * n)) << n;
    EXPECT_EQ(icons[static_cast<std::size_t>(n - 1)]->GetPosition().y, 0) << n;
  }
  EXPECT_EQ(icons[5]->GetPosition().x, 388) << "the sixth opens the second row";
  EXPECT_EQ(icons[5]->GetPosition().y, 70);
  // Takes out slot 2, so the guild blessing icon drops from slot 3 to slot 2, an offset of 316 +
  // 140, while the mail in slot 1 stays put.
  ctrl_->InvateTip(MAINUI_TIP_TYPE::TEAM, 0);
  EXPECT_EQ(icons[2]->GetPosition().x, std::floor(w / 2 - 316 - 140)) << "clearing the second moves the third up";
  EXPECT_EQ(icons[0]->GetPosition().x, std::floor(w / 2 - 386));
}

TEST_F(HudCtrlTest, TheBadgeShowsCountsAboveOneAndNeverAbove99) {
  Build();
  // The same kind is raised three times, so one icon goes through these counts in order. The count
  // of 1 comes first, when the badge may not exist yet; the check below takes a missing badge as
  // not shown.
  const struct {
    int count;
    bool shown;
    const char* text;
  } cases[] = {{1, false, ""}, {2, true, "2"}, {150, true, "99"}};
  for (const auto& c : cases) {
    MainUiIcon* icon = ctrl_->InvateTip(MAINUI_TIP_TYPE::GUILD_APPLY, c.count);
    ASSERT_NE(icon, nullptr);
    engine::Text* badge = icon->GetRemindTxt();
    const bool shown = badge && badge->IsVisible();
    EXPECT_EQ(shown, c.shown) << c.count;
    if (shown) {
      EXPECT_EQ(badge->GetString(), c.text) << c.count;
    }
  }
}

// A new showing sends out a flying copy and records the kind. A later count for the same kind
// finds the record and flies nothing; removal erases the record, so the next raise flies again.
TEST_F(HudCtrlTest, EachShowingFliesInOnceAndItsCopyLeavesAfterThe16Seconds) {
  Build();
  MainUiIcon* mail = ctrl_->InvateTip(MAINUI_TIP_TYPE::MAIL, 1);
  ASSERT_NE(mail, nullptr);
  EXPECT_EQ(Chat()->GetTmpIconNum(), 1);
  EXPECT_EQ(Chat()->GetNewTypeRecord().count(MAINUI_TIP_TYPE::MAIL), 1u);
  // The copy carries the icon's frame, picture and word image, the word at its height.
  auto* copy = dynamic_cast<engine::ImageView*>(ctrl_->GetView()->GetRootNode()->FindDescendantByName("tip_fly_copy"));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetPath(), mail->GetBgFrameImg()->GetPath());
  std::vector<std::string> pictures;
  for (const auto& child : copy->GetChildren())
    if (auto* img = dynamic_cast<engine::ImageView*>(child.get())) pictures.push_back(img->GetPath());
  // The order matters: the picture is the first child and the word image the second, so the word
  // is drawn over it.
  EXPECT_EQ(pictures, (std::vector<std::string>{mail->GetIconImg()->GetPath(), mail->GetBottomImg()->GetPath()}));
  auto* word = dynamic_cast<engine::ImageView*>(copy->GetChildByName("tip_fly_word"));
  ASSERT_NE(word, nullptr);
  EXPECT_DOUBLE_EQ(word->GetPosition().y, 5);
  ctrl_->InvateTip(MAINUI_TIP_TYPE::MAIL, 3);
  EXPECT_EQ(Chat()->GetTmpIconNum(), 1) << "an update flies nothing";
  // The copy must be gone by now, so that the count of 1 further down can come from the new flight
  // alone.
  Advance(1.7);
  EXPECT_EQ(Chat()->GetTmpIconNum(), 0);
  ctrl_->InvateTip(MAINUI_TIP_TYPE::MAIL, 0);
  EXPECT_EQ(Chat()->GetNewTypeRecord().count(MAINUI_TIP_TYPE::MAIL), 0u);
  ctrl_->InvateTip(MAINUI_TIP_TYPE::MAIL, 1);
  EXPECT_EQ(Chat()->GetTmpIconNum(), 1) << "shown again, it flies again";
}

TEST_F(HudCtrlTest, AllTipsHopEvery22Seconds) {
  Build();
  ctrl_->InvateTip(MAINUI_TIP_TYPE::MAIL, 1);
  // The count is compared with its starting value. Hops fall at 22 s and 44 s, and the checks
  // stand at 21.5, 22.5 and 44.5 s.
  const int before = Chat()->GetHopCount();
  Advance(21.5);
  EXPECT_EQ(Chat()->GetHopCount(), before);
  Advance(1);
  EXPECT_EQ(Chat()->GetHopCount(), before + 1);
  Advance(22);
  EXPECT_EQ(Chat()->GetHopCount(), before + 2);
}

// Entering simple mode clears the tips on show, death drop included, and then refuses new ones
// other than the death drop. Leaving it lets the mail come back on the same icon object.
TEST_F(HudCtrlTest, SimpleModeDropsTheTipsAndRefusesAllButTheDeathDrop) {
  Build();
  MainUiIcon* mail = ctrl_->InvateTip(MAINUI_TIP_TYPE::MAIL, 1);
  MainUiIcon* drop = ctrl_->InvateTip(MAINUI_TIP_TYPE::DeathDrop, 1);
  ctrl_->SetSimpleModel(true);
  EXPECT_FALSE(mail->IsVisible());
  EXPECT_FALSE(drop->IsVisible()) << "the death drop is cleared too";
  EXPECT_TRUE(Chat()->GetNewTypeRecord().empty());
  EXPECT_EQ(ctrl_->InvateTip(MAINUI_TIP_TYPE::MAIL, 1), nullptr);
  EXPECT_NE(ctrl_->InvateTip(MAINUI_TIP_TYPE::DeathDrop, 1), nullptr);
  ctrl_->SetSimpleModel(false);
  EXPECT_EQ(ctrl_->InvateTip(MAINUI_TIP_TYPE::MAIL, 1), mail);
}

TEST_F(HudCtrlTest, ACrossServerTapRunsOnlyTheTeamAndDeathDropTips) {
  Build();
  std::vector<int> ran;
  for (int k : {MAINUI_TIP_TYPE::TEAM, MAINUI_TIP_TYPE::MAIL, MAINUI_TIP_TYPE::DeathDrop})
    ctrl_->InvateTip(k, 1, [&ran, k](MainUiIcon*) { ran.push_back(k); });
  // Set after the raises, because a cross-server refuses to raise the mail at all and this test
  // needs its icon to tap.
  Globals().IS_ON_CROSSSERVER = true;
  for (int k : {MAINUI_TIP_TYPE::TEAM, MAINUI_TIP_TYPE::MAIL, MAINUI_TIP_TYPE::DeathDrop})
    Chat()->ClickTipIconHandler(ctrl_->GetTipIcon(k));
  EXPECT_EQ(ran, (std::vector<int>{MAINUI_TIP_TYPE::TEAM, MAINUI_TIP_TYPE::DeathDrop}));
}

TEST_F(HudCtrlTest, TheHornShowsTheEscapedNameAndTheContentsLinksForThirtySeconds) {
  Build();
  ctrl_->OpenHorn(std::nullopt);
  auto* horn = ctrl_->GetView()->GetRootNode()->FindDescendantByName("chat_horn");
  ASSERT_NE(horn, nullptr);
  EXPECT_FALSE(horn->IsVisible());
  // The name holds text shaped like a colour link and the content a real face link. The two are
  // treated differently: the name must come through letter by letter, while the link in the
  // content turns into an image segment and so is missing from the joined text.
  ctrl_->OpenHorn(HornMessage{"s1.{color;ff0000;x}", "hi {face;05}"});
  EXPECT_TRUE(horn->IsVisible());
  auto* text = dynamic_cast<engine::RichText*>(horn->FindDescendantByName("chat_horn_text"));
  ASSERT_NE(text, nullptr);
  std::string shown;
  std::vector<std::string> images;
  for (const auto& seg : text->GetElements()) {
    shown += seg.text;
    if (seg.kind == engine::RichSegment::Kind::Image) images.push_back(seg.image);
  }
  EXPECT_EQ(shown, "s1.{color;ff0000;x}:hi ") << "the name stays text";
  EXPECT_EQ(images, std::vector<std::string>{"res/xui/face/05.png"}) << "the content's face link is drawn";
  // A long message shows three lines, and the banner grows no further.
  ctrl_->OpenHorn(HornMessage{"s1", std::string(600, 'w')});
  EXPECT_EQ(text->GetLineCount(), 3u);
  auto* bg = ctrl_->GetView()->GetRootNode()->FindDescendantByName("chat_horn_bg");
  ASSERT_NE(bg, nullptr);
  EXPECT_DOUBLE_EQ(bg->GetContentSize().height, text->GetLaidOutSize().height + 20);
  // Brackets the end of the showing: still up at 29.75 s, gone at 30.25 s.
  Advance(29.75);
  EXPECT_TRUE(horn->IsVisible());
  Advance(0.5);
  EXPECT_FALSE(horn->IsVisible());
}

TEST_F(HudCtrlTest, TheSecretRealmButtonActsOncePerThirtySeconds) {
  Build();
  MainuiFbActGuide* guide = ctrl_->GetView()->GetFbActGuide();
  const ActivityGuideButton realm{MainuiFbActGuide::kGuildSecretRealmBtn, 0};
  guide->OnClickGuideButton(realm);
  guide->OnClickGuideButton(realm);  // within the cooldown: only the floating text
  Advance(30);
  guide->OnClickGuideButton(realm);
  guide->OnClickGuideButton({2, 0});  // another kind leaves the cooldown alone
  // Four clicks leave two entries: the first, and the one made after the 30 s had passed.
  EXPECT_EQ(guide->GetSecretRealmActions(), (std::vector<int>{1, 1}));
}

// A refresh changes a panel that is already shown and never creates one. It writes over existing
// lines one for one: three new lines on a panel of two give "a2" and "b2", and "c2" is dropped.
TEST_F(HudCtrlTest, AGuideRefreshNeedsAShownPanelAndReplacesOnlyItsLines) {
  Build();
  MainuiFbActGuide* guide = ctrl_->GetView()->GetFbActGuide();
  ActivityGuideUpdateRecord update;
  update.contentList = {"a2", "b2", "c2"};
  update.state = 2;
  guide->FlushContent(update);
  EXPECT_FALSE(guide->GetShowData() != nullptr);
  ActivityGuidePanelRecord rec;
  rec.contentList = {"a", "b"};
  guide->InitShowData(rec);
  guide->FlushContent(ActivityGuideUpdateRecord{});  // empty: nothing
  EXPECT_EQ(guide->GetShowData()->contentList, (std::vector<std::string>{"a", "b"}));
  guide->FlushContent(update);
  EXPECT_EQ(guide->GetShowData()->contentList, (std::vector<std::string>{"a2", "b2"}));
  EXPECT_EQ(guide->GetShowData()->state, 2);
  guide->CleanData();
  EXPECT_FALSE(guide->GetShowData() != nullptr);
}

TEST_F(HudCtrlTest, TheRevivePaneFillsOverTheServersSeconds) {
  Build();
  auto [map, left, revive] = ctrl_->GetView()->Get3v3View();
  // With 4 s given, the pane stands near 50 percent after 2 s and is hidden by 4.25 s. The
  // tolerance of 5 leaves room for the fill moving in steps.
  ctrl_->GetView()->ShowCrossService3v3RevivePane(4);
  EXPECT_TRUE(revive->IsShown());
  Advance(2);
  EXPECT_NEAR(revive->GetPercent(), 50, 5);
  Advance(2.25);
  EXPECT_FALSE(revive->IsShown());
}

}  // namespace

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "game/common/window_fixture.h"
#include "engine/log.h"
#include "engine/text.h"
#include "game/common/alert.h"
#include "game/common/client_common_button_dic.h"
#include "game/common/entry_icons_dic.h"
#include "game/common/tab_index.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/common/view_events.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/perload/perload_ctrl.h"

using nlohmann::json;
using Log_ = std::vector<std::string>;

// ---- layout generator ----

TEST_F(WindowTest, GeneratorSkipsUnknownTypesAndKeepsPlaceholders) {
  engine::logging::Capture cap;
  TablePtr table = config_->GetUiConfig(kTestCfg);
  ASSERT_TRUE(table);
  XuiNodeList nodes;
  XuiNodeTree tree;
  XuiPhList phs;
  auto parent = engine::Node::Create();
  engine::RefPtr<engine::Node> top = XUI::GeneratorUI((*table)[4], parent.get(), 7, {&nodes, &tree, &phs});
  ASSERT_TRUE(top);
  EXPECT_EQ(top->GetParent(), parent.get());
  EXPECT_EQ(top->GetLocalZOrder(), 7);
  EXPECT_EQ(nodes.count("odd_one") + nodes.count("inside_odd"), 0u);
  EXPECT_EQ(nodes.count("txt_after_odd"), 1u);
  EXPECT_EQ(cap.Count("unknown node type [mystery]"), 1u);
  ASSERT_EQ(phs.count("ph_cells"), 1u);
  EXPECT_EQ(phs["ph_cells"].w, 70);
  EXPECT_EQ(phs["ph_cells"].template_node["name"], "cell");
  EXPECT_EQ(tree["layout_odd"].children.count("txt_after_odd"), 1u);
  // The unknown type is logged once, however often it is met.
  XUI::GeneratorUI((*table)[4], parent.get(), 0, {&nodes, &tree, &phs});
  EXPECT_EQ(cap.Count("unknown node type [mystery]"), 1u);
}

TEST_F(WindowTest, AsyncGeneratorFinishesOnALaterTickAndCancelsByKey) {
  TablePtr table = config_->GetUiConfig(kTestCfg);
  TablePtr record(table, &(*table)[1]);
  XuiNodeList nodes;
  auto parent = engine::Node::Create();
  int done = 0;
  int key_a = 0, key_b = 0;
  XUI::AsyncGeneratorUI(
      record, parent.get(), 0, {&nodes, nullptr, nullptr}, [&done](auto) { ++done; }, &key_a, false);
  XUI::AsyncGeneratorUI(
      record, parent.get(), 0, {&nodes, nullptr, nullptr}, [&done](auto) { done += 10; }, &key_b);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(XUI::PendingAsyncCount(), 2u);
  XUI::CancelAsyncGenerator(&key_b);
  Frame();
  Frame();
  EXPECT_EQ(done, 1);
  ASSERT_EQ(parent->GetChildrenCount(), 1u);
  EXPECT_FALSE(parent->GetChildren()[0]->IsVisible());
  EXPECT_EQ(XUI::PendingAsyncCount(), 0u);
}

TEST_F(WindowTest, NodeHelpersGreyAndDisable) {
  auto layout = engine::Layout::Create();
  auto img = engine::ImageView::Create();
  auto btn = engine::Button::Create();
  layout->AddChild(img);
  layout->AddChild(btn);
  XUI::SetLayoutImgsGrey(layout.get(), true, true);
  EXPECT_TRUE(img->IsGrey());
  EXPECT_FALSE(btn->IsBright());
  EXPECT_FALSE(layout->IsTouchEnabled());
  XUI::SetLayoutImgsGrey(layout.get(), false, true);
  EXPECT_FALSE(img->IsGrey());
  EXPECT_TRUE(layout->IsTouchEnabled());
  XUI::SetButtonEnabled(btn.get(), false);
  EXPECT_FALSE(btn->IsEnabled());
  XUI::SetButtonEnabled(nullptr, false);  // tolerated
  int clicks = 0;
  XUI::AddClickEventListener(img.get(), [&clicks](engine::Node*) { ++clicks; });
  EXPECT_TRUE(img->IsTouchEnabled());
  EXPECT_TRUE(img->HasClickEventListener());
}

// Every shipped layout: records are objects with a rectangle, types are known, every property
// is one the generator takes with a value of its type, and names are unique within a table.
TEST(LayoutLint, ShippedLayoutsUseKnownTypesAndUniqueNames) {
  const std::filesystem::path dir = std::filesystem::path(CLIENT_ASSETS_DIR) / "scripts/gameui/config";
  ASSERT_TRUE(std::filesystem::is_directory(dir)) << dir;
  int files = 0;
  for (const auto& f : std::filesystem::directory_iterator(dir)) {
    if (f.path().extension() != ".json") continue;
    ++files;
    SCOPED_TRACE(f.path().filename().string());
    std::ifstream in(f.path());
    const json doc = json::parse(in, nullptr, false);
    ASSERT_TRUE(doc.is_array());
    std::set<std::string> names;
    std::vector<const json*> stack;
    for (const json& record : doc) {
      ASSERT_TRUE(record.is_object());
      for (const char* k : {"x", "y", "w", "h"}) EXPECT_TRUE(record.contains(k) && record[k].is_number()) << k;
      ASSERT_TRUE(record.contains("node") && record["node"].is_object());
      stack.push_back(&record["node"]);
      const XuiLayoutPtr compiled = XUI::CompileLayout(record, f.path().stem().string());
      for (const std::string& problem : compiled->problems) ADD_FAILURE() << problem;
    }
    while (!stack.empty()) {
      const json& n = *stack.back();
      stack.pop_back();
      const std::string type = n.value("type", "");
      EXPECT_TRUE(XUI::IsKnownType(type)) << "type [" << type << "]";
      const std::string name = n.value("name", "");
      // The boss and festival icons are one-record windows that share their button's names.
      // The prompted bags' strip, another one-record window there, names its button's time as a
      // dungeon window does.
      static const std::set<std::string> kIconNames = {"layout_find_boss_btn", "btn_find_boss", "btn_inspire_boss",
                                                       "djs_boss_inspire", "time_text"};
      // The first-charge windows find their pay rows, claim buttons and anchors by panel; the
      // daily charge window names its parts as the welfare window's daily charge page does.
      static const std::set<std::string> kChargeNames = {
          "layout_btn_charge",   "btn_1",    "btn_2",        "btn_3",  "btn_4",
          "btn_charge",          "img_bg_2", "tips_2",       "tips_4", "tips_5",
          "role_modal",          "text",     "img_recharge", "getPic", "btn_bg",
          "btn_charge_every_day"};
      // Windows of one record each: the season pass's pop-ups and the land war's award window
      // repeat a name of another window of their file, never of their own.
      // The land war's standing and ore windows, one record each, name their buttons and panels as
      // the forest exchange and the rank window do; the forest's two windows name their counts
      // alike, and the award window its tier row as the rank window's reward tab.
      static const std::set<std::string> kOneRecordWindowNames = {
          "itemPane", "myRankNum", "myScoreText",      "btn1",     "btn2",
          "teamPane", "awardCell", "btn_close_window", "numText1", "numText2"};
      // The 3v3's main and result windows draw the same tier bar and gift.
      static const std::set<std::string> kCross3v3Names = {"prog9_vip", "giftPic", "maxPic"};
      // One-record cross windows of one file with the same close, go, list and tab nodes.
      static const std::set<std::string> kCrossWindowNames = {"goBtn", "closeBtn", "layout_list", "tabbarPane"};
      // The super-soul window and its protect window (one record each) both hold a showEqPane.
      static const std::set<std::string> kSuperSoulNames = {"showEqPane"};
      // The warehouse's lock dialogs (one record each) share the lock flow's box and button names.
      static const std::set<std::string> kStorageLockNames = {
          "edit_password_0_0", "edit_passwordconfirm_0_0", "edit_npassword_0_0", "edit_npassword2_0_0", "btn_OK",
          "btn_cancel"};
      // The common frames (the full one and the middle one) each carry the frame's names: a window
      // loads one of them. The small back stands at entries 4 and 5: the demon-quest window
      // takes 4, the other small windows 5, all with the small frame at 3.
      static const std::set<std::string> kFrameNames = {
          "frame_window", "img_wnd_title", "txt_win_title_name", "btn_close_window", "layout_common_back_s", "winBg_s"};
      // The competition's discount gift and its direct-buy panel each hold an item pane and a buy
      // button; the window finds them by panel.
      static const std::set<std::string> kCompareNames = {"itemPane", "btn_buy"};
      // The one-yuan and ten-yuan windows are one record each with the same buy controls and close.
      static const std::set<std::string> kGiftWindowNames = {"buy_state", "btn_get", "btn_buy", "btn_close_window"};
      // Back-stage pages of one record each name their like parts alike: the player's own rank line
      // (a ranking and the legendary reputation), and the countdowns, refresh buttons, day grids and
      // turn panels the periphery pages share with earlier pages.
      static const std::set<std::string> kBackStagePageNames = {
          "rich_my_rank",      "txt_rest_time", "txt_refresh_time",      "btn_refresh",   "ph_day_list",
          "ph_day_item_start", "img_hook1",     "layout_cancel_animate", "layout_turn_10"};
      // The divine gift's browse window draws nine buff groups of the same parts, found by group.
      static const std::set<std::string> kGodGiftGroupNames = {"zhuzi", "lock", "gift_attr", "img_up", "attr_text"};
      // The free-fashion page's three condition rows have the same parts, found by row.
      static const std::set<std::string> kFreeFashionRowNames = {"img_cond", "text_cond", "text_welfare", "state",
                                                                 "btn_go"};
      // The magic-cave tips and the boss-buff tips are one-record windows of the item tips that
      // each name their description line the same.
      // The land war's boss tip names its go and close buttons as an earlier tip does.
      static const std::set<std::string> kItemTipNames = {"txt_desc", "btn", "btn_close_window"};
      // The open-server accumulated charge and the two ranking pages, one record each, name their
      // recharge button and the player's own lines alike.
      static const std::set<std::string> kOpenServerPageNames = {"btn_charge", "txt_my_charge", "txt_my_rank"};
      const std::string stem = f.path().stem().string();
      const bool shared = (stem == "god_gift_ui_cfg" && kGodGiftGroupNames.count(name) > 0) ||
                          // The group-order invite pop-up loads its one record alone, with its own close.
                          (stem == "operate_activity_ui_cfg" && name == "btn_close_window") ||
                          (stem == "free_fashion_ui_cfg" && kFreeFashionRowNames.count(name) > 0) ||
                          (stem == "fuben_view_ui_cfg" && kIconNames.count(name) > 0) ||
                          (stem == "common_ui_cfg" && kFrameNames.count(name) > 0) ||
                          (stem == "charge_ui_cfg" && kChargeNames.count(name) > 0) ||
                          (stem == "daily_compare_ui_cfg" && kCompareNames.count(name) > 0) ||
                          (stem == "one_yuan_gift_ui_cfg" && kGiftWindowNames.count(name) > 0) ||
                          (stem == "backstage_activity_ui_cfg" && kBackStagePageNames.count(name) > 0) ||
                          (stem == "itemtip_ui_cfg" && kItemTipNames.count(name) > 0) ||
                          (stem == "openserviceacitivity_ui_cfg" && kOpenServerPageNames.count(name) > 0) ||
                          ((stem == "vor_lan_zhan_ling_ui_cfg" || stem == "cross_zonghendalu_ui_cfg") &&
                           kOneRecordWindowNames.count(name) > 0) ||
                          (stem == "cross_activity_3v3_ui_cfg" && kCross3v3Names.count(name) > 0) ||
                          (stem == "storage_ui_cfg" && kStorageLockNames.count(name) > 0) ||
                          (stem == "hunji_eq_cfg" && kSuperSoulNames.count(name) > 0) ||
                          ((stem == "cross_server_league_ui_cfg" || stem == "cross_mojingwushuang_ui_cfg" ||
                            stem == "npc_dialog_ui_cfg") &&
                           kCrossWindowNames.count(name) > 0);
      if (!name.empty() && !shared) {
        EXPECT_TRUE(names.insert(name).second) << "name [" << name << "] twice";
      }
      if (n.contains("children")) {
        ASSERT_TRUE(n["children"].is_array());
        for (const json& c : n["children"]) stack.push_back(&c);
      }
    }
  }
  EXPECT_GT(files, 0);
}

// ---- registries ----

TEST_F(WindowTest, ButtonRegistryReleaseRemovesOnlyTheWritersOwnEntry) {
  auto first = engine::Node::Create();
  auto second = engine::Node::Create();
  const auto key = CommonButtonType::ARTIFACT_ACTIVE_BTN;
  ClientCommonButtonDic::Token a = ClientCommonButtonDic::Set(key, first.get());
  ClientCommonButtonDic::Token b = ClientCommonButtonDic::Set(key, second.get());
  EXPECT_EQ(ClientCommonButtonDic::GetNode(key), second.get());
  a.Reset();  // the first writer's release leaves the second writer's entry
  EXPECT_EQ(ClientCommonButtonDic::GetNode(key), second.get());
  EXPECT_FALSE(a.Holds());
  EXPECT_TRUE(b.Holds());
  b.Reset();
  EXPECT_EQ(ClientCommonButtonDic::Get(key), nullptr);

  // A dead node reads as no entry.
  {
    auto temp = engine::Node::Create();
    ClientCommonButtonDic::Token t = ClientCommonButtonDic::Set(CommonButtonType::NAV_BAG_BTN, temp.get());
    temp.reset();
    EXPECT_EQ(ClientCommonButtonDic::GetNode(CommonButtonType::NAV_BAG_BTN), nullptr);
  }
  EXPECT_EQ(ClientCommonButtonDic::Size(), 0u);
}

TEST(ButtonTypes, NamesAreTheirOwnValuesExceptTheCloseButton) {
  EXPECT_EQ(CommonButtonType::kAll.size(), 129u);
  EXPECT_EQ(CommonButtonType::COMMON_CLOSE_BTN, "btn_close_window");
  EXPECT_EQ(CommonButtonType::NAV_HP_MP_BTN, "NAV_HP_MP_BTN");
  EXPECT_TRUE(CommonButtonType::IsKnown("NAV_TOP_R_ARROW"));
  EXPECT_FALSE(CommonButtonType::IsKnown("NAV_NOPE"));
  EXPECT_TRUE(ViewName::IsKnown("Bag"));
  EXPECT_FALSE(ViewName::IsKnown("Nope"));
  EXPECT_EQ(TabIndex::Find("consign_my_item"), 2);
  EXPECT_EQ(TabIndex::Find("no_such_tab"), std::nullopt);
  std::set<std::string_view> names;
  for (const TabIndexRow& r : TabIndex::kRows) EXPECT_TRUE(names.insert(r.name).second) << r.name;
}

TEST_F(WindowTest, EntryIconsHoldWeakReferences) {
  auto icon = engine::Node::Create();
  EntryIconsDic::Set(ViewName::Role, icon.get(), EntryIconType::Top);
  ASSERT_TRUE(EntryIconsDic::Find(ViewName::Role));
  EXPECT_EQ(EntryIconsDic::Find(ViewName::Role)->type, EntryIconType::Top);
  icon.reset();
  EXPECT_EQ(EntryIconsDic::Find(ViewName::Role)->icon_view.Get(), nullptr);
  EXPECT_EQ(FindGroupParentIconName(ViewName::Welfare), ViewName::WelfareAndDic);
  EXPECT_EQ(FindGroupParentIconName(ViewName::Bag), std::nullopt);
}

// ---- preload progress ----

TEST_F(WindowTest, PreloadPercentCountsWeightsOfFinishedLoads) {
  PerloadCtrl p;
  EXPECT_EQ(p.GetPercent(), 100);
  std::vector<double> seen;
  p.Start();
  p.SetCallbackFunc([&seen](double pct) { seen.push_back(pct); });
  p.AddLoad("res/a.png", 3);
  p.AddLoad("res/missing.png", 1);  // fails, still counts
  EXPECT_EQ(p.GetPercent(), 0);
  EXPECT_TRUE(seen.empty());
  Frame();
  EXPECT_EQ(seen, (std::vector<double>{75, 100}));
  EXPECT_EQ(p.GetPercent(), 100);
}

// ---- registry of windows ----

TEST_F(WindowTest, ViewManagerOpensByNameThroughTheUnlockCheck) {
  Log_ log;
  ViewPtr<TestView> bag = MakeView<TestView>(&log, ViewName::Bag);
  EXPECT_EQ(views_->GetView(ViewName::Bag), bag.get());
  EXPECT_TRUE(views_->CanShowUi(ViewName::Bag, 1, true));

  engine::logging::Capture cap;
  EXPECT_FALSE(views_->Open("NoSuchWindow"));
  EXPECT_FALSE(views_->Open("NoSuchWindow"));
  EXPECT_EQ(cap.Count("NoSuchWindow"), 1u);

  std::vector<std::pair<std::string, std::optional<int>>> asked;
  views_->RegisterCheckFunOpen([&asked](std::string_view v, std::optional<int> tab) {
    asked.emplace_back(std::string(v), tab);
    return ViewManager::FunOpenAnswer{tab != 2, {}};
  });
  EXPECT_FALSE(views_->Open(ViewName::Bag, 2));
  EXPECT_FALSE(bag->IsOpen());
  EXPECT_EQ(views_->CanShowUi(ViewName::Bag, 2, true), views_->CanShowUi(ViewName::Bag, 2));
  EXPECT_TRUE(views_->Open(ViewName::Bag, 1));
  EXPECT_TRUE(views_->IsOpen(ViewName::Bag));
  EXPECT_EQ(asked.front(), (std::pair<std::string, std::optional<int>>{"Bag", 2}));

  views_->FlushView(ViewName::Bag, 1, "k", json{{"a", 1}});
  Frame();
  ASSERT_EQ(bag->flushes.size(), 1u);
  EXPECT_EQ(bag->flushes[0].second["k"]["a"], 1);

  views_->CloseAllView();
  EXPECT_FALSE(bag->IsOpen());
  bag.reset();
  EXPECT_EQ(views_->GetView(ViewName::Bag), nullptr);
  EXPECT_EQ(log.back(), "Release");
}

TEST_F(WindowTest, DeletingAWindowInsideItsHookWaitsForTheFrameEnd) {
  Log_ log;
  ViewPtr<TestView> v = MakeView<TestView>(&log, ViewName::Role);
  TestView* raw = v.get();
  raw->on_open = [&v] { v.reset(); };
  raw->Open();
  EXPECT_EQ(log, (Log_{"Load(0,1)", "Show(0)", "Open"}));
  EXPECT_EQ(views_->GetView(ViewName::Role), raw);  // still whole until the frame ends
  Frame();
  EXPECT_EQ(views_->GetView(ViewName::Role), nullptr);
  EXPECT_EQ(log.back(), "Release");
}

TEST_F(WindowTest, TeardownReleasesWithoutClosing) {
  Log_ log;
  {
    ViewPtr<TestView> v = MakeView<TestView>(&log, ViewName::Role);
    v->texture_path_list = {"res/a.png"};
    v->config_tab = {{kTestCfg, 1, {0}}};
    v->Open();
    Advance(1);
  }
  EXPECT_EQ(log, (Log_{"Open", "Load(0,1)", "Show(0)", "Release"}));
  EXPECT_EQ(sheets_.RefCount("res/a.png"), 0);
}

TEST_F(WindowTest, ReleaseDuringAnAsyncBuildCancelsIt) {
  Log_ log;
  ViewPtr<TestView> v = MakeView<TestView>(&log);
  v->texture_path_list = {"res/a.png", "res/a.png"};  // listed twice: two pending loads
  v->config_tab = {{kTestCfg, 1, {0}}};
  v->Open();
  v->Release();
  Advance(1);
  EXPECT_EQ(log, (Log_{"Open", "Release"}));
  EXPECT_EQ(sheets_.RefCount("res/a.png"), 0);
  Frame();  // the first frame completed the sheet: it started nothing after the release
  EXPECT_EQ(XUI::PendingAsyncCount(), 0u);
}

// ---- alert ----

// On the shipped layouts.
class AlertTest : public WindowTest {
 protected:
  AlertTest() : WindowTest(CLIENT_ASSETS_DIR) {}
};

TEST_F(AlertTest, ShowsItsTextAndRunsOkAfterClosing) {
  ViewPtr<Alert> alert = MakeView<Alert>();
  bool ok = false;
  bool was_open_at_ok = true;
  Alert* raw = alert.get();
  alert->SetLableString("确定要离开吗?");
  alert->SetShowCheckBox(true);
  alert->SetOkFunc([&ok, &was_open_at_ok, raw] {
    ok = true;
    was_open_at_ok = raw->IsOpen();
  });
  alert->Open();
  ASSERT_TRUE(alert->IsOpen());
  EXPECT_TRUE(alert->IsModal());
  auto* rich = alert->GetNode<engine::RichText>("rich_alert_content");
  ASSERT_NE(rich, nullptr);
  ASSERT_EQ(rich->GetElements().size(), 1u);
  EXPECT_EQ(rich->GetElements()[0].text, "确定要离开吗?");
  EXPECT_TRUE(alert->GetNode("layout_nolonger")->IsVisible());
  EXPECT_EQ(views_->ViewCount(), 0u);  // not registered
  alert->OnClickOk();
  EXPECT_TRUE(ok);
  EXPECT_FALSE(was_open_at_ok);
}

TEST_F(WindowTest, HudTogglesFireOnlyOnChange) {
  MainuiCtrl mainui;
  std::vector<std::string> fired;
  ScopedBinding b1(GlobalEventSystem::Bind(MainUIEventType::BOTTOMAREA_TOGGLE,
                                           [&fired](bool on) { fired.push_back(on ? "nav on" : "nav off"); }));
  ScopedBinding b2(GlobalEventSystem::Bind(MainUIEventType::RIGHTAREA_TOGGLE, [&fired](bool on, bool arrow) {
    fired.push_back(std::string(on ? "right on" : "right off") + (arrow ? " by arrow" : ""));
  }));
  mainui.SetMainuiNavBtnToggle(false);
  mainui.SetMainuiNavBtnToggle(true);
  mainui.SetMainuiNavBtnToggle(true);
  mainui.SetTopRightToggle(true, true);
  mainui.SetTopRightToggle(false);
  GlobalEventSystem::Fire(SceneEventType::SCENE_CHANGE_COMPLETE, 8, 0);
  EXPECT_EQ(fired, (std::vector<std::string>{"nav on", "right on by arrow", "right off", "nav off"}));
  EXPECT_FALSE(mainui.mainui_navbtn_is_toggle);
}

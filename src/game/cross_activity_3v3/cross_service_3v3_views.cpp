/*
 * Draws the main, line-up and result windows and the cells they use. Each window builds its
 * widgets and event bindings once in LoadCallBack and drops them in ReleaseCallBack; in between,
 * flushes and events redraw it from the 3v3 model, the score tiers and ChiJiCtrl. Sign-up and
 * purchase requests from the main window go out through ChiJiCtrl. The line-up and result windows
 * count down on a timer that runs only while they are open, and close themselves at zero.
 */
#include "game/cross_activity_3v3/cross_service_3v3_views.h"

#include <algorithm>

#include "audio/audio_manager.h"
#include "config/named_tables.h"
#include "config/table.h"
#include "engine/log.h"
#include "engine/widgets.h"
#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/common/award_rows.h"
#include "game/common/colours.h"
#include "game/common/desc_tip.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/node_util.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/cross_service_activity/cross_chiji/chi_ji_ctrl.h"
#include "game/cross_service_activity/cross_chiji/cross_score_tiers.h"
#include "game/cross_service_activity/cross_service_event.h"
#include "runtime/format_text.h"

namespace {

// Item id that OnFlush of the main window puts last in the showcase grid.
constexpr int kScoreItem = 10100;

void PlaySound() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

using node_util::Show;

using node_util::SetText;

// Does nothing when the layout has no image view of that name.
void SetImage(XuiBaseView& view, std::string_view name, const std::string& path) {
  if (auto* i = view.GetNode<engine::ImageView>(name)) i->LoadTexture(path);
}

// The default covers both a missing table and a missing or unreadable field, so callers need no
// check of their own.
std::int64_t ConfigInt(std::string_view table, std::string_view field, std::int64_t def) {
  const TablePtr cfg = NamedTables::Get(table);
  return cfg ? FieldInt<std::int64_t>(*cfg, field).value_or(def) : def;
}

AwardRecord Award(int id) {
  AwardRecord a;
  a.id = id;
  a.count = 1;
  a.bind = 0;
  return a;
}

// The result is clamped to 0..100: 150 of 200 gives 75, 300 of 200 gives 100, and a negative score
// gives 0.
double Percent(std::int64_t have, std::int64_t of) {
  // A target of 0 or less shows the bar full.
  if (of <= 0) return 100;
  return std::clamp(static_cast<double>(have) / static_cast<double>(of) * 100.0, 0.0, 100.0);
}

}  // namespace

// ---- cells ----

void CrossService3v3ItemCell::CreateChild() {
  BaseRender::CreateChild();
  SetContentSize({BaseCell::kSize, BaseCell::kSize});
  cell_ = engine::MakeRef<BaseCell>();
  cell_->Build();
  cell_->SetAnchorPoint({0, 0});
  AddChild(cell_, 1);
}

void CrossService3v3ItemCell::OnFlush() {
  const ItemDataWrapper* item = GetDataAs<ItemDataWrapper>();
  // Without an item the cell keeps what it showed before; it is not cleared.
  if (!item || !cell_) return;
  cell_->SetData(*item);
}

void CrossService3v3JoInCell::CreateChild() {
  // The layout has to be built first, because FindNode looks up the nodes it creates. Without a
  // fightNumPane the number bar stays null and OnFlush skips it.
  BuildFromLayout();
  if (engine::Node* pane = FindNode("fightNumPane")) {
    fight_ = NumberBar::Create();
    fight_->SetRootPath(ResPath::GetMainuiRoot() + "num_");
    fight_->SetSpace(-2);
    pane->AddChild(fight_, 1);
  }
}

void CrossService3v3JoInCell::OnFlush() {
  const Cross3v3JoinRecord* r = GetDataAs<Cross3v3JoinRecord>();
  if (!r) return;
  // The picture number is avatar plus sex, added in 64 bits so the sum cannot overflow: avatar 10
  // with sex 1 loads big_head_11.
  if (auto* head = FindNode<engine::ImageView>("headPic"))
    head->LoadTexture(ResPath::GetRoleHead("big_head_" + std::to_string(std::int64_t{r->avatar} + r->sex)));
  if (auto* name = FindNode<engine::Text>("roleName")) name->SetString(r->roleName);
  if (fight_) fight_->SetNumber(r->fightNum);
}

void CrossService3v3RankCell::CreateChild() {
  BaseRender::CreateChild();
  SetContentSize({420, 40});
  const auto text = [this](const char* name, double x) {
    engine::RefPtr<engine::Text> t = engine::Text::Create({}, 20);
    t->SetName(name);
    t->SetPosition(x, 20);
    AddChild(t, 2);
    return t;
  };
  name_ = text("player_name", 110);
  kill_ = text("killNum", 260);
  die_ = text("dieNum", 360);
  mvp_ = engine::ImageView::Create(ResPath::GetCrossActivity3v3Path("mvp"));
  mvp_->SetName("mvp");
  mvp_->SetPosition(24, 20);
  AddChild(mvp_, 3);
}

void CrossService3v3RankCell::OnFlush() {
  const Cross3v3RankRow* r = GetDataAs<Cross3v3RankRow>();
  // The three texts and the picture are created together, so checking name_ is enough to know that
  // CreateChild has run.
  if (!r || !name_) return;
  name_->SetString(r->player_name);
  kill_->SetString(std::to_string(r->killNum));
  die_->SetString(std::to_string(r->dieNum));
  const bool own_kind = r->type == 1;
  // Rows of another type get the plain colour for all three texts. A colour string that does not
  // parse falls back to white.
  const auto colour = [own_kind](const char* hex) {
    return XuiParseColor(own_kind ? hex : kPlainColour).value_or(engine::Color3B{255, 255, 255});
  };
  name_->SetTextColor(colour(kNameColour));
  kill_->SetTextColor(colour(kKillColour));
  die_->SetTextColor(colour(kDieColour));
  mvp_->SetVisible(own_kind && r->rank == 1);
}

// ---- the main window ----

CrossService3v3View::TierShow CrossService3v3View::Tier(std::int64_t score) {
  // Pure calculation from a score to what the tier part shows. The bar is clamped but the text is
  // not: score 150 with target 200 gives 75 and "150/200", while 300 gives a full bar and
  // "300/200".
  const std::vector<CrossScoreTier> tiers = CrossScoreTiers::Read();
  TierShow s;
  s.tier = CrossScoreTiers::TierOf(tiers, score);
  s.target = CrossScoreTiers::NextTarget(tiers, s.tier);
  s.percent = Percent(score, s.target);
  s.percent_text = std::to_string(score) + "/" + std::to_string(s.target);
  s.gift = CrossScoreTiers::GiftPicture(static_cast<int>(tiers.size()), s.tier);
  s.top = s.tier == 1;
  // Tiers are numbered from 1, so tier 1 is element 0. Below 1 there is no tier: the name becomes
  // the "ZanWu" text and the awards stay empty, which makes FlushTier show no_award_text.
  if (s.tier >= 1) {
    s.name = tiers[static_cast<std::size_t>(s.tier - 1)].name;
    s.awards = tiers[static_cast<std::size_t>(s.tier - 1)].award;
  } else {
    s.name = Language::Text("Common", "ZanWu");
  }
  return s;
}

// The price grows by a fixed step per purchase already made today. With a limit of 5, a cost of 10
// and a step of 4, the third purchase (bought = 2) costs 18, and bought = 5 returns nothing. A
// missing table reads as limit 0, so there is no price either.
std::optional<std::int64_t> CrossService3v3View::NextPrice(int bought) {
  const std::int64_t max = ConfigInt(CrossScoreTiers::kTable, "dailyBuyMaxCount", 0);
  if (max - bought < 1) return std::nullopt;
  const std::int64_t cost = ConfigInt(CrossScoreTiers::kTable, "costNum", 0);
  const std::int64_t add = ConfigInt(CrossScoreTiers::kTable, "costAddNum", 0);
  // Table numbers times a server count: wide and saturating.
  const __int128 price = static_cast<__int128>(cost) + static_cast<__int128>(bought) * add;
  return static_cast<std::int64_t>(std::clamp<__int128>(price, INT64_MIN, INT64_MAX));
}

CrossService3v3View::CrossService3v3View() : XuiBaseView(ViewName::CrossService3v3View) {
  is_modal = true;
  is_async_load = false;
  title_path = ResPath::GetCrossActivity3v3Path("title");
  texture_path_list = {"res/xui/cross_activity.png", "res/xui/cross_activity_3v3.png"};
  using E = XuiConfigEntry;
  config_tab = {E{"common_ui_cfg", 1, {0}}, E{"cross_activity_3v3_ui_cfg", 2, {0}}, E{"common_ui_cfg", 2, {0}}};
}

CrossService3v3View::~CrossService3v3View() = default;

void CrossService3v3View::LoadCallBack(int /*tab*/, int loaded_times) {
  // Widgets and bindings are created on the first load only; running this again would add them a
  // second time.
  if (loaded_times != 1) return;
  // Three columns share the pane's width evenly, and each row is 90 high.
  if (engine::Node* pane = GetNode("showAwardPane")) {
    constexpr int kCols = 3;
    constexpr double kRowH = 90;
    grid_ = std::make_unique<GridScroll>();
    const engine::Size s = pane->GetContentSize();
    grid_->Create(pane, 0, 0, s.width, s.height, kCols, s.width / kCols, kRowH,
                  [] { return engine::RefPtr<BaseRender>(engine::MakeRef<CrossService3v3ItemCell>()); });
  }
  if (engine::Node* pane = GetNode("tierAwardPane")) {
    // The slots are created hidden, 85 apart, so the fourth starts at x = 255. If the pane is
    // missing they stay null, which FlushTier checks for.
    for (std::size_t k = 0; k < slots_.size(); ++k) {
      auto cell = engine::MakeRef<BaseCell>();
      cell->Build();
      cell->SetName("tier_award_" + std::to_string(k + 1));
      cell->SetAnchorPoint({0, 0});
      cell->SetPosition(static_cast<double>(k) * 85, 0);
      cell->SetVisible(false);
      pane->AddChild(cell, 1);
      slots_[k] = std::move(cell);
    }
  }
  if (engine::Node* pane = GetNode("expTextPane")) {
    exp_text_ = engine::RichText::Create();
    exp_text_->SetName("expText");
    exp_text_->SetAnchorPoint({0, 0.5});
    exp_text_->SetPosition(0, pane->GetContentSize().height / 2);
    pane->AddChild(exp_text_, 1);
  }
  bar_.SetView(GetNode<engine::LoadingBar>("prog9_vip"));
  // The popup is raised above its siblings and hidden; clicking giftPic shows it and clicking
  // closePane hides it again.
  if (engine::Node* pop = GetNode("layout_close")) {
    pop->SetLocalZOrder(999);
    pop->SetVisible(false);
  }
  XUI::AddClickEventListener(GetNode("giftPic"), [this](engine::Node*) { Show(*this, "layout_close", true); });
  if (auto* back = GetNode<engine::Layout>("closePane")) back->SetBackGroundColorOpacity(163);
  XUI::AddClickEventListener(GetNode("closePane"), [this](engine::Node*) { Show(*this, "layout_close", false); });
  XUI::AddClickEventListener(GetNode("seeMessageBtn"), [](engine::Node*) {
    if (DescTip::Instance)
      DescTip::Instance->SetContent(Language::Get("CrossService3v3", "Content", 1).value_or(""),
                                    Language::Get("CrossService3v3", "Title", 1).value_or(""));
  });
  XUI::AddClickEventListener(GetNode("goBtn"), [this](engine::Node*) { OnGo(); });
  XUI::AddClickEventListener(GetNode("btn_add"), [this](engine::Node*) { BuyAttempt(); });
  // Starts hidden; FlushEnrol shows it once no attempts are left.
  Show(*this, "btn_add", false);
  // The lambdas capture this, so the bindings are kept as members and must be dropped in
  // ReleaseCallBack before the widgets they redraw are used again.
  data_binding_ = ScopedBinding(GlobalEventSystem::Bind(CrossServiceEvent::CrossService3v3DataChange, [this] {
    FlushMatching();
    FlushEnrol();
  }));
  pipei_binding_ = ScopedBinding(
      GlobalEventSystem::Bind(CrossServiceEvent::CrossService3v3PiPetDataChange, [this] { FlushMatching(); }));
  if (RoleData::Instance)
    attr_notify_ = RoleData::Instance->NotifyAttrChange([this](int key, std::int64_t, std::int64_t) {
      // Only these two attributes redraw the tier part; other attribute changes are ignored.
      if (key == OBJ_ATTR::PROP_ACTOR_STEP_SCORE || key == OBJ_ATTR::PROP_ACTOR_PRESTIGE) FlushTier();
    });
}

void CrossService3v3View::OpenCallBack() {
  PlaySound();
  // Sent on each opening. Until GetMyInfo has something to return, FlushEnrol, OnGo and BuyAttempt
  // do nothing.
  if (ChiJiCtrl::Instance) ChiJiCtrl::Instance->RankInfoReq();
}

void CrossService3v3View::ShowIndexCallBack(int tab) { Flush(tab); }

void CrossService3v3View::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) {
  FlushTier();
  std::vector<AwardRecord> show;
  if (const TablePtr cfg = NamedTables::Get("CrossMutilArenaCfg")) {
    // At1 counts from 1. The showcase takes up to two ids from Awards[1][1], each shown as a
    // single piece, and then the score item. Each lookup passes a null on, so missing config
    // leaves just the score item.
    const nlohmann::json* awards = FindMember(*cfg, "Awards");
    const nlohmann::json* row = awards ? At1(*awards, 1) : nullptr;
    const nlohmann::json* list = row ? At1(*row, 1) : nullptr;
    for (int k = 1; k <= 2; ++k)
      if (const nlohmann::json* e = list ? At1(*list, k) : nullptr)
        if (std::optional<int> id = FieldInt<int>(*e, "id")) show.push_back(Award(*id));
  }
  show.push_back(Award(kScoreItem));
  if (grid_) {
    grid_->SetDataList(ItemData::AwardsToItems(show));
    grid_->JumpToTop();
  }
  if (ChiJiCtrl::Instance && ChiJiCtrl::Instance->GetMyInfo()) FlushEnrol();
  FlushMatching();
}

void CrossService3v3View::FlushTier() {
  const std::int64_t s = CrossScoreTiers::RoleScore();
  const TierShow t = Tier(s);
  const std::vector<ItemDataWrapper> items = ItemData::AwardsToItems(t.awards);
  // Slots past the last award are hidden, as they may still hold an item of the previous tier: two
  // awards fill slots 1 and 2 and hide 3 and 4. Awards beyond the four slots are not shown.
  for (std::size_t k = 0; k < slots_.size(); ++k) {
    BaseCell* c = slots_[k].get();
    if (!c) continue;
    c->SetVisible(k < items.size());
    if (k < items.size()) c->SetData(items[k]);
  }
  Show(*this, "no_award_text", items.empty());
  bar_.SetPercent(t.percent);
  SetText(*this, "txt_percent", t.percent_text);
  SetImage(*this, "giftPic", ResPath::GetBigPainting(t.gift));
  Show(*this, "maxPic", t.top);
  SetText(*this, "duanWeiName", t.name);
  if (exp_text_) {
    // Points still missing to the target, for example 200 - 150 = 50. The subtraction runs in 128
    // bits and is clamped, so extreme values cannot overflow.
    const __int128 left = static_cast<__int128>(t.target) - s;
    RichTextUtil::ParseRichText(exp_text_.get(),
                                FormatText(Language::Text("CrossService3v3", "ExpText"),
                                           static_cast<std::int64_t>(std::clamp<__int128>(left, INT64_MIN, INT64_MAX))),
                                22, COLOR3B::WHITE);
  }
}

void CrossService3v3View::FlushMatching() {
  const CrossService3v3Data* data = CrossService3v3Data::Instance;
  // Before the first count arrives the label keeps its layout text.
  if (!data || !data->GetPiPeiRoleNumInfo()) return;
  SetText(*this, "piPeiNumText",
          FormatText(Language::Text("CrossService3v3", "PiPeiNumText"), *data->GetPiPeiRoleNumInfo()));
}

void CrossService3v3View::FlushEnrol() {
  const ChiJiCtrl* chiji = ChiJiCtrl::Instance;
  if (!chiji || !chiji->GetMyInfo()) return;
  const int n = chiji->GetHaveNum();
  // Three attempts show as "3/6"; the 6 is the fixed kShownMax, not a value from the config or the
  // server.
  SetText(*this, "haveNumText", std::to_string(n) + "/" + std::to_string(kShownMax));
  if (n == 0) Show(*this, "btn_add", true);
  // State 2 means signed up. It selects the second button text and shows the match node; OnGo
  // tests the same state, so the button's text and its action have to change together.
  const bool signed_up = chiji->GetMyInfo()->my_enroll_state_3v3 == 2;
  if (auto* go = GetNode<engine::Button>("goBtn"))
    go->SetTitleText(Language::Get("CrossService3v3", "JoIn3v3BtnText", signed_up ? 2 : 1).value_or(""));
  Show(*this, "match", signed_up);
}

void CrossService3v3View::OnGo() {
  ChiJiCtrl* chiji = ChiJiCtrl::Instance;
  if (!chiji || !chiji->GetMyInfo()) return;
  // Attempts are checked before the sign-up state, so with none left the button leads to the
  // purchase.
  if (chiji->GetHaveNum() == 0) {
    BuyAttempt();
    return;
  }
  // The operation is 4 when already signed up and 3 otherwise.
  chiji->JoinOperReq(chiji->GetMyInfo()->my_enroll_state_3v3 == 2 ? 4 : 3);
}

void CrossService3v3View::BuyAttempt() {
  ChiJiCtrl* chiji = ChiJiCtrl::Instance;
  if (!chiji || !chiji->GetMyInfo()) return;
  const std::optional<std::int64_t> price = NextPrice(chiji->GetMyInfo()->today_buy_cnt);
  // With no price to quote there is nothing to confirm, so BuyTimes is called at once without the
  // alert.
  if (!price) {
    chiji->BuyTimes();
    return;
  }
  // The alert is created on first use and kept, but its text is set on each attempt because the
  // price rises with today's purchases.
  if (!buy_alert_) buy_alert_ = MakeView<Alert>();
  buy_alert_->SetLableString(FormatText(Language::Text("ChiJi", "BuyAlert"), *price));
  // Captures nothing and looks the controller up again, since the click comes later, when the
  // controller may be gone.
  buy_alert_->SetOkFunc([] {
    if (ChiJiCtrl::Instance) ChiJiCtrl::Instance->BuyTimes();
  });
  buy_alert_->Open();
}

void CrossService3v3View::CloseCallBack() { PlaySound(); }

void CrossService3v3View::ReleaseCallBack() {
  // Everything LoadCallBack built is let go here, so the next first load starts from empty
  // members. The purchase alert is not part of that and stays.
  grid_.reset();
  for (auto& c : slots_) c = nullptr;
  exp_text_ = nullptr;
  bar_.DeleteMe();
  data_binding_ = ScopedBinding();
  pipei_binding_ = ScopedBinding();
  attr_notify_.Reset();
}

// ---- the line-up window ----

CrossService3v3JoInView::CrossService3v3JoInView() : XuiBaseView(ViewName::CrossService3v3JoInView) {
  is_modal = true;
  is_async_load = false;
  texture_path_list = {"res/xui/cross_activity.png", "res/xui/cross_activity_3v3.png"};
  config_tab = {XuiConfigEntry{"cross_activity_3v3_ui_cfg", 3, {0}}};
}

CrossService3v3JoInView::~CrossService3v3JoInView() = default;

void CrossService3v3JoInView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times != 1) return;
  // Hidden until Refresh starts the countdown.
  Show(*this, "timePane", false);
  if (engine::Node* pane = GetNode("timeTextPane")) {
    digits_ = NumberBar::Create();
    digits_->SetRootPath(ResPath::GetFightRoot("o_"));
    digits_->SetSpace(-2);
    digits_->SetGravity(NumberBarGravity::Center);
    digits_->SetPosition(pane->GetContentSize().width / 2, pane->GetContentSize().height / 2);
    pane->AddChild(digits_, 1);
  }
  my_list_ = MakeLayoutList<CrossService3v3JoInCell>(*this, GetNode("myTeamPane"), "myTeamList", "myTeamList",
                                                     {.interval = 6});
  other_list_ = MakeLayoutList<CrossService3v3JoInCell>(*this, GetNode("otherTeamPane"), "otherTeamList", "joinCell2",
                                                        {.interval = 6});
  for (std::size_t k = 0; k < messages_.size(); ++k) {
    engine::Node* pane = GetNode("messageText" + std::to_string(k + 1));
    // A missing pane leaves its message null, and Refresh skips it.
    if (!pane) continue;
    messages_[k] = engine::RichText::Create();
    messages_[k]->SetAnchorPoint({0, 0.5});
    messages_[k]->SetPosition(0, pane->GetContentSize().height / 2);
    pane->AddChild(messages_[k], 1);
  }
  // Brings a new line-up into a window that is already loaded, without waiting for a flush.
  team_binding_ =
      ScopedBinding(GlobalEventSystem::Bind(CrossServiceEvent::CrossService3v3TeamDataChange, [this] { Refresh(); }));
}

void CrossService3v3JoInView::OpenCallBack() { PlaySound(); }
void CrossService3v3JoInView::ShowIndexCallBack(int tab) { Flush(tab); }
void CrossService3v3JoInView::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) { Refresh(); }

void CrossService3v3JoInView::Refresh() {
  if (!IsLoaded()) return;
  // The countdown starts only when none is running. Opening causes a flush and the push then fires
  // its event, so Refresh can run twice in a row; the second run updates the lists without setting
  // the time back to 10.
  if (!timer_.Active()) {
    cdTime = kSeconds;
    Show(*this, "timePane", true);
    // Shows 10 at once and leaves 9. The timer then shows 9 down to 1, and the tick after that
    // finds 0 and closes the window.
    Tick();
    // No timer is started for a window that is loaded but not open, so it cannot tick or close in
    // the background.
    if (IsOpen()) timer_ = GlobalTimerQuest::AddRunQuest([this] { Tick(); }, 1);
  }
  if (const CrossService3v3Data* data = CrossService3v3Data::Instance) {
    auto [team1, team2] = data->GetJoInTeamData();
    if (my_list_) {
      my_list_->SetDataList(team2);
      my_list_->JumpToTop();
    }
    if (other_list_) {
      other_list_->SetDataList(team1);
      other_list_->JumpToTop();
    }
  }
  // Message k + 1 goes to slot k, since the language entries count from 1. A missing entry is
  // drawn as empty text.
  for (std::size_t k = 0; k < messages_.size(); ++k)
    if (messages_[k])
      RichTextUtil::ParseRichText(
          messages_[k].get(),
          Language::Get("CrossService3v3", "JoIn3v3Message", static_cast<std::int64_t>(k + 1)).value_or(""), 20,
          COLOR3B::WHITE);
}

void CrossService3v3JoInView::Tick() {
  // The timer is cancelled before Close, so no further tick can follow.
  if (cdTime <= 0) {
    Show(*this, "timePane", false);
    timer_.Cancel();
    Close();
    return;
  }
  Show(*this, "timePane", true);
  if (digits_) digits_->SetNumber(cdTime);
  --cdTime;
}

void CrossService3v3JoInView::CloseCallBack() {
  PlaySound();
  // Also covers closing before zero. With the timer inactive, the next Refresh starts again from
  // 10.
  timer_.Cancel();
}

void CrossService3v3JoInView::ReleaseCallBack() {
  // The timer goes first, because its callback uses the widgets released below.
  timer_.Cancel();
  digits_ = nullptr;
  my_list_.reset();
  other_list_.reset();
  for (auto& m : messages_) m = nullptr;
  team_binding_ = ScopedBinding();
}

// ---- the result window ----

std::string CrossService3v3RankView::TitleImage(int state) {
  if (state == 1) return "text3";
  if (state == 2) return "text4";
  return "text5";
}

std::optional<std::vector<AwardRecord>> CrossService3v3RankView::Reward(int gift_state, int state) {
  // Each step passes a null on, so a missing table, row or entry ends in the one check below.
  const TablePtr cfg = NamedTables::Get("CrossMutilArenaCfg");
  const nlohmann::json* awards = cfg ? FindMember(*cfg, "Awards") : nullptr;
  const nlohmann::json* row = awards ? At1(*awards, gift_state) : nullptr;
  const nlohmann::json* list = row ? At1(*row, state) : nullptr;
  if (!list) {
    // Both indexes are in the key, so each missing pair is logged once, however often the window
    // refreshes.
    if (engine::logging::FirstTime("CrossMutilArenaCfg Awards " + std::to_string(gift_state) + "/" +
                                   std::to_string(state)))
      Log("CrossService3v3RankView: no reward at ", gift_state, "/", state);
    return std::nullopt;
  }
  return ReadAwardRecords(*list, "CrossMutilArenaCfg Awards");
}

CrossService3v3RankView::CrossService3v3RankView() : XuiBaseView(ViewName::CrossService3v3RankView) {
  is_modal = true;
  is_async_load = false;
  texture_path_list = {"res/xui/cross_activity.png"};
  config_tab = {XuiConfigEntry{"cross_activity_3v3_ui_cfg", 1, {0}}};
}

CrossService3v3RankView::~CrossService3v3RankView() = default;

void CrossService3v3RankView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times != 1) return;
  if (engine::Node* pane = GetNode("rewardPane")) {
    reward_ = engine::MakeRef<BaseCell>();
    reward_->Build();
    reward_->SetName("result_reward");
    reward_->SetAnchorPoint({0.5, 0.5});
    reward_->SetPosition(pane->GetContentSize().width / 2, pane->GetContentSize().height / 2);
    pane->AddChild(reward_, 1);
  }
  bar_.SetView(GetNode<engine::LoadingBar>("prog9_vip"));
  // Duration of the animated fill that Refresh starts from the old score to the new one.
  bar_.SetTotalTime(0.2);
  XUI::AddClickEventListener(GetNode("timeTextBtn"), [this](engine::Node*) { Close(); });
  result_binding_ =
      ScopedBinding(GlobalEventSystem::Bind(CrossServiceEvent::CrossService3v3ResultDataChange, [this] { Refresh(); }));
}

void CrossService3v3RankView::OpenCallBack() { PlaySound(); }
void CrossService3v3RankView::ShowIndexCallBack(int tab) { Flush(tab); }
void CrossService3v3RankView::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) { Refresh(); }

void CrossService3v3RankView::Refresh() {
  if (!IsLoaded() || !CrossService3v3Data::Instance) return;
  const std::optional<Cross3v3ResultRecord>& r = CrossService3v3Data::Instance->GetResultInfo();
  // Nothing is drawn, and no countdown starts, before the first result.
  if (!r) return;
  SetImage(*this, "titleText", ResPath::GetCrossActivityPath(TitleImage(r->state)));
  // New score after the match, added in 128 bits and clamped to the 64-bit range.
  const std::int64_t total = static_cast<std::int64_t>(
      std::clamp<__int128>(static_cast<__int128>(r->oldScore) + r->addScore, INT64_MIN, INT64_MAX));
  const std::vector<CrossScoreTier> tiers = CrossScoreTiers::Read();
  const int tier = CrossScoreTiers::TierOf(tiers, total);
  // The bar's full mark comes from the tier of the new score: its upper bound, or the last tier's
  // lower bound when no tier is reached. With no tiers at all it stays 0, and Percent then shows a
  // full bar.
  std::int64_t full = 0;
  if (tier >= 1) full = tiers[static_cast<std::size_t>(tier - 1)].high;
  else if (!tiers.empty()) full = tiers.back().low;
  // A fill still running from an earlier result is stopped first. The bar then jumps to the old
  // score and animates to the new one: 150 plus 30 with a full mark of 200 goes from 75 to 90.
  bar_.StopTween();
  bar_.SetPercent(Percent(r->oldScore, full));
  bar_.SetPercent(Percent(total, full), true);
  SetImage(*this, "giftPic",
           ResPath::GetBigPainting(CrossScoreTiers::GiftPicture(static_cast<int>(tiers.size()), tier)));
  Show(*this, "maxPic", tier == 1);
  SetText(*this, "addNumText", FormatText(Language::Text("CrossService3v3", "AddScoreNumText"), r->addScore));
  const std::optional<std::vector<AwardRecord>> reward = Reward(r->giftState, r->state);
  const std::vector<ItemDataWrapper> items = reward ? ItemData::AwardsToItems(*reward) : std::vector<ItemDataWrapper>{};
  // Only the first item of the reward is shown. Without a reward the cell is hidden, so an earlier
  // result's item does not remain.
  if (reward_) {
    reward_->SetVisible(!items.empty());
    if (!items.empty()) reward_->SetData(items.front());
  }
  // Unlike the line-up window, each refresh restarts the countdown, so a new result gets its full
  // time. The old timer is cancelled first to keep a single one running.
  cdTime = kSeconds;
  timer_.Cancel();
  if (IsOpen()) timer_ = GlobalTimerQuest::AddRunQuest([this] { Tick(); }, 1);
  // Puts 10 on the button at once instead of after the first timer interval.
  Tick();
}

void CrossService3v3RankView::Tick() {
  // Closing at zero takes the same path as clicking the button, so CloseCallBack runs either way.
  if (cdTime <= 0) {
    timer_.Cancel();
    Close();
    return;
  }
  if (auto* b = GetNode<engine::Button>("timeTextBtn"))
    b->SetTitleText(FormatText(Language::Text("CrossService3v3", "YesBtnText"), cdTime));
  --cdTime;
}

void CrossService3v3RankView::CloseCallBack() {
  PlaySound();
  timer_.Cancel();
}

void CrossService3v3RankView::ReleaseCallBack() {
  // The timer and the binding both call back into this window, so neither may outlive the widgets
  // released here.
  timer_.Cancel();
  reward_ = nullptr;
  bar_.DeleteMe();
  result_binding_ = ScopedBinding();
}

/*
 * Runs a page of boss floors where everything on the right follows from the floor selected in the
 * list. Tabs, opening parameters and refresh events all go through FillList, which selects a row
 * and so leads to SelectFloor; that stores the floor for the buttons and starts the return
 * count-down. Entry counts and their restore time have events of their own and leave the selection
 * alone. The go button is controlled from two sides: SelectFloor and ReliveTick decide whether it
 * is visible, FlushCount whether it is enabled.
 */
#include "game/boss/page/sprite_boss_page.h"

#include <algorithm>

#include "core/game_math.h"
#include "engine/list_view.h"
#include "game/bag/bag_data.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_head_cfg.h"
#include "game/boss/boss_tables.h"
#include "game/boss/cell/boss_cells.h"
#include "game/boss/page/boss_page_util.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/node_util.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/events/boss_event_type.h"
#include "game/goddess_blessing/goddess_blessing_data.h"
#include "game/setting/setting_ctrl.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/time/time_ctrl.h"
#include "runtime/format_text.h"
#include "runtime/status.h"
#include "runtime/time_util.h"

namespace {

constexpr double kRowSpacing = 10;
constexpr double kAwardSpacing = 4;
constexpr double kWaySpacing = 1;
constexpr double kTabSpacing = 10;
// Stands in for a floor whose itemWayTipsType is 0 or less.
constexpr int kWayTypeDefault = 2;

using node_util::SetText;

void FloatTip(const std::string& text) {
  if (SysMsgCtrl::Instance) SysMsgCtrl::Instance->FloatingTopRightText(text);
}

}  // namespace

SpriteBossPage::~SpriteBossPage() { DeleteMe(); }

// Returns null before InitPage and after DeleteMe as well as for an unknown name, so callers test
// only the result.
engine::Node* SpriteBossPage::Node(const char* name) const { return view_ ? view_->GetNode(name) : nullptr; }

void SpriteBossPage::InitPage(XuiBaseView* view) {
  // Lets InitPage run again on a used page without keeping old bindings, lists or the timer.
  DeleteMe();
  view_ = view;
  if (!view_) return;
  engine::Node* root = Node("page5");
  list_ = MakeLayoutList<SpriteBossBtnCell>(*view_, root, "page5_btn_list", "page5_btn_cell",
                                            {.interval = kRowSpacing, .z = 20});
  if (list_) {
    list_->SetSelectCallBack([this](BaseRender* cell, int) {
      // A row without floor data is ignored, which leaves the floor chosen before in place.
      if (const SpriteBossFloorCfg* f = cell ? cell->GetDataAs<SpriteBossFloorCfg>() : nullptr) SelectFloor(*f);
    });
  }
  if (const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_page5_sub_tab"); root && ph) {
    sub_tab_ = std::make_unique<Tabbar>();
    const TabbarStyle style = boss_ui::SubTabStyle();
    std::vector<std::string> titles;
    if (const nlohmann::json* names = Language::GetRaw("Boss", "SpriteBossTab"); names && names->is_array())
      for (const nlohmann::json& n : *names)
        if (n.is_string()) titles.push_back(n.get<std::string>());
    sub_tab_->CreateWithNameList(
        root, ph->x, ph->y,
        [this](int) {
          // Choosing a tab forgets the floor, so FillList falls back to the first row. The tab
          // number is not used: the same floors are listed under each tab.
          select_idx_.reset();
          FillList();
        },
        titles, false, style);
    sub_tab_->SetSpaceInterval(kTabSpacing);
  }
  model_ = boss_ui::MakeMonsterModel(Node("page5_boss_mod"), GameMath::DirDown);
  cells_ = boss_ui::MakeItemCells(Node("ph_award_list5_1"), {0, 0}, kMainStep, kMainCells, 1, "page5_award");
  award_list_ = MakeLayoutList(*view_, root, "ph_award_list5_2", MakeRenderFactory<BaseCell>(),
                               {.interval = kAwardSpacing, .direction = ListView::Direction::Horizontal, .z = 20});
  way_list_ = MakeLayoutList<SpriteBossWayItem>(*view_, root, "ph_way_list5", "ph_path_cell5",
                                                {.interval = kWaySpacing, .z = 20});
  if (auto* scroll = view_->GetNode<engine::ScrollView>("scroll_base_rules5")) {
    auto rules = engine::RichText::Create();
    rules->SetName("page5_rules_text");
    const double width = std::min(kRulesWidth, scroll->GetContentSize().width);
    // The wrap width has to be set before the height is read below, because the number of lines
    // depends on it.
    rules->SetWrapWidth(width);
    RichTextUtil::ParseRichText(rules.get(), Language::Text("Boss", "SpriteBossInterp"), boss_ui::kFontSize,
                                COLOR3B::WHITE);
    // The container is at least as high as the visible area. With an area of 200, a text of 150
    // gives 200 and a text of 300 gives 310. Anchoring the text's upper left corner at height h
    // keeps a short text at the top.
    const double h = std::max(scroll->GetContentSize().height, rules->GetContentSize().height + 10);
    scroll->SetInnerContainerSize({scroll->GetContentSize().width, h});
    rules->SetAnchorPoint({0, 1});
    rules->SetPosition(0, h);
    scroll->AddToContainer(rules);
    scroll->JumpToTop();
  }
  // Binds a handler to a node by name and passes over names the layout does not have.
  auto click = [this](const char* name, std::function<void()> fn) {
    if (engine::Node* n = Node(name)) XUI::AddClickEventListener(n, [fn = std::move(fn)](engine::Node*) { fn(); });
  };
  click("goBtn5", [this] { OnClickGo(); });
  click("btn_add_enter_cnt_5", [this] { OnClickBuy(); });
  click("cheackBoxPane5", [this] { OnClickReliveBox(); });
  if (auto* link = view_->GetNode<engine::Text>("go_text")) {
    link->SetUnderline(true);
    // Captures nothing, so the handler does not depend on this page while it closes the Boss view.
    click("go_text", [] {
      if (!ViewManager::Instance) return;
      ViewManager::Instance->Open(ViewName::GoddessBlessingView);
      ViewManager::Instance->Close(ViewName::Boss);
    });
  }
  SetText(view_->GetNode<engine::Text>("num_text"), Language::Text("GoddessBlessing", "NumText2"));
  // New return times refill the whole list, and the selection made there works out the count-down
  // again. The other two events touch only their own texts and the go button.
  refresh_evt_ =
      ScopedBinding(GlobalEventSystem::Bind(BossEventType::MaoXianBossDataRefreshTime, [this](int) { FillList(); }));
  cnt_evt_ = ScopedBinding(GlobalEventSystem::Bind(BossEventType::SpriteBossCntChange, [this] { FlushCount(); }));
  cd_evt_ = ScopedBinding(GlobalEventSystem::Bind(BossEventType::SpriteBossAddCdFlush, [this] { FlushRestore(); }));
  // A newly built page has no remembered floor and starts at the first row unless UpdateData names
  // another.
  select_idx_.reset();
  // Stays hidden until UpdateData has checked whether it is wanted.
  if (engine::Node* bubble = Node("layout_qipao")) bubble->SetVisible(false);
  if (BossData::Instance) BossData::Instance->is_open_sprite_boss_state = 1;
}

void SpriteBossPage::DeleteMe() {
  // The bindings and the timer are released before the widgets, as their callbacks capture this
  // and reach into them.
  refresh_evt_ = ScopedBinding();
  cnt_evt_ = ScopedBinding();
  cd_evt_ = ScopedBinding();
  timer_.Cancel();
  list_.reset();
  award_list_.reset();
  way_list_.reset();
  if (sub_tab_) sub_tab_->DeleteMe();
  sub_tab_.reset();
  model_.reset();
  boss_ui::DeleteCells(cells_);
  alert_.reset();
  // Without a floor, OnClickGo and OnClickReliveBox do nothing.
  floor_.reset();
  view_ = nullptr;
}

void SpriteBossPage::UpdateData(const nlohmann::json& param_t) {
  if (!view_ || !BossData::Instance) return;
  const GoddessBlessingData* gb = GoddessBlessingData::Instance;
  if (engine::Node* bubble = Node("layout_qipao"))
    bubble->SetVisible(gb && gb->is_need_show_qipao == 1 && gb->GetGoddessBlessingBuyState() == 0);
  // Has to come before the keys are read: the tab callback clears select_idx_, so a tab change
  // after the loop could lose the requested floor.
  if (sub_tab_) sub_tab_->ChangeToIndex(1);
  // Either key may name a floor. If both name an open one, sub_index wins because it is read last.
  // A number that is not among the open floors changes nothing.
  for (const char* key : {"selec_idx", "sub_index"}) {
    const std::optional<int> n = boss_ui::FlushValue(param_t, key);
    if (!n) continue;
    for (const SpriteBossFloorCfg& f : BossData::Instance->MaoXinBossFilterOpenDay())
      if (f.idx == *n) {
        select_idx_ = *n;
        break;
      }
  }
  FillList();
  FlushCount();
}

void SpriteBossPage::FillList() {
  if (!list_ || !BossData::Instance) return;
  const std::vector<SpriteBossFloorCfg> rows = BossData::Instance->MaoXinBossFilterOpenDay();
  // Turns a floor's idx into a list position counted from 1. For rows with idx 2, 3 and 5, a
  // remembered 5 picks position 3; a floor that is no longer listed falls back to position 1.
  int pick = 1;
  for (std::size_t k = 0; k < rows.size(); ++k)
    if (select_idx_ && rows[k].idx == *select_idx_) pick = static_cast<int>(k) + 1;
  list_->SetDataList(rows);
  for (BaseRender* cell : list_->GetAllItems())
    if (cell) cell->SetName("page5_btn_list_" + std::to_string(cell->GetIndex()));
  list_->JumpToTop();
  list_->SelectIndex(pick);
}

void SpriteBossPage::SelectFloor(const SpriteBossFloorCfg& floor) {
  if (!view_) return;
  // Stored as a copy, since the reference leads into a list row that a refill replaces. Keeping
  // the idx as well lets FillList return to this floor after a refresh.
  floor_ = floor;
  select_idx_ = floor.idx;
  const int circle = static_cast<int>(boss_tables::RoleAttr(OBJ_ATTR::ACTOR_CIRCLE));
  const int level = static_cast<int>(boss_tables::RoleAttr(OBJ_ATTR::CREATURE_LEVEL));
  // Without a monster record the name and title are blanked, while the model is left as it was.
  const std::optional<MonsterRecord> rec = BossData::GetMosterRecord(floor.boss_id);
  if (model_ && rec) model_->Show(rec->modelid);
  SetText(view_->GetNode<engine::Text>("txt_boss5_name"), rec ? rec->name : std::string());
  SetText(view_->GetNode<engine::Text>("txt_boss5_title"),
          rec ? BossHeadCfg::GetBossLevelName(rec->tier).value_or("") : std::string());
  if (auto* t = view_->GetNode<engine::Text>("txt_lev_cod5")) {
    t->SetString(FormatText(Language::Text("Boss", "SpriteBossEnterCond"), floor.openCircle, floor.openLevel));
    // Circle and level must each be reached. For a floor that asks for circle 2 and level 50, a
    // role of circle 3 and level 10 still sees the text in red.
    const bool met = floor.openCircle <= circle && floor.openLevel <= level;
    t->SetTextColor(boss_ui::C3(met ? COLOR3B::GREEN : COLOR3B::RED));
  }
  if (auto* t = view_->GetNode<engine::RichText>("goLevelText5"))
    RichTextUtil::ParseRichText(t, floor.desc, boss_ui::kFontSize, COLOR3B::WHITE);
  // The first award group fills the fixed cells and the second the scrolling list. A missing group
  // is passed as an empty list, so the previous floor's items are not handed on.
  boss_ui::ShowItems(
      cells_, floor.ShowAwards.empty() ? std::vector<ItemDataWrapper>{} : boss_ui::AwardItems(floor.ShowAwards[0]));
  if (award_list_)
    award_list_->SetDataList(floor.ShowAwards.size() > 1 ? boss_ui::AwardItems(floor.ShowAwards[1])
                                                         : std::vector<ItemDataWrapper>{});
  if (way_list_)
    way_list_->SetDataList(
        BagData::GetShortageItemFrom(floor.itemWayTipsType > 0 ? floor.itemWayTipsType : kWayTypeDefault, 0)
            .value_or(std::vector<WayRow>{}));
  const BossReliveEntry* e = BossData::Instance ? BossData::Instance->GetFightBossReliveData(floor.boss_id) : nullptr;
  // Despite its name, remain_time is a moment on the server clock: 1000 at server time 940 leaves
  // 60 seconds. A boss without an entry counts as present.
  relive_left_ = e ? e->remain_time - TimeCtrl::ServerNow() : 0;
  if (relive_left_ > 0) {
    // Shows the time at once; the timer then continues from the reduced value. Cancelling the old
    // timer keeps two of them from counting the same field down twice as fast.
    ReliveTick();
    timer_.Cancel();
    timer_ = GlobalTimerQuest::AddRunQuest([this] { ReliveTick(); }, 1);
    if (engine::Node* go = Node("goBtn5")) go->SetVisible(false);
  } else {
    // A timer from the floor shown before may still be running. With relive_left_ at 0 or below,
    // its ticks only blank the text and show the button, which agrees with this branch.
    SetText(view_->GetNode<engine::Text>("page5_time_text"), "");
    if (engine::Node* go = Node("goBtn5")) go->SetVisible(true);
  }
  SetText(
      view_->GetNode<engine::Text>("zhugongmessage"),
      floor.condName.empty() ? std::string() : FormatText(Language::Text("Boss", "MaoXianBossText"), floor.condName));
  // The box shows the setting stored for this floor; without a stored value it is off.
  if (engine::Node* tick = Node("cheackBoxPic5"))
    tick->SetVisible(SettingCtrl::Instance && SettingCtrl::Instance->GetSpriteBossRevive(floor.idx).value_or(false));
}

void SpriteBossPage::ReliveTick() {
  if (!view_) return;
  auto* t = view_->GetNode<engine::Text>("page5_time_text");
  // Shows the value first and lowers it afterwards. From 2, the first tick shows 2, the second
  // shows 1, reaches 0 and asks for new return times, and the third clears the text and brings the
  // go button back. The request is thus sent once per count-down.
  if (relive_left_ > 0) {
    SetText(t, boss_ui::CountdownText(relive_left_));
    relive_left_ -= 1;
    if (relive_left_ <= 0 && BossCtrl::Instance) BossCtrl::Instance->ReqMaoXianBossRefreshTime();
    return;
  }
  SetText(t, "");
  if (engine::Node* go = Node("goBtn5")) go->SetVisible(true);
}

void SpriteBossPage::FlushCount() {
  if (!view_ || !BossData::Instance) return;
  const SpriteBossInfoRecord& info = BossData::Instance->GetSpriteBossInfo();
  if (auto* t = view_->GetNode<engine::Text>("txt_enter_cnt5")) {
    t->SetString(std::to_string(info.rest_cnt) + "/" + std::to_string(info.rest_max_cnt));
    t->SetTextColor(boss_ui::C3(info.rest_cnt > 0 ? COLOR3B::GREEN : COLOR3B::RED));
  }
  if (auto* go = view_->GetNode<engine::Button>("goBtn5")) {
    // The button stays usable with no entries left as long as one can be bought, because OnClickGo
    // then offers the purchase.
    const bool on = info.rest_cnt > 0 || BossData::Instance->IsSpriteBossHaveBuyCnt();
    go->SetEnabled(on);
    go->SetBright(on);
  }
  FlushRestore();
}

void SpriteBossPage::FlushRestore() {
  if (!view_ || !BossData::Instance) return;
  const std::optional<double>& cd = BossData::Instance->GetSpriteBossCntAddCd();
  std::string text;
  // The stored value is an end time. If there is none, or it has passed, the text is emptied so
  // that no old count-down remains.
  if (cd && *cd - Status::NowTime >= 0)
    text = FormatText(Language::Text("Boss", "AddCntTip"), TimeUtil::FormatSecond(*cd - Status::NowTime));
  SetText(view_->GetNode<engine::Text>("txt_page5_time_2"), text);
}

void SpriteBossPage::Ask(const std::string& text, int delay, std::function<void()> ok) {
  // One alert is made on first use and shared by all questions. Text, delay and handler are set on
  // each call, so nothing from the previous question carries over.
  if (!alert_) alert_ = MakeView<Alert>();
  alert_->SetLableString(text);
  alert_->SetCertainDelayTime(delay);
  alert_->SetOkFunc(std::move(ok));
  alert_->Open();
}

void SpriteBossPage::OnClickGo() {
  if (!floor_ || !BossData::Instance) return;
  const BossData& data = *BossData::Instance;
  // The handler below captures this copy. The answer may come after another floor was selected,
  // and must still enter the floor that was asked about.
  const int idx = floor_->idx;
  const int price = data.GetSpriteBossBuyCntCost();
  if (data.GetSpriteBossInfo().rest_cnt > 0) {
    // With enough of this attribute the request goes out directly; below the floor's need the
    // player has to confirm first, after kEnterDelay.
    if (boss_tables::RoleAttr(OBJ_ATTR::PROP_ACTOR_JUSTICE_VALUE) >= floor_->needAnimaPropLevel)
      return BossCtrl::SpriteBossEnterReq(idx);
    return Ask(Language::Text("Boss", "SpriteBossEnterTip"), kEnterDelay, [idx] { BossCtrl::SpriteBossEnterReq(idx); });
  }
  // With no entries left the click turns into an offer to buy one. Confirming sends only the
  // purchase, so entering takes another click.
  if (data.IsSpriteBossHaveBuyCnt())
    return Ask(FormatText(Language::Get("Boss", "BuyTip", 2).value_or(""), price), 0,
               [] { BossCtrl::SpriteBossOperReq(1); });
  FloatTip(Language::Get("Boss", "BuyTip", 3).value_or(""));
}

void SpriteBossPage::OnClickBuy() {
  if (!BossData::Instance) return;
  const BossData& data = *BossData::Instance;
  // Makes the same purchase as the go button but does not look at the entries left or the selected
  // floor. When nothing more can be bought, a tip is shown instead.
  if (data.IsSpriteBossHaveBuyCnt())
    return Ask(FormatText(Language::Get("Boss", "BuyTip", 1).value_or(""), data.GetSpriteBossBuyCntCost()), 0,
               [] { BossCtrl::SpriteBossOperReq(1); });
  FloatTip(Language::Get("Boss", "BuyTip", 3).value_or(""));
}

void SpriteBossPage::OnClickReliveBox() {
  engine::Node* tick = Node("cheackBoxPic5");
  if (!floor_ || !tick || !SettingCtrl::Instance) return;
  // The tick's visibility serves as the current state, so the new state is its opposite. It is
  // shown at once and stored under the floor's idx, where SelectFloor reads it back.
  const bool on = !tick->IsVisible();
  tick->SetVisible(on);
  SettingCtrl::Instance->SetSpriteBossRevive(floor_->idx, on);
}

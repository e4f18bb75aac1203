/*
 * Builds and runs one team pane: widgets in a small container, plus an award button and three
 * entry icons attached straight to the parent panel. The constructor binds the events, Init
 * creates the widgets and does a first refresh, and from then on each event handler reads the
 * current state again from the data singletons and shows or hides its widgets. Handlers can run
 * before Init or after a failed one, so they test their widgets for null first. Panes share the
 * lists and glow flags of MainuiTeamLists, which Init extends and DeleteMe shrinks by the same
 * index.
 */
#include "game/mainui/mainui_team.h"

#include <algorithm>

#include "config/named_tables.h"
#include "core/scene_event_type.h"
#include "engine/log.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/cross_service_zonghengdalu/cross_service_zong_heng_da_lu_ctrl.h"
#include "game/daily_compare/daily_compare_data.h"
#include "game/events/main_ui_event_type.h"
#include "game/events/object_event_type.h"
#include "game/events/other_event_type.h"
#include "game/events/welfare_event_type.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/misc_module/misc_data.h"
#include "game/one_yuan_gift/one_yuan_gift_data.h"
#include "game/pet/pet_data.h"
#include "game/pet/pet_event_type.h"
#include "game/role/role_data.h"
#include "game/scene/scene.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/team/team_data.h"
#include "game/time/time_ctrl.h"
#include "runtime/format_text.h"
#include "runtime/script_globals.h"

namespace {
// The gift and competition icons' place right of the team button (72 wide from x 24, so it ends
// at 96), one icon's half width and a gap further.
constexpr double kGiftIconDx = 168;

// One instance per run, kept in the globals, so what one pane writes here is seen by the others.
MainuiTeamLists& Lists() { return Globals().Slot<MainuiTeamLists>(); }

// Reads 0 until the role data exists, so a level check fails and the paid check in
// UpdataTimeFreeAwardData is false in that time.
std::int64_t RoleAttr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }
int SceneId() { return Scene::Instance ? Scene::Instance->GetSceneId() : 0; }

// The record behind an entry icon. OnClickIcon later reads two of its fields back: view_name is
// the window to open, and click_no_eff makes the first tap remove the glow.
FunIconCfgPtr IconRecord(std::string_view res, std::string_view view, std::string_view group) {
  auto cfg = std::make_shared<FunIconCfg>();
  cfg->area = "top21";
  cfg->res = std::string(res);
  cfg->view_name = std::string(view);
  cfg->remind_group = std::string(group);
  cfg->click_no_eff = true;
  cfg->remind = true;
  return cfg;
}

// Entries of RandomAwardConfig.awards; 0 without the table.
std::size_t TimeAwardCount() {
  TablePtr cfg = NamedTables::Get("RandomAwardConfig");
  if (!cfg || !cfg->is_object()) return 0;
  auto awards = cfg->find("awards");
  return awards != cfg->end() && awards->is_array() ? awards->size() : 0;
}
}  // namespace

// Events are bound here and not in Init, so a pane that has no widgets yet already receives them.
MainuiTeam::MainuiTeam() { BindEvents(); }

// An owner may have called DeleteMe before; the second run then ends at its container test.
MainuiTeam::~MainuiTeam() { DeleteMe(); }

// The handlers capture this, which is why DeleteMe clears bindings_ before it touches anything
// else.
void MainuiTeam::BindEvents() {
  bindings_.emplace_back(
      GlobalEventSystem::Bind(MainUIEventType::TARGET_TOGGLE_STATE, [this](bool s) { can_team_ = s; }));
  bindings_.emplace_back(GlobalEventSystem::Bind(OtherEventType::TEAM_INFO_CHANGE, [this] { OnTeamInfoChange(); }));
  bindings_.emplace_back(GlobalEventSystem::Bind(MainUIEventType::MAINUI_SIMPLE_CHANGE, [this] {
    // Simple mode hides the container alone; the award button and the entry icons hang on the
    // parent panel and keep their own visibility.
    if (container_) container_->SetVisible(!(MainuiCtrl::Instance && MainuiCtrl::Instance->GetSimpleModel()));
  }));
  bindings_.emplace_back(
      GlobalEventSystem::Bind(SceneEventType::SCENE_CHANGE_COMPLETE, [this](int, int) { OnSceneChange(); }));
  // This event and the two pet events below lead to the same refresh, because the award button and
  // the overlord-road icon depend on both the award index and whether the pet is at full level.
  bindings_.emplace_back(
      GlobalEventSystem::Bind(WelfareEventType::TIME_FREE_AWARD_DATA_CHANGE, [this] { UpdataTimeFreeAwardData(); }));
  bindings_.emplace_back(
      GlobalEventSystem::Bind(PetEventType::PET_SPIRIT_DATA_UPDATE, [this] { UpdataTimeFreeAwardData(); }));
  bindings_.emplace_back(GlobalEventSystem::Bind(PetEventType::PET_DATA_UPDATE, [this] { UpdataTimeFreeAwardData(); }));
  bindings_.emplace_back(GlobalEventSystem::Bind(OtherEventType::REMINDGROUP_CAHANGE,
                                                 [this](const std::string& g, int n) { RemindGroupChange(g, n); }));
  bindings_.emplace_back(
      GlobalEventSystem::Bind(ObjectEventType::MAIN_ROLE_ATTR_CHANGE, [this](int key, std::int64_t, std::int64_t) {
        // The draw-gold count decides whether the overlord-road icon may show, so a change of it
        // repeats that refresh.
        if (key == OBJ_ATTR::ACTOR_DRAW_GOLD_COUNT) UpdataTimeFreeAwardData();
        if (key == OBJ_ATTR::CREATURE_LEVEL) IsShowOneYuanGiftIcon();
      }));
  bindings_.emplace_back(
      GlobalEventSystem::Bind(WelfareEventType::ONE_YUAN_GIFT_CHANGE, [this] { IsShowOneYuanGiftIcon(); }));
  bindings_.emplace_back(
      GlobalEventSystem::Bind(WelfareEventType::DAILY_COMPARE_DATA_CHANGE, [this] { UpdateDailyCompareIcon(); }));
}

// Does nothing without a parent texture layer or when the pane already has its container, so a
// repeated call cannot add a second set of widgets or a second list entry.
void MainuiTeam::Init(MainuiMultiLayout* parent, double x, double y) {
  if (!parent || !parent->TextureLayout() || container_) return;
  parent_ = parent;
  container_ = engine::Layout::Create();
  container_->SetName("team_pane");
  // The container serves as an origin: its children's positions below are offsets from (x, y).
  container_->SetContentSize({1, 1});
  container_->SetPosition(x, y);
  parent->TextureLayout()->AddChild(container_, 999);

  team_btn_ = engine::Button::Create(ResPath::GetMainui("icon_24_img"));
  team_btn_->SetName("btn_team");
  // Children stand right of their point: the pane sits beside its panel's list.
  team_btn_->SetAnchorPoint({0, 0.5});
  team_btn_->SetPosition(24, 0);
  team_btn_->AddClickEventListener([this](engine::Node*) { OnTeamIconClick(); });
  container_->AddChild(team_btn_);
  team_num_img_ = engine::ImageView::Create(ResPath::GetMainui("team_num_1"));
  team_num_img_->SetName("team_num");
  team_num_img_->SetAnchorPoint({0, 0.5});
  team_num_img_->SetPosition(37, 54);
  container_->AddChild(team_num_img_, 1);
  // Shares its spot with the member count. OnTeamInfoChange hides both before it shows at most one
  // of them.
  remind_img_ = engine::ImageView::Create(ResPath::GetCommon("remind_bg"));
  remind_img_->SetName("team_remind");
  remind_img_->SetAnchorPoint({0, 0.5});
  remind_img_->SetPosition(37, 54);
  container_->AddChild(remind_img_, 1);
  btn_simple_model_ = engine::Button::Create(ResPath::GetMainui("simpleBg"));
  btn_simple_model_->SetName("btn_simple_model");
  btn_simple_model_->SetContentSize({56, 56});
  btn_simple_model_->SetAnchorPoint({0, 0.5});
  btn_simple_model_->SetPosition(24, -93);
  btn_simple_model_->AddClickEventListener([this](engine::Node*) { OnChangeSimpleModel(); });
  container_->AddChild(btn_simple_model_);
  show_team_remind_ = true;

  // A child of the parent panel, so its position needs x and y added, unlike the container's
  // children.
  time_free_award_cell_ = std::make_unique<MainuiTimeAwardItem>(parent, 1);
  time_free_award_cell_->SetPosition(x + 91, y + 76);

  MainuiTeamLists& lists = Lists();
  // Makes one hidden entry icon; the refresh methods decide when it appears. glow_flag refers to a
  // counter in the shared lists: the first pane finds 0, sets 1 and plays the glow, and later
  // panes find 1 and skip it. DeleteMe does not put the flag back, so a pane made after the first
  // one is gone has no glow either.
  auto make_icon = [&](std::string_view res, std::string_view view, std::string_view group, int& glow_flag,
                       const char* name) {
    std::unique_ptr<MainUiIcon> icon =
        MainUiIcon::CreateMainuiIcon(parent, std::string(res), IconRecord(res, view, group), "icon_bg1");
    icon->SetName(name);
    icon->AddClickEventListener([this](MainUiIcon* i) { OnClickIcon(i); });
    if (glow_flag == 0) {
      glow_flag = 1;
      icon->PlayIconEffect(MainUiIconbar::icon_effecId);
    }
    icon->SetVisible(false);
    return icon;
  };
  ba_fu_icon_ = make_icon("187", ViewName::BaFuRoadView, RemindGroupName::BaFuRoadView, lists.ShowBaFuRoadBtnEff,
                          "ba_fu_road_icon");
  one_yuan_gift_icon_ = make_icon("189", ViewName::OneYuanGiftView, RemindGroupName::OneYuanGiftView,
                                  lists.ShowOneYuanGiftBtnEff, "one_yuan_gift_icon");
  daily_compare_icon_ = make_icon("194", ViewName::DailyCompareView, RemindGroupName::DailyCompare,
                                  lists.ShowDailyCompareBtnEff, "daily_compare_icon");
  // Same place as the award button. The two do not overlap, since UpdataTimeFreeAwardData shows
  // this icon only in cases where it hides the button.
  ba_fu_icon_->SetPosition(x + 91, y + 76);
  // Right of the team button on its row: the pane's children stand right of their point, so a
  // spot straight under the pane's corner would lie on the button and take its taps.
  one_yuan_gift_icon_->SetPosition(x + kGiftIconDx, y);
  daily_compare_icon_->SetPosition(x + kGiftIconDx, y);

  // The three lists must grow together: DeleteMe finds the pane's index in panes and erases that
  // same index from the other two. The tutorial entry now points at this newest pane's button.
  engine::Node* btn = time_free_award_cell_->GetMtView()->TextureLayout();
  guide_token_ = ClientCommonButtonDic::Set(CommonButtonType::NAV_TIMEFREEAWARD_BTN, btn);
  lists.PaneArr.emplace_back(parent->TextureLayout());
  lists.BtnArr.emplace_back(btn);
  lists.panes.push_back(this);

  // Events report later changes only, so the state that already exists is read once here. The
  // count argument of RemindGroupChange is ignored, hence the zeros.
  OnTeamInfoChange();
  UpdataTimeFreeAwardData();
  RemindGroupChange(std::string(RemindGroupName::BaFuRoadView), 0);
  RemindGroupChange(std::string(RemindGroupName::OneYuanGiftView), 0);
  RemindGroupChange(std::string(RemindGroupName::DailyCompare), 0);
}

// Only this pane's entries leave the lists. The tutorial entry is cleared only when it holds
// this pane's button, and then the last remaining pane registers its own, so deleting an older
// pane never leaves the tutorial without a target.
void MainuiTeam::DeleteMe() {
  // Comes before the container test so that a pane that was never initialised also drops its
  // handlers.
  bindings_.clear();
  attr_token_.Reset();
  if (!container_) return;
  MainuiTeamLists& lists = Lists();
  auto at = std::find(lists.panes.begin(), lists.panes.end(), this);
  if (at != lists.panes.end()) {
    // The index is taken before the erase, which invalidates the iterator. With panes A, B, C,
    // deleting B removes entry 1 from each list and C moves to index 1 in all three.
    const auto i = static_cast<std::size_t>(at - lists.panes.begin());
    lists.panes.erase(at);
    if (i < lists.PaneArr.size()) lists.PaneArr.erase(lists.PaneArr.begin() + static_cast<std::ptrdiff_t>(i));
    if (i < lists.BtnArr.size()) lists.BtnArr.erase(lists.BtnArr.begin() + static_cast<std::ptrdiff_t>(i));
  }
  // Must be read before Reset, because afterwards the token no longer tells whether the entry was
  // this pane's.
  const bool held = guide_token_.Holds();
  guide_token_.Reset();
  if (held && !lists.panes.empty()) {
    MainuiTeam* last = lists.panes.back();
    if (last->time_free_award_cell_ && last->time_free_award_cell_->GetMtView())
      last->guide_token_ = ClientCommonButtonDic::Set(CommonButtonType::NAV_TIMEFREEAWARD_BTN,
                                                      last->time_free_award_cell_->GetMtView()->TextureLayout());
  }
  time_free_award_cell_.reset();
  // The icons' views are attached to the parent panel, so removing the container would leave them
  // on screen; each view is detached before its icon is destroyed.
  for (auto* icon : {&ba_fu_icon_, &one_yuan_gift_icon_, &daily_compare_icon_}) {
    if (*icon) {
      (*icon)->DeleteMe();
      if ((*icon)->GetView()) (*icon)->GetView()->removeFromParent();
    }
    icon->reset();
  }
  container_->RemoveFromParent();
  // The null container marks the pane as torn down, and the cleared widget pointers turn later
  // refresh calls into no-ops.
  container_ = nullptr;
  team_btn_ = btn_simple_model_ = nullptr;
  team_num_img_ = remind_img_ = nullptr;
  parent_ = nullptr;
}

void MainuiTeam::SetVisible(bool flag) {
  if (container_) container_->SetVisible(flag);
}

// Three members load team_num_3 and show the count. With no members the count stays hidden, and
// the hint shows only on a Zong Heng Da Lu map while show_team_remind_ is set.
void MainuiTeam::OnTeamInfoChange() {
  if (!team_num_img_ || !remind_img_) return;
  const int n = TeamData::Instance ? TeamData::Instance->GetMemberNum() : 0;
  team_num_img_->SetVisible(false);
  remind_img_->SetVisible(false);
  if (n > 0) {
    team_num_img_->LoadTexture(ResPath::GetMainui("team_num_" + std::to_string(n)));
    team_num_img_->SetVisible(true);
    return;
  }
  if (CrossServiceZongHengDaLuCtrl::IsZongHengDaLuMap(SceneId()) && show_team_remind_) remind_img_->SetVisible(true);
}

void MainuiTeam::OnSceneChange() {
  // Has to be set before the refresh, which reads it to decide about the hint.
  show_team_remind_ = !CrossServiceZongHengDaLuCtrl::IsCrossEndlessTrainScene(SceneId());
  OnTeamInfoChange();
}

// can_team_ follows the TARGET_TOGGLE_STATE event; while it is false a tap does nothing and gives
// no message.
void MainuiTeam::OnTeamIconClick() {
  if (can_team_ && ViewManager::Instance) ViewManager::Instance->Open(ViewName::Team);
}

void MainuiTeam::OnChangeSimpleModel() {
  // Level 249 gets the tip with the required level, level 250 passes. Leaving simple mode below
  // has no level check.
  if (RoleAttr(OBJ_ATTR::CREATURE_LEVEL) < kSimpleModelLevel) {
    SysMsgCtrl::Float(FormatText(Language::Text("Common", "SimpleModelTips"), kSimpleModelLevel));
    return;
  }
  if (MainuiCtrl::Instance) MainuiCtrl::Instance->SetSimpleModel(true);
}

void MainuiTeam::OnOutSimpleModel() {
  if (MainuiCtrl::Instance) MainuiCtrl::Instance->SetSimpleModel(false);
}

// Chooses between the award button, the overlord-road icon and neither. With three awards in the
// table, index 3 shows the button; index 4 is past the end, so the button goes and the icon takes
// its place if the role has paid and is not on a cross server. Index 0 hides the button, and the
// icon then needs a pet at full level.
void MainuiTeam::UpdataTimeFreeAwardData() {
  if (!ba_fu_icon_ || !time_free_award_cell_) return;
  ba_fu_icon_->SetVisible(false);
  const int i = MiscData::Instance ? MiscData::Instance->GetTimeFreeAwardIndex() : 0;
  const std::size_t n = TimeAwardCount();
  const bool full = PetData::Instance && PetData::Instance->IsPetLvFull();
  const bool paid = RoleAttr(OBJ_ATTR::ACTOR_DRAW_GOLD_COUNT) > 0;
  const bool cross = Globals().IS_ON_CROSSSERVER;
  // The sign is tested before the cast, since a negative index would become a huge unsigned number
  // and count as past the end. Without a table n is 0, so any positive index is past.
  const bool past = i > 0 && static_cast<std::size_t>(i) > n;
  if ((past || full) && paid && !cross) ba_fu_icon_->SetVisible(true);
  if (i <= 0 || past || full || cross) {
    time_free_award_cell_->SetVisible(false);
    return;
  }
  time_free_award_cell_->SetVisible(true);
  time_free_award_cell_->SetData(MainuiTimeAwardItem::Data{i});
  const std::int64_t rest = MiscData::Instance ? MiscData::Instance->GetTimeFreeAwardRestTime() : 0;
  // With a rest time already reached nothing needs starting: a new cell has the ready look from
  // its constructor, and a running countdown changes its look at its next tick.
  if (static_cast<double>(rest) > TimeCtrl::ServerNow()) time_free_award_cell_->StartCountDown();
}

// Icon tables are indexed by outside numbers: an index past a table changes no picture.
void MainuiTeam::IsShowOneYuanGiftIcon() {
  if (!one_yuan_gift_icon_ || !daily_compare_icon_) return;
  const OneYuanGiftData* gift = OneYuanGiftData::Instance;
  // Static, because states is a reference and needs an object that outlives the expression when
  // there is no gift data.
  static const std::vector<int> kNone;
  const std::vector<int>& states = gift ? gift->GetOneYuanGiftData() : kNone;
  std::size_t p = 1;
  // Finds the first bag not yet fetched, counted from 1. The states fetched, open give p = 2 and
  // picture 190; with all fetched, or no states at all, p stays 1 and the picture is 189.
  for (std::size_t k = 0; k < states.size(); ++k) {
    if (states[k] != OneYuanGiftData::kFetched) {
      p = k + 1;
      break;
    }
  }
  // More bags than pictures are possible: a p of 3 is cut to 2 and shows the last picture.
  p = std::min(p, OneGiftShowIconResID.size());
  const std::string res(OneGiftShowIconResID[p - 1]);
  one_yuan_gift_icon_->SetIconPath(ResPath::GetMainui("icon_" + res + "_img"));
  one_yuan_gift_icon_->SetBottomPath(ResPath::GetMainui("icon_" + res + "_word"));
  one_yuan_gift_icon_->SetVisible(gift && gift->IsShowOneYuanGiftIcon());
  // The daily-competition icon depends on the gift states too: it appears once the first bag is
  // fetched, and not on a cross server.
  const bool fetched_first = !states.empty() && states.front() == OneYuanGiftData::kFetched;
  daily_compare_icon_->SetVisible(fetched_first && !Globals().IS_ON_CROSSSERVER);
}

// Changes only the word under the icon. Id 3 reads entry 2, which gives icon_196_word; an id
// outside 1 to 9 leaves the present word in place.
void MainuiTeam::UpdateDailyCompareIcon() {
  if (!daily_compare_icon_) return;
  const int id = DailyCompareData::Instance ? DailyCompareData::Instance->GetDailyCompareId() : 1;
  if (id < 1 || static_cast<std::size_t>(id) > DailyCompareShowIconResID.size()) return;
  daily_compare_icon_->SetBottomPath(
      ResPath::GetMainui("icon_" + std::string(DailyCompareShowIconResID[static_cast<std::size_t>(id - 1)]) + "_word"));
}

// Returns without effect for groups that belong to other parts of the HUD, and for its own groups
// while the icon does not exist.
void MainuiTeam::RemindGroupChange(const std::string& group, int /*num*/) {
  MainUiIcon* icon = nullptr;
  if (group == RemindGroupName::BaFuRoadView) icon = ba_fu_icon_.get();
  if (group == RemindGroupName::OneYuanGiftView) icon = one_yuan_gift_icon_.get();
  if (group == RemindGroupName::DailyCompare) icon = daily_compare_icon_.get();
  if (!icon) return;
  // The count is read from the manager rather than taken from the event, and reduced to a flag: 5
  // reminders give 1, none gives 0.
  const int count = RemindManager::Instance ? RemindManager::Instance->GetRemindGroup(group) : 0;
  icon->SetRemindNum(count > 0 ? 1 : 0);
}

// One handler serves the three entry icons; the icon's own record says which window to open.
void MainuiTeam::OnClickIcon(MainUiIcon* icon) {
  if (!icon) return;
  FunIconCfgPtr data = icon->GetData();
  if (!data) return;
  if (data->click_no_eff) icon->RemoveIconEffect();
  if (ViewManager::Instance) ViewManager::Instance->Open(data->view_name);
}

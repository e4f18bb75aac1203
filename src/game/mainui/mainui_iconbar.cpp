/*
 * Fills the top of the HUD with icons built from the function icon table and keeps them placed,
 * shown and badged as the game state changes. The constructor creates the named areas and binds
 * the events; Init then makes the layouts, the icons and the helper objects, so a handler can run
 * while the areas are still empty. Placement is a chain: top2's icon count decides where top1's
 * lower rows begin, and both share one spare row above the role, handed out to top1 first. Folding
 * slides icons to hidden places, while a separate set of flags decides which areas show on a cross
 * server. Clicks all enter through one method that picks between a request, a walk to an NPC, a
 * panel and a view.
 */
#include "game/mainui/mainui_iconbar.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/layer_event_type.h"
#include "core/login_event_type.h"
#include "core/render_unit.h"
#include "core/scene_event_type.h"
#include "core/stage_consts.h"
#include "engine/action.h"
#include "engine/log.h"
#include "game/activity/activity_ctrl.h"
#include "game/activity/activity_data.h"
#include "game/activity/activity_event_type.h"
#include "game/combine_server/combine_server_activi_type.h"
#include "game/common/obj_attr.h"
#include "game/common/language.h"
#include "game/common/remind_name.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/completebag/complete_bag_event.h"
#include "game/cross_service_activity/cross_activity/cross_scene_ids.h"
#include "game/cross_service_activity/cross_service_event.h"
#include "game/cross_service_zonghengdalu/cross_service_zong_heng_da_lu_ctrl.h"
#include "game/cross_service_zonghengdalu/cross_service_zong_heng_da_lu_data.h"
#include "game/events/main_ui_event_type.h"
#include "game/events/other_event_type.h"
#include "game/events/welfare_event_type.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/kunshouzhidou/kun_shou_zhi_dou_ctrl.h"
#include "game/mainui/alert_act_open_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_iconbar_state.h"
#include "game/mainui/mainui_iconbar_timed.h"
#include "game/mainui/mainui_view.h"
#include "game/mohunmibao/mo_hun_mi_bao_ctrl.h"
#include "game/events/mohunmibao_event.h"
#include "game/openserviceacitivity/open_server_activity_event_type.h"
#include "game/openserviceacitivity/open_service_acitivity_ctrl.h"
#include "game/pet/pet_event_type.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/scene/obj/main_role.h"
#include "game/scene/scene.h"
#include "game/scene/scene_logic.h"
#include "game/time/time_ctrl.h"
#include "game/time_discount/time_discount_event.h"
#include "runtime/script_globals.h"

namespace {

// These names tie the table's area column to the areas made in the constructor from kFunIconAreas.
// The layout methods use FindArea's result for them without a null check, so each name must stay
// in that list.
constexpr std::string_view kTop1 = "top1";
constexpr std::string_view kTop2 = "top2";
constexpr std::string_view kTopLeft = "topLeft";
constexpr std::string_view kBotMid = "botMid";
constexpr std::string_view kJingji = "crossServic_jingji";
constexpr std::string_view kJingji2 = "crossServic_jingji2";
constexpr std::string_view kJingji3 = "crossServic_jingji3";
constexpr std::string_view kZongheng = "crossServic_zonghengdalu";
constexpr std::string_view kZongheng2 = "crossServic_zonghengdalu_2";
// The scene where the third arena set shows on a cross server.
constexpr int kJingji3Scene = 276;
// The corner pulse of the creation badges: down to this scale and back, half a second each way.
constexpr double kCornerPulseScale = 0.8;

// The row above the role: below top2's row and over the skill bar's upgrade and target buttons,
// its bottom clear of the role's head at the screen's middle. Its places run right to left from
// top1's first column and end right of the top-left line, clear of what walks beside the role.
constexpr double kRoleRowY = -7;
constexpr int kRoleRowPlaces = 6;
// The six places are 530, 455, 380, 305, 230 and 155, counted from the right.
double RoleRowX(int j) { return 530 - 75.0 * j; }
// Top2's columns are offset by 72 from the role row's, so its second column, at 527, is nearly
// above the role row's first place at 530.
double Top2X(int k) { return 602 - 75.0 * (k % MainUiIconbar::kTop2PerRow); }
constexpr double kTop2RowY = 77;
double CrossX(int k, double start = 530) { return start - 75.0 * (k % MainUiIconbar::kCrossPerRow); }
// The land war's daily-reward line continues the set's row on its left: one row lower it would
// stand on the set's state plates, and further right on the ride button.
constexpr double kZongheng2RowY = 160;
// The row beside top2 stands at the top-left line's height: it begins right of its last place.
constexpr double kLowerRowMinX = 118;
// The top-left line: places 90 apart from 40 in, the last left of top1's lower rows.
constexpr int kTopLeftPlaces = 5;
// Its height below the screen's top: high enough to clear the left panes' tops, 200 below.
constexpr double kTopLeftBelowTop = 158;

bool SimpleMode() { return MainuiCtrl::Instance && MainuiCtrl::Instance->GetSimpleModel(); }

// GetAreaList returns a reference, so the answer for an unknown area needs a list that outlives
// the call.
const std::vector<MainUiIcon*> kNoIcons;

}  // namespace

// The areas start without a layout. Events are bound here already, which is why handlers that
// touch layouts or helper objects test for them first.
MainUiIconbar::MainUiIconbar(MainuiView* view) : MainuiPart(view) {
  for (std::string_view name : kFunIconAreas) areas_.push_back(Area{name, nullptr, {}});
  RegisterAllEvents();
}

MainUiIconbar::~MainUiIconbar() { MainUiIconbar::DeleteMe(); }

// Events and timers go first, because their callbacks capture this and walk the lists emptied
// below. The helpers, which were given this bar, go before the icons. The steps ahead of the base
// call leave empty holders behind, so the destructor can repeat them after an explicit call.
void MainUiIconbar::DeleteMe() {
  for (EventHandle h : handles_) GlobalEventSystem::UnBind(h);
  handles_.clear();
  role_attr_token_.Reset();
  openserAthleticRankTimer_.Cancel();
  mohunTime_.Cancel();
  achieve_change_timer_.Cancel();
  timed_icons_.reset();
  state_icons_.reset();
  act_open_alert_.reset();
  mo_hun_tip_bubble_.reset();
  openser_athletic_rank_tip_bubble_.reset();
  tokens_.clear();
  view_name_icon_cfg_list_.reset();
  group_icons_.clear();
  icons_.clear();
  icon_toggle_.reset();
  for (Area& a : areas_) a.icons.clear();
  MainuiPart::DeleteMe();
}

void MainUiIconbar::RegisterAllEvents() {
  if (RoleData::Instance)
    role_attr_token_ = RoleData::Instance->NotifyAttrChange(
        [this](int key, std::int64_t value, std::int64_t old_value) { RoleDataChangeCallback(key, value, old_value); });
  // Each handle is collected so that DeleteMe can unbind it; a binding made past this helper would
  // outlive the bar with a dangling this.
  auto bind = [this](const auto& id, auto fn) { handles_.push_back(GlobalEventSystem::Bind(id, std::move(fn))); };
  bind(MainUIEventType::RIGHTAREA_TOGGLE, [this](bool flag, bool) { OnIsHideIconList(flag); });
  bind(SceneEventType::SCENE_CHANGE_COMPLETE,
       [this](int scene_id, int scene_type) { OnChangMap(scene_id, scene_type); });
  bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { OnRoleInfoBack(); });
  bind(ActivityEventType::NEW_ACTIVITY_START, [this](const std::string& name) { OnActivityStart(name); });
  bind(WelfareEventType::SEVEN_DAYS_LOGIN_DATA_CHANGE, [this] { OnSevenDayLogin(); });
  bind(CompleteBagEvent::COMPLETE, [this](int total, int loaded) { OnCompleteBag(total, loaded); });
  bind(MainUIEventType::ICON_SHOW_CHANGE,
       [this](const std::string& node_name, const std::string& res) { ChangeIconShow(node_name, res); });
  bind(OtherEventType::TIME_DAY, [this] { OnPassDay(); });
  bind(CrossServiceEvent::CrossServiceStateChange, [this] { OnCheckCrossService(); });
  bind(CrossServiceEvent::CrossServiceActivityStateChange, [this] { CheckCrossActivityState(); });
  bind(PetEventType::SHOW_PET_GIFT_GONGGAO, [this] { ShowPetGuanGao(); });
  bind(CombineServerActiviType::COMBINE_GUILD_RED_PACK_BTN, [this] { OnGuildRedPackBtn(); });
  bind(TimeDiscountEvent::TimeDiscountDataChange, [this] { OnTimeDiscountDataBack(); });
  bind(OtherEventType::ROLE_JOB_CHANGE_DATA_BACK, [this] { SetFirstChangeJobIconProgressState(); });
  bind(MoHunMiBaoEvent::MoHunMiBaoRimind, [this](int flag) { UpdateMoHunMiBaoBubble(flag); });
  bind(MainUIEventType::BOTTOMAREA_TOGGLE, [this](bool flag) { OnToggle(flag); });
  bind(LayerEventType::TOUCH_BEGAN, [this](const engine::Touch&) { TouchScreenHandle(); });
  bind(PetEventType::PET_GIFT_DATA_CHANGE, [this](int, int) { UpatePetGiftIconState(); });
  bind(MainUIEventType::MAINUI_SIMPLE_CHANGE, [this] { OnChangeModel(); });
  bind(OpenServerActivityEventType::OPENSERVER_ATHLETIC_RANK_CHANGE,
       [this](int ty) { UpdateOpenSerAthleticRankBubble(ty); });
  // A second handler on the event bound above: that one refreshes the gift icon's state, this one
  // its corner picture.
  bind(PetEventType::PET_GIFT_DATA_CHANGE, [this](int, int) { UpdatePetPrettyIconShow(); });
  bind(OtherEventType::NEW_FIRST_CHARGE_DATA, [this] { UpdateFirstChargeIconShow(); });
}

// ---- the table ----

std::vector<FunIconCfgPtr> MainUiIconbar::GetFunIconCfgList() { return ReadFunIconTable()->rows; }

// Built on first use and kept until DeleteMe. Rows without a view name are left out, and when two
// rows share a name the later one replaces the earlier.
void MainUiIconbar::BuildLookup() const {
  if (view_name_icon_cfg_list_) return;
  view_name_icon_cfg_list_.emplace();
  for (const FunIconCfgPtr& row : GetFunIconCfgList())
    if (!row->view_name.empty()) (*view_name_icon_cfg_list_)[row->view_name] = row;
}

// The pointer is borrowed from a row the lookup holds by shared pointer, so it shouldn't be stored
// beyond the life of this bar.
const FunIconCfg* MainUiIconbar::GetIconCfgByViewName(std::string_view view_name) const {
  BuildLookup();
  if (view_name.empty()) return nullptr;
  auto it = view_name_icon_cfg_list_->find(view_name);
  return it == view_name_icon_cfg_list_->end() ? nullptr : it->second.get();
}

// ---- build ----

MainUiIconbar::Area* MainUiIconbar::FindArea(std::string_view name) {
  for (Area& a : areas_)
    if (a.name == name) return &a;
  return nullptr;
}

const MainUiIconbar::Area* MainUiIconbar::FindArea(std::string_view name) const {
  for (const Area& a : areas_)
    if (a.name == name) return &a;
  return nullptr;
}

void MainUiIconbar::Init(MainuiMultiLayout* root) {
  MainuiPart::Init(root);
  const double w = (HandleRenderUnit::Instance ? HandleRenderUnit::Instance->GetWidth() : 0) - VIEW_BORDER_RECT.r;
  const double h = HandleRenderUnit::Instance ? HandleRenderUnit::Instance->GetHeight() : 0;
  // Top1, top2 and the cross sets hang under this layout and hide with it. The top-left and
  // bottom-middle layouts hang on the outer root instead, so code that hides the whole bar has to
  // handle those two by themselves.
  mt_layout_root_ = MainuiMultiLayout::CreateMultiLayout(w - 250, h - 40, {1, 0.8}, Size, root);
  auto in_root = [this](int z) {
    return MainuiMultiLayout::CreateMultiLayout(0, 0, {0, 0}, Size, mt_layout_root_.get(), z);
  };
  FindArea(kTop1)->layout = in_root(1);
  FindArea(kTop2)->layout = in_root(0);
  FindArea(kTopLeft)->layout =
      MainuiMultiLayout::CreateMultiLayout(40 + VIEW_BORDER_RECT.l, h - kTopLeftBelowTop, {0, 0}, Size, root);
  FindArea(kBotMid)->layout = MainuiMultiLayout::CreateMultiLayout(w - 280, h - 400, {1, 0.8}, Size, root);
  for (std::string_view name : {kJingji, kJingji2, kZongheng, kZongheng2, kJingji3})
    FindArea(name)->layout = in_root(0);

  icon_toggle_ = std::make_unique<MainUIArrowBtn>(mt_layout_root_->TextLayout(), ResPath::GetMainui("big_arrow_1"),
                                                  true, 65, 65, true);
  icon_toggle_->GetView()->SetPosition(592, 160);
  icon_toggle_->GetArrow()->SetName("icon_toggle");
  icon_toggle_->SetCallBack([this] { OnToggleHandler(); });
  tokens_.push_back(ClientCommonButtonDic::Set(CommonButtonType::NAV_TOP_R_ARROW, icon_toggle_->GetArrow()));

  // The timed icons wire the feature answers the creation badges read, so they come first.
  timed_icons_ = std::make_unique<MainUiIconbarTimed>(this);
  const std::vector<FunIconCfgPtr> rows = GetFunIconCfgList();
  // No icon exists yet, so this call just sets which area layouts are visible and turns the arrow
  // on.
  OnCheckCrossService();
  for (const FunIconCfgPtr& row : rows) {
    Area* area = FindArea(row->area);
    if (!area || !area->layout) continue;
    // The test runs once, at creation. A row skipped here has no icon for the life of the bar, so
    // lookups by node name or reminder group must cope with a null result.
    if (ViewManager::IsCrossHideByViewName(row->view_name) || ViewManager::IsAuditByViewName(row->view_name)) continue;
    std::unique_ptr<MainUiIcon> icon = MainUiIcon::CreateMainuiIcon(area->layout.get(), row->res, row, "icon_bg");
    icon->SetBgFrameImgVisible(false);
    // Set once here, since the passes that lay out top2 step over a specially placed icon that has
    // no activity.
    if (row->is_pos_spec && row->area == kTop2) icon->SetPosition(kTop2PosSpecPos.x, kTop2PosSpecPos.y);
    if (row->view_name == ViewName::Boss && Globals().IS_RECORD_VERSION)
      icon->SetBottomPath(ResPath::GetMainui("icon_10000_word"));
    icon->area = row->area;
    icon->group_name = row->group_name;
    icon->SetName("icon_" + (row->view_name.empty() ? row->res : row->view_name));
    icon->AddClickEventListener([this](MainUiIcon* clicked) { OnClickIcon(clicked); });
    // GetIconByNodeName finds an icon by comparing this same texture layout node, so the node
    // registered here must be the one it compares.
    if (!row->node_name.empty())
      tokens_.push_back(ClientCommonButtonDic::Set(row->node_name, icon->GetView()->TextureLayout()));
    // The areas and the reminder map borrow this pointer while icons_ owns the icon. Moving the
    // unique_ptr doesn't move the icon, so the pointer stays good.
    MainUiIcon* raw = icon.get();
    if (row->remind) icon->PlayIconEffect(icon_effecId);
    if (!row->remind_group.empty()) remind_icon_list_[row->remind_group] = raw;
    area->icons.push_back(raw);
    icons_.push_back(std::move(icon));
    // Comes after the icon has joined icons_ and its node is registered: the first-charge badge
    // changes the picture by node name, and an icon not yet in icons_ would not be found.
    ApplyCreationBadge(raw);
  }
  const std::shared_ptr<const FunIconTable> table = ReadFunIconTable();
  // The panels are children of top1's layout, so hiding top1 hides an open panel too. Their icons
  // live in group_icons_ and belong to no area list.
  for (int panel = 0; panel < 2; ++panel)
    CreateGroupPanel(panel, FindArea(kTop1)->layout.get(), table->group_rows[static_cast<std::size_t>(panel)]);

  OnPassDay();
  UpdateIconPos();
  if (MainuiCtrl::Instance) MainuiCtrl::Instance->SetTopRightToggle(true);
  SetExploreIcon();
  CreateLimitFirstChargeIcon(root);
  CheckCrossActivityState();
  CreateGuildIcon();
  act_open_alert_ = MakeView<AlertActOpenView>();
  CreateDragonHaulIcon();
  timed_icons_->Init(root);
  state_icons_ = std::make_unique<MainUiIconbarState>(this);
  state_icons_->Init();
}

// The panel index is 0 or 1 here, while the node names and GetGroupPanel count from 1. The icons
// share the click handler and the reminder map with the area icons, and the panel starts hidden
// until its group icon is clicked.
void MainUiIconbar::CreateGroupPanel(int panel, MainuiMultiLayout* top1, const std::vector<FunIconCfgPtr>& rows) {
  auto& layout = group_btn_layouts_[static_cast<std::size_t>(panel)];
  layout = MainuiMultiLayout::CreateMultiLayout(0, 0, {0.5, 0.5}, {150, 90}, top1, 100);
  layout->SetName("group_btn_panel_" + std::to_string(panel + 1));
  auto bg = engine::ImageView::Create(ResPath::GetMainui("btns_bg"));
  bg->SetScale9Enabled(true);
  bg->SetContentSize({150, 90});
  bg->SetPosition(75, 45);
  // A depth of -1 keeps the frame behind the icons.
  if (layout->TextureLayout()) layout->TextureLayout()->AddChild(bg, -1);
  group_btn_panels_[static_cast<std::size_t>(panel)] = bg;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const FunIconCfgPtr& row = rows[i];
    std::unique_ptr<MainUiIcon> icon = MainUiIcon::CreateMainuiIcon(layout.get(), row->res, row, "icon_bg");
    icon->SetBgFrameImgVisible(false);
    icon->SetName("icon_" + (row->view_name.empty() ? row->res : row->view_name));
    icon->AddClickEventListener([this](MainUiIcon* clicked) { OnClickIcon(clicked); });
    if (!row->remind_group.empty()) remind_icon_list_[row->remind_group] = icon.get();
    if (!row->node_name.empty())
      tokens_.push_back(ClientCommonButtonDic::Set(row->node_name, icon->GetView()->TextureLayout()));
    group_panel_icons_[static_cast<std::size_t>(panel)].push_back(icon.get());
    group_icons_.push_back(std::move(icon));
  }
  LayoutGroupPanel(panel);
  layout->setVisible(false);
}

// Allowed icons close up from the left at -32, 38, 108 and so on, and the others are hidden
// without leaving a gap. With three shown the frame is 10 + 70 * 3 = 220 wide and centred at 110,
// so its left edge stays at 0 whatever its width.
void MainUiIconbar::LayoutGroupPanel(int panel) {
  const std::size_t p = static_cast<std::size_t>(panel);
  int k = 0;
  for (MainUiIcon* icon : group_panel_icons_[p]) {
    const bool on = Allowed(icon);
    icon->SetVisible(on);
    if (on) icon->SetPosition(-32 + 70.0 * k++, 16);
  }
  // Two slots at the least, as the frame always had; more widen it to the right.
  const double w = 10 + 70.0 * std::max(2, k);
  if (group_btn_panels_[p]) {
    group_btn_panels_[p]->SetContentSize({w, 90});
    group_btn_panels_[p]->SetPosition(w / 2, 45);
  }
}

// ---- layout ----

bool MainUiIconbar::Allowed(const MainUiIcon* icon, bool flag) const {
  // An icon without data is refused, but a missing view manager allows all the rest. The flag goes
  // straight on to CanShowUi; the folding code and the arrow's reminder pass true, the layout
  // passes leave the default.
  FunIconCfgPtr d = icon->GetData();
  if (!d) return false;
  return !ViewManager::Instance || ViewManager::Instance->CanShowUi(d->view_name, d->view_index, flag);
}

// A slide runs in two halves, the move on the view and the delayed hide on the picture. Stopping
// just the view would let an old hide fire later on an icon that has been shown again.
void MainUiIconbar::StopIconActions(MainUiIcon* icon) {
  icon->GetView()->stopAllActions();
  if (engine::ImageView* img = icon->GetIconImg()) img->StopAllActions();
}

// The bubbles come last because they read their icons' final positions; false moves them without
// showing them. Top2 may place top1 a second time when its count has changed since the last pass.
void MainUiIconbar::UpdateIconPos() {
  UpdateTop1Icons();
  UpdateTop2Icons();
  UpdateBottomIcons();
  UpdateTopLeftIcons();
  UpdateCrossServicJingJiIcon();
  UpdateCrossServicJingJi2Icon();
  UpdateCrossServicJingJi3Icon();
  UpdateCrossServicZongHengDaLuIcon();
  UpdateCrossServicZongHengDaLuIcon_2();
  UpdateLayoutMoHunMiBaoBubble(false);
  UpdateLayoutOpenSerAthleticRankBubble(false);
}

// A short first row has one place fewer, and the row below ends one place earlier too. Top1 is
// laid out again on a real change, so repeated calls cost nothing.
void MainUiIconbar::SetTop1FirstRowShort(bool shortened) {
  if (top1_first_row_short_ == shortened) return;
  top1_first_row_short_ = shortened;
  PlaceTop1Icons();
}

bool MainUiIconbar::RoleRowPlaceTaken(int j) const {
  // The icons that keep their own places stand on the row while they show.
  auto stands_on = [j](const MainUiIcon* icon, engine::Vec2 at) {
    // Less than 40 in both directions counts as standing on the place. As places are 75 apart, one
    // icon can't block two of them.
    return icon && icon->IsVisible() && std::abs(at.x - RoleRowX(j)) < 40 && std::abs(at.y - kRoleRowY) < 40;
  };
  if (const Area* top2 = FindArea(kTop2))
    for (const MainUiIcon* icon : top2->icons) {
      if (icon->GetData()->is_pos_spec && stands_on(icon, kTop2PosSpecPos)) return true;
      // A countdown under a top2 icon hangs down onto the place below it.
      const engine::ImageView* plate = icon->GetBottomTextBg();
      if (icon->IsVisible() && plate && plate->IsVisible() && icon->GetPosition().y > kRoleRowY &&
          std::abs(icon->GetPosition().x - RoleRowX(j)) < 64)
        return true;
    }
  // These two icons have their positions in the bottom-middle layout's frame, so the offset
  // between the frames is taken off before comparing with a role row place.
  if (state_icons_ && stands_on(state_icons_->GetGuildIcon(), kGuildRedPackPos - kBotMidToRoot)) return true;
  if (timed_icons_ && stands_on(timed_icons_->GetDragonHaulIcon(), kDragonHaulPos - kBotMidToRoot)) return true;
  return false;
}

// Turns the running number of a top1 icon into a position by using up three rows in turn: the
// first row, the row beside top2, then the free places above the role. An empty result means that
// all three are full. The answer depends on top2's stored count and tag and on which fixed icons
// show, so it has to be asked again after any of those changes.
std::optional<engine::Vec2> MainUiIconbar::Top1Slot(int k) const {
  const int first_row = kTop1PerRow - (top1_first_row_short_ ? 1 : 0);
  if (k < first_row) return engine::Vec2{530 - 75.0 * k, 160};
  k -= first_row;
  // The row beside top2's first row shares its height and continues left of its icons, a slot
  // apart when top2's last icon carries a corner tag, which hangs out to its left.
  const int beside = std::min(top2_placed_, kTop2PerRow);
  const int apart = beside > 0 && top2_last_tagged_ ? 1 : 0;
  const double start = Top2X(0) - 75.0 * (beside + apart);
  // The cross-activity icon's caption hangs down beside that row's leftmost slot.
  const double min_x = kLowerRowMinX + (top1_first_row_short_ ? 75 : 0);
  // With three top2 icons and no tag the row starts at 602 - 225 = 377. Against a limit of 118
  // that gives 259 / 75, rounded down to 3, plus 1: four slots at 377, 302, 227 and 152. A tag
  // moves the start to 302 and leaves three. A start beyond the limit gives no slot at all.
  const int room = start < min_x ? 0 : static_cast<int>((start - min_x) / 75) + 1;
  if (k < room) return engine::Vec2{start - 75.0 * k, 70};
  k -= room;
  // Then the row above the role, in the places nothing else stands on.
  for (int j = 0; j < kRoleRowPlaces; ++j) {
    if (RoleRowPlaceTaken(j)) continue;
    // k drops by one for each free place passed. With k at 1 and place 0 taken, place 1 uses up
    // the count and place 2, at 380, is returned.
    if (k-- == 0) return engine::Vec2{RoleRowX(j), kRoleRowY};
  }
  return std::nullopt;
}

// Called when an icon with a fixed place appears or goes, since that blocks or frees a place above
// the role. Placing top1 also places top2's overflow, so both users of the row are brought up to
// date.
void MainUiIconbar::OnFixedIconShown() { PlaceTop1Icons(); }

// Numbers the allowed icons without a fixed place and asks Top1Slot for each. The places used
// above the role are noted on the way, because top2's overflow is put into what remains; that is
// why it comes last. Refused icons use no number, and hiding them is left to UpdateTop1Icons.
void MainUiIconbar::PlaceTop1Icons() {
  role_row_used_.assign(kRoleRowPlaces, false);
  int k = 0;
  for (MainUiIcon* icon : FindArea(kTop1)->icons) {
    if (icon->GetData()->is_pos_spec || !Allowed(icon)) continue;
    const std::optional<engine::Vec2> slot = Top1Slot(k++);
    if (!slot) {
      // No place left: hidden rather than drawn over a neighbour, until a place frees.
      if (engine::logging::FirstTime("top1 full " + icon->GetData()->view_name))
        Log("MainUiIconbar: top1 has no place left for ", icon->GetData()->view_name, "; its icon stays hidden");
      icon->SetVisible(false);
      // Remembering who was hidden for lack of room lets the line below show again just those. An
      // icon hidden for another reason, such as a folded bar, keeps its state when top1 is placed
      // again.
      top1_without_place_.insert(icon);
      continue;
    }
    if (top1_without_place_.erase(icon) > 0) icon->SetVisible(true);
    const engine::Vec2 at = *slot;
    icon->SetPosition(at.x, at.y);
    // Turns the position back into a place number: x at 380 gives 150 / 75 = 2. The exact
    // comparison of heights works because Top1Slot returns this same constant for the row.
    if (at.y == kRoleRowY) role_row_used_[static_cast<std::size_t>(std::lround((530 - at.x) / 75))] = true;
    if (icon->group_name == "group_btn_1" || icon->group_name == "group_btn_2") {
      const std::size_t panel = icon->group_name == "group_btn_1" ? 0 : 1;
      // The panel hangs 100 below its group icon and has to move whenever the icon does.
      if (group_btn_layouts_[panel]) group_btn_layouts_[panel]->setPosition(at.x, at.y - 100);
    }
  }
  PlaceTop2Overflow();
}

// Puts top2's surplus icons into the places above the role that neither top1 nor a fixed icon
// holds. The search only moves leftwards, so the icons keep their order, and a place skipped for a
// tagged icon isn't offered to a later one.
void MainUiIconbar::PlaceTop2Overflow() {
  top2_overflow_x_.clear();
  // The list is still empty if top1 hasn't been placed yet; an unsized list would be read out of
  // range below.
  if (role_row_used_.size() != static_cast<std::size_t>(kRoleRowPlaces)) role_row_used_.assign(kRoleRowPlaces, false);
  auto free = [this](int j) { return !role_row_used_[static_cast<std::size_t>(j)] && !RoleRowPlaceTaken(j); };
  int j = 0;
  for (MainUiIcon* icon : top2_overflow_) {
    // A corner tag hangs out to the icon's left, over the next place: that one must be free too.
    const bool tagged = icon->GetCornerImg() && icon->GetCornerImg()->IsVisible();
    while (j < kRoleRowPlaces && (!free(j) || (tagged && j + 1 < kRoleRowPlaces && !free(j + 1)))) ++j;
    if (j >= kRoleRowPlaces) {
      // No place left: hidden rather than drawn over a neighbour, until a place frees.
      if (engine::logging::FirstTime("top2 full " + icon->GetData()->view_name))
        Log("MainUiIconbar: top2 has no place left for ", icon->GetData()->view_name, "; its icon stays hidden");
      icon->SetVisible(false);
      continue;
    }
    icon->SetVisible(true);
    icon->SetPosition(RoleRowX(j), kRoleRowY);
    // Kept so that unfolding the bar can slide the icon back to this same place, which its running
    // number alone doesn't tell.
    top2_overflow_x_[icon] = RoleRowX(j);
    j += tagged ? 2 : 1;
  }
}

// Visibility is set before placing, so that PlaceTop1Icons can hide again the icons that find no
// place. In the reverse order they would reappear at an old position.
void MainUiIconbar::UpdateTop1Icons() {
  CountLayout(kTop1);
  for (MainUiIcon* icon : FindArea(kTop1)->icons) {
    StopIconActions(icon);
    icon->SetVisible(Allowed(icon));
  }
  PlaceTop1Icons();
  for (int panel = 0; panel < 2; ++panel) LayoutGroupPanel(panel);
}

// Fills top2's single row, gathers the surplus in top2_overflow_ and lets top1 follow. Top1's
// second row begins where this row ends, so the number placed here and the last icon's tag are
// kept as shared state.
void MainUiIconbar::UpdateTop2Icons() {
  CountLayout(kTop2);
  int k = 0;
  const MainUiIcon* last = nullptr;
  top2_overflow_.clear();
  for (MainUiIcon* icon : FindArea(kTop2)->icons) {
    StopIconActions(icon);
    FunIconCfgPtr d = icon->GetData();
    // Such an icon stays at the place given at creation, and its visibility isn't touched here.
    if (!d->act_id && d->is_pos_spec) continue;
    // A row with an activity shows while a cross-server activity opens or is about to.
    const bool shown =
        d->act_id ? ActivityData::Instance && ActivityData::Instance->GetCrossSerActOpenInfo() : Allowed(icon);
    if (!shown) {
      icon->SetVisible(false);
      continue;
    }
    if (k >= kTop2PerRow) {
      top2_overflow_.push_back(icon);
      continue;
    }
    icon->SetVisible(true);
    icon->SetPosition(Top2X(k), kTop2RowY);
    last = icon;
    ++k;
  }
  const bool tagged = last && last->GetCornerImg() && last->GetCornerImg()->IsVisible();
  // With the same count and tag top1's rows can't have shifted on this account, so placing the
  // overflow is enough. Otherwise PlaceTop1Icons does it as its last step.
  if (k == top2_placed_ && tagged == top2_last_tagged_) {
    PlaceTop2Overflow();
    return;
  }
  // Top1's lower rows stand beside these.
  top2_placed_ = k;
  // Both values must be stored before top1 is placed, because Top1Slot reads them.
  top2_last_tagged_ = tagged;
  PlaceTop1Icons();
}

// Numbers the allowed icons and wraps them after per_row: with 15 to a row, icon 16 lands in
// column 1 of the second row, row_step lower. Refused icons leave no gap. With show_hide false
// just the positions change and visibility stays with the callers that fold or unfold the set.
void MainUiIconbar::LayoutRows(Area& area, double x0, double y0, int per_row, double row_step, bool show_hide) {
  CountLayout(area.name);
  int k = 0;
  for (MainUiIcon* icon : area.icons) {
    if (!Allowed(icon)) {
      if (show_hide) icon->SetVisible(false);
      continue;
    }
    // The top-left line ends where top1's lower rows begin; an icon past its places stays hidden.
    if (area.name == kTopLeft && k >= kTopLeftPlaces) {
      if (engine::logging::FirstTime("topLeft full " + icon->GetData()->view_name))
        Log("MainUiIconbar: the top-left line has no place left for ", icon->GetData()->view_name,
            "; its icon stays hidden");
      icon->SetVisible(false);
      continue;
    }
    if (show_hide) icon->SetVisible(true);
    const double step = area.name == kTopLeft ? 90 : icon_offsetX;
    icon->SetPosition(x0 + step * (k % per_row), y0 - row_step * (k / per_row));
    ++k;
  }
}

void MainUiIconbar::UpdateBottomIcons() { LayoutRows(*FindArea(kBotMid), 760, 430, 20, 90, true); }
void MainUiIconbar::UpdateTopLeftIcons() { LayoutRows(*FindArea(kTopLeft), 0, 0, 20, 0, true); }
void MainUiIconbar::UpdateCrossServicJingJiIcon() { LayoutRows(*FindArea(kJingji), 530, 160, 15, 90, false); }
void MainUiIconbar::UpdateCrossServicJingJi2Icon() { LayoutRows(*FindArea(kJingji2), 530, 160, 15, 90, false); }
// The third arena set shows in the 3v3 arena only, whose map holds the top-right corner: its row
// starts four slots left, clear of the map.
void MainUiIconbar::UpdateCrossServicJingJi3Icon() {
  LayoutRows(*FindArea(kJingji3), 530 - 75 * 4, 160, 15, 90, false);
}
void MainUiIconbar::UpdateCrossServicZongHengDaLuIcon() { LayoutRows(*FindArea(kZongheng), 530, 160, 15, 90, false); }
double MainUiIconbar::Zongheng2RowX() const {
  int placed = 0;
  for (const MainUiIcon* icon : FindArea(kZongheng)->icons) placed += Allowed(icon) ? 1 : 0;
  // Three allowed icons fill 530, 455 and 380, so the line starts at 305. The cap at the last
  // column keeps the modulo in CrossX from wrapping a full row back to 530.
  return CrossX(std::min(placed, kCrossPerRow - 1));
}

void MainUiIconbar::UpdateCrossServicZongHengDaLuIcon_2() {
  LayoutRows(*FindArea(kZongheng2), Zongheng2RowX(), kZongheng2RowY, 15, 0, false);
}

// Three layouts are switched because the top-left and bottom-middle ones aren't children of
// mt_layout_root_.
void MainUiIconbar::SetVisible(bool flag) {
  if (mt_layout_root_) mt_layout_root_->setVisible(flag);
  if (Area* a = FindArea(kTopLeft); a && a->layout) a->layout->setVisible(flag);
  if (Area* a = FindArea(kBotMid); a && a->layout) a->layout->setVisible(flag);
}

// True unfolds the list and false folds it. The arrow is set before its reminder is worked out,
// since the reminder shows just while the arrow is off.
void MainUiIconbar::SetHideIconList(bool flag) {
  UpdateIconShow(flag);
  if (icon_toggle_) icon_toggle_->SetIsOn(flag);
  SetArrowToggleRemind();
}

// Slides an icon sideways at its present height. When folding, the icon must stay visible until
// the slide ends, so the hide waits in a sequence on its picture. Without a picture there is
// nothing to carry the wait and the icon is hidden at once.
void MainUiIconbar::IconRunActionVisble(MainUiIcon* icon, double x, bool show) {
  StopIconActions(icon);
  icon->GetView()->MoveTo(kSlideTime, x, icon->GetPosition().y);
  engine::ImageView* img = icon->GetIconImg();
  if (!img) {
    if (!show) icon->SetVisible(false);
    return;
  }
  img->RunAction(
      engine::Sequence::Create({engine::DelayTime::Create(kSlideTime), engine::CallFunc::Create([this, icon, show] {
                                  StopIconActions(icon);
                                  if (!show) icon->SetVisible(false);
                                })}));
}

void MainUiIconbar::UpdateIconShow(bool flag) {
  // The third arena set, the top-left line and the bottom-middle area aren't listed, so they don't
  // fold.
  for (std::string_view name : {kTop1, kTop2, kJingji, kJingji2, kZongheng, kZongheng2}) {
    const bool top2 = name == kTop2;
    // Top1's icons past its last place have none to slide to and stay hidden.
    auto slot_x = [&](int k, const MainUiIcon* icon) -> std::optional<double> {
      if (top2) {
        // Beyond the row's end the place comes from the last overflow pass; an icon that got none
        // there has nowhere to slide and stays hidden.
        if (k < kTop2PerRow) return Top2X(k);
        auto it = top2_overflow_x_.find(icon);
        return it == top2_overflow_x_.end() ? std::nullopt : std::optional<double>(it->second);
      }
      if (name == kZongheng2) return CrossX(k, Zongheng2RowX());
      if (name != kTop1) return CrossX(k);
      if (const std::optional<engine::Vec2> at = Top1Slot(k)) return at->x;
      return std::nullopt;
    };
    int k = 0;
    for (MainUiIcon* icon : FindArea(name)->icons) {
      if (!Allowed(icon, true)) continue;
      if (flag) {
        const std::optional<double> x = slot_x(k, icon);
        // An icon that is already visible doesn't slide but still uses a number, so those after it
        // reach their proper places.
        if (!icon->IsVisible() && x) {
          IconRunActionVisble(icon, *x, true);
          icon->SetVisible(true);
        }
        ++k;
        continue;
      }
      // k counts the always-shown icons met so far; the others fold behind the last of them.
      if (icon->GetData()->is_always_show) {
        ++k;
        continue;
      }
      // With two always-shown icons met so far the icon folds behind slot 1. One that comes before
      // any of them folds to slot 0.
      const int slot = std::max(0, k - 1);
      IconRunActionVisble(icon, top2 ? Top2X(slot) : slot_x(slot, nullptr).value_or(530), false);
    }
  }
}

// ---- which layers show ----

void MainUiIconbar::OnCheckCrossService() {
  // Sets which area layouts show. On a cross server the listed areas are hidden first and then the
  // sets whose flags are on come back; on the home server the three ordinary areas show and the
  // cross sets hide. The third arena set isn't touched on a cross server, since OnChangMap shows
  // it by scene.
  auto show = [this](std::string_view name, bool flag) {
    if (Area* a = FindArea(name); a && a->layout) a->layout->setVisible(flag);
  };
  if (Globals().IS_ON_CROSSSERVER) {
    for (std::string_view name : {kTop1, kTop2, kTopLeft, kJingji, kJingji2, kZongheng, kZongheng2}) show(name, false);
    if (isCrossJingJi) show(kJingji, true);
    if (isCrossJingJi2) show(kJingji2, true);
    if (isCrossZongHengDaLu) {
      show(kZongheng, true);
      show(kZongheng2, true);
    }
  } else {
    for (std::string_view name : {kTop1, kTop2, kTopLeft}) show(name, true);
    for (std::string_view name : {kJingji, kJingji2, kJingji3, kZongheng, kZongheng2}) show(name, false);
  }
  // Each call unfolds the bar again, so callers should avoid calling when nothing has changed.
  SetHideIconList(true);
}

void MainUiIconbar::OnCheckCrossServiceJingji(bool flag) {
  isCrossJingJi = flag;
  OnCheckCrossService();
}

void MainUiIconbar::OnCheckCrossServiceJingji2(bool flag) {
  isCrossJingJi2 = flag;
  OnCheckCrossService();
}

void MainUiIconbar::OnCheckCrossServiceZongHengDaLu(bool flag) {
  isCrossZongHengDaLu = flag;
  OnCheckCrossService();
}

void MainUiIconbar::OnCheckCrossServiceBaoShiMoKu(bool flag) {
  isCrossBaoShiMoku = flag;
  OnCheckCrossService();
}

// The bottom area and this bar take turns: opening the one hides the other. Simple mode keeps the
// bar hidden whatever the flag says, and the top-left and bottom-middle layouts aren't affected.
void MainUiIconbar::OnToggle(bool flag) {
  if (!mt_layout_root_) return;
  mt_layout_root_->setVisible(SimpleMode() ? false : !flag);
}

void MainUiIconbar::OnChangeModel() {
  if (SimpleMode()) {
    SetVisible(false);
    return;
  }
  SetVisible(true);
  // SetVisible has just shown the top-left line as well, which must not show on a cross server;
  // this call restores the rule for the areas.
  OnCheckCrossService();
}

void MainUiIconbar::SetShowIconbar(bool show) {
  if (SimpleMode() || !mt_layout_root_) return;
  if (mt_layout_root_->isVisible() != show) mt_layout_root_->setVisible(show);
}

// Reads the arrow's new state and passes it on. The race bubble's own reminder flag is tested here
// because its show method doesn't check it, whereas the shop bubble's method tests its reminder
// itself.
void MainUiIconbar::OnToggleHandler() {
  if (SimpleMode() || !icon_toggle_) return;
  const bool on = icon_toggle_->GetInOn();
  if (MainuiCtrl::Instance) MainuiCtrl::Instance->SetTopRightToggle(on, true);
  if (Globals().IS_ON_CROSSSERVER) SetHideIconList(on);
  SetArrowToggleRemind();
  SetMoHunMiBaoTipsVisible(on);
  SetOpenSerAthleticRankTipsVisible(on && OpenServiceAcitivityCtrl::Instance &&
                                    OpenServiceAcitivityCtrl::Instance->GetOpenSerAthleticRankRemind());
}

void MainUiIconbar::OnIsHideIconList(bool flag) {
  if (!flag && group_btn_layouts_[1]) group_btn_layouts_[1]->setVisible(false);
  SetHideIconList(flag);
}

// A new touch anywhere closes both group panels; a click on a group icon then opens its panel
// again through OnClickIcon.
void MainUiIconbar::TouchScreenHandle() {
  for (auto& layout : group_btn_layouts_)
    if (layout) layout->setVisible(false);
}

// ---- behaviour ----

namespace {

std::int64_t RoleAttr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

void OpenView(std::string_view view, std::optional<int> tab = std::nullopt) {
  if (ViewManager::Instance) ViewManager::Instance->Open(view, tab);
}

// Icons whose click walks to a fixed NPC.
struct FixedNpcRow {
  std::string_view view;
  NpcLocator npc;
};
// The four numbers are NPC id, scene, x and y, in the order LandWarNpc fills them.
constexpr FixedNpcRow kFixedNpcRows[] = {
    {ViewName::CrossHuanMieMoGongView, {177, 212, 110, 126}}, {ViewName::CrossLeagueView, {134, 198, 22, 31}},
    {ViewName::CrossService3v3View, {148, 198, 32, 34}},      {ViewName::ChiJiView, {147, 198, 25, 41}},
    {ViewName::CrossServerPataNpcView, {195, 261, 23, 42}},   {ViewName::CrossViolentChallengeView, {210, 198, 28, 30}},
    {ViewName::DragonHaulNpcView, {212, 276, 21, 44}},
};

// Icons whose click walks to the NPC of the role's camp.
struct CampNpcRow {
  std::string_view view;
  std::string_view list;
};
const CampNpcRow kCampNpcRows[] = {
    {ViewName::CrossServiceEscortView, CrossZongHengDaLuNpcCfg::yabiaoNpc},
    {ViewName::CrossServerEndlessTrainView, CrossZongHengDaLuNpcCfg::wujinshilianNpc},
    {ViewName::CrossServerDailyRewdView, CrossZongHengDaLuNpcCfg::meirixuanshangNpc},
    {ViewName::FengShanWarfareView, CrossZongHengDaLuNpcCfg::fengshantaiNpc},
    {ViewName::ManyPeoplePkView, CrossZongHengDaLuNpcCfg::shuijingNpc},
    {ViewName::KunShouZhiDouView, CrossZongHengDaLuNpcCfg::kunshouzhidouNpc},
};

// The land-war rows whose NPC an icon walks to.
constexpr int kGemNpcActRow = 5;
constexpr int kCongLinActRow = 3;

// Empty when the activity row is unknown or has no NPC. FindNpcByInfo takes an empty locator as
// nothing to do, so the click then has no effect.
std::optional<NpcLocator> LandWarNpc(int row) {
  auto info = CrossServiceZongHengDaLuData::GetActInfo(row);
  if (!info || !info->npc) return std::nullopt;
  return NpcLocator{info->npc->id, info->npc->scene, info->npc->posx, info->npc->posy};
}

// The scene of the top-right arrow's own rule on a cross server.
constexpr int kArrowHiddenScene = 164;

}  // namespace

// Goes from the name to the registered node and then searches for the icon that holds it. The
// result is null when the name isn't registered, when its row was skipped at creation, or when the
// node belongs to something other than an icon.
MainUiIcon* MainUiIconbar::GetIconByNodeName(std::string_view node_name) const {
  engine::Node* node = ClientCommonButtonDic::GetNode(node_name);
  if (!node) return nullptr;
  auto holds = [node](MainUiIcon* icon) { return icon && icon->GetView() && icon->GetView()->TextureLayout() == node; };
  for (const auto& icon : icons_)
    if (holds(icon.get())) return icon.get();
  for (const auto& icon : group_icons_)
    if (holds(icon.get())) return icon.get();
  // The icons made outside the table: the guild red envelope and the dragon haul.
  if (state_icons_ && holds(state_icons_->GetGuildIcon())) return state_icons_->GetGuildIcon();
  if (timed_icons_ && holds(timed_icons_->GetDragonHaulIcon())) return timed_icons_->GetDragonHaulIcon();
  return nullptr;
}

// The tests run in order and the first that fits ends the click, so their order is part of the
// behaviour. An activity id wins over all else and sends a request, then comes a teleport id, then
// the views with rules of their own. A view without a rule reaches the plain opening at the end.
void MainUiIconbar::OnClickIcon(MainUiIcon* icon) {
  FunIconCfgPtr d = icon ? icon->GetData() : nullptr;
  if (!d) return;
  // Closes the panels the icon doesn't belong to. An icon in neither group closes both.
  if (d->group_name != "group_btn_1" && group_btn_layouts_[0]) group_btn_layouts_[0]->setVisible(false);
  if (d->group_name != "group_btn_2" && group_btn_layouts_[1]) group_btn_layouts_[1]->setVisible(false);
  if (d->act_id) {
    if (ActivityCtrl::Instance) ActivityCtrl::Instance->SendActiveGuidanceReq(*d->act_id);
    return;
  }
  if (d->click_no_eff) icon->RemoveIconEffect();
  // Any guild icon hides the red envelope, and the icon that gave way takes its place back.
  if (d->view_name == ViewName::Guild)
    if (MainUiIcon* red = GetIconByNodeName(CommonButtonType::NAV_GUILD_REDPACK_BTN); red && red->IsVisible()) {
      red->SetVisible(false);
      OnFixedIconShown();
    }
  if (d->teleid) {
    ActivityCtrl::DoTelActionByTelId(*d->teleid);
    return;
  }
  const std::string& view = d->view_name;
  if (view == ViewName::Activity) {
    if (MainUiIcon* act = GetIconByNodeName(CommonButtonType::NAV_ACTIVITY_BTN)) act->SetVisible(false);
    const auto open = ActivityData::Instance ? ActivityData::Instance->GetActOpenStateInfo() : std::nullopt;
    // With an activity open the view goes to the daily page and is then flushed with the
    // activity's id; otherwise it opens on the target page.
    if (open) {
      OpenView(ViewName::Activity, TabIndex::activity_dailytime);
      if (ViewManager::Instance)
        ViewManager::Instance->FlushView(ViewName::Activity, TabIndex::activity_dailytime, "activityId",
                                         {{"activityId", open->record.act_id}});
    } else {
      OpenView(ViewName::Activity, TabIndex::activity_target);
    }
    return;
  }
  for (const CampNpcRow& row : kCampNpcRows)
    if (view == row.view)
      return FindNpcByInfo(CrossZongHengDaLuNpcCfg::ForCamp(row.list, RoleAttr(OBJ_ATTR::ACTOR_CAMP)));
  if (view == ViewName::CrossBossMiJingView)
    return FindNpcByInfo(CrossZongHengDaLuNpcCfg::Single(CrossZongHengDaLuNpcCfg::kuaFuMiJingNpc));
  for (const FixedNpcRow& row : kFixedNpcRows)
    if (view == row.view) return FindNpcByInfo(row.npc);
  if (view == ViewName::CrossServerGemNpcView) return FindNpcByInfo(LandWarNpc(kGemNpcActRow));
  if (view == ViewName::FirstChangeJobView) {
    // Level 0 means that the first job change is still to be made; from then on the same icon
    // opens the achievement view.
    if (RoleAttr(OBJ_ATTR::PROP_ACTOR_VOCATION_LEVEL) == 0) OpenView(view, d->view_index);
    else OpenView(ViewName::JobChangeAchieveView);
    return;
  }
  if (d->group_name == "group_btn_1" || d->group_name == "group_btn_2") {
    if (auto& panel = group_btn_layouts_[d->group_name == "group_btn_1" ? 0 : 1]) panel->setVisible(true);
    return;
  }
  if (view == ViewName::CrossZongHengDaLuCongLinView) return FindNpcByInfo(LandWarNpc(kCongLinActRow));
  if (view == ViewName::Gift648View) return OpenView(ViewName::ChargeAwardView, TabIndex::charge_award_page4);
  if (view == ViewName::PrivilegeView) return OpenView(ViewName::Vip, TabIndex::vip_TeQuan);
  if (view == ViewName::ChargeAwardView) {
    // The index counts from 1, so it is clamped to the list before 1 is taken off: a value of 0
    // opens the first page, and one past the end opens the last.
    const int page = std::clamp(can_go_welfare_index, 1, static_cast<int>(WelfareCheckTabIndex.size()));
    return OpenView(ViewName::ChargeAwardView, WelfareCheckTabIndex[static_cast<std::size_t>(page - 1)]);
  }
  OpenView(view, d->view_index);
  // Reached just by clicks that opened their view the plain way; the branches above return before
  // it.
  if (state_icons_) state_icons_->CloseGuildRedPackBtn(view, d->view_index);
}

// Auto fight is switched off before the walk is ordered. Without a locator or a main role nothing
// happens, auto fight included.
void MainUiIconbar::FindNpcByInfo(const std::optional<NpcLocator>& npc) {
  MainRole* role = Scene::Instance ? Scene::Instance->GetMainRole() : nullptr;
  if (!npc || !role) return;
  role->SetIsAutoFight(false);
  role->LeaveFor(npc->sceneId, npc->x, npc->y, MoveEndType::NpcTask, npc->npcId);
}

void MainUiIconbar::OnClickGroupIcon(MainUiIcon* icon) {
  FunIconCfgPtr d = icon ? icon->GetData() : nullptr;
  if (d && !d->view_name.empty()) OpenView(d->view_name, d->view_index);
}

// Gathers a burst of changes into one layout pass, run 0.2 seconds after the first of them. Calls
// while the timer is pending are dropped, as that pass will read the latest state anyway. The
// handle is cleared before the pass so that the next change can start a new timer.
void MainUiIconbar::OnAchieveChange() {
  if (achieve_change_timer_.Active()) return;
  achieve_change_timer_ = GlobalTimerQuest::AddDelayTimer(
      [this] {
        achieve_change_timer_ = TimerHandle();
        UpdateIconPos();
      },
      0.2);
}

void MainUiIconbar::IconbarRemindGroupChange(const std::string& group, int count) {
  MainUiIcon* icon = GetRemindIcon(group);
  if (!icon) return;
  FunIconCfgPtr d = icon->GetData();
  if (d && d->remind_group == group) {
    // The row's flags choose how a count shows. Plain rows and new-show rows get a number, circle
    // rows get a glow, and circle rows marked point-first get the glow at exactly 2 and a number
    // otherwise.
    if (!d->is_circle && !d->is_new_show) {
      icon->SetRemindNum(count);
    } else if (d->is_circle && !d->is_point_first && !d->is_new_show) {
      auto stored = remind_icon_number_.find(group);
      if (count > 0) {
        // The glow restarts on a rise only. Counts of 3, 2 and 5 start it at 3, leave it alone at
        // 2 and start it again at 5; a count of 0 removes it. The count is stored each time, so a
        // later rise is measured from the latest value.
        if (stored == remind_icon_number_.end() || count > stored->second) icon->PlayIconEffect(icon_effecId);
      } else {
        icon->RemoveIconEffect();
      }
      remind_icon_number_[group] = count;
    } else if (d->is_new_show) {
      icon->SetRemindNum(count);
    } else if (count == 2) {
      icon->PlayIconEffect(icon_effecId);
    } else {
      icon->RemoveIconEffect();
      icon->SetRemindNum(count);
    }
  }
  SetArrowToggleRemind();
}

// Marks the arrow when a folded icon has a reminder the player can't see. An unfolded bar needs no
// mark, and always-shown icons are skipped because they stay in view.
void MainUiIconbar::SetArrowToggleRemind() {
  if (!icon_toggle_) return;
  bool found = false;
  if (!icon_toggle_->GetInOn()) {
    const bool cross = Globals().IS_ON_CROSSSERVER;
    auto counted = [this, cross](std::string_view area) {
      if (area.empty()) return false;
      // On a cross server inside an activity just that activity's own area counts, as the ordinary
      // areas are hidden there. In the remaining cases all areas but the two that don't fold are
      // counted.
      if (cross && isCrossJingJi) return area == kJingji;
      if (cross && isCrossZongHengDaLu) return area == kZongheng;
      return area != kBotMid && area != kTopLeft;
    };
    for (const auto& [group, icon] : remind_icon_list_) {
      FunIconCfgPtr d = icon->GetData();
      if (!d || d->is_always_show || !counted(icon->area) || !icon->IsInRemind() || !Allowed(icon, true)) continue;
      found = true;
      break;
    }
  }
  icon_toggle_->SetRemindVis(found);
  // The siege bubble follows the arrow.
  if (timed_icons_) timed_icons_->SetSbkBaoMingTipsShow();
}

XuiUiNode MainUiIconbar::OnGetUiNode(std::string_view name) {
  // The flag says whether the node is the icon itself. If the icon's area is hidden, the head bar
  // button stands in for it with false. An unknown name gives a null node with true, so a caller
  // has to test the node and not the flag.
  for (std::string_view area : {kTop1, kTop2}) {
    const Area* a = FindArea(area);
    for (MainUiIcon* icon : a->icons) {
      FunIconCfgPtr d = icon->GetData();
      if (!d || d->view_name != name) continue;
      if (a->layout && a->layout->isVisible()) return {icon->GetView()->TextureLayout(), true};
      return {view_ ? view_->GetHeadbarBtn() : nullptr, false};
    }
  }
  return {nullptr, true};
}

// The cross sets follow the activity whose scene the role stands in; any other scene, and the
// home server, clear them. A set changes only when its flag does, so a walk inside one
// activity's scenes does not unfold the area again.
void MainUiIconbar::FollowCrossActivityScene(int scene_id) {
  const bool cross = Globals().IS_ON_CROSSSERVER;
  // The battle royale takes three scene ids in a row: with a first id of 300, scenes 300 to 302
  // count. An id of 0 or less turns the test off.
  const int chiji = CrossEatChickenCfg::SceneId();
  // The endless trial's scene lies inside the battle royale's range; its own table wins.
  const bool jingji2 = cross && (IsCrossTableScene("CrossViolentChallengeCfg", scene_id) ||
                                 IsCrossTableScene("CrossEndlessTrialsConfig", scene_id));
  // The 3v3 arena's own map pane stands where the arena set's row would, so its scene shows none.
  const bool jingji = cross && !jingji2 && chiji > 0 && scene_id >= chiji && scene_id <= chiji + 2;
  const bool land = cross && (KunShouZhiDouCtrl::IsKunShouZhiDouMap(scene_id) ||
                              CrossServiceZongHengDaLuCtrl::IsZongHengDaLuMap(scene_id));
  if (jingji != isCrossJingJi) OnCheckCrossServiceJingji(jingji);
  if (jingji2 != isCrossJingJi2) OnCheckCrossServiceJingji2(jingji2);
  if (land != isCrossZongHengDaLu) OnCheckCrossServiceZongHengDaLu(land);
}

// The event comes once the scene has changed, so its scene id is the current one.
void MainUiIconbar::OnChangMap(int scene_id, int scene_type) {
  // The area flags are brought up to date first, because that step may unfold the bar and reset
  // layouts. The arrow and fold rules for the new scene come after it and have the last word.
  MainuiCtrl* ctrl = MainuiCtrl::Instance;
  FollowCrossActivityScene(scene_id);
  if (Globals().IS_ON_CROSSSERVER) {
    Area* jingji3 = FindArea(kJingji3);
    // Hidden on each cross-server scene change and shown again below for its one scene, so leaving
    // that scene needs no handling of its own.
    if (jingji3->layout) jingji3->layout->setVisible(false);
    auto arrow = [this](bool show) {
      if (icon_toggle_) icon_toggle_->GetView()->SetVisible(show);
    };
    const int chiji = CrossEatChickenCfg::SceneId();
    if (scene_id == kArrowHiddenScene) {
      arrow(false);
      if (ctrl) ctrl->SetTopRightToggle(false);
    } else if (chiji > 0 && scene_id >= chiji && scene_id <= chiji + 2) {
      arrow(false);
      SetHideIconList(false);
    } else if (scene_id == kJingji3Scene) {
      if (jingji3->layout) jingji3->layout->setVisible(true);
    } else {
      arrow(true);
      if (ctrl) ctrl->SetTopRightToggle(true);
    }
    return;
  }
  // On the home server the bar folds in the grade test and in scenes of type 1 or 2.
  const bool fold = SceneLogic::GetFubenType() == FubenType::GradeTest || scene_type == 1 || scene_type == 2;
  if (ctrl) ctrl->SetTopRightToggle(!fold);
}

void MainUiIconbar::OnRoleInfoBack() {
  // Laid out again here because the icons placed at creation may have been judged before the
  // role's data had arrived.
  UpdateIconPos();
  ChangeIconShow(CommonButtonType::NAV_WELFARE_GROUP_BTN,
                 RoleAttr(OBJ_ATTR::CREATURE_LEVEL) >= kWelfareLevel ? "46" : "75");
}

void MainUiIconbar::OnPassDay() {
  if (MainUiIcon* boss = GetIconByNodeName(CommonButtonType::NAV_WORLD_BOSS)) {
    // Without a clock the picture falls back to boss_icon_0.
    const int day = TimeCtrl::Instance ? TimeCtrl::Instance->GetWeekDay() : 0;
    boss->SetIconPath(ResPath::GetMainui("boss_icon_" + std::to_string(day)));
  }
  const int week = OtherData::Instance ? OtherData::Instance->GetOpenServerWeekNum() : 1;
  // The first entry is the default, so a week that isn't in the table still gets a picture.
  std::string_view res = OPERATEACT_WEEK_ICON_RES[0].second;
  for (const auto& [w, r] : OPERATEACT_WEEK_ICON_RES)
    if (w == week) res = r;
  ChangeIconShow(CommonButtonType::NAV_OPERATEACT_BTN, res);
  SetFirstChangeJobIconState();
  // From day 8 after the server opened these two icons lose their glow.
  if (OtherData::Instance && OtherData::Instance->GetOpenServerDays() > 7)
    for (std::string_view node : {CommonButtonType::NAV_PET_SKILL_BUY_BTN, CommonButtonType::NAV_TURNTABLE_BTN})
      if (MainUiIcon* icon = GetIconByNodeName(node)) icon->RemoveIconEffect();
  UpatePetGiftIconState();
}

// One id names both pictures: "46" sets icon_46_img for the icon and icon_46_word for its caption.
// If the icon wasn't created, the call does nothing.
void MainUiIconbar::ChangeIconShow(std::string_view node_name, std::string_view res) {
  MainUiIcon* icon = GetIconByNodeName(node_name);
  if (!icon) return;
  const std::string id(res);
  icon->SetIconPath(ResPath::GetMainui("icon_" + id + "_img"));
  icon->SetBottomPath(ResPath::GetMainui("icon_" + id + "_word"));
}

// ---- bubbles and badges ----

namespace {

constexpr double kBubbleDelay = 0.8;

bool IsViewOpen(std::string_view view) { return ViewManager::Instance && ViewManager::Instance->IsOpen(view); }

bool MoHunMiBaoRefreshRemind() {
  return MoHunMiBaoCtrl::Instance && MoHunMiBaoCtrl::Instance->MoHunMiBaoRemind[0] == 1;
}

// The first-charge tiers: corner image and picture id.
struct FirstChargeTier {
  std::string_view corner;
  std::string_view res;
};
constexpr std::array<FirstChargeTier, 3> kFirstChargeTiers{{
    {"first_charge_text_1", "184"},
    {"first_charge_text_2", "185"},
    {"first_charge_text_3", "186"},
}};

constexpr int kPetPrettyGiftTabs = 5;

}  // namespace

// Picks the first tier whose answer is 0: answers 1, 1, 0 give tier 3. If no tier answers 0, or no
// feed is installed, the result is 1. It stays within 1 to 3, so the caller can take off 1 and use
// it as an index.
int MainUiIconbar::FirstChargeTierShown(const std::function<int(int tier)>& change_data) {
  for (int tier = 1; tier <= static_cast<int>(kFirstChargeTiers.size()); ++tier)
    if (!change_data || change_data(tier) == 0) return tier;
  return 1;
}

void MainUiIconbar::UpdateOpenSerAthleticRankBubble(int /*ty*/) {
  MainuiOpenSerAthleticRankBubble* bubble = GetOpenSerAthleticRankBubble();
  // The text is set before the bubble is placed, since the placement uses the background size that
  // depends on it.
  bubble->SetSayContent(Language::Text("OpenServiceAcitivity", "RankChangeTips"));
  if (!IsViewOpen(ViewName::OpenServiceAcitivity)) SetOpenSerAthleticRankTipsVisible(ArrowOn());
}

// The pending timer is cancelled first, so a hide can't be undone by an earlier show. The very
// first show is placed at once; later ones wait for kBubbleDelay and read the icon's position
// then.
void MainUiIconbar::SetOpenSerAthleticRankTipsVisible(bool show) {
  if (!openser_athletic_rank_tip_bubble_) return;
  openserAthleticRankTimer_.Cancel();
  if (!show) {
    openser_athletic_rank_tip_bubble_->SetVisible(false);
    return;
  }
  if (!openser_athletic_rank_init) {
    openser_athletic_rank_init = true;
    UpdateLayoutOpenSerAthleticRankBubble(true);
    return;
  }
  openserAthleticRankTimer_ = GlobalTimerQuest::AddDelayTimer(
      [this] {
        openserAthleticRankTimer_ = TimerHandle();
        UpdateLayoutOpenSerAthleticRankBubble(true);
      },
      kBubbleDelay);
}

// A flag of 1 raises the tip and any other value closes it. The bubble's own close button arrives
// here with 0.
void MainUiIconbar::UpdateMoHunMiBaoBubble(int flag) {
  if (flag != 1) {
    if (mo_hun_tip_bubble_) mo_hun_tip_bubble_->CloseTips();
    return;
  }
  MainuiMoHunMiBaoBubble* bubble = GetMoHunMiBaoBubble();
  bubble->SetSayContent(Language::Text("MoHunMiBao", "RemindTips"));
  if (!IsViewOpen(ViewName::MoHunMiBaoView)) SetMoHunMiBaoTipsVisible(ArrowOn());
}

void MainUiIconbar::SetMoHunMiBaoTipsVisible(bool show) {
  if (!mo_hun_tip_bubble_) return;
  // Leaves before the timer is cancelled. A show still pending can't bring the bubble back while
  // the reminder is off, since UpdateLayoutMoHunMiBaoBubble tests it again.
  if (!MoHunMiBaoRefreshRemind()) {
    mo_hun_tip_bubble_->SetVisible(false);
    return;
  }
  mohunTime_.Cancel();
  if (!show) {
    mo_hun_tip_bubble_->SetVisible(false);
    return;
  }
  mohunTime_ = GlobalTimerQuest::AddDelayTimer(
      [this] {
        mohunTime_ = TimerHandle();
        UpdateLayoutMoHunMiBaoBubble(true);
      },
      kBubbleDelay);
}

void MainUiIconbar::ApplyCreationBadge(MainUiIcon* icon) {
  FunIconCfgPtr d = icon->GetData();
  if (!d) return;
  if (d->view_name == ViewName::GodGiftView) {
    const int day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
    // Shown up to and including the last double day, and not at all while no feed is installed.
    if (badge_feed.god_gift_double_days && day <= badge_feed.god_gift_double_days()) {
      icon->SetCornerImgPath(ResPath::GetMainui("word_first_double"));
      MainUiIcon::PlayScaleEff(icon->GetCornerImg(), kCornerPulseScale);
    }
  } else if (d->view_name == ViewName::PetPrettyGift) {
    ApplyPetPrettyBadge(icon);
  } else if (d->view_name == ViewName::ChargeFirst) {
    icon->SetCornerImgPath(ResPath::GetMainui(std::string(kFirstChargeTiers[0].corner)));
    ChangeIconShow(CommonButtonType::NAV_CHARGE_FIRST_BTN, kFirstChargeTiers[0].res);
    MainUiIcon::PlayScaleEff(icon->GetCornerImg(), kCornerPulseScale);
  }
}

// Shows the picture of the first tab whose state is 0. Without a feed the state reads 0, so tab 1
// is chosen; if all five tabs answer something else, the general picture set first remains.
void MainUiIconbar::ApplyPetPrettyBadge(MainUiIcon* icon) {
  icon->SetCornerImgPath(ResPath::GetMainui("recommendText"));
  for (int tab = 1; tab <= kPetPrettyGiftTabs; ++tab) {
    const int state = badge_feed.pet_pretty_gift_state ? badge_feed.pet_pretty_gift_state(tab, 1) : 0;
    if (state != 0) continue;
    icon->SetCornerImgPath(ResPath::GetMainui("recommend_gift_text_" + std::to_string(tab)));
    break;
  }
  MainUiIcon::PlayScaleEff(icon->GetCornerImg(), kCornerPulseScale);
}

void MainUiIconbar::UpdatePetPrettyIconShow() {
  if (MainUiIcon* icon = GetIconByNodeName(CommonButtonType::NAV_PET_SKILL_BUY_BTN)) ApplyPetPrettyBadge(icon);
}

void MainUiIconbar::UpdateFirstChargeIconShow() {
  MainUiIcon* icon = GetIconByNodeName(CommonButtonType::NAV_CHARGE_FIRST_BTN);
  if (!icon) return;
  const FirstChargeTier& tier =
      kFirstChargeTiers[static_cast<std::size_t>(FirstChargeTierShown(badge_feed.first_charge_change) - 1)];
  icon->SetCornerImgPath(ResPath::GetMainui(std::string(tier.corner)));
  ChangeIconShow(CommonButtonType::NAV_CHARGE_FIRST_BTN, tier.res);
  MainUiIcon::PlayScaleEff(icon->GetCornerImg(), kCornerPulseScale);
}

// Reacts to the step from 0 to 1 in job level and to any change of level. The level rule is the
// same as in OnRoleInfoBack, which covers the value the role enters with, so the two must be kept
// in step.
void MainUiIconbar::RoleDataChangeCallback(int key, std::int64_t value, std::int64_t old_value) {
  // The first job change is done: its progress bar goes.
  if (key == OBJ_ATTR::PROP_ACTOR_VOCATION_LEVEL && old_value == 0 && value == 1 && state_icons_)
    state_icons_->SetFirstChangeJobIconProgressState();
  if (key == OBJ_ATTR::CREATURE_LEVEL)
    ChangeIconShow(CommonButtonType::NAV_WELFARE_GROUP_BTN, value >= kWelfareLevel ? "46" : "75");
}

// ---- bubbles ----

MainuiMoHunMiBaoBubble* MainUiIconbar::GetMoHunMiBaoBubble() {
  // Made on first need and hidden until placed. Its node sits at depth 10 in the bar's root, so
  // hiding the root hides it too.
  if (!mo_hun_tip_bubble_) {
    mo_hun_tip_bubble_ = std::make_unique<MainuiMoHunMiBaoBubble>();
    mo_hun_tip_bubble_->SetVisible(false);
    if (mt_layout_root_ && mt_layout_root_->TextureLayout())
      mt_layout_root_->TextureLayout()->AddChild(mo_hun_tip_bubble_->GetRootNode(), 10);
  }
  return mo_hun_tip_bubble_.get();
}

MainuiOpenSerAthleticRankBubble* MainUiIconbar::GetOpenSerAthleticRankBubble() {
  if (!openser_athletic_rank_tip_bubble_) {
    openser_athletic_rank_tip_bubble_ = std::make_unique<MainuiOpenSerAthleticRankBubble>();
    openser_athletic_rank_tip_bubble_->SetVisible(false);
    if (mt_layout_root_ && mt_layout_root_->TextLayout())
      mt_layout_root_->TextLayout()->AddChild(openser_athletic_rank_tip_bubble_->GetRootNode(), 10);
  }
  return openser_athletic_rank_tip_bubble_.get();
}

// Centres the bubble under its icon with a gap of 40. An icon at (455, 70) with a bubble 215 by
// 104 puts its corner at (347.5, -74). If the icon is missing or hidden the bubble is neither
// moved nor shown. Passing false moves it without changing whether it shows.
void MainUiIconbar::PlaceBubble(MainuiIconBubble* bubble, std::string_view group, bool show) {
  if (!bubble) return;
  MainUiIcon* icon = GetRemindIcon(group);
  if (!icon || !icon->IsVisible()) return;
  const engine::Vec2 p = icon->GetPosition();
  bubble->GetRootNode()->SetPosition(p.x - bubble->GetWidth() / 2, p.y - bubble->GetHeight() - 40);
  if (show) bubble->SetVisible(true);
}

void MainUiIconbar::UpdateLayoutMoHunMiBaoBubble(bool show) {
  // The reminder is tested again at this point, because the delayed show may run after it has been
  // dealt with.
  PlaceBubble(mo_hun_tip_bubble_.get(), RemindGroupName::MoHunMiBaoView, show && MoHunMiBaoRefreshRemind());
}

void MainUiIconbar::UpdateLayoutOpenSerAthleticRankBubble(bool show) {
  PlaceBubble(openser_athletic_rank_tip_bubble_.get(), RemindGroupName::OpenServiceAcitivityView, show);
}

// ---- readable state ----

const std::vector<MainUiIcon*>& MainUiIconbar::GetAreaList(std::string_view area) const {
  const Area* a = FindArea(area);
  return a ? a->icons : kNoIcons;
}

MainuiMultiLayout* MainUiIconbar::GetAreaLayout(std::string_view area) const {
  const Area* a = FindArea(area);
  return a ? a->layout.get() : nullptr;
}

MainUiIcon* MainUiIconbar::GetRemindIcon(std::string_view group) const {
  auto it = remind_icon_list_.find(group);
  return it == remind_icon_list_.end() ? nullptr : it->second;
}

MainuiMultiLayout* MainUiIconbar::GetGroupPanel(int panel) const {
  // Panels count from 1 here, unlike the array; any other number gives null.
  if (panel < 1 || panel > 2) return nullptr;
  return group_btn_layouts_[static_cast<std::size_t>(panel - 1)].get();
}

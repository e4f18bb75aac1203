#include "game/mainui/mainui_iconbar.h"

#include <algorithm>

#include "core/layer_event_type.h"
#include "core/login_event_type.h"
#include "core/render_unit.h"
#include "core/scene_event_type.h"
#include "core/stage_consts.h"
#include "engine/action.h"
#include "engine/log.h"
#include "game/activity/activity_data.h"
#include "game/activity/activity_event_type.h"
#include "game/combine_server/combine_server_activi_type.h"
#include "game/common/remind_name.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/completebag/complete_bag_event.h"
#include "game/cross_service_activity/cross_service_event.h"
#include "game/events/main_ui_event_type.h"
#include "game/events/other_event_type.h"
#include "game/events/welfare_event_type.h"
#include "game/mainui/alert_act_open_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_iconbar_state.h"
#include "game/mainui/mainui_iconbar_timed.h"
#include "game/mainui/mainui_view.h"
#include "game/events/mohunmibao_event.h"
#include "game/openserviceacitivity/open_server_activity_event_type.h"
#include "game/openserviceacitivity/open_service_acitivity_ctrl.h"
#include "game/pet/pet_event_type.h"
#include "game/role/role_data.h"
#include "game/time_discount/time_discount_event.h"
#include "runtime/script_globals.h"

namespace {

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

double Top2X(int k) {
  return (k / MainUiIconbar::kTop2PerRow == 0 ? 602 : 450) - 75.0 * (k % MainUiIconbar::kTop2PerRow);
}
double Top1X(int k) { return 530 - 75.0 * (k % MainUiIconbar::kTop1PerRow); }

bool SimpleMode() { return MainuiCtrl::Instance && MainuiCtrl::Instance->GetSimpleModel(); }

const std::vector<MainUiIcon*> kNoIcons;

}  // namespace

MainUiIconbar::MainUiIconbar(MainuiView* view) : MainuiPart(view) {
  for (std::string_view name : kFunIconAreas) areas_.push_back(Area{name, nullptr, {}});
  RegisterAllEvents();
}

MainUiIconbar::~MainUiIconbar() { MainUiIconbar::DeleteMe(); }

void MainUiIconbar::DeleteMe() {
  for (EventHandle h : handles_) GlobalEventSystem::UnBind(h);
  handles_.clear();
  role_attr_token_.Reset();
  openserAthleticRankTimer_.Cancel();
  mohunTime_.Cancel();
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
  bind(PetEventType::PET_GIFT_DATA_CHANGE, [this] { UpatePetGiftIconState(); });
  bind(MainUIEventType::MAINUI_SIMPLE_CHANGE, [this] { OnChangeModel(); });
  bind(OpenServerActivityEventType::OPENSERVER_ATHLETIC_RANK_CHANGE,
       [this](int ty) { UpdateOpenSerAthleticRankBubble(ty); });
  bind(PetEventType::PET_GIFT_DATA_CHANGE, [this] { UpdatePetPrettyIconShow(); });
  bind(OtherEventType::NEW_FIRST_CHARGE_DATA, [this] { UpdateFirstChargeIconShow(); });
}

// ---- the table ----

std::vector<FunIconCfgPtr> MainUiIconbar::GetFunIconCfgList() { return ReadFunIconTable()->rows; }

void MainUiIconbar::BuildLookup() const {
  if (view_name_icon_cfg_list_) return;
  view_name_icon_cfg_list_.emplace();
  for (const FunIconCfgPtr& row : GetFunIconCfgList())
    if (!row->view_name.empty()) (*view_name_icon_cfg_list_)[row->view_name] = row;
}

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
  mt_layout_root_ = MainuiMultiLayout::CreateMultiLayout(w - 250, h - 40, {1, 0.8}, Size, root);
  auto in_root = [this](int z) {
    return MainuiMultiLayout::CreateMultiLayout(0, 0, {0, 0}, Size, mt_layout_root_.get(), z);
  };
  FindArea(kTop1)->layout = in_root(1);
  FindArea(kTop2)->layout = in_root(0);
  FindArea(kTopLeft)->layout =
      MainuiMultiLayout::CreateMultiLayout(40 + VIEW_BORDER_RECT.l, h - 170, {0, 0}, Size, root);
  FindArea(kBotMid)->layout = MainuiMultiLayout::CreateMultiLayout(w - 280, h - 400, {1, 0.8}, Size, root);
  for (std::string_view name : {kJingji, kJingji2, kZongheng, kZongheng2, kJingji3})
    FindArea(name)->layout = in_root(0);

  icon_toggle_ = std::make_unique<MainUIArrowBtn>(mt_layout_root_->TextLayout(), ResPath::GetMainui("big_arrow_1"),
                                                  true, 65, 65, true);
  icon_toggle_->GetView()->SetPosition(592, 160);
  icon_toggle_->GetArrow()->SetName("icon_toggle");
  icon_toggle_->SetCallBack([this] { OnToggleHandler(); });
  tokens_.push_back(ClientCommonButtonDic::Set(CommonButtonType::NAV_TOP_R_ARROW, icon_toggle_->GetArrow()));

  const std::vector<FunIconCfgPtr> rows = GetFunIconCfgList();
  OnCheckCrossService();
  for (const FunIconCfgPtr& row : rows) {
    Area* area = FindArea(row->area);
    if (!area || !area->layout) continue;
    if (ViewManager::IsCrossHideByViewName(row->view_name) || ViewManager::IsAuditByViewName(row->view_name)) continue;
    std::unique_ptr<MainUiIcon> icon = MainUiIcon::CreateMainuiIcon(area->layout.get(), row->res, row, "icon_bg");
    icon->SetBgFrameImgVisible(false);
    if (row->view_name == ViewName::Boss && Globals().IS_RECORD_VERSION)
      icon->SetBottomPath(ResPath::GetMainui("icon_10000_word"));
    icon->area = row->area;
    icon->group_name = row->group_name;
    icon->SetName("icon_" + (row->view_name.empty() ? row->res : row->view_name));
    icon->AddClickEventListener([this](MainUiIcon* clicked) { OnClickIcon(clicked); });
    if (!row->node_name.empty())
      tokens_.push_back(ClientCommonButtonDic::Set(row->node_name, icon->GetView()->TextureLayout()));
    MainUiIcon* raw = icon.get();
    if (row->remind) icon->PlayIconEffect(icon_effecId);
    if (!row->remind_group.empty()) remind_icon_list_[row->remind_group] = raw;
    area->icons.push_back(raw);
    icons_.push_back(std::move(icon));
  }
  const std::shared_ptr<const FunIconTable> table = ReadFunIconTable();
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
  timed_icons_ = std::make_unique<MainUiIconbarTimed>(this);
  timed_icons_->Init(root);
  state_icons_ = std::make_unique<MainUiIconbarState>(this);
  state_icons_->Init();
}

void MainUiIconbar::CreateGroupPanel(int panel, MainuiMultiLayout* top1, const std::vector<FunIconCfgPtr>& rows) {
  auto& layout = group_btn_layouts_[static_cast<std::size_t>(panel)];
  layout = MainuiMultiLayout::CreateMultiLayout(0, 0, {0.5, 0.5}, {150, 90}, top1, 100);
  layout->SetName("group_btn_panel_" + std::to_string(panel + 1));
  auto bg = engine::ImageView::Create(ResPath::GetMainui("btns_bg"));
  bg->SetScale9Enabled(true);
  bg->SetContentSize({150, 90});
  bg->SetPosition(75, 45);
  if (layout->TextureLayout()) layout->TextureLayout()->AddChild(bg, -1);
  group_btn_panels_[static_cast<std::size_t>(panel)] = bg;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const FunIconCfgPtr& row = rows[i];
    std::unique_ptr<MainUiIcon> icon = MainUiIcon::CreateMainuiIcon(layout.get(), row->res, row, "icon_bg");
    icon->SetBgFrameImgVisible(false);
    icon->SetPosition(-32 + 70.0 * static_cast<double>(i), 16);
    icon->SetName("icon_" + (row->view_name.empty() ? row->res : row->view_name));
    icon->AddClickEventListener([this](MainUiIcon* clicked) { OnClickIcon(clicked); });
    if (!row->remind_group.empty()) remind_icon_list_[row->remind_group] = icon.get();
    if (!row->node_name.empty())
      tokens_.push_back(ClientCommonButtonDic::Set(row->node_name, icon->GetView()->TextureLayout()));
    group_icons_.push_back(std::move(icon));
  }
  layout->setVisible(false);
}

// ---- layout ----

bool MainUiIconbar::Allowed(const MainUiIcon* icon, bool flag) const {
  FunIconCfgPtr d = icon->GetData();
  if (!d) return false;
  return !ViewManager::Instance || ViewManager::Instance->CanShowUi(d->view_name, d->view_index, flag);
}

void MainUiIconbar::StopIconActions(MainUiIcon* icon) {
  icon->GetView()->stopAllActions();
  if (engine::ImageView* img = icon->GetIconImg()) img->StopAllActions();
}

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

void MainUiIconbar::UpdateTop1Icons() {
  CountLayout(kTop1);
  int k = 0;
  for (MainUiIcon* icon : FindArea(kTop1)->icons) {
    StopIconActions(icon);
    if (!Allowed(icon)) {
      icon->SetVisible(false);
      continue;
    }
    icon->SetVisible(true);
    if (icon->GetData()->is_pos_spec) continue;
    const double x = Top1X(k);
    const double y = 160 - 90.0 * (k / kTop1PerRow);
    icon->SetPosition(x, y);
    if (icon->group_name == "group_btn_1" || icon->group_name == "group_btn_2") {
      const std::size_t panel = icon->group_name == "group_btn_1" ? 0 : 1;
      if (group_btn_layouts_[panel]) group_btn_layouts_[panel]->setPosition(x, y - 100);
    }
    ++k;
  }
}

void MainUiIconbar::UpdateTop2Icons() {
  CountLayout(kTop2);
  int k = 0;
  for (MainUiIcon* icon : FindArea(kTop2)->icons) {
    StopIconActions(icon);
    FunIconCfgPtr d = icon->GetData();
    if (!d->act_id) {
      if (d->is_pos_spec) continue;
      if (!Allowed(icon)) {
        icon->SetVisible(false);
        continue;
      }
      icon->SetVisible(true);
      icon->SetPosition(Top2X(k), 77 - 90.0 * (k / kTop2PerRow));
      ++k;
      continue;
    }
    if (ActivityData::Instance && ActivityData::Instance->GetCrossSerActOpenInfo()) {
      icon->SetVisible(true);
      icon->SetPosition(602 - 75.0 * (k % kTop2PerRow), 77 - 90.0 * (k / kTop2PerRow));
      ++k;
    } else {
      icon->SetVisible(false);
    }
  }
}

void MainUiIconbar::LayoutRows(Area& area, double x0, double y0, int per_row, double row_step, bool show_hide) {
  CountLayout(area.name);
  int k = 0;
  for (MainUiIcon* icon : area.icons) {
    if (!Allowed(icon)) {
      if (show_hide) icon->SetVisible(false);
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
void MainUiIconbar::UpdateCrossServicJingJi3Icon() { LayoutRows(*FindArea(kJingji3), 530, 160, 15, 90, false); }
void MainUiIconbar::UpdateCrossServicZongHengDaLuIcon() { LayoutRows(*FindArea(kZongheng), 530, 160, 15, 90, false); }
void MainUiIconbar::UpdateCrossServicZongHengDaLuIcon_2() { LayoutRows(*FindArea(kZongheng2), 530, 77, 15, 0, false); }

void MainUiIconbar::SetVisible(bool flag) {
  if (mt_layout_root_) mt_layout_root_->setVisible(flag);
  if (Area* a = FindArea(kTopLeft); a && a->layout) a->layout->setVisible(flag);
  if (Area* a = FindArea(kBotMid); a && a->layout) a->layout->setVisible(flag);
}

void MainUiIconbar::SetHideIconList(bool flag) {
  UpdateIconShow(flag);
  if (icon_toggle_) icon_toggle_->SetIsOn(flag);
  SetArrowToggleRemind();
}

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
  for (std::string_view name : {kTop1, kTop2, kJingji, kJingji2, kZongheng, kZongheng2}) {
    const bool top2 = name == kTop2;
    int k = 0;
    for (MainUiIcon* icon : FindArea(name)->icons) {
      if (!Allowed(icon, true)) continue;
      if (flag) {
        if (!icon->IsVisible()) {
          IconRunActionVisble(icon, top2 ? Top2X(k) : Top1X(k), true);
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
      const int slot = std::max(0, k - 1);
      IconRunActionVisble(icon, top2 ? 602 - 75.0 * (slot % kTop2PerRow) : Top1X(slot), false);
    }
  }
}

// ---- which layers show ----

void MainUiIconbar::OnCheckCrossService() {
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
  OnCheckCrossService();
}

void MainUiIconbar::SetShowIconbar(bool show) {
  if (SimpleMode() || !mt_layout_root_) return;
  if (mt_layout_root_->isVisible() != show) mt_layout_root_->setVisible(show);
}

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

void MainUiIconbar::TouchScreenHandle() {
  for (auto& layout : group_btn_layouts_)
    if (layout) layout->setVisible(false);
}

void MainUiIconbar::RoleDataChangeCallback(int /*key*/, std::int64_t /*value*/, std::int64_t /*old_value*/) {}

void MainUiIconbar::OnChangMap(int scene_id, int /*scene_type*/) {
  // The third arena set follows the scene on a cross server; the arrow's scene rules come with
  // the bar's behaviour half.
  if (!Globals().IS_ON_CROSSSERVER) return;
  Area* jingji3 = FindArea(kJingji3);
  if (!jingji3->layout) return;
  jingji3->layout->setVisible(false);
  if (scene_id == kJingji3Scene) jingji3->layout->setVisible(true);
}

// ---- bubbles ----

MainuiMoHunMiBaoBubble* MainUiIconbar::GetMoHunMiBaoBubble() {
  if (!mo_hun_tip_bubble_) {
    mo_hun_tip_bubble_ = std::make_unique<MainuiMoHunMiBaoBubble>();
    mo_hun_tip_bubble_->SetVisible(false);
    if (mt_layout_root_ && mt_layout_root_->TextLayout())
      mt_layout_root_->TextLayout()->AddChild(mo_hun_tip_bubble_->GetRootNode(), 10);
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

void MainUiIconbar::PlaceBubble(MainuiIconBubble* bubble, std::string_view group, bool show) {
  if (!bubble) return;
  MainUiIcon* icon = GetRemindIcon(group);
  if (!icon) return;
  const engine::Vec2 p = icon->GetPosition();
  // Centred under the icon, whose position is its centre.
  bubble->GetRootNode()->SetPosition(p.x - bubble->GetWidth() / 2, p.y - 45 - bubble->GetHeight());
  if (show) bubble->SetVisible(true);
}

void MainUiIconbar::UpdateLayoutMoHunMiBaoBubble(bool show) {
  PlaceBubble(mo_hun_tip_bubble_.get(), RemindGroupName::MoHunMiBaoView, show);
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
  if (panel < 1 || panel > 2) return nullptr;
  return group_btn_layouts_[static_cast<std::size_t>(panel - 1)].get();
}

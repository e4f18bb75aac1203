/*
 * Builds a panel of navigation buttons from one static table, lays them out in three grids and
 * opens the matching window on a tap. Init makes the container, the buttons and the first layout;
 * until then the toggle handler bound in the constructor finds no container and returns. The
 * built_ list ties each table row to its button, and layout, lookups and reminder dots walk that
 * list. Toggle events slide the container in or out, and a day change lays out the middle grid
 * again.
 */
#include "game/mainui/mainui_nav_btn_right.h"

#include "core/render_unit.h"
#include "engine/action.h"
#include "game/common/language.h"
#include "game/common/remind_name.h"
#include "game/common/res_path.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/events/main_ui_event_type.h"
#include "game/events/other_event_type.h"
#include "game/guide/fun_open.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_multi_layout.h"
#include "game/mainui/mainui_view.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "runtime/script_globals.h"

const std::vector<MainuiNavBtnRight::NavBtnRow>& MainuiNavBtnRight::NavBtnTable() {
  // Row order carries meaning: SetBtnsPos cuts the blocks by position, so the first six and last
  // three rows must stay at the ends, and day-gated rows must sit between them to be refreshed on
  // a day change. Entries of built_ point at these rows, which the static vector keeps in place.
  static const std::vector<NavBtnRow> rows{
      {"role_btn", ViewName::Role, {}, "01", CommonButtonType::NAV_ROLE_BTN, RemindGroupName::RoleView, 1},
      {"skill_btn", ViewName::Skill, {}, "11", {}, RemindGroupName::Skill, 1},
      {"friend_btn", ViewName::Society, TabIndex::friend_, "03", {}, {}, 1},
      {"bag_btn", ViewName::Bag, {}, "04", {}, RemindGroupName::Bag, 1},
      {"guild_btn", ViewName::Guild, {}, "10", CommonButtonType::NAV_GUILD_BTN, RemindGroupName::Guild, 1},
      {"wardrobe_btn",
       ViewName::Wardrobe,
       {},
       "17",
       CommonButtonType::NAV_WARDROBE_BTN,
       RemindGroupName::WardrobeView,
       1},
      {"equip_boost_btn",
       ViewName::Equipment,
       {},
       "08",
       CommonButtonType::NAV_EQUIPBOOST_BTN,
       RemindGroupName::Forge,
       2},
      {"compose_btn",
       ViewName::Compose,
       {},
       "07",
       CommonButtonType::NAV_COMPOSE_BTN,
       RemindGroupName::MagicalStoveView,
       2},
      {"pet_btn", ViewName::Pet, {}, "05", CommonButtonType::NAV_ZHANSHEN_BTN, RemindGroupName::PetView, 2},
      {"god_equip_btn", ViewName::EquipGodView, TabIndex::equip_god_exchange, "45", {}, {}, 2, false, true},
      {"atlas_btn", ViewName::Atlas, {}, "16", CommonButtonType::NAV_ATLAS_BTN, RemindGroupName::AtlasView, 2},
      {"artifact_btn", ViewName::Artifact, {}, "43", CommonButtonType::NAV_ARTIFACT_BTN, RemindGroupName::Artifact, 2},
      {"wing_btn", ViewName::Wing, {}, "12", {}, RemindGroupName::Wing, 2},
      {"honor_btn", ViewName::Honor, {}, "83", CommonButtonType::NAV_HONOR_BTN, RemindGroupName::Honor, 2},
      {"role_mount_btn", ViewName::RoleMount, {}, "135", {}, RemindGroupName::RoleMount, 2, true},
      {"rune_btn", ViewName::RuneView, {}, "141", CommonButtonType::NAV_RUNE_BTN, RemindGroupName::RuneView, 2, true},
      {"yuanshen_btn",
       ViewName::YuanShenView,
       {},
       "142",
       CommonButtonType::NAV_YUNSHEN_BTN,
       RemindGroupName::YuanShenView,
       2,
       true},
      {"sword_btn", ViewName::SwordSystemView, {}, "161", {}, RemindGroupName::SwordSystem, 2, true},
      {"mail_btn", ViewName::Society, TabIndex::mail, "23", {}, RemindGroupName::MailView, 3},
      {"rank_btn", ViewName::RankingList, {}, "18", {}, {}, 3},
      {"set_btn", ViewName::Setting, {}, "21", CommonButtonType::NAV_SETTING_BTN, {}, 3},
  };
  return rows;
}

namespace {

// A day-gated button follows the unlock service's day gate; without the service nothing is gated.
bool ModalBtnShown(std::string_view view_name) {
  return !FunOpen::Instance || FunOpen::Instance->CheckModalBtnShow(view_name);
}

}  // namespace

MainuiNavBtnRight::MainuiNavBtnRight(MainuiView* view) : MainuiPart(view) {
  // Bound here and not in Init, so DeleteMe has to undo it even for a panel that was never
  // initialised.
  toggle_handle_ = GlobalEventSystem::Bind(MainUIEventType::BOTTOMAREA_TOGGLE, [this](bool open) { OnToggle(open); });
}

MainuiNavBtnRight::~MainuiNavBtnRight() { MainuiNavBtnRight::DeleteMe(); }

void MainuiNavBtnRight::Init(MainuiMultiLayout* root) {
  MainuiPart::Init(root);
  screen_w = (HandleRenderUnit::Instance ? HandleRenderUnit::Instance->GetWidth() : 0) - VIEW_BORDER_RECT.r;
  // The container's origin is the usable right edge, so the panel's contents have a negative x.
  // With a usable width of 1136, the first column at -264 lands at 872.
  global_x = screen_w;
  global_y = kShownY;

  container_ = engine::Layout::Create();
  container_->SetName("nav_btn_right");
  container_->SetPosition(global_x, global_y);
  // The text layer puts the whole panel, pictures included, above the texture layers of the other
  // HUD parts. Without a root the container is still built but has no parent.
  if (root && root->TextLayout()) root->TextLayout()->AddChild(container_, 2000);

  bg_ = engine::ImageView::Create(ResPath::GetBigPainting("mainui_nav_bg1"));
  bg_->SetPosition(-132, 382);
  bg_->SetTouchEnabled(true);  // catches taps on the panel between the buttons
  container_->AddChild(bg_, -1);
  close_arrow_ = engine::ImageView::Create(ResPath::GetMainui("btn_right"));
  close_arrow_->SetName("nav_close_arrow");
  close_arrow_->SetPosition(-275, 382);
  XUI::AddClickEventListener(close_arrow_.get(), [this](engine::Node*) { OnArrowClick(); });
  container_->AddChild(close_arrow_, 1);

  const bool audit = Globals().IS_AUDIT_VERSION;
  for (const NavBtnRow& row : NavBtnTable()) {
    // A skipped row does not enter built_, so the blocks are cut from the shorter list: 21 rows
    // leave 12 in the middle block, and without god_equip_btn it has 11.
    if (row.audit_hidden && audit) continue;
    auto btn = std::make_unique<MainuiNavBtn>(container_.get(), std::string(row.view_name), std::string(), row.tab);
    btn->SetImageIcon(std::string(row.id), std::string(row.id));
    btn->GetView()->SetName("nav_" + std::string(row.field));
    if (!row.key.empty()) tokens_.push_back(ClientCommonButtonDic::Set(row.key, btn->GetView()));
    // built_ holds plain pointers. nav_btn_list_ owns the buttons, and neither moving the
    // unique_ptr nor growing that list moves the button itself.
    built_.push_back({&row, btn.get()});
    nav_btn_list_.push_back(std::move(btn));
  }
  btnIndex = static_cast<int>(nav_btn_list_.size());
  SetBtnsPos(true);
  pass_day_hdl_ = GlobalEventSystem::Bind(OtherEventType::TIME_DAY, [this] { SetBtnsPos(false); });
  OnToggle(false);
}

void MainuiNavBtnRight::SetBtnsPos(bool first) {
  const int count = static_cast<int>(built_.size());
  int placed[3] = {0, 0, 0};
  for (int i = 0; i < count; ++i) {
    const Built& b = built_[static_cast<std::size_t>(i)];
    // The blocks by list position: the first six, the last three, the rest between.
    const int block = i < 6 ? 0 : (i >= count - 3 ? 2 : 1);
    // A day change can only affect the middle block, as the table has no day-gated row in the
    // other two. The slot counters start at zero in each call, so the block is numbered afresh.
    if (!first && block != 1) continue;
    engine::Layout* node = b.btn->GetView();
    // A closed button takes no slot, so those behind it move up: with role_mount_btn hidden,
    // rune_btn gets middle slot 8 instead of 9.
    if (b.row->day_gated && !ModalBtnShown(b.row->view_name)) {
      node->SetVisible(false);
      continue;
    }
    static constexpr double kBlockTop[3] = {640, 432, 30};
    const int k = placed[block]++;
    // Three to a row. Middle slot 8 is column 2 of row 2, so x = -264 + 87 * 2 = -90 and y = 432 -
    // 94 * 2 = 244.
    node->SetPosition(kColumnX0 + kColumnStep * (k % 3), kBlockTop[block] - kRowStep * (k / 3));
    node->SetVisible(true);
    if (first && !b.row->view_name.empty()) {
      MainuiNavBtn* btn = b.btn;
      XUI::AddClickEventListener(node, [this, btn](engine::Node*) { OnClickBtn(btn); });
    }
  }
}

void MainuiNavBtnRight::OnClickBtn(MainuiNavBtn* btn) {
  if (!btn) return;
  const std::string& view = btn->GetViewName();
  if (ViewManager::IsCrossHideByViewName(view)) {
    SysMsgCtrl::Float(Language::Text("Common", "OnCrossServerTip"));
    return;
  }
  if (view.empty() || !ViewManager::Instance) return;
  ViewManager::Instance->Open(view, btn->GetViewIndex());
}

void MainuiNavBtnRight::OnToggle(bool open) {
  if (!container_) return;
  // A slide still running would compete with the new one, and a pending hide would make a reopened
  // panel vanish when the old slide ends.
  container_->StopAllActions();
  if (open) {
    // Shown before it moves, since a finished close leaves the container hidden.
    container_->SetVisible(true);
    container_->RunAction(engine::MoveTo::Create(kSlideTime, {global_x, global_y}));
    return;
  }
  engine::Layout* node = container_.get();
  // Hiding waits for the end of the slide, so the way out stays visible. The callback holds a
  // plain pointer to the container, which is why DeleteMe stops the actions before letting the
  // container go.
  container_->RunAction(
      engine::Sequence::Create({engine::MoveTo::Create(kSlideTime, {global_x + kHideOffset, global_y}),
                                engine::CallFunc::Create([node] { node->SetVisible(false); })}));
}

void MainuiNavBtnRight::ShowImmediately() {
  if (!container_) return;
  container_->SetVisible(true);
  container_->SetPosition(global_x, global_y);
}

void MainuiNavBtnRight::OnArrowClick() {
  if (MainuiCtrl::Instance) MainuiCtrl::Instance->SetMainuiNavBtnToggle(false);
}

void MainuiNavBtnRight::NavBtnRightRemindGroupChange(const std::string& group, int count) {
  // An empty name would match the rows that have no group, such as friend_btn and rank_btn, and
  // set a count on them.
  if (group.empty()) return;
  for (const Built& b : built_)
    if (b.row->group == group) b.btn->SetFlagTip(count);
}

XuiUiNode MainuiNavBtnRight::OnGetUiNode(std::string_view name) {
  // Society is the window of both friend_btn and mail_btn. A lookup by window finds friend_btn, so
  // mail_btn has to be fetched by field through GetBtn.
  for (const Built& b : built_)
    if (b.row->view_name == name) return {b.btn->GetView(), false};
  return {};
}

MainuiNavBtn* MainuiNavBtnRight::GetBtn(std::string_view field) const {
  for (const Built& b : built_)
    if (b.row->field == field) return b.btn;
  return nullptr;
}

void MainuiNavBtnRight::DeleteMe() {
  // The exchange zeroes the handle, so a second call, such as the one from the destructor, does
  // not unbind it again.
  if (toggle_handle_) GlobalEventSystem::UnBind(std::exchange(toggle_handle_, 0));
  if (pass_day_hdl_) GlobalEventSystem::UnBind(std::exchange(pass_day_hdl_, 0));
  // These entries point at buttons owned by nav_btn_list_, so they go first.
  built_.clear();
  nav_btn_list_.clear();
  tokens_.clear();
  if (container_) {
    container_->StopAllActions();
    container_->RemoveFromParent();
    container_ = nullptr;
  }
  MainuiPart::DeleteMe();
}

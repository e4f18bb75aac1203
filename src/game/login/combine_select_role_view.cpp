/*
 * Lists the account's roles, padded with create rows, and sends the player on into the game, to
 * role creation or back to the login. A row's selection lands in OnClickItem, which keeps a copy
 * of the role in select_role_vo; entering and deleting work from that copy. CreateRoleList takes
 * the row maker as an argument, so a derived window can bring its own rows, and it has to run
 * before UpdateRoleList can fill anything. The alerts are made when first needed and reused until
 * the release.
 */
#include "game/login/combine_select_role_view.h"

#include <algorithm>

#include "config/startup_config.h"
#include "core/render_unit.h"
#include "engine/platform/data_cache.h"
#include "engine/services.h"
#include "engine/text.h"
#include "game/common/alert.h"
#include "game/common/language.h"
#include "game/common/layout_cell.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/xui.h"
#include "game/login/login_consts.h"
#include "game/login/login_controller.h"
#include "game/login/login_view.h"
#include "game/login/role_create_view.h"
#include "game/login/select_role_row_cell.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/time/time_ctrl.h"
#include "runtime/format_text.h"
#include "runtime/script_globals.h"
#include "runtime/status.h"

namespace {
// The first row made in a run of the game layer shows its mark; the mark does not follow the
// selection.
struct RowMarkCounter {
  // 1 means that no row has been made yet; the first CSRoleSelectItemRender sets it to 2, and
  // nothing here sets it back.
  int index = 1;
};

// A role row or a create row, built from the row layout of the window.
class CSRoleSelectItemRender : public SelectRoleRowCell {
 public:
  explicit CSRoleSelectItemRender(nlohmann::json row_layout) : SelectRoleRowCell(std::move(row_layout), {260, 110}) {}

 protected:
  void CreateChild() override {
    BuildFromLayout();
    FindRowNodes("img_head");
    if (engine::Node* prof = FindNode("img_prof")) prof->SetVisible(false);
    if (create_) create_->EnableOutline({0, 0, 0}, 1);
    if (name_) name_->EnableOutline({0, 0, 0}, 1);
    if (info_) info_->EnableOutline({0, 0, 0}, 1);
    RowMarkCounter& counter = Globals().Slot<RowMarkCounter>();
    // Must be read before the next line changes the counter, or the first row would hide its mark
    // too.
    if (engine::Node* mark = FindNode("select_effect")) mark->SetVisible(counter.index == 1);
    if (counter.index == 1) counter.index = 2;
  }
  void ShowCreateRow() override {
    SetPlainRich(name_, "", 22);
    SetPlainRich(info_, "", 20);
  }
  void ShowRole(const RoleListEntry& r) override {
    if (head_) {
      // The layout's size is put back after the load, since a new texture can resize the image.
      const engine::Size box = head_->GetContentSize();
      // The picture number is the avatar plus the sex, so avatar 100 with sex 1 loads
      // big_head_101. Widening to 64 bits first keeps a large avatar number from overflowing in
      // the sum.
      head_->LoadTexture(ResPath::GetRoleHead("big_head_" + std::to_string(std::int64_t{r.avatar} + r.sex)));
      head_->SetContentSize(box);
    }
    SetPlainRich(name_, r.role_name, 22);
    // Profession 1 with a job level above 0 takes its name from entry 4; the other roles use their
    // own profession number.
    const int prof = (r.prof == 1 && r.job_lv > 0) ? 4 : r.prof;
    const std::string prof_name = Language::Get("Common", "ProfName", prof).value_or(std::to_string(prof));
    SetPlainRich(info_, FormatText("%s Lv.%s", prof_name, std::to_string(r.level)), 20);
  }
};

// Both alerts are modal and ignore clicks elsewhere, so a stray click does not dismiss the
// question.
ViewPtr<Alert> MakeAlert(int z) {
  ViewPtr<Alert> a = MakeView<Alert>();
  a->zorder = z;
  a->SetModal(true);
  a->SetIsAnyClickClose(false);
  return a;
}
}  // namespace

CombineSelectRoleView::CombineSelectRoleView() {
  close_mode = CloseMode::CloseDestroy;
  zorder = ZORDER_LOGIN;
  is_async_load = false;
  SetIsAnyClickClose(true);
  config_tab = {XuiConfigEntry{"role_select_ui_cfg", 1, {0}}};
  texture_path_list = {"res/xui/role_create.png", "res/xui/login.png", "res/xui/personalization_head_qipao.png"};
}

CombineSelectRoleView::~CombineSelectRoleView() = default;

void CombineSelectRoleView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times > 1) return;
  const engine::Size screen = FitRoleWindowToScreen(GetRootNode());
  if (engine::Node* c = GetNode("layout_select_container")) c->SetPosition(screen.width / 2, screen.height / 2);
  preview_.Create(GetNode("role_model_layout"));
  XUI::AddClickEventListener(GetNode("btn_return"), [this](engine::Node*) { ClickReturn(); });
  XUI::AddClickEventListener(GetNode("btn_enter"), [this](engine::Node*) { ClickEnter(); });
  XUI::AddClickEventListener(GetNode("btn_del"), [this](engine::Node*) { DelHandler(); });
  // The interval of -10 lets neighbouring rows overlap by 10.
  CreateRoleList(
      [](const nlohmann::json& row) {
        return engine::RefPtr<BaseRender>(engine::MakeRef<CSRoleSelectItemRender>(row));
      },
      -10);
}

void CombineSelectRoleView::CreateRoleList(const RoleRowMaker& make_row, double interval) {
  const XuiPlaceholder p = GetPlaceholder("ph_role_list_view").value_or(XuiPlaceholder{});
  const nlohmann::json row_layout = GetPlaceholder("ph_role_select_item").value_or(XuiPlaceholder{}).template_node;
  role_list_view = std::make_unique<ListView>();
  // The list calls the maker whenever it needs a cell, after this method has returned, so the
  // maker and the row layout are captured by value.
  role_list_view->Create(
      GetNode("layout_combine_role"), p.x, p.y, p.w, p.h, [make_row, row_layout] { return make_row(row_layout); },
      ListView::Direction::Vertical, 300);
  role_list_view->SetItemsInterval(interval);
  // Each selection goes through OnClickItem, whichever row type the maker builds.
  role_list_view->SetSelectCallBack([this](BaseRender* cell, int) { OnClickItem(cell); });
}

void CombineSelectRoleView::ShowIndexCallBack(int /*tab*/) { UpdateRoleList(); }

void CombineSelectRoleView::CloseCallBack() { preview_.Stop(); }

void CombineSelectRoleView::ReleaseCallBack() {
  // The preview goes with the window's nodes; CloseCallBack only stops it.
  preview_.Release();
  role_list_view.reset();
  select_role_vo.reset();
  limit_alert.reset();
  del_alert.reset();
}

void CombineSelectRoleView::OpenRoleSelect() {
  SetRoleSelectVisible(true);
  UpdateRoleList();
}

void CombineSelectRoleView::UpdateRoleList() {
  if (!role_list_view || !GameVoManager::Instance) return;
  // The rows go in first, as the jump and the selection work on the new data.
  role_list_view->SetDataList(MakeRows());
  role_list_view->JumpToTop();
  role_list_view->SelectIndex(1);
}

std::vector<SelectRoleRow> CombineSelectRoleView::MakeRows() {
  // Reads the account's record afresh, so a role deleted or added there shows at the next update;
  // without the record the last list stays.
  role_data_list = GameVoManager::Instance ? GameVoManager::Instance->GetUserVo().GetRoleList() : role_data_list;
  std::vector<SelectRoleRow> rows;
  // Roles come first, then create rows up to a total of three: one role leaves two create rows,
  // three or more leave none.
  for (const RoleListEntry& r : role_data_list) rows.push_back({false, r});
  while (rows.size() < 3) rows.push_back({true, {}});
  return rows;
}

void CombineSelectRoleView::OnClickItem(BaseRender* cell) {
  const SelectRoleRow* row = cell ? cell->GetDataAs<SelectRoleRow>() : nullptr;
  if (!row) return;
  if (row->is_create) {
    // Checked before anything opens, so a refused player stays in this window with the alert over
    // it.
    if (IsLimitCreateRoleWithSpid()) return;
    if (LoginController::Instance) LoginController::Instance->DoOpenCreateRoleView();
    Close();
    return;
  }
  // Kept as a copy, since UpdateRoleList replaces the rows and role_data_list.
  select_role_vo = row->role;
  PreviewRole(row->role);
}

void CombineSelectRoleView::PreviewRole(const RoleListEntry& role) {
  preview_.Show(role.sex, role.prof);
  if (auto* img = GetNode<engine::ImageView>("role_desc_layout")) {
    // With job level 0, profession 2 loads title_prof2; with another job level it loads
    // title_prof1_2.
    const std::string name =
        role.job_lv == 0 ? "title_prof" + std::to_string(role.prof) : "title_prof1_" + std::to_string(role.prof);
    const engine::Size box = img->GetContentSize();
    img->LoadTexture(ResPath::GetRoleCreate(name));
    img->SetContentSize(box);
  }
}

void CombineSelectRoleView::ClickReturn() {
  // The choice is dropped so that a later opening cannot enter with a role left over from this
  // one.
  select_role_vo.reset();
  SetRoleSelectVisible(false);
  Close();
  if (LoginController::Instance) LoginController::Instance->CreateRoleViewReturnLogin();
}

void CombineSelectRoleView::ClickEnter() {
  if (!select_role_vo) {
    SysMsgCtrl::Float(Language::Text("Login", "SelectRole"));
    return;
  }
  // The local copy stays valid for the cache write below, even if entering the game releases this
  // window and clears select_role_vo.
  const RoleListEntry chosen = *select_role_vo;
  if (LoginController::Instance) LoginController::Instance->TryEnterGameServer(&chosen);
  if (engine::DataCache* cache = engine::Services::Get().data_cache)
    cache->Set("LAST_SELECT_ROLE", std::to_string(chosen.role_id));
}

void CombineSelectRoleView::DelHandler() {
  // The callback holds no role of its own: DelRole reads select_role_vo when the player confirms,
  // and tests it again because it may be empty by then.
  if (select_role_vo) OpenDelAlert(*select_role_vo, [this] { DelRole(); });
}

void CombineSelectRoleView::OpenDelAlert(const RoleListEntry& role, std::function<void()> del) {
  if (!del_alert) del_alert = MakeAlert(ZORDER_MAX);
  const bool in_guild = !role.guild_name.empty();
  // Text and callback are set at each opening because the alert is shared by all the roles.
  del_alert->SetLableString(Language::Text("RoleCreate", in_guild ? "DelGuildTip" : "DelTip"));
  // A role in a guild gets the guild tip and an empty callback, so confirming deletes nothing.
  // Setting the empty one also clears the callback left by the role before.
  del_alert->SetOkFunc(in_guild ? std::function<void()>{} : std::move(del));
  del_alert->Open();
}

void CombineSelectRoleView::DelRole() {
  if (select_role_vo && LoginController::Instance) LoginController::Instance->SendDelRoleReq(select_role_vo->role_id);
}

bool CombineSelectRoleView::IsLimitCreateRoleWithSpid() {
  if (!GameVoManager::Instance) return false;
  const UserVo& u = GameVoManager::Instance->GetUserVo();
  const std::pair<int, int> limit = u.GetCreateRoleLimitInfo();
  // A day count of 0 or less, or an unknown server opening time, switches the limit off.
  if (limit.first <= 0 || u.open_time <= 0) return false;
  const double age = TimeCtrl::ServerNow() - static_cast<double>(u.open_time);
  // Stays 0 for an account without roles, which is below any positive level limit.
  int max_level = 0;
  for (const RoleListEntry& r : u.GetRoleList()) max_level = std::max(max_level, r.level);
  // Both conditions must hold. With a limit of 7 days and level 50, a server open for 8 days
  // (691200 seconds, above 604800) refuses an account whose best role is level 49 and accepts one
  // with level 50. Exactly 7 days is still accepted.
  if (age > static_cast<double>(limit.first) * 86400 && max_level < limit.second) {
    AlertCantCreateRole();
    return true;
  }
  return false;
}

void CombineSelectRoleView::AlertCantCreateRole() {
  // The button texts do not change, so they are set only when the alert is made.
  if (!limit_alert) {
    limit_alert = MakeAlert(ZORDER_MAX);
    limit_alert->SetOkString(Language::Text("Common", "Confirm"));
    limit_alert->SetCancelString(Language::Text("Common", "Cancel"));
  }
  limit_alert->SetLableString(Language::Text("Common", "CreateRoleLimitTip"));
  limit_alert->Open();
}

void CombineSelectRoleView::SetRoleSelectVisible(bool shown) {
  role_select_view_is_show = shown;
  // The login panels are hidden exactly while this window shows; switching both here keeps them
  // from overlapping or both being gone.
  RoleCreateView::SetLoginPanelsHidden(shown);
  if (engine::Layout* root = GetRootNode()) root->SetVisible(shown);
}

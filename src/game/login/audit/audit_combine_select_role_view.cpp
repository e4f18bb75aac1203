/*
 * Varies the role selection window with rows that carry their own delete stamp and a list that
 * comes to rest on whole rows. The base class still supplies the role data, the selection and the
 * enter, return and delete steps; this code passes its own row type to CreateRoleList. A touch
 * that ends on the list and each refill of it both lead to OnScrollChange, which does the
 * snapping.
 */
#include "game/login/audit/audit_combine_select_role_view.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/list_view.h"
#include "engine/text.h"
#include "game/common/alert.h"
#include "game/common/language.h"
#include "game/common/layout_cell.h"
#include "game/common/res_path.h"
#include "game/common/xui.h"
#include "game/login/login_controller.h"
#include "game/login/select_role_row_cell.h"
#include "runtime/format_text.h"

namespace {

class AuditRoleSelectItemRender : public SelectRoleRowCell {
 public:
  // The row holds the view as a plain pointer and does not own it, so the view has to outlive its
  // rows; it drops the list in ReleaseCallBack.
  AuditRoleSelectItemRender(nlohmann::json row_layout, AuditCombineSelectRoleView* view)
      : SelectRoleRowCell(std::move(row_layout), {300, 143}), view_(view) {}

  // The delete alert for this row's role.
  void OnDelHandler() {
    const SelectRoleRow* row = GetDataAs<SelectRoleRow>();
    if (!row || row->is_create || !view_) return;
    // The role is copied because the alert's answer comes later, when this row may show other data
    // or be gone. The deletion then still goes to the role whose stamp was clicked.
    const RoleListEntry role = row->role;
    view_->OpenDelAlert(role, [role] { DelRole(role); });
  }
  static void DelRole(const RoleListEntry& role) {
    if (LoginController::Instance) LoginController::Instance->SendDelRoleReq(role.role_id);
  }

 protected:
  void CreateChild() override {
    BuildFromLayout();
    FindRowNodes("img_prof");
    prof_ = FindNode<engine::RichText>("rich_prof");
    stamp_ = FindNode("del_stamp");
    if (engine::Node* mark = FindNode("img_select")) mark->SetVisible(false);
    if (stamp_) stamp_->SetVisible(false);
    // Attached once per cell; the handler reads the row's data at the click, so it stays right
    // when the cell gets another role.
    XUI::AddClickEventListener(stamp_, [this](engine::Node*) { OnDelHandler(); });
  }

  void ShowCreateRow() override {
    // A cell may have shown a role before, so its stamp and texts are cleared, not just left
    // alone.
    if (stamp_) stamp_->SetVisible(false);
    for (engine::RichText* rich : {name_, info_, prof_}) SetPlainRich(rich, "", kTextSize);
  }
  void ShowRole(const RoleListEntry& r) override {
    if (stamp_) stamp_->SetVisible(true);
    // Heads exist for professions 1 to 3 of either sex.
    const bool has_head = r.prof >= 1 && r.prof <= 3 && (r.sex == 0 || r.sex == 1);
    if (head_ && has_head) {
      // Loading a texture can change the image's size, so the layout's size is kept and put back
      // afterwards.
      const engine::Size box = head_->GetContentSize();
      // Two heads per profession, numbered from 1 to 6: profession 2 with sex 1 gives (2 - 1) * 2
      // + 1 + 1 = 4.
      head_->LoadTexture(ResPath::GetAuditRoleCreate("small_head_" + std::to_string((r.prof - 1) * 2 + r.sex + 1)));
      head_->SetContentSize(box);
    } else if (head_) {
      head_->SetVisible(false);
      Log("[AuditRoleSelectItemRender] no head for profession ", r.prof, " and sex ", r.sex);
    }
    SetPlainRich(name_, r.role_name, kTextSize);
    SetPlainRich(info_, FormatText("LV.%s", std::to_string(r.level)), kTextSize);
    // A profession without a name in the language table shows its number.
    SetPlainRich(prof_, Language::Get("Common", "ProfName", r.prof).value_or(std::to_string(r.prof)), kTextSize);
  }

 private:
  static constexpr double kTextSize = 22;

  AuditCombineSelectRoleView* view_;
  engine::RichText* prof_ = nullptr;
  engine::Node* stamp_ = nullptr;
};

}  // namespace

AuditCombineSelectRoleView::AuditCombineSelectRoleView() {
  texture_path_list = {"res/xui/audit_role_create.png"};
  config_tab = {XuiConfigEntry{"audit_role_select_ui_cfg", 1, {0}}};
}

void AuditCombineSelectRoleView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times > 1) return;
  FitRoleWindowToScreen(GetRootNode());
  XUI::AddClickEventListener(GetNode("btn_return"), [this](engine::Node*) { ClickReturn(); });
  XUI::AddClickEventListener(GetNode("btn_enter"), [this](engine::Node*) { ClickEnter(); });
  CreateRoleList(
      [this](const nlohmann::json& row) {
        return engine::RefPtr<BaseRender>(engine::MakeRef<AuditRoleSelectItemRender>(row, this));
      },
      kRowInterval);
  engine::ListView* list = role_list_view->GetView();
  if (list)
    list->AddTouchEventListener([this](engine::Node*, engine::TouchPhase phase, const engine::Touch&) {
      // A cancelled touch counts as well, or a drag that is interrupted would leave the list
      // standing between rows.
      if (phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Cancelled)
        OnScrollChange(kScrollEventEnded);
    });
}

void AuditCombineSelectRoleView::ReleaseCallBack() {
  role_list_view.reset();
  select_role_vo.reset();
  limit_alert.reset();
}

void AuditCombineSelectRoleView::UpdateRoleList() {
  CombineSelectRoleView::UpdateRoleList();
  // Runs after the base has filled the list and jumped to the top, so the snap works on the new
  // position.
  OnScrollChange(kScrollEventEnded);
}

void AuditCombineSelectRoleView::OnScrollChange(int event_type) {
  engine::ListView* list = role_list_view ? role_list_view->GetView() : nullptr;
  if (event_type != kScrollEventEnded || !list) return;
  const engine::Vec2 at = list->GetInnerContainerPosition();
  // Rounds to the nearest multiple of the row step: at -400, -400 / 163 is about -2.45, which
  // rounds to -2 and gives -326.
  const double snapped = std::round(at.y / kRowStep) * kRowStep;
  // A list already on a multiple starts no scroll.
  if (snapped != at.y) list->ScrollToPosition({at.x, snapped}, kSnapSeconds);
}

void AuditCombineSelectRoleView::OnClickScrollHandler(int direction) {
  engine::ListView* list = role_list_view ? role_list_view->GetView() : nullptr;
  if (!list) return;
  page_ = direction == 2 ? page_ + 1 : std::max(0, page_ - 1);
  const engine::Vec2 top = list->GetInnerContainerPosition();
  // The jump only serves to read where the container stands at the top. The old position is put
  // back at once, so that the scroll below starts from where the list stood.
  list->JumpToTop();
  const engine::Vec2 first = list->GetInnerContainerPosition();
  list->SetInnerContainerPosition(top);
  // One page is one row step: page 2 places the container 2 * 163 = 326 above its position at the
  // top.
  list->ScrollToPosition({first.x, first.y + page_ * kRowStep}, kSnapSeconds);
}

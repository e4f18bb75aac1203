/*
 * Builds two lists, the group buttons and the achievements of the selected group, and keeps them
 * in step with AchieveData. InitPage makes both and binds to the state-change event, whose handler
 * rebuilds the buttons and selects the first. A pick passes through SelectCallBack, which records
 * the index and type of an open group and refills the second list from that type. DeleteMe undoes
 * InitPage and copes with nothing having been built.
 */
#include "game/achieve/achieve_achievement_page.h"

#include <string>

#include "engine/widgets.h"
#include "game/achieve/achieve_data.h"
#include "game/common/layout_list.h"
#include "game/common/res_path.h"
#include "game/common/xui_base_view.h"
#include "game/events/achievement_event_type.h"
#include "game/sysmsg/sys_msg_ctrl.h"

namespace {

// Hands back null when no list could be made, so callers test the result before using it. The
// buttons flag picks both the row renderer and the margin.
std::unique_ptr<ListView> MakeList(XuiBaseView& view, const char* area, const char* row, const char* name,
                                   bool buttons) {
  engine::Node* parent = view.GetNode("layout_achieve_achievement");
  const LayoutListStyle style{
      .name = name, .interval = AchieveAChieveMentPage::kSpacing, .margin = buttons ? 2.0 : 3.0, .z = 10};
  auto list = buttons ? MakeLayoutList<BtnRender>(view, parent, area, row, style)
                      : MakeLayoutList<AchieveRender>(view, parent, area, row, style);
  if (!list) return list;
  list->SetDelayCreateCount(AchieveAChieveMentPage::kDelayCreate);
  list->SetTailMaskImg(engine::ImageView::Create(ResPath::GetCommon("list_tail")));
  list->JumpToTop();
  return list;
}

}  // namespace

std::vector<AchieveGroupBtn> AchieveAChieveMentPage::BuildButtons() {
  return achieve_ui::BuildGroupButtons(AchieveData::Instance ? AchieveData::Instance->GetGroup() : 0);
}

void AchieveAChieveMentPage::InitPage(XuiBaseView* window) {
  // Clears any earlier set-up first; otherwise a second call would leave the old lists attached to
  // their parent.
  DeleteMe();
  view = window;
  if (!view) return;
  btn_list = MakeList(*view, "ph_achieve_btn_list", "ph_achieve_btn_item", "btn_list", true);
  if (btn_list) {
    btn_list->SetSelectCallBack([this](BaseRender* cell, int position) { SelectCallBack(cell, position); });
    btn_list->SetDataList(BuildButtons());
  }
  achieve_list = MakeList(*view, "ph_achieve_list", "ph_achieve_item", "achieve_list", false);
  if (achieve_list && achieve_list->GetView()) {
    // The guide is given a raw pointer to the list and the dictionary one to the guide, so
    // DeleteMe releases them in the order token, guide, list.
    award_guide_ = std::make_unique<ListGuide>(achieve_list.get());
    guide_token_ = ClientCommonButtonDic::Set(CommonButtonType::ACHIEVE_AWARD_LIST_VIEW, award_guide_.get());
  }
  state_binding_ = ScopedBinding(
      GlobalEventSystem::Bind(AchievementEventType::ACHIEVE_STATE_CHANGE, [this](int) { OnStateChange(); }));
}

void AchieveAChieveMentPage::OnStateChange() {
  if (!btn_list) return;
  btn_list->SetDataList(BuildButtons());
  SelectFirstButton();
}

void AchieveAChieveMentPage::SelectFirstButton() {
  if (btn_list) btn_list->SelectIndex(1);
}

void AchieveAChieveMentPage::SelectCallBack(BaseRender* cell, int position) {
  const AchieveGroupBtn* b = cell ? cell->GetDataAs<AchieveGroupBtn>() : nullptr;
  if (!b) return;
  if (!achieve_ui::IsGroupOpen(b->type)) {
    if (SysMsgCtrl::Instance) SysMsgCtrl::Instance->FloatingTopRightText(achieve_ui::GroupCondText(b->type));
    // The mark goes back to the group the list still shows.
    if (btn_list) btn_list->ChangeToIndex(current_btn_index);
    return;
  }
  // Reached for open groups only, so a refused pick leaves both fields on the group whose
  // achievements are still listed.
  current_btn_index = position;
  current_type = b->type;
  FillAchieveList();
  if (achieve_list) achieve_list->SelectIndex(1);
}

void AchieveAChieveMentPage::FillAchieveList() {
  if (!achieve_list) return;
  achieve_list->SetDataList(AchieveData::Instance ? AchieveData::Instance->GetAchieveListData(current_type)
                                                  : std::vector<AchieveEntry>{});
}

void AchieveAChieveMentPage::UpdateData(const nlohmann::json& param_t) {
  if (!view || !btn_list || !param_t.is_object() || !param_t.contains("all")) return;
  for (int i = 1; i <= kFlaggedButtons; ++i)
    if (auto* b = dynamic_cast<BtnRender*>(btn_list->GetItemAt(i))) b->SetRemindFlag();
  // Fills from the type remembered before the flush, so it comes before button 1 is selected.
  FillAchieveList();
  SelectFirstButton();
}

void AchieveAChieveMentPage::DeleteMe() {
  // The binding goes first, so a state change cannot reach lists that are being torn down.
  state_binding_.Reset();
  guide_token_.Reset();
  award_guide_.reset();
  if (btn_list && btn_list->GetView()) btn_list->GetView()->RemoveFromParent();
  if (achieve_list && achieve_list->GetView()) achieve_list->GetView()->RemoveFromParent();
  btn_list.reset();
  achieve_list.reset();
  view = nullptr;
}

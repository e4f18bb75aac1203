/*
 * Builds two linked lists, the group buttons and the selected group's achievements, and keeps them
 * in step with the achievement model. InitPage creates the lists and subscribes to role attribute,
 * remind and achievement data events. Picking a button runs SelectCallBack, which stores the group
 * in current_type, the field FillAchieveList reads whenever the rows are reloaded. UpdateData
 * compares the group's present number with the one stored at selection to decide whether the
 * buttons need a new order. DeleteMe takes the parts down in dependency order.
 */
#include "game/activity/activity_achieve_page.h"

#include <algorithm>
#include <string>

#include "engine/text.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_name.h"
#include "game/common/xui_base_view.h"
#include "game/events/achievement_event_type.h"
#include "game/events/object_event_type.h"
#include "game/events/other_event_type.h"
#include "game/role/role_data.h"

namespace {

constexpr double kSpacing = 5;

// The flag picks both the row class and the margin, 2 for buttons and 3 for achievements. The
// result can be null, so callers test it before use.
std::unique_ptr<ListView> MakeList(XuiBaseView& view, const char* area_name, const char* item_name,
                                   const char* list_name, bool buttons) {
  engine::Node* parent = view.GetNode("layout_achivement");
  const LayoutListStyle style{.name = list_name, .interval = kSpacing, .margin = buttons ? 2.0 : 3.0, .z = 10};
  auto list = buttons ? MakeLayoutList<BtnRender>(view, parent, area_name, item_name, style)
                      : MakeLayoutList<AchieveRender>(view, parent, area_name, item_name, style);
  if (list) list->JumpToTop();
  return list;
}

}  // namespace

std::vector<AchieveGroupBtn> ActivityAchievePage::BuildButtons() {
  // The indexed groups from 1 up to the first one without an entry; claimable ones first.
  std::vector<AchieveGroupBtn> out;
  if (!AchieveData::Instance) return out;
  const std::map<int, int>& index = AchieveData::Instance->GetMinIndexT();
  for (int g = 1; g <= kFlaggedButtons; ++g) {
    auto it = index.find(g);
    if (it == index.end()) break;
    out.push_back({Language::Get("Achieve", "Name", g).value_or(""), g, it->second});
  }
  // A higher min_num goes first and equal ones fall back to the group number: groups 1, 2, 3 with
  // 0, 2, 0 come out as 2, 1, 3.
  std::stable_sort(out.begin(), out.end(), [](const AchieveGroupBtn& a, const AchieveGroupBtn& b) {
    return a.min_num != b.min_num ? a.min_num > b.min_num : a.type < b.type;
  });
  return out;
}

void ActivityAchievePage::InitPage(XuiBaseView* window) {
  view = window;
  if (!view) return;
  if (!btn_list) {
    btn_list = MakeList(*view, "ph_achievebtn_list", "ph_btn_item", "achieve_btn_list", true);
    if (btn_list) {
      btn_list->SetSelectCallBack([this](BaseRender* cell, int position) { SelectCallBack(cell, position); });
      btn_list->SetDataList(BuildButtons());
    }
  }
  if (!achieve_list) {
    achieve_list = MakeList(*view, "ph_achieve_list", "ph_achieve_item", "achieve_list", false);
    if (achieve_list && achieve_list->GetView()) {
      // The guide is built on a raw pointer to achieve_list, so it must not outlive that list.
      award_guide_ = std::make_unique<ListGuide>(achieve_list.get());
      guide_token_ = ClientCommonButtonDic::Set(CommonButtonType::ACHIEVE_AWARD_LIST_VIEW, award_guide_.get());
    }
  }
  attr_binding_ = ScopedBinding(GlobalEventSystem::Bind(ObjectEventType::MAIN_ROLE_ATTR_CHANGE,
                                                        [this](int, std::int64_t, std::int64_t) { FlushPoints(); }));
  remind_binding_ =
      ScopedBinding(GlobalEventSystem::Bind(OtherEventType::REMIND_CAHANGE, [this](const std::string& name, int) {
        if (name == RemindName::AchieveAchievement) RemindFlagRefresh();
      }));
  data_binding_ = ScopedBinding(GlobalEventSystem::Bind(AchievementEventType::ACHIEVE_DATA_CHANGE,
                                                        [this] { UpdateData(nlohmann::json::object()); }));
  RemindFlagRefresh();
}

void ActivityAchievePage::SelectCallBack(BaseRender* cell, int position) {
  const AchieveGroupBtn* b = cell ? cell->GetDataAs<AchieveGroupBtn>() : nullptr;
  if (!b) return;
  current_btn_index = position;
  current_type = b->type;
  FillAchieveList();
  if (achieve_list) achieve_list->SelectIndex(1);
  // The group's number at selection time is the baseline for UpdateData; a group without an entry
  // counts as 0.
  const std::map<int, int> index = AchieveData::Instance ? AchieveData::Instance->GetMinIndexT() : std::map<int, int>{};
  auto it = index.find(current_type);
  last_selec_min_num = it == index.end() ? 0 : it->second;
}

void ActivityAchievePage::FillAchieveList() {
  if (achieve_list && AchieveData::Instance)
    achieve_list->SetDataList(AchieveData::Instance->GetAchieveListData(current_type));
}

void ActivityAchievePage::RemindFlagRefresh() {
  // The index is a position in the sorted list, not a group number. The cast yields null where no
  // button row exists, which skips that position.
  if (btn_list)
    for (int i = 1; i <= kFlaggedButtons; ++i)
      if (auto* b = dynamic_cast<BtnRender*>(btn_list->GetItemAt(i))) b->SetRemindFlag();
  FillAchieveList();
}

void ActivityAchievePage::UpdateData(const nlohmann::json& /*param_t*/) {
  if (!view || !btn_list) return;
  const std::map<int, int> index = AchieveData::Instance ? AchieveData::Instance->GetMinIndexT() : std::map<int, int>{};
  auto it = index.find(current_type);
  const int now = it == index.end() ? 0 : it->second;
  // A stored 2 that is now 0 means the group lost its claim to the front, so the buttons are
  // sorted again and the first is selected. From 2 to 1 the order and the selection stay.
  if (last_selec_min_num > 0 && now == 0) {
    btn_list->SetDataList(BuildButtons());
    btn_list->SelectIndex(1);
  } else {
    // A page set up before the achievement data arrived has an empty button list, which gets its
    // rows here.
    if (btn_list->GetCount() == 0) btn_list->SetDataList(BuildButtons());
    btn_list->SelectIndex(current_btn_index);
  }
  FlushPoints();
}

void ActivityAchievePage::FlushPoints() {
  if (!view) return;
  if (auto* t = view->GetNode<engine::Text>("txt_achieve_point"))
    t->SetString(std::to_string(RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_ACHIEVE_VALUE) : 0));
}

void ActivityAchievePage::DeleteMe() {
  // The handlers capture this and use the lists, so the bindings go first. The guide token
  // follows, then the guide it was registered with, and only later the list that guide points to.
  attr_binding_.Reset();
  remind_binding_.Reset();
  data_binding_.Reset();
  guide_token_.Reset();
  award_guide_.reset();
  if (btn_list && btn_list->GetView()) btn_list->GetView()->RemoveFromParent();
  if (achieve_list && achieve_list->GetView()) achieve_list->GetView()->RemoveFromParent();
  btn_list.reset();
  achieve_list.reset();
  view = nullptr;
}

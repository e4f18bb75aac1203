/*
 * Lists the achievements of the job change as rows with progress, awards and a claim button.
 * BuildEntries makes one entry per id in the table and orders them by claim state; the list hands
 * each entry to a row, whose OnFlush draws it. A claim only sends a request, and the rows change
 * when ACHIEVE_DATA_CHANGE makes FlushViewInfo rebuild the whole list. The binding and the list
 * are made on the first load and dropped at release.
 */
#include "game/role/changejob/job_change_achieve_view.h"

#include <algorithm>
#include <string>

#include "audio/audio_manager.h"
#include "engine/text.h"
#include "game/achieve/achieve_ctrl.h"
#include "game/bag/item_data.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/events/achievement_event_type.h"
#include "game/operate_activity/operate_give_gift_awar_render.h"
#include "game/role/changejob/change_job_list.h"
#include "game/role/changejob/vocation_exchange_config.h"
#include "game/role/role_data.h"
#include "runtime/format_text.h"

void ChangeJobAchieveAwardItem::CreateChild() {
  BuildFromLayout();
  stamp_ = FindNode("img_stamp");
  // Hidden until OnFlush finds the entry claimed.
  if (stamp_) stamp_->SetVisible(false);
  btn_ = FindNode<engine::Button>("btn_operate");
  // The template's award area is a plain layout: the strip fills it.
  if (engine::Node* holder = FindNode("ph_cells_list")) {
    award_list_ = std::make_unique<ListView>();
    const engine::Size size = holder->GetContentSize();
    award_list_->Create(holder, 0, 0, size.width, size.height, MakeRenderFactory<OperateGiveGiftAwarRender>(),
                        ListView::Direction::Horizontal, 99);
    award_list_->SetItemsInterval(6);
  }
  XUI::SetRichTextVerticalSpace(FindNode("rich_way"), 6);
  XUI::AddClickEventListener(btn_, [this](engine::Node*) { OnFetchAward(); });
}

void ChangeJobAchieveAwardItem::OnFlush() {
  const ChangeJobAchieveEntry* e = GetDataAs<ChangeJobAchieveEntry>();
  if (!e) return;
  SetName("job_award_" + std::to_string(e->index));
  // finish and reward together give three cases: claimable (1, 0), claimed (1, 1) and everything
  // else, which gets neither the button nor the stamp. BuildEntries sorts by the same tests, so
  // the two places must change together.
  const bool claimable = e->state.finish == 1 && e->state.reward == 0;
  const bool claimed = e->state.finish == 1 && e->state.reward == 1;
  if (btn_) {
    btn_->SetEnabled(claimable);
    btn_->SetBright(claimable);
  }
  if (stamp_) stamp_->SetVisible(claimed);
  if (auto* icon = FindNode<engine::ImageView>("img_icon1"))
    icon->LoadTexture(ResPath::GetJobChangePath("achieve_title" + std::to_string(e->index)));
  // Only the first condition counts, the same one whose event supplies e->count. Without a config
  // or conditions the target is 0.
  const int need = e->config && !e->config->conds.empty() ? e->config->conds.front().count : 0;
  // A finished entry shows the full target whatever the counter says: with a target of 5 and a
  // count of 2 it reads 5 of 5 once finish is 1.
  const int shown = e->state.finish == 1 ? need : e->count;
  const VocationExchangeCfg cfg = GetVocationExchangeCfg().value_or(VocationExchangeCfg{});
  std::string name = e->config ? e->config->name : std::string();
  // The third entry takes its name from the table by the role's profession, counted from 1:
  // profession 2 reads replace_name[1]. A profession outside the list, or no role data, leaves the
  // name empty instead of falling back to the achievement's own.
  if (e->index == 3) {
    const std::int64_t prof = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_PROF) : 0;
    name = prof >= 1 && prof <= static_cast<std::int64_t>(cfg.replace_name.size())
               ? cfg.replace_name[static_cast<std::size_t>(prof - 1)]
               : std::string();
  }
  if (auto* txt = FindNode<engine::RichText>("txt_name"))
    RichTextUtil::ParseRichText(txt, FormatText(Language::Text("Role", "ChangeJobAchieve"), name, shown, need), 24);
  if (auto* way = FindNode<engine::RichText>("rich_way")) {
    // The index counts from 1 while desc counts from 0, so entry 1 reads desc[0]. An index beyond
    // the list writes an empty text over the previous one.
    const std::size_t p = static_cast<std::size_t>(e->index);
    RichTextUtil::ParseRichText(way, p >= 1 && p <= cfg.desc.size() ? cfg.desc[p - 1] : std::string(), 20);
  }
  if (award_list_) {
    // Stays empty when the entry has no config, and setting it then clears the strip.
    std::vector<AwardRecord> awards;
    if (e->config) {
      for (const AchieveAward& a : e->config->awards) {
        AwardRecord r;
        r.id = a.id;
        r.count = a.count;
        r.bind = a.bind;
        awards.push_back(r);
      }
    }
    award_list_->SetDataList(ItemData::AwardsToItems(awards));
  }
}

// Sends the claim without checking the state itself; OnFlush enables the button only for claimable
// entries. Nothing is marked as claimed here, so the row keeps its look until the list is rebuilt.
void ChangeJobAchieveAwardItem::OnFetchAward() {
  const ChangeJobAchieveEntry* e = GetDataAs<ChangeJobAchieveEntry>();
  if (!e || !AchieveCtrl::Instance) return;
  AchieveCtrl::Instance->SendAchieveRewardReq(e->achieve_id);
}

JobChangeAchieveView::JobChangeAchieveView() : XuiBaseView(ViewName::JobChangeAchieveView) {
  is_modal = true;
  is_async_load = true;
  texture_path_list = {"res/xui/change_job.png", "res/xui/skill.png", "res/xui/achieve.png"};
  using E = XuiConfigEntry;
  config_tab = {E{"common_ui_cfg", 1, {0}}, E{"change_job_ui_cfg", 10, {0}}, E{"common_ui_cfg", 2, {0}}};
  title_path = ResPath::GetJobChangePath("wnd_title_6");
}

JobChangeAchieveView::~JobChangeAchieveView() = default;

void JobChangeAchieveView::LoadCallBack(int /*tab*/, int loaded_times) {
  // Later loads must not build a second list or replace the binding.
  if (loaded_times != 1) return;
  CreateViewElement();
  achieve_binding_ =
      ScopedBinding(GlobalEventSystem::Bind(AchievementEventType::ACHIEVE_DATA_CHANGE, [this] { FlushViewInfo(); }));
}

void JobChangeAchieveView::CreateViewElement() {
  list_ = MakeChangeJobList<ChangeJobAchieveAwardItem>(this, "page_6", "ph_page6_list", "ph_page6_item",
                                                       ListView::Direction::Vertical, 2);
}

std::vector<ChangeJobAchieveEntry> JobChangeAchieveView::BuildEntries() {
  std::vector<ChangeJobAchieveEntry> out;
  const std::optional<VocationExchangeCfg> cfg = GetVocationExchangeCfg();
  if (!cfg) return out;
  for (std::size_t i = 0; i < cfg->achieve_list.size(); ++i) {
    // The index is the position in the table counted from 1. It also selects the title picture,
    // the description and the replaced name, so it must be set before sorting and not renumbered
    // after.
    ChangeJobAchieveEntry e = MakeChangeJobAchieveEntry(static_cast<int>(i + 1), cfg->achieve_list[i]);
    const bool claimable = e.state.finish == 1 && e.state.reward == 0;
    const bool claimed = e.state.finish == 1 && e.state.reward == 1;
    // Smaller values come first: claimable entries are negative, unfinished ones keep their index,
    // claimed ones are multiplied by ten. With 1 claimed, 2 claimable and 3 unfinished the values
    // are 10, -20 and 3, which gives the order 2, 3, 1. Several claimable entries appear with the
    // highest index first. Unfinished and claimed entries stay in separate groups as long as there
    // are fewer than ten entries.
    e.sort = claimable ? -10 * e.index : claimed ? 10 * e.index : e.index;
    out.push_back(std::move(e));
  }
  std::stable_sort(out.begin(), out.end(),
                   [](const ChangeJobAchieveEntry& a, const ChangeJobAchieveEntry& b) { return a.sort < b.sort; });
  return out;
}

void JobChangeAchieveView::FlushViewInfo() {
  if (list_) list_->SetDataList(BuildEntries());
}

void JobChangeAchieveView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void JobChangeAchieveView::ShowIndexCallBack(int tab) { Flush(tab); }

void JobChangeAchieveView::OnFlush(const nlohmann::json& params, int /*tab*/) {
  if (params.contains("all")) FlushViewInfo();
}

void JobChangeAchieveView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void JobChangeAchieveView::ReleaseCallBack() {
  // The binding goes before the list it refreshes; FlushViewInfo also skips a null list_.
  achieve_binding_ = ScopedBinding();
  list_.reset();
}

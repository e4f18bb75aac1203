/*
 * Shows each job's skills in a row of its own and the skills the change teaches and takes away in
 * the window's icon row. Everything is filled in once, on the first load, from the exchange table.
 * The job rows receive their ids as list data and look the clicked one up again, while the
 * window's icons carry their id in the click listener. Both kinds of icon open their tip through
 * ChangeJobSkill.
 */
#include "game/role/changejob/job_change_skill_pre_view.h"

#include <string>

#include "audio/audio_manager.h"
#include "engine/text.h"
#include "game/common/desc_tip.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/role/changejob/change_job_list.h"
#include "game/role/changejob/change_job_skill.h"
#include "game/role/changejob/vocation_exchange_config.h"

namespace {
// One background per job row, in the order in which CreateViewElement passes the jobs: warrior,
// mage, taoist.
constexpr const char* kColourBg[] = {"tips_bg_104", "tips_bg_107", "tips_bg_101"};
}  // namespace

void ChangeJobSkillShowItem::CreateChild() {
  BuildFromLayout();
  for (int i = 1; i <= kIcons; ++i) {
    engine::Node* icon = FindNode("img_icon" + std::to_string(i));
    if (!icon) continue;
    icon->SetTouchEnabled(true);
    // The listener keeps only the icon's position. The id is read from the row's data at the
    // click, so it fits whatever list the row holds by then.
    icon->AddClickEventListener([this, i](engine::Node*) { OnClickSkillIcon(i); });
  }
}

void ChangeJobSkillShowItem::OnFlush() {
  const std::vector<int>* ids = GetDataAs<std::vector<int>>();
  if (!ids) return;
  // Used as a number from 1: row 2 loads bigjob_2 and kColourBg[1]. The range check below keeps
  // any other index out of the three-element array.
  const int p = GetIndex();
  SetName("job_skills_" + std::to_string(p));
  if (auto* name = FindNode<engine::ImageView>("img_name"))
    name->LoadTexture(ResPath::GetJobChangePath("bigjob_" + std::to_string(p)));
  if (auto* bg = FindNode<engine::ImageView>("img_colorbg"); bg && p >= 1 && p <= 3)
    bg->LoadTexture(ResPath::GetCommon(kColourBg[p - 1]));
  // Runs over all the icons even when the list is shorter, so ShowIcon also gets the positions
  // that have no id.
  for (int i = 1; i <= kIcons; ++i)
    ChangeJobSkill::ShowIcon(FindNode<engine::ImageView>("img_icon" + std::to_string(i)), ChangeJobSkill::At(*ids, i));
}

void ChangeJobSkillShowItem::OnClickSkillIcon(int i) {
  const std::vector<int>* ids = GetDataAs<std::vector<int>>();
  if (!ids) return;
  // An icon without an id opens no tip, unlike the window's own icons, which fall back to skill 1.
  if (const std::optional<int> id = ChangeJobSkill::At(*ids, i)) ChangeJobSkill::OpenTip(*id);
}

JobChangeSkillPreView::JobChangeSkillPreView() : XuiBaseView(ViewName::JobChangeSkillPreView) {
  is_modal = true;
  is_async_load = true;
  texture_path_list = {"res/xui/change_job.png", "res/xui/skill.png", "res/xui/achieve.png"};
  using E = XuiConfigEntry;
  config_tab = {E{"common_ui_cfg", 1, {0}}, E{"change_job_ui_cfg", 5, {0}}, E{"common_ui_cfg", 2, {0}}};
  title_path = ResPath::GetJobChangePath("wnd_title_2");
}

JobChangeSkillPreView::~JobChangeSkillPreView() = default;

void JobChangeSkillPreView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times != 1) return;
  CreateViewElement();
  InitEvent();
}

void JobChangeSkillPreView::CreateViewElement() {
  // Without the table an empty config stands in: the list still gets three rows, each without
  // skills.
  const VocationExchangeCfg cfg = GetVocationExchangeCfg().value_or(VocationExchangeCfg{});
  list_ = MakeChangeJobList<ChangeJobSkillShowItem>(this, "page_4", "ph_page4_list", "ph_page4_item",
                                                    ListView::Direction::Horizontal, 1);
  if (list_) list_->SetDataList(std::vector<std::vector<int>>{cfg.warrior_list, cfg.mage_list, cfg.taoist_list});
  XUI::RichTextSetHAlignment(GetNode("rich_page4_tip1"), engine::Text::HAlign::Center);
  XUI::RichTextSetCenter(GetNode("rich_page4_tip2"));
  change_skills_ = cfg.new_skill_list;
  change_skills_.insert(change_skills_.end(), cfg.forget_list.begin(), cfg.forget_list.end());
  // Taught skills come first, so the cut falls on the end of the forgotten ones: 4 taught and 3
  // forgotten make 7 ids, and the last forgotten one is dropped.
  if (change_skills_.size() > static_cast<std::size_t>(kIcons)) change_skills_.resize(kIcons);
  for (int i = 1; i <= kIcons; ++i) {
    auto* img = GetNode<engine::ImageView>("img_page4_icon" + std::to_string(i));
    if (!img) continue;
    // A missing id counts as skill 1, for the icon and the tip alike.
    const int id = ChangeJobSkill::At(change_skills_, i).value_or(1);
    ChangeJobSkill::ShowIcon(img, id);
    img->SetTouchEnabled(true);
    // The id is captured by value, so a click does not depend on change_skills_, which
    // ReleaseCallBack clears.
    img->AddClickEventListener([this, id](engine::Node*) { OnClickSkillIcon(id); });
  }
}

void JobChangeSkillPreView::InitEvent() {
  XUI::AddClickEventListener(GetNode("btn_page4_help"), [this](engine::Node*) { OnClickHelp(); });
}

void JobChangeSkillPreView::OnClickSkillIcon(int skill_id) { ChangeJobSkill::OpenTip(skill_id); }

void JobChangeSkillPreView::OnClickHelp() {
  if (DescTip::Instance)
    DescTip::Instance->SetContent(Language::Text("Role", "SkillDescContent2"),
                                  Language::Text("Role", "SkillDescTitle2"));
}

void JobChangeSkillPreView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void JobChangeSkillPreView::ShowIndexCallBack(int tab) { Flush(tab); }

void JobChangeSkillPreView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void JobChangeSkillPreView::ReleaseCallBack() {
  // CreateViewElement assigns both members afresh, so nothing from this load carries over into the
  // next one.
  list_.reset();
  change_skills_.clear();
}

/*
 * Builds one rich text inside the panel and refills it on each flush, first from the task list and
 * then from the role's level. When several sources match, the later one replaces the background of
 * the earlier, so the level tip has the last word. ShowIndexCallBack turns showing the panel into
 * a flush.
 */
#include "game/guide/func_task_tip_view.h"

#include "game/common/colours.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_name.h"
#include "game/guide/func_note_data.h"
#include "game/guide/guide_data.h"
#include "game/role/role_data.h"
#include "game/task/task_data.h"

FuncTaskTipView::FuncTaskTipView() : XuiBaseView(ViewName::FuncTaskTip) {
  texture_path_list = {"res/xui/funcnote.png"};
  config_tab = {XuiConfigEntry{"func_task_ui_cfg", 1, {0}}};
}

void FuncTaskTipView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times != 1) return;
  text_ = engine::RichText::Create();
  text_->SetName("func_task_tip_text");
  if (engine::Node* pane = GetNode("layout_func_task_desc")) {
    // Leaves 10 on each side of the centred text: a pane 300 wide wraps at 280.
    text_->SetWrapWidth(pane->GetContentSize().width - 20);
    text_->SetAnchorPoint({0.5, 0.5});
    text_->SetPosition(pane->GetContentSize().width / 2, pane->GetContentSize().height / 2);
    pane->AddChild(text_, 10);
  }
}

void FuncTaskTipView::ShowIndexCallBack(int tab) { Flush(tab); }

void FuncTaskTipView::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) {
  // The text exists between the first load and the release; a flush outside that span has nothing
  // to fill.
  if (!text_) return;
  auto* bg = GetNode<engine::ImageView>("img_func_task_bg");
  if (TaskData::Instance) {
    for (const auto& [id, task] : TaskData::Instance->GetTaskList()) {
      const std::map<int, std::string>* tips = GuideData::Instance ? &GuideData::Instance->GetTaskGuideCfg() : nullptr;
      const auto found = tips ? tips->find(id) : std::map<int, std::string>::const_iterator{};
      // tips is tested first because the iterator is only a placeholder when there is no table.
      if (!tips || found == tips->end()) continue;
      const std::string* tip = &found->second;
      if (bg) bg->LoadTexture(ResPath::GetBigPainting("func_task_tip_bg", true));
      RichTextUtil::ParseRichText(text_.get(), *tip, 23, COLOR3B::GREEN);
    }
  }
  // Without role data the level counts as 0, and the lookup below still runs.
  const int level = RoleData::Instance ? static_cast<int>(RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL)) : 0;
  if (const std::optional<std::string> tip = FuncNoteData::GetLevelTip(level)) {
    if (bg) bg->LoadTexture(ResPath::GetBigPainting("func_task_tip_bg_1", true));
    RichTextUtil::ParseRichText(text_.get(), *tip, 23, COLOR3B::GREEN);
  }
}

void FuncTaskTipView::ReleaseCallBack() { text_.reset(); }

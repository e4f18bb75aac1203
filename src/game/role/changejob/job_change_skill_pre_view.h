#pragma once
// The skill preview of the first job change: the six skills of each job, and the skills the
// change teaches and takes away, each with its tip.
#include <memory>
#include <vector>

#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/common/xui_base_view.h"

class ChangeJobSkillShowItem : public LayoutCell {
 public:
  static constexpr int kIcons = 6;
  explicit ChangeJobSkillShowItem(nlohmann::json row_layout) : LayoutCell(std::move(row_layout), {270, 380}) {}
  const char* Kind() const override { return "ChangeJobSkillShowItem"; }
  void OnClickSkillIcon(int i);

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}
};

class JobChangeSkillPreView : public XuiBaseView {
 public:
  static constexpr int kIcons = 6;
  JobChangeSkillPreView();
  ~JobChangeSkillPreView() override;
  ListView* GetList() const { return list_.get(); }
  // The ids of the window's own icon row: the taught skills, then the forgotten ones.
  const std::vector<int>& GetChangeSkills() const { return change_skills_; }
  void OnClickSkillIcon(int skill_id);
  void OnClickHelp();

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void CreateViewElement();
  void InitEvent();

  std::unique_ptr<ListView> list_;
  std::vector<int> change_skills_;
};

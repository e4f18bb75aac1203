#pragma once
// The track upgrade pages of the artifact window. One base walks the refresh in its named
// steps (visibility gate, star-up feedback, guide arrow, next point, header, step-change pop-up,
// model offset, god mark, attribute lists, cost line, button glow, star row, top-level switch,
// special attributes, skill panel); a track's page overrides the steps it does differently.
// Every tap sends the raise request; the page redraws only from the server's answer.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim_sprite.h"
#include "game/common/client_common_button_dic.h"
#include "game/common/list_view.h"
#include "game/common/model_display.h"
#include "game/common/number_bar.h"
#include "game/common/tab_page.h"
#include "game/compose/compose_data.h"
#include "runtime/event_system.h"
#include "runtime/scoped_notify.h"

class ArtifactMagicBookCell;

// The star-up effect: one sprite per page, made inside the star row at its first use, plays the
// UI effect once at `position`.
void PlayStarEffect(engine::RefPtr<engine::AnimSprite>& sprite, engine::Node* row, int id, engine::Vec2 position);

class ArtifactTrackPage : public TabPage {
 public:
  static constexpr int kStarSound = 31;
  static constexpr int kStarEffect = 106;
  static constexpr int kStarCount = 10;

  // The track and the node suffix of its layout ("1" for btn_up1, layout_page1, ...).
  ArtifactTrackPage(int type, std::string suffix);
  ~ArtifactTrackPage() override;

  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;

  // The refresh; `play_effect` switches on the star-up feedback.
  void UpdateInfo(bool play_effect);
  virtual void UpdataActivateAttrs() {}
  virtual void UpdataSkillTips() {}
  void OnClickUpLv();
  virtual void OnClickHelp();

  int GetType() const { return cur_type; }
  // The item that activates the track's skill while it is inactive; read by the window.
  std::optional<int> GetSkillNeedItemId() const { return skillNeedItemId; }
  std::optional<int> GetOldStep() const { return old_step; }
  bool IsBtnEffectOn() const;
  ListView* GetCurAttrList() const { return cur_attr_list.get(); }
  ListView* GetNxtAttrList() const { return nxt_attr_list.get(); }
  NumberBar* GetNumBar() const { return num_bar.get(); }
  ModelDisplay* GetModel() const { return model.get(); }
  engine::AnimSprite* GetStarEffect() const { return play_eff.get(); }

 protected:
  struct Point {
    int step = 0;
    int star = 0;
  };
  struct MoneyCost {
    bool short_alone = false;  // bound coins alone fall short
    bool covered = false;
  };

  // "btn_up" -> "btn_up1".
  std::string N(std::string_view base) const { return std::string(base) + suffix_; }
  engine::Node* Find(std::string_view name) const;

  // Set-up: hides what the page shows only when it applies and makes the lists, bars and model.
  virtual void SetUp();
  // The events and buttons of the page, and its tutorial target.
  virtual void BindEvents();
  virtual std::string_view TutorialKey() const { return {}; }
  bool VisibilityGate() const;
  virtual void StarUpFeedback(const std::optional<ComposeTrackState>& state, bool play_effect);
  virtual void CheckGuideArrow(const std::optional<ComposeTrackState>&) {}
  // Frames the raise button for the first open task the task guide lists for the tab.
  void GuideArrowOnTab(int tab_index, const std::optional<ComposeTrackState>& state);
  Point NextPoint(Point shown) const;
  // The step the step-change pop-up compares with, from a state; the shown step by default.
  virtual int ComparedStep(const ComposeTrackState& state) const { return state.step > 0 ? state.step : 1; }
  // 0: the page opens no pop-up.
  virtual int PopupPageType() const { return 0; }
  void StepChangePopup(const ComposeTrackState& state, int shown_step, const ComposeStepCfg& step_cfg);
  void ModelOffset(const std::string& model_id);
  virtual void GodMark(int step, const std::string& name2);
  virtual void AttrLists();
  virtual void CostLine(Point shown, bool has_next);
  // Whether the cost text carries the coins-for-bound-coins text.
  virtual bool MarkerText() const { return true; }
  // After a money cost line: the star entry at the shown point and what the cost came to.
  virtual void AfterCost(const std::optional<ComposeStarCfg>&, MoneyCost) {}
  virtual void StarRow(int star);
  void TopLevelSwitch(bool has_next);
  virtual void RoleDataChange(int key);
  // The last step of a refresh that reached the track's rows, with the state shown.
  virtual void AfterRefresh(const ComposeTrackState&) {}
  void SetEffect(int id, engine::Vec2 position);
  void SetBtnEffec(bool on);
  // The display lines of a group of an attribute list.
  static std::vector<RoleData::AttrStr> Lines(const ComposeAttrList& list);
  static const ComposeAttrList& Group(const std::map<int, ComposeAttrList>& groups, int group);
  // The cost text in green or red (with the marker text when asked and coins make up the
  // shortfall) and the glow on when covered.
  MoneyCost ShowMoneyCost(const ComposeConsume& cost, bool with_marker_text);

  XuiBaseView* view = nullptr;
  int cur_type = 0;
  std::optional<int> old_step;
  std::string old_icon;
  std::map<int, ComposeAttrList> cur_attr_cfg, nxt_attr_cfg;
  std::unique_ptr<ListView> cur_attr_list, nxt_attr_list;
  engine::RefPtr<NumberBar> num_bar;
  std::vector<engine::WeakRef<engine::Node>> stars_t;
  engine::RefPtr<ModelDisplay> model;
  engine::Vec2 model_pos;
  engine::RefPtr<engine::AnimSprite> play_eff;
  engine::RefPtr<engine::Node> btn_eff;
  std::optional<int> skillNeedItemId;
  std::vector<ScopedBinding> bindings_;
  ScopedNotify role_token_;
  ClientCommonButtonDic::Token tutorial_token_;
  // What the last refresh showed.
  Point shown_;
  Point next_;

 private:
  std::string suffix_;
};

// Track 1: the ten-star page with its skill tied to the track's activation level, the special
// texts and number bar, and the task guide's arrow.
class ArtifactPage1 : public ArtifactTrackPage {
 public:
  ArtifactPage1() : ArtifactTrackPage(1, "1") {}
  void UpdataActivateAttrs() override;
  void UpdataSkillTips() override;

 protected:
  ArtifactPage1(int type, std::string suffix) : ArtifactTrackPage(type, std::move(suffix)) {}
  void SetUp() override;
  std::string_view TutorialKey() const override;
  int PopupPageType() const override { return 1; }
  void CheckGuideArrow(const std::optional<ComposeTrackState>& state) override;
  // The skill panel's entry of `Language.Artifact.skilltips` and whether the skill is active.
  virtual int SkillTipIndex() const { return 1; }
  virtual bool SkillActive() const;
  void SetSkillGrey(bool grey);
};

// Track 2: the skill is awakening flag 0, the lists drop the `add` share while it is clear,
// and the cost line carries a level requirement.
class ArtifactPage2 : public ArtifactPage1 {
 public:
  ArtifactPage2() : ArtifactPage1(2, "2") {}
  void UpdataActivateAttrs() override;

 protected:
  std::string_view TutorialKey() const override;
  int PopupPageType() const override { return 2; }
  void CheckGuideArrow(const std::optional<ComposeTrackState>&) override {}
  int SkillTipIndex() const override { return 2; }
  bool SkillActive() const override;
  void AttrLists() override {}
  bool MarkerText() const override { return false; }
  void AfterCost(const std::optional<ComposeStarCfg>& star_entry, MoneyCost cost) override;
  void RoleDataChange(int key) override;
};

// Track 4: one star per step, the cost as item cells, the rule text on the page, no star row.
class ArtifactPage4 : public ArtifactTrackPage {
 public:
  ArtifactPage4();
  ~ArtifactPage4() override;
  void DeleteMe() override;
  void UpdataActivateAttrs() override;
  const std::vector<engine::RefPtr<ArtifactMagicBookCell>>& GetCells() const { return cells_; }

 protected:
  void SetUp() override;
  void BindEvents() override;
  void StarUpFeedback(const std::optional<ComposeTrackState>& state, bool play_effect) override;
  int ComparedStep(const ComposeTrackState& state) const override { return state.step; }
  int PopupPageType() const override { return 4; }
  void GodMark(int step, const std::string& name2) override;
  void AttrLists() override;
  void CostLine(Point shown, bool has_next) override;
  void StarRow(int) override {}

 private:
  std::vector<RoleData::AttrStr> cur_lines_;
  std::vector<engine::RefPtr<ArtifactMagicBookCell>> cells_;
  engine::WeakRef<engine::Node> cell_host_;
};

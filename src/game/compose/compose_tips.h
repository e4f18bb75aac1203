#pragma once
// The compose feature's two pop-ups, each closed by any tap: the skill tip (a skill level's
// picture, name and description) and the step tip of a track (its picture, name, step and
// star, and that level's attributes).
#include <optional>
#include <string>
#include <string_view>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/xui_base_view.h"
#include "game/compose/compose_data.h"

// A step's picture named by number in the track tables; nothing for a name that is no number.
std::optional<int> ComposePictureNumber(std::string_view name);

class ComposeSkillTip : public XuiBaseView {
 public:
  ComposeSkillTip();
  int GetSkillId() const { return skill_id_; }
  int GetLevel() const { return level_; }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  // "tipsData" {skillId, index}: the skill and the level shown.
  void OnFlush(const nlohmann::json& param_t, int tab) override;

 private:
  void Apply();
  int skill_id_ = 0;
  int level_ = 0;
};

// What the step tip shows: a track's step and star, as the preview cells and the artifact
// pages hand it over.
struct ArtifactEqpTipData {
  bool frombody = false;
  int type = 0;
  int step = 0;
  int star = 0;
  std::string icon;
  std::optional<ComposeStepCfg> compose_cfg;
};

struct ArtifactEqpTipOptions {
  bool no_btn = false;  // a tip without buttons
};

class ArtifactEqpTipView : public XuiBaseView {
 public:
  ArtifactEqpTipView();
  // Shows the step and opens the tip; without buttons when asked.
  void SetData(ArtifactEqpTipData data, bool no_btn);
  const std::optional<ArtifactEqpTipData>& GetData() const { return data_; }
  bool IsNoBtn() const { return no_btn_; }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;

 private:
  void Apply();
  std::optional<ArtifactEqpTipData> data_;
  bool no_btn_ = false;
};

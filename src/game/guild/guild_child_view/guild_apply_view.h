#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/base_render.h"
#include "game/common/list_view.h"
#include "game/guild/guild_child_view/guild_sound_popup.h"
#include "game/guild/guild_data.h"

// One join application: name, level, accept and refuse.
class GuildJoinReqListItem : public BaseRender {
 public:
  static constexpr double kW = 520, kH = 50;
  const char* Kind() const override { return "GuildJoinReqListItem"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<engine::Text> txt_name_, txt_level_;
  engine::RefPtr<engine::Button> btn_add_, btn_canel_;
};

// One choice of the auto-accept threshold.
class SetShouRenRender : public BaseRender {
 public:
  static constexpr double kW = 220, kH = 36;
  const char* Kind() const override { return "SetShouRenRender"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  engine::RefPtr<engine::Text> txt_;
};

// The join applications, lowest level first, answered one by one or all at once, and the guild's
// auto-accept threshold.
class GuildApplyView : public GuildSoundPopup {
 public:
  GuildApplyView();
  // The threshold sent for the choice at a 1-based position (one past the list sends 1000).
  static int ConditionAt(int position);
  // The caption for a threshold, "" when it has none.
  static std::string CaptionOf(int circle_level);

  const std::vector<GuildJoinReq>& GetList() const { return list_; }
  ListView* GetApplyList() const { return apply_list_.get(); }
  ListView* GetChoiceList() const { return choice_list_.get(); }
  // Answers every application with the result, each followed by its list request.
  void AnswerAll(int result);
  void ShowChoices();
  void HideChoices();
  void Choose(int position);

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void ReleaseCallBack() override;

 private:
  std::vector<GuildJoinReq> list_;
  std::unique_ptr<ListView> apply_list_, choice_list_;
  engine::RefPtr<engine::Layout> touch_layer_;
};

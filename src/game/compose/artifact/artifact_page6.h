#pragma once
// The thirteenth-track page of the artifact window: track 13 raised with an item, every
// attribute line shown, and a soul-return rate line whose link opens a panel of today's
// soul-return summons and the current step's rates.
#include <optional>
#include <string>

#include "game/compose/artifact/artifact_page.h"

// One step's soul-return rates, as the table writes them.
struct SummonBossRate {
  std::string unraraRate;
  std::string rareRate;
};

class ArtifactPage6 : public ArtifactTrackPage {
 public:
  ArtifactPage6() : ArtifactTrackPage(13, "6") {}

  // Row `step` of the soul-return rates; nothing (one log line) without it.
  static std::optional<SummonBossRate> GetSummonBossRate(int step);

  void UpdataActivateAttrs() override;
  void UpdataSkillTips() override;
  void OnShowTips();
  void OnCloseTips();

 protected:
  void SetUp() override;
  void BindEvents() override;
  int PopupPageType() const override { return 1; }
  void CheckGuideArrow(const std::optional<ComposeTrackState>& state) override;
  void GodMark(int step, const std::string& name2) override;
  void AttrLists() override;
  void CostLine(Point shown, bool has_next) override;
};

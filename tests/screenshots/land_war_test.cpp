// The land war's rank window at each of its six tabs, its award window and the beast battle's two
// windows, as a role outside any ranking sees them.
#include <gtest/gtest.h>

#include "game/common/tab_index.h"
#include "game/common/view_name.h"
#include "support/sdl/window_screenshot.h"

namespace {

TEST_F(WindowScreenshotTest, LandWarRankTabs) {
  const std::pair<int, const char*> tabs[] = {
      {TabIndex::zonghengdalu_rank_page1, "land_war_rank_personal"},
      {TabIndex::zonghengdalu_rank_page2, "land_war_rank_camp"},
      {TabIndex::zonghengdalu_rank_page3, "land_war_rank_rewards"},
      {TabIndex::zonghengdalu_rank_page4, "land_war_rank_mineral"},
      {TabIndex::zonghengdalu_rank_page5, "land_war_rank_beast"},
      {TabIndex::zonghengdalu_rank_page6, "land_war_rank_bounty"},
  };
  for (const auto& [tab, name] : tabs) ExpectWindowScreenshot(ViewName::CrossServiceZongHengDaLuRankView, tab, name);
}

TEST_F(WindowScreenshotTest, LandWarAwards) {
  ExpectWindowScreenshot(ViewName::CrossServiceZongHengDaLuAwardsView, std::nullopt, "land_war_awards");
}

TEST_F(WindowScreenshotTest, BeastBattleWindows) {
  ExpectWindowScreenshot(ViewName::KunShouZhiDouView, std::nullopt, "kunshouzhidou");
  ExpectWindowScreenshot(ViewName::KunShouZhiDouRankView, std::nullopt, "kunshouzhidou_rank");
}

}  // namespace

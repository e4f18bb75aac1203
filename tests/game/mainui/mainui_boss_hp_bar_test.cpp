// The boss's layered HP bar: which layers show at what fill, the count, the cache of items and
// the cases the bar must survive (no reset yet, a maximum of 0, healing).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/widgets.h"
#include "game/mainui/mainui_boss_hp_bar.h"
#include "support/harness.h"

namespace {

struct Shown {
  int layer;
  double front;  // percent of the front bar
  std::string image;
};

class BossHpBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    parent = engine::Layout::Create();
    root.CreateByParent(parent.get());
    bar.Init(&root);
  }
  // The items on show, by layer.
  std::vector<Shown> Layers() const {
    std::vector<Shown> out;
    for (const auto& item : bar.show_hpbar_list) {
      EXPECT_TRUE(item->GetView()->IsVisible());
      out.push_back({item->index, item->GetFrontBar()->GetPercent(), item->GetFrontBar()->GetPath()});
    }
    std::sort(out.begin(), out.end(), [](const Shown& a, const Shown& b) { return a.layer > b.layer; });
    return out;
  }
  const MainuiBossHpBarItem* Item(int layer) const {
    for (const auto& item : bar.show_hpbar_list)
      if (item->index == layer) return item.get();
    return nullptr;
  }
  std::vector<int> Cached() const {
    std::vector<int> out;
    for (const auto& item : bar.cache_hpbar_list) {
      EXPECT_FALSE(item->GetView()->IsVisible());
      out.push_back(item->index);
    }
    return out;
  }
  std::int64_t Count() const { return bar.GetCount()->GetNumber(); }

  test_support::Harness h;
  engine::RefPtr<engine::Layout> parent;
  MainuiMultiLayout root;
  MainuiBossHpBar bar;
};

std::string Img(int n) { return "res/xui/mainui/boss_hp_" + std::to_string(n) + ".png"; }

TEST_F(BossHpBarTest, ResetShowsTheCurrentLayerOverAFullOne) {
  struct Case {
    int layers;
    std::int64_t hp, max;
    std::vector<std::pair<int, double>> shown;  // layer, percent, top first
    std::int64_t count;
  };
  const std::vector<Case> cases = {
      {5, 1000, 1000, {{5, 100}, {4, 100}}, 5},
      {3, 500, 1000, {{2, 49.8}, {1, 100}}, 2},
      {1, 400, 1000, {{1, 40}}, 1},
      {0, 400, 1000, {{1, 40}}, 1},  // fewer than one layer counts as one
      {-3, 1000, 1000, {{1, 100}}, 1},
      {5, 0, 1000, {{1, 0}}, 0},
      {5, 1200, 1000, {{5, 100}, {4, 100}}, 5},  // above the maximum: the top layer, full
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.layers) + " " + std::to_string(c.hp) + "/" + std::to_string(c.max));
    bar.Reset(c.layers, c.hp, c.max);
    const std::vector<Shown> got = Layers();
    ASSERT_EQ(got.size(), c.shown.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].layer, c.shown[i].first);
      EXPECT_NEAR(got[i].front, c.shown[i].second, 0.01);
      EXPECT_NEAR(Item(got[i].layer)->GetTrailBar().GetTargetPercent(), c.shown[i].second, 0.01);
      EXPECT_FALSE(Item(got[i].layer)->GetTrailBar().IsTweening());
    }
    EXPECT_EQ(Count(), c.count);
  }
}

TEST_F(BossHpBarTest, LayersCycleThroughFiveColours) {
  const std::vector<std::pair<int, int>> cases = {{1, 1}, {4, 4}, {5, 5}, {6, 1}, {10, 5}, {11, 1}};
  for (auto [layer, image] : cases)
    EXPECT_EQ(MainuiBossHpBarItem::LayerImage(layer), "boss_hp_" + std::to_string(image));
  bar.Reset(11, 1100, 1100);
  const std::vector<Shown> got = Layers();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].image, Img(1));  // layer 11
  EXPECT_EQ(got[1].image, Img(5));  // layer 10
  EXPECT_GT(Item(11)->GetView()->GetLocalZOrder(), Item(10)->GetView()->GetLocalZOrder());
  // Both bars of a layer are nine-sliced to 270 x 18, also after a layer's colour is loaded.
  for (int layer : {11, 10}) {
    SCOPED_TRACE(layer);
    for (const engine::LoadingBar* b : {Item(layer)->GetFrontBar(), Item(layer)->GetTrailBar().GetView()}) {
      EXPECT_TRUE(b->IsScale9Enabled());
      EXPECT_EQ(b->GetContentSize(), (engine::Size{270, 18}));
    }
  }
}

TEST_F(BossHpBarTest, HitsWithinALayerAnimateItsTrail) {
  bar.Reset(5, 1000, 1000);
  bar.SetHp(900);
  ASSERT_NE(Item(5), nullptr);
  EXPECT_DOUBLE_EQ(Item(5)->GetFrontBar()->GetPercent(), 50);
  EXPECT_TRUE(Item(5)->GetTrailBar().IsTweening());
  EXPECT_DOUBLE_EQ(Item(5)->GetTrailBar().GetTargetPercent(), 50);
  EXPECT_EQ(Count(), 5);

  bar.SetHp(600);  // into layer 4, emptied: layer 5 drains, layer 3 lies full beneath
  ASSERT_NE(Item(4), nullptr);
  ASSERT_NE(Item(3), nullptr);
  ASSERT_NE(Item(5), nullptr);
  EXPECT_DOUBLE_EQ(Item(4)->GetFrontBar()->GetPercent(), 0);
  EXPECT_DOUBLE_EQ(Item(3)->GetFrontBar()->GetPercent(), 100);
  EXPECT_FALSE(Item(3)->GetTrailBar().IsTweening());
  EXPECT_DOUBLE_EQ(Item(5)->GetFrontBar()->GetPercent(), 0);
  EXPECT_EQ(Count(), 4);
  h.Advance(1.1);
  EXPECT_DOUBLE_EQ(Item(5)->GetTrailBar().GetPercent(), 0);
}

TEST_F(BossHpBarTest, DeepHitsCacheTheLayersFarAbove) {
  struct Case {
    std::int64_t hp;
    std::vector<std::pair<int, double>> shown;  // top first
    std::int64_t count;
  };
  // Layers more than two above the new one leave the show at once (their item serves the new
  // layer); the two just above drain.
  const std::vector<Case> cases = {
      {100, {{1, 50}}, 1},
      {500, {{5, 0}, {4, 0}, {3, 50}, {2, 100}}, 3},
      {0, {{1, 0}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hp);
    bar.Reset(5, 1000, 1000);
    bar.SetHp(c.hp);
    Cached();  // every cached item is hidden
    const std::vector<Shown> got = Layers();
    ASSERT_EQ(got.size(), c.shown.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].layer, c.shown[i].first);
      EXPECT_DOUBLE_EQ(got[i].front, c.shown[i].second);
    }
    EXPECT_EQ(Count(), c.count);
  }
}

TEST_F(BossHpBarTest, ItemsAreReusedFromTheCache) {
  bar.Reset(5, 1000, 1000);
  bar.Reset(5, 1000, 1000);
  bar.SetHp(100);
  bar.Reset(3, 300, 300);
  // Two items ever made: every later layer came out of the cache.
  EXPECT_EQ(bar.show_hpbar_list.size() + bar.cache_hpbar_list.size(), 2u);
  EXPECT_EQ(bar.GetView()->GetChildren().size(), 2u);
}

TEST_F(BossHpBarTest, BadMaximumsAndHealingAreSafe) {
  bar.SetHp(500);  // before any reset
  EXPECT_TRUE(bar.show_hpbar_list.empty());

  bar.Reset(5, 100, 0);
  EXPECT_TRUE(Layers().empty());
  EXPECT_EQ(Count(), 0);
  bar.SetHp(50);  // still no valid reset
  EXPECT_TRUE(Layers().empty());

  bar.Reset(5, 300, 1000);
  bar.SetHp(900);  // healed into layer 5: drawn as a reset
  const std::vector<Shown> got = Layers();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].layer, 5);
  EXPECT_DOUBLE_EQ(got[0].front, 50);
  EXPECT_EQ(got[1].layer, 4);
  EXPECT_EQ(Count(), 5);
  EXPECT_EQ(bar.cur_hp, 900);
}

}  // namespace

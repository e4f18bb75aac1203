#pragma once
// A boss's HP as a stack of equal layers in five cycling colours: the layer holding the last HP
// points lies over the full layer below it, a trailing bar follows each drop over a second, and
// a count beside the bars tells how many layers are left. Items wait in a cache between uses.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/widgets.h"
#include "game/common/number_bar.h"
#include "game/common/progress_bar.h"
#include "game/mainui/mainui_multi_layout.h"

class MainuiBossHpBarItem {
 public:
  static constexpr double kWidth = 300;
  static constexpr double kHeight = 16;
  static constexpr double kBarWidth = 270;
  static constexpr double kBarHeight = 18;
  static constexpr double kTrailSeconds = 1;

  MainuiBossHpBarItem();
  ~MainuiBossHpBarItem();
  MainuiBossHpBarItem(const MainuiBossHpBarItem&) = delete;
  MainuiBossHpBarItem& operator=(const MainuiBossHpBarItem&) = delete;

  // "boss_hp_1" .. "boss_hp_5", cycling with the layer number.
  static std::string LayerImage(int layer);

  void SetIndex(int layer);
  // The front bar at once; the trailing bar over a second when animated.
  void SetPercent(double percent, bool animate);
  engine::Layout* GetView() const { return container.get(); }
  engine::LoadingBar* GetFrontBar() const { return monster_hpbar.get(); }
  const ProgressBar& GetTrailBar() const { return hpBg_bar; }

  engine::RefPtr<engine::Layout> container;
  engine::RefPtr<engine::LoadingBar> monster_hpBgbar;
  engine::RefPtr<engine::LoadingBar> monster_hpbar;
  ProgressBar hpBg_bar;
  int index = 0;
};

class MainuiBossHpBar {
 public:
  MainuiBossHpBar() = default;
  ~MainuiBossHpBar();
  MainuiBossHpBar(const MainuiBossHpBar&) = delete;
  MainuiBossHpBar& operator=(const MainuiBossHpBar&) = delete;

  void Init(MainuiMultiLayout* root);
  engine::Layout* GetView() const { return container.get(); }

  // Redraws from scratch. Fewer than one layer counts as one; a maximum of 0 or less hides every
  // item and counts 0, and leaves the bar without a valid reset.
  void Reset(int layers, std::int64_t hp, std::int64_t max_hp);
  // Follows an HP change; nothing before a valid Reset. A rise redraws as a Reset.
  void SetHp(std::int64_t hp);
  void ClearBar();

  MainuiBossHpBarItem* GetBarByIndex(int layer);
  std::unique_ptr<MainuiBossHpBarItem> GetCacheBar();
  void PutCacheBar(std::unique_ptr<MainuiBossHpBarItem> item);

  // The layer that holds h (1..hp_num) and its fill in percent.
  int LayerOf(std::int64_t h) const;
  double FillOf(std::int64_t h, int layer) const;

  NumberBar* GetCount() const { return num_cap.get(); }
  engine::ImageView* GetSign() const { return cheng.get(); }

  MainuiMultiLayout* mt_layout_root = nullptr;
  engine::RefPtr<engine::Layout> container;
  engine::RefPtr<engine::ImageView> cheng;
  engine::RefPtr<NumberBar> num_cap;
  std::vector<std::unique_ptr<MainuiBossHpBarItem>> show_hpbar_list;
  std::vector<std::unique_ptr<MainuiBossHpBarItem>> cache_hpbar_list;
  int hp_num = 0;
  std::int64_t cur_hp = 0;
  std::int64_t max_hp = 0;
  double one_max = 0;
  int nowIndex = 0;

 private:
  void SetCount(std::int64_t h, int layer);
  bool valid_ = false;
};

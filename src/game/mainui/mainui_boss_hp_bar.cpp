/*
 * Shows HP as overlapping bars, one item per layer. Init creates the container, Reset splits the
 * maximum into hp_num layers of one_max points, and SetHp then moves the bars. LayerOf and FillOf
 * turn HP into a layer and a percentage; GetBarByIndex supplies the item for a layer. Items move
 * by unique_ptr between the shown list and the cache, while their views stay children of the
 * container and are merely hidden.
 */
#include "game/mainui/mainui_boss_hp_bar.h"

#include <algorithm>
#include <cmath>

#include "game/common/res_path.h"

namespace {
constexpr int kColourCount = 5;

// Trail and front bar share size and place, so the trail shows just where the front has shrunk.
engine::RefPtr<engine::LoadingBar> MakeLayerBar(const std::string& picture, const char* name) {
  auto bar = engine::LoadingBar::Create({}, 100);
  bar->SetScale9Enabled(true);
  bar->LoadTexture(picture);
  bar->SetName(name);
  bar->SetContentSize({MainuiBossHpBarItem::kBarWidth, MainuiBossHpBarItem::kBarHeight});
  bar->SetAnchorPoint({0, 0});
  bar->SetPosition(0, 28);
  return bar;
}
}  // namespace

// ---- MainuiBossHpBarItem ----------------------------------------------------------------------

MainuiBossHpBarItem::MainuiBossHpBarItem() {
  container = engine::Layout::Create();
  container->SetName("boss_hp_item");
  container->SetContentSize({kWidth, kHeight});
  container->SetAnchorPoint({0, 0});
  container->SetTouchEnabled(true);
  monster_hpBgbar = MakeLayerBar(ResPath::GetMainui("boss_hp_bg"), "boss_hp_trail");
  container->AddChild(monster_hpBgbar, 1);
  hpBg_bar.SetView(monster_hpBgbar.get());
  monster_hpbar = MakeLayerBar(ResPath::GetMainui(LayerImage(kColourCount)), "boss_hp_front");
  container->AddChild(monster_hpbar, 2);
}

MainuiBossHpBarItem::~MainuiBossHpBarItem() {
  hpBg_bar.DeleteMe();
  if (container) container->RemoveFromParent();
}

std::string MainuiBossHpBarItem::LayerImage(int layer) {
  // Adding the count keeps negative layers in range. Layer 7 gives 2; layer 5 gives 0, which
  // selects picture 5.
  const int n = ((layer % kColourCount) + kColourCount) % kColourCount;
  return "boss_hp_" + std::to_string(n == 0 ? kColourCount : n);
}

void MainuiBossHpBarItem::SetIndex(int layer) {
  index = layer;
  monster_hpbar->LoadTexture(ResPath::GetMainui(LayerImage(layer)));
  // The layer number is the drawing order, so a higher layer covers the lower ones whatever order
  // the items were reused in.
  container->SetLocalZOrder(layer);
}

void MainuiBossHpBarItem::SetPercent(double percent, bool animate) {
  monster_hpbar->SetPercent(percent);
  // An unfinished trail is stopped, so a quick second hit starts its own one-second run.
  hpBg_bar.StopTween();
  hpBg_bar.SetTotalTime(kTrailSeconds);
  hpBg_bar.SetPercent(percent, animate, true);
}

// ---- MainuiBossHpBar --------------------------------------------------------------------------

MainuiBossHpBar::~MainuiBossHpBar() {
  // Shown items go to the cache and are destroyed with it, each detaching its view before the
  // container goes.
  ClearBar();
  cache_hpbar_list.clear();
  if (container) container->RemoveFromParent();
  if (cheng) cheng->RemoveFromParent();
  if (num_cap) num_cap->RemoveFromParent();
}

void MainuiBossHpBar::Init(MainuiMultiLayout* root) {
  mt_layout_root = root;
  if (!root || !root->TextLayout()) return;
  engine::Node* text = root->TextLayout();
  container = engine::Layout::Create();
  container->SetName("boss_hp_container");
  container->SetContentSize({300, 105});
  container->SetAnchorPoint({0, 0});
  container->SetPosition(70, 2);
  container->SetTouchEnabled(true);
  text->AddChild(container);
  cheng = engine::ImageView::Create(ResPath::GetCommon("cheng"));
  cheng->SetName("boss_hp_cheng");
  cheng->SetPosition(343, 35);
  text->AddChild(cheng);
  num_cap = NumberBar::Create();
  num_cap->SetName("boss_hp_count");
  num_cap->SetRootPath(ResPath::GetCommonPath("num_102_"));
  num_cap->SetSpace(-4);
  num_cap->SetScale(0.7);
  num_cap->SetPosition(348, 29);
  text->AddChild(num_cap, 300);
}

// With 1000 HP in 4 layers, one_max is 250 and 600 lies in layer floor(2.4) + 1 = 3. Full HP would
// compute to 5, so it is answered first. On an exact border, 500 belongs to layer 3 with a fill of
// 0.
int MainuiBossHpBar::LayerOf(std::int64_t h) const {
  if (h >= max_hp) return hp_num;
  if (one_max <= 0 || h <= 0) return 1;
  const int layer = static_cast<int>(std::floor(static_cast<double>(h) / one_max)) + 1;
  return std::clamp(layer, 1, hp_num);
}

double MainuiBossHpBar::FillOf(std::int64_t h, int layer) const {
  if (one_max <= 0) return 0;
  // For 600 in layer 3 this is 600 - 500 = 100 points, or 40 percent. Fractions of a point are
  // dropped when one_max is not whole.
  const double points = std::trunc(static_cast<double>(h) - (layer - 1) * one_max);
  return std::clamp(points / one_max * 100, 0.0, 100.0);
}

void MainuiBossHpBar::SetCount(std::int64_t h, int layer) {
  // LayerOf answers 1 even at zero HP, so an empty count is decided from the HP here.
  if (num_cap) num_cap->SetNumber(h <= 0 ? 0 : layer);
}

void MainuiBossHpBar::Reset(int layers, std::int64_t hp, std::int64_t max) {
  ClearBar();
  hp_num = std::max(layers, 1);
  cur_hp = hp;
  max_hp = max;
  if (max <= 0) {
    valid_ = false;
    one_max = 0;
    nowIndex = 0;
    SetCount(0, 0);
    return;
  }
  valid_ = true;
  one_max = static_cast<double>(max) / hp_num;
  nowIndex = LayerOf(hp);
  SetCount(hp, nowIndex);
  if (MainuiBossHpBarItem* item = GetBarByIndex(nowIndex)) item->SetPercent(FillOf(hp, nowIndex), false);
  if (nowIndex > 1) {
    if (MainuiBossHpBarItem* below = GetBarByIndex(nowIndex - 1)) below->SetPercent(100, false);
  }
}

void MainuiBossHpBar::SetHp(std::int64_t hp) {
  if (!valid_ || hp == cur_hp) return;
  const std::int64_t old = cur_hp;
  if (hp > old) {
    Reset(hp_num, hp, max_hp);
    return;
  }
  cur_hp = hp;
  const int layer = LayerOf(hp);
  if (layer == nowIndex) {
    if (MainuiBossHpBarItem* item = GetBarByIndex(layer)) item->SetPercent(FillOf(hp, layer), true);
  } else {
    // Runs backwards so that erasing does not shift items still to be visited. From layer 5 to 3,
    // items 5 and 4 drain to zero; from 8 to 4, items 8 and 7 are 4 and 3 above and go straight to
    // the cache.
    for (std::size_t i = show_hpbar_list.size(); i-- > 0;) {
      const int above = show_hpbar_list[i]->index - layer;
      if (above > 2) {
        std::unique_ptr<MainuiBossHpBarItem> item = std::move(show_hpbar_list[i]);
        show_hpbar_list.erase(show_hpbar_list.begin() + static_cast<std::ptrdiff_t>(i));
        PutCacheBar(std::move(item));
      } else if (above > 0) {
        show_hpbar_list[i]->SetPercent(0, true);
      }
    }
    if (MainuiBossHpBarItem* item = GetBarByIndex(layer)) item->SetPercent(FillOf(hp, layer), true);
    // The next layer is put in place full, ready to be uncovered by a later drop.
    if (layer > 1) {
      if (MainuiBossHpBarItem* below = GetBarByIndex(layer - 1)) below->SetPercent(100, false);
    }
  }
  nowIndex = layer;
  SetCount(hp, layer);
}

void MainuiBossHpBar::ClearBar() {
  std::vector<std::unique_ptr<MainuiBossHpBarItem>> shown = std::move(show_hpbar_list);
  show_hpbar_list.clear();
  for (auto& item : shown) PutCacheBar(std::move(item));
}

// Reuses the shown item of that layer, so a layer has one item at most. A cached view is still
// attached, so just a newly made one is added to the container. Without a container the result is
// null, which callers check.
MainuiBossHpBarItem* MainuiBossHpBar::GetBarByIndex(int layer) {
  for (auto& item : show_hpbar_list)
    if (item->index == layer) return item.get();
  if (!container) return nullptr;
  std::unique_ptr<MainuiBossHpBarItem> item = GetCacheBar();
  if (!item) {
    item = std::make_unique<MainuiBossHpBarItem>();
    container->AddChild(engine::RefPtr<engine::Node>(item->GetView()));
  }
  item->SetIndex(layer);
  show_hpbar_list.push_back(std::move(item));
  return show_hpbar_list.back().get();
}

std::unique_ptr<MainuiBossHpBarItem> MainuiBossHpBar::GetCacheBar() {
  if (cache_hpbar_list.empty()) return nullptr;
  std::unique_ptr<MainuiBossHpBarItem> item = std::move(cache_hpbar_list.back());
  cache_hpbar_list.pop_back();
  item->GetView()->SetVisible(true);
  return item;
}

void MainuiBossHpBar::PutCacheBar(std::unique_ptr<MainuiBossHpBarItem> item) {
  if (!item) return;
  item->GetView()->SetVisible(false);
  cache_hpbar_list.push_back(std::move(item));
}

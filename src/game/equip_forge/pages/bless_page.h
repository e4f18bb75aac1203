#pragma once
// The bless tab: compose track 10, twelve stars a step. The stars of the current step, the
// power of the bless level, the item cost and the success rate of the next star, the sure-raise
// option paid in money, the ways to get the bless item and a quick-buy list. It sends only the
// compose raise; the new state comes back through the compose model.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim_sprite.h"
#include "game/common/list_view.h"
#include "game/common/number_bar.h"
#include "game/common/tab_page.h"
#include "runtime/event_system.h"

class EqpBlessPage : public TabPage {
 public:
  static constexpr int kType = 10;
  static constexpr int kStars = 12;
  static constexpr int kBlessItem = 2075;
  static constexpr int kPrivcardJump = 9;
  static constexpr int kSuccessEffect = 3;
  static constexpr int kFailEffect = 4;
  static constexpr int kRaiseSound = 30;

  ~EqpBlessPage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json&) override { Refresh(false); }
  void DeleteMe() override;

  void Refresh(bool answer);
  void UpdateShop();
  void UpdataPrivcardRemind();
  void SetGoldSelect(bool on);
  bool IsGoldSelect() const { return gold_select_; }

  // A rate in hundredths of a per cent as the page writes it: 5000 "50%", 2550 "25.5%".
  static std::string RateText(std::int64_t rate);

  engine::ImageView* GetStar(int i) const;
  const std::string& GetShowRate() const { return showRate; }
  NumberBar* GetPowerBar() const { return role_cap.get(); }
  NumberBar* GetStarBar() const { return bless_star.get(); }
  ListView* GetShopList() const { return buy_scroll_list.get(); }
  ListView* GetWayList() const { return way_list.get(); }
  bool IsBtnEffectOn() const { return btn_eff && btn_eff->IsVisible(); }
  int GetLastEffect() const { return last_effect_; }
  int GetEffectPlays() const { return effect_plays_; }
  int GetRefreshCount() const { return refresh_count_; }

 private:
  void CreateViewElement();
  void InitEvent();
  void PlaceCostPanes();
  void PlayEffect(int effect_id);

  XuiBaseView* view = nullptr;
  int old_star = 0;
  std::string showRate = "100%";
  bool gold_select_ = false;
  std::array<engine::ImageView*, kStars> stars_t{};
  engine::RefPtr<NumberBar> role_cap, bless_star;
  std::unique_ptr<ListView> buy_scroll_list, way_list;
  engine::RefPtr<engine::Node> btn_eff, privcard_btn_eff;
  engine::RefPtr<engine::AnimSprite> play_eff;
  std::vector<ScopedBinding> bindings_;
  int last_effect_ = 0;
  int effect_plays_ = 0;
  int refresh_count_ = 0;
};

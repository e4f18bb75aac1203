#pragma once
// HUD part: the 3v3 arena's mini map. Up to six role portraits on the arena picture and the four
// towers of the two union teams, each filled from the bottom by its HP.
#include <array>
#include <memory>

#include "engine/widgets.h"
#include "game/mainui/mainui_part.h"

class MainUiCrossService3v3TaIcon {
 public:
  MainUiCrossService3v3TaIcon(engine::Node* parent, int type, int size, const std::string& name);
  // The fill is made on the first call; it rises from the bottom to `percent`.
  void UpdataTaHp(int percent);
  void SetVisible(bool show);
  engine::Layout* GetView() const { return container_.get(); }
  // The fill's share (0 to 1); -1 before the first update.
  double GetFill() const;

 private:
  int type_ = 1;
  int size_ = 1;
  engine::RefPtr<engine::Layout> container_;
  engine::RefPtr<engine::ImageView> left_;
};

class MainuiCrossService3v3Map : public MainuiPart {
 public:
  static constexpr double mapW = 282;
  static constexpr double mapH = 162;
  static constexpr int kPortraits = 6;
  static constexpr double kMapScale = 0.04;

  explicit MainuiCrossService3v3Map(MainuiView* view);
  ~MainuiCrossService3v3Map() override;
  void Init(MainuiMultiLayout* root) override;
  void DeleteMe() override;
  void SetShow(bool show);
  bool IsShown() const { return container_ && container_->IsVisible(); }
  engine::Layout* GetContainer() const { return container_.get(); }
  void OnRefreshData();
  // Union team 1 or 2, tower 1 (`statusMonster`) or 2 (`enterMonster`).
  MainUiCrossService3v3TaIcon* GetTa(int team, int tower) const;

 private:
  engine::RefPtr<engine::Layout> container_;
  std::array<engine::RefPtr<engine::ImageView>, kPortraits> roleArr{};
  std::array<std::unique_ptr<MainUiCrossService3v3TaIcon>, 2> myTaArr;
  std::array<std::unique_ptr<MainUiCrossService3v3TaIcon>, 2> otherTaArr;
};

#pragma once
// HUD part: the battle royale's skill pane in place of the skill bar. Five item skills (each
// casts only while the bag holds its item), two potions with bag counts, the pick-up button and
// the common attack, whose vertical swipes cycle the selected target.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim_sprite.h"
#include "engine/widgets.h"
#include "game/bag/item_data.h"
#include "game/cross_service_activity/cross_chiji/chi_ji_cfg.h"
#include "game/mainui/hud_press.h"
#include "game/mainui/mainui_part.h"
#include "runtime/count_down.h"

class MainUiIcon;
class MainuiSkillCommonItem;
class SceneObj;

// Nearest-first cycling through candidates: the nearest one not yet picked in this round; when
// every one has been picked the round starts again at the nearest. Equal distances go by id.
// Allocation-free once its buffers have grown.
class ChiJiSelectCycle {
 public:
  // One pick: Begin, Offer each candidate that passed the filter, then Finish. Nothing is
  // allocated once the group's memory has grown.
  void Begin(int group);
  void Offer(std::int64_t id, int distance);
  // The pick, added to the group's memory; nothing when no candidate was offered.
  std::optional<std::int64_t> Finish();

 private:
  struct Candidate {
    std::int64_t id = 0;
    int distance = 0;
  };
  static bool Better(const Candidate& a, const std::optional<Candidate>& b) {
    return !b || a.distance < b->distance || (a.distance == b->distance && a.id < b->id);
  }
  std::vector<std::int64_t>* picked_ = nullptr;
  std::optional<Candidate> nearest_, fresh_;
  std::array<std::vector<std::int64_t>, 8> memory_{};
};

class ChiJiSkillItem {
 public:
  static constexpr engine::Size Size{80, 80};
  ChiJiSkillItem(MainuiMultiLayout& parent, int index);
  ~ChiJiSkillItem();
  ChiJiSkillItem(const ChiJiSkillItem&) = delete;
  ChiJiSkillItem& operator=(const ChiJiSkillItem&) = delete;

  int GetIndex() const { return index_; }
  void SetData(const ChiJiSkillItemCfg& entry);
  const std::optional<ChiJiSkillItemCfg>& GetData() const { return data_; }
  // The bag holds the item; otherwise `error` gets the text to float.
  bool GetCanUse(std::string* error = nullptr) const;
  void UpdateState();
  void SetGrey(bool grey);
  bool IsGrey() const { return grey_; }
  bool IsInCD() const;
  void SetCDTime(double end_time);
  void SetPosition(double x, double y);
  MainuiMultiLayout& GetMtView() { return *mt_view_; }
  engine::ProgressTimer* GetCdBar() const { return cd_bar_.get(); }
  const std::string& GetCountDownKey() const { return cd_key_; }
  void InitEvent();
  void RemoveEvent();

 private:
  std::unique_ptr<MainuiMultiLayout> mt_view_;
  int index_;
  std::optional<ChiJiSkillItemCfg> data_;
  double cd_end_time_ = 0;
  bool usable_ = false;
  bool grey_ = false;
  std::string cd_key_;
  CountDownHandle cd_handle_;
  ScopedNotify bag_notify_;
  engine::RefPtr<engine::ImageView> light_, img_;
  engine::RefPtr<engine::ProgressTimer> cd_bar_;
  engine::RefPtr<engine::AnimSprite> effect_;
};

class MainuiCrossChiJiSkillView : public MainuiPart {
 public:
  static constexpr int kPotion1 = 2545;
  static constexpr int kPotion2 = 2546;
  static constexpr int kMaxSkills = 5;
  static constexpr double kMoveThreshold = 20;
  static constexpr double kSwipeDistance = 50;

  explicit MainuiCrossChiJiSkillView(MainuiView* view);
  ~MainuiCrossChiJiSkillView() override;
  void Init(MainuiMultiLayout* root) override;
  void DeleteMe() override;

  void SetVisible(bool flag);
  bool IsVisible() const;
  void InitEvent();
  void RemoveEvent();
  bool IsEventOn() const { return event_on_; }

  // Read by the owner and the tests.
  ChiJiSkillItem* GetSkill(int index) const;
  int GetSkillCount() const { return static_cast<int>(skills_.size()); }
  MainuiSkillCommonItem* GetCommon() const { return common_.get(); }
  MainUiIcon* GetPotion(int which) const;
  MainUiIcon* GetPickUp() const { return pick_up_.get(); }
  MainuiMultiLayout* GetPane() const { return pane_.get(); }

  // The two potions' counts and colours.
  void FlushPotions();
  // Picks the next object of the types through the filter (pets are the scene's sprite objects);
  // nothing when none passes.
  enum class Filter { Friend, Enemy, ModeSelect, Alive };
  SceneObj* SelectObj(std::initializer_list<int> types, Filter filter);
  ChiJiSelectCycle& GetCycle() { return cycle_; }

 private:
  void OnSkillTouch(ChiJiSkillItem& item, engine::TouchPhase phase, const engine::Touch& touch);
  void DoSkill(ChiJiSkillItem& item);
  void OnCommonTouch(engine::TouchPhase phase, const engine::Touch& touch);
  void OnCommonTap();
  void OnSwipeUp();
  void OnSwipeDown();
  void OnPotion(int item_id);
  void OnPickUp();
  void OnCommonCd();
  void OnItemCd(int item_id);

  std::unique_ptr<MainuiMultiLayout> pane_;
  std::vector<std::unique_ptr<ChiJiSkillItem>> skills_;
  std::unique_ptr<MainuiSkillCommonItem> common_;
  std::unique_ptr<MainUiIcon> potions_[2];
  std::unique_ptr<MainUiIcon> pick_up_;
  std::int64_t potion_shown_[2] = {-1, -1};
  HudPress skill_press_;
  ChiJiSkillItem* skill_touch_item_ = nullptr;
  std::optional<int> common_touch_;
  engine::Vec2 common_start_{};
  bool common_moved_ = false;
  ChiJiSelectCycle cycle_;
  ScopedNotify bag_notify_;
  std::vector<ScopedBinding> events_;
  bool event_on_ = false;
};

#pragma once
// HUD part: the battle royale's skill pane in place of the skill bar. Five item skills (each
// casts only while the bag holds its item), two potions with bag counts, the pick-up button and
// the common attack, whose vertical swipes cycle the selected target.
#include <array>
#include <cstdint>
#include <limits>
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
  // Called once per scene object and frame, so kept inline.
  void Offer(std::int64_t id, int distance) {
    if (!picked_) return;
    if (Better(id, distance, nearest_)) nearest_ = {id, distance, true};
    if (Better(id, distance, fresh_) && !picked_->Contains(id)) fresh_ = {id, distance, true};
  }
  // The pick, added to the group's memory; nothing when no candidate was offered.
  std::optional<std::int64_t> Finish();

 private:
  struct Candidate {
    std::int64_t id = 0;
    int distance = 0;
    bool set = false;
  };
  static bool Better(std::int64_t id, int distance, const Candidate& b) {
    return !b.set || distance < b.distance || (distance == b.distance && id < b.id);
  }
  // The ids picked in a round: open addressing, so asking costs a probe or two and a cleared
  // set keeps its room.
  class IdSet {
   public:
    bool Contains(std::int64_t id) const {
      if (id == kFree) return holds_free_;
      if (slots_.empty()) return false;
      for (std::size_t i = Slot(id);; i = (i + 1) & mask_) {
        if (slots_[i] == id) return true;
        if (slots_[i] == kFree) return false;
      }
    }
    void Insert(std::int64_t id);
    void Clear();

   private:
    static constexpr std::int64_t kFree = std::numeric_limits<std::int64_t>::min();
    std::size_t Slot(std::int64_t id) const {
      return static_cast<std::size_t>((static_cast<std::uint64_t>(id) * 0x9E3779B97F4A7C15ull) >> 32) & mask_;
    }
    std::vector<std::int64_t> slots_;
    std::size_t mask_ = 0;
    std::size_t size_ = 0;
    bool holds_free_ = false;
  };
  IdSet* picked_ = nullptr;
  Candidate nearest_, fresh_;
  std::array<IdSet, 8> memory_{};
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

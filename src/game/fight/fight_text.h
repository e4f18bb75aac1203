#pragma once
// A floating combat text: the image of the kind of hit and a number of digit images, which jump
// or slide away from the hit point and fade out within 1.2 s. FightTextMgr hands pooled texts
// out and spreads consecutive ones over fixed offsets so that they do not cover each other.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/node.h"
#include "engine/widgets.h"
#include "game/common/number_bar.h"
#include "runtime/step_pool.h"

class FightText {
 public:
  static constexpr const char* kRootName = "fight_text";
  static constexpr double kJumpSeconds = 0.1;
  static constexpr double kHoldSeconds = 0.6;
  static constexpr double kFadeSeconds = 0.5;

  // Without a parent the root goes into the core scene's GRQ_SCENE_OBJ + 3 and the text is
  // pooled; under a parent it lives for one request.
  static std::unique_ptr<FightText> New(engine::Node* parent = nullptr);
  ~FightText();
  FightText(const FightText&) = delete;
  FightText& operator=(const FightText&) = delete;

  // Stores the request; the text is built by the step pool on a later frame.
  void SetInfo(double x, double y, std::int64_t value, int atk_type, bool hit_me);
  // The step pool's call: builds and starts the text while it has its root.
  bool Step();
  engine::Node* GetView() const { return root_.get(); }

  bool CanRecovery() const { return can_recovery_; }
  bool IsRunning() const { return running_; }
  // What the last build showed, for tests and the walk's checks.
  engine::Node* GetTextRoot() const { return text_root_.get(); }
  engine::ImageView* GetTypeImage() const { return type_img_.get(); }
  engine::ImageView* GetPetImage() const { return pet_img_.get(); }
  NumberBar* GetNumberBar() const { return number_bar_.get(); }
  std::int64_t GetValue() const { return chg_value_; }
  int GetAtkType() const { return atk_type_; }
  bool GetHitMe() const { return hit_me_; }
  // Where the motion takes the text root from the hit point.
  engine::Vec2 GetTarget() const { return target_; }

  // The type's image name ("" for none) and digit-set prefix, by the look rules.
  static std::string TypeImageName(int atk_type, std::int64_t value);
  static std::string DigitPrefix(int atk_type, std::int64_t value);

 private:
  FightText() = default;
  void StepInfo();
  void OnFinish();

  engine::RefPtr<engine::Node> root_;
  engine::RefPtr<engine::Layout> text_root_;
  engine::RefPtr<engine::ImageView> pet_img_;
  engine::RefPtr<engine::ImageView> type_img_;
  engine::RefPtr<NumberBar> number_bar_;
  bool can_recovery_ = true;
  bool running_ = false;
  StepHandle step_ = 0;

  double x_ = 0, y_ = 0;
  std::int64_t chg_value_ = 0;
  int atk_type_ = 0;
  bool hit_me_ = false;
  engine::Vec2 target_;
};

// Class-level calls over the run's pool and offset lists (a ScriptGlobals slot).
class FightTextMgr {
 public:
  static constexpr std::size_t kMaxFree = 50;

  // x, y: world coordinates in the core scene (under a parent: in the parent's).
  static void OnChangeHp(double x, double y, std::int64_t value, int atk_type, bool hit_me = false);
  // The same for a text under a parent node, which is never pooled.
  static FightText* OnChangeHpUnder(engine::Node* parent, double x, double y, std::int64_t value, int atk_type,
                                    bool hit_me = false);
  // The last free text, or a new pooled one.
  static FightText* GetFightText();
  // A finished pooled text goes back to the free list while it has room, else is destroyed.
  static void AddFightText(FightText* text);

  static engine::Vec2 TakeCommonPos();
  static engine::Vec2 TakeBaojiPos();
  static engine::Vec2 TakeZhanshaPos();

  static std::size_t FreeCount();
  static std::size_t RunningCount();
  // Every text in flight (pooled or not), oldest request first is not promised.
  static std::vector<FightText*> Running();
};

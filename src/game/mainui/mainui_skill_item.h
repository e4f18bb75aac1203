#pragma once
// The skill bar's buttons: a skill cell (the eight slots, the fixed ninth, the activity skill
// button) and the large common-attack button. Both draw a radial cooldown sweep redrawn every
// 0.05 s by a named countdown; they decide nothing about skills.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim_sprite.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/mainui/mainui_multi_layout.h"
#include "runtime/count_down.h"

// Shows the sweep full and empties it by the end time (on Status::NowTime) under the named
// countdown; an end not ahead hides it at once.
void RunCdSweep(engine::ProgressTimer& bar, CountDownHandle& handle, const std::string& key, double end_time);

// What a cell holds: the add marker, or a SKILL_BAR_TYPE kind and the skill or item id.
struct SkillCellData {
  bool show_add_btn = false;
  int type = 0;
  int id = 0;
  bool operator==(const SkillCellData&) const = default;
  static SkillCellData AddMarker() { return {true, 0, 0}; }
};

class MainuiSkillItem {
 public:
  static constexpr engine::Size Size{80, 80};
  static constexpr double kRestScale = 0.9;
  static constexpr const char* kEmptyIcon = "double_setting";
  static constexpr const char* kUnknownSkillIcon = "skill_unknown";

  MainuiSkillItem(MainuiMultiLayout& parent, int index);
  ~MainuiSkillItem();
  MainuiSkillItem(const MainuiSkillItem&) = delete;
  MainuiSkillItem& operator=(const MainuiSkillItem&) = delete;

  MainuiMultiLayout& GetMtView() { return *mt_view_; }
  int GetIndex() const { return index_; }
  const std::optional<SkillCellData>& GetData() const { return data_; }
  double GetAngle() const { return angle_; }
  void SetAngle(double angle) { angle_ = angle; }
  void SetPosition(double x, double y);
  engine::Vec2 GetPosition() const;

  void SetData(std::optional<SkillCellData> data);
  // Re-reads the count and picture of an item cell holding that id.
  void FlushByItemId(int item_id);
  // An empty or add-marker cell opens the skill window (when the flag allows); true when it did.
  bool OnClick();
  void SetGrey(bool flag);
  bool IsGrey() const;
  void SetFixEffect(bool on);
  bool IsFixEffectOn() const;
  // An end time on Status::NowTime; the same end again leaves a running sweep alone.
  void SetCDTime(double end_time);
  bool IsInCD() const;
  double GetCdEndTime() const { return cd_end_time_; }
  void SetBgTexture(const std::string& path);
  void SetActTextTip();
  void SetIsSkillViewSkill(bool flag) { is_skillview_skill_ = flag; }

  // Read by the owner and the tests.
  engine::ImageView* GetIcon() const { return img_skill_.get(); }
  engine::ProgressTimer* GetCdBar() const { return cd_bar_.get(); }
  engine::Text* GetNumText() const { return text_num_.get(); }
  engine::Sprite* GetAutoMask() const { return auto_mask_.get(); }
  engine::Text* GetActTip() const { return act_tip_.get(); }
  const std::string& GetCountDownKey() const { return cd_key_; }

 private:
  std::unique_ptr<MainuiMultiLayout> mt_view_;
  int index_;
  double angle_ = 0;
  std::optional<SkillCellData> data_;
  double cd_end_time_ = 0;
  bool is_skillview_skill_ = true;
  bool fix_effect_on_ = false;
  std::string cd_key_;
  CountDownHandle cd_handle_;

  engine::RefPtr<engine::ImageView> img_skill_light_;
  engine::RefPtr<engine::ImageView> img_skill_;
  engine::RefPtr<engine::Text> text_num_;
  engine::RefPtr<engine::Sprite> auto_mask_;
  engine::RefPtr<engine::Text> auto_num_;
  engine::RefPtr<engine::ProgressTimer> cd_bar_;
  engine::RefPtr<engine::AnimSprite> cell_fix_effect_;
  engine::RefPtr<engine::Text> act_tip_;
};

class MainuiSkillCommonItem {
 public:
  static constexpr engine::Size Size{130, 130};
  static constexpr const char* kCountDownKey = "mainui_skill_common";

  explicit MainuiSkillCommonItem(MainuiMultiLayout& parent);
  ~MainuiSkillCommonItem();
  MainuiSkillCommonItem(const MainuiSkillCommonItem&) = delete;
  MainuiSkillCommonItem& operator=(const MainuiSkillCommonItem&) = delete;

  MainuiMultiLayout& GetMtView() { return *mt_view_; }
  // The icon has no picture of its own.
  void FlushIcon() {}
  void OnClick();
  double GetLastClickTime() const { return last_click_time_; }
  bool IsInCD() const;
  // Every call restarts the sweep full from the time left.
  void SetCDTime(double end_time);
  void PlayUpEffect();
  void PlayDownEffect();
  void PlayInsideEffect();
  void StopInsideEffect();
  void PlayExteriorEffect();
  void SetGrey(bool flag);
  void ChangeTankPic(bool on);
  void OnBossRefreshChange() {}

  engine::ImageView* GetLight() const { return img_skill_light_.get(); }
  engine::ImageView* GetIcon() const { return img_skill_.get(); }
  engine::ProgressTimer* GetCdBar() const { return cd_bar_.get(); }
  engine::ImageView* GetUpEffect() const { return up_effect_.get(); }
  engine::ImageView* GetInsideEffect() const { return inside_effect_.get(); }
  // The exterior rings in flight.
  std::size_t GetExteriorCount() const;
  const std::string& GetCountDownKey() const { return cd_key_; }

 private:
  void PlayPressEffect(double scale_y);

  std::unique_ptr<MainuiMultiLayout> mt_view_;
  double last_click_time_ = 0;
  std::string cd_key_;
  CountDownHandle cd_handle_;
  engine::RefPtr<engine::ImageView> img_skill_light_;
  engine::RefPtr<engine::ImageView> img_skill_;
  engine::RefPtr<engine::ProgressTimer> cd_bar_;
  engine::RefPtr<engine::ImageView> up_effect_;
  engine::RefPtr<engine::ImageView> inside_effect_;
};

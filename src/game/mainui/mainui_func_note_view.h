/*
 * Divides the notice between a cell, which owns the widgets and draws one record, and a HUD part,
 * which owns the cell and decides when it gets a record and whether it may be seen. The part
 * creates the cell in Init and drops it in DeleteMe, so outside that span its getters return null.
 */
#pragma once
// HUD part: the function notice near the top-right corner: the next function to unlock, what it
// still needs, or that it is open and its reward waits. A tap opens the notice window.
#include "engine/anim_sprite.h"
#include "engine/ref.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/base_render.h"
#include "game/guide/func_note_data.h"
#include "game/mainui/mainui_part.h"
#include "runtime/scoped_notify.h"

class MainuiFuncNoteCell : public BaseRender {
 public:
  static engine::RefPtr<MainuiFuncNoteCell> Create();

  void SetData(const FuncNoteTipRecord& record);
  // Refers to the cell's own copy, which the next SetData overwrites.
  const FuncNoteTipRecord& GetRecord() const { return record_; }
  void OnImgClick();
  void PlayEffect();
  void StopEffect();
  // Tells which of PlayEffect and StopEffect was called last; it does not ask the animation.
  bool IsEffectPlaying() const { return effect_on_; }
  void SetEnabled(bool flag);
  const char* Kind() const override { return "MainuiFuncNoteCell"; }

  engine::ImageView* GetBg() const { return bg_.get(); }
  engine::ImageView* GetIcon() const { return icon_.get(); }
  engine::ImageView* GetNameImage() const { return name_img_.get(); }
  engine::Text* GetDescText() const { return desc_.get(); }
  engine::ImageView* GetRedFlag() const { return red_flag_.get(); }
  engine::Layout* GetDayLine() const { return day_line_.get(); }
  engine::Text* GetDayText() const { return day_text_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  // Kept after drawing because a tap hands it to the notice window.
  FuncNoteTipRecord record_;
  bool effect_on_ = false;
  engine::RefPtr<engine::ImageView> bg_, icon_, name_img_, red_flag_;
  engine::RefPtr<engine::AnimSprite> effect_;
  engine::RefPtr<engine::Text> desc_, day_text_;
  engine::RefPtr<engine::Layout> day_line_;
};

class MainuiFuncNoteView : public MainuiPart {
 public:
  explicit MainuiFuncNoteView(MainuiView* view) : MainuiPart(view) {}

  void Init(MainuiMultiLayout* root) override;
  void DeleteMe() override;

  void SetVisible(bool flag);
  void CheckIsOpen();
  void RoleDataFuncCallback(int key, std::int64_t value);
  void OnChangeModel();

  engine::Node* GetCellView() const { return icon_cell_.get(); }
  MainuiFuncNoteCell* GetCell() const { return icon_cell_.get(); }
  // Also false before Init and after DeleteMe, when there is no cell.
  bool IsVisible() const { return icon_cell_ && icon_cell_->IsVisible(); }
  void PlayEffect() {
    if (icon_cell_) icon_cell_->PlayEffect();
  }
  void StopEffect() {
    if (icon_cell_) icon_cell_->StopEffect();
  }

 private:
  engine::RefPtr<MainuiFuncNoteCell> icon_cell_;
  // Its callback points back to this part, so the subscription must not outlive it.
  ScopedNotify roledata_func_callback_;
};

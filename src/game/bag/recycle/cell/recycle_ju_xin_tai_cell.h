#pragma once
// One recycle-count target: its title picture, the entry's name, progress or fetch button,
// the first reward, and the fetched look.
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/bag/recycle/ju_xin_tai_data.h"
#include "game/common/base_cell.h"
#include "game/common/base_render.h"

// data = TargetRecordData.
class RecycleJuXinTaiCell : public BaseRender {
 public:
  static constexpr double kWidth = 320;
  static constexpr double kHeight = 400;
  enum class Look { InProgress, Ready, Fetched };

  // Its position 1 to 3, given by the page.
  int index = 0;

  const TargetRecordData* Record() const { return GetDataAs<TargetRecordData>(); }
  Look GetLook() const { return look_; }
  engine::Button* GetBtn() const { return get_btn_.get(); }
  engine::RichText* GetMessageText1() const { return message1_.get(); }
  engine::RichText* GetMessageText2() const { return message2_.get(); }
  engine::ImageView* GetDonePic() const { return done_pic_.get(); }
  BaseCell* GetRewardCell() const { return reward_.get(); }
  void OnClickGet();
  const char* Kind() const override { return "RecycleJuXinTaiCell"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  void SetGrey(bool grey);

  Look look_ = Look::InProgress;
  engine::RefPtr<engine::ImageView> bg_, title_, done_pic_;
  engine::RefPtr<engine::RichText> message1_, message2_;
  engine::RefPtr<engine::Button> get_btn_;
  engine::RefPtr<BaseCell> reward_;
};

#pragma once
// HUD part: the beast battle's one line by boss state and a go button to the elite monster or
// to its camp's teleport point.
#include <memory>
#include <string>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/mainui/mainui_part.h"

class MainUiCrossServiceKunShouZhiDiPane : public MainuiPart {
 public:
  static constexpr const char* kName = "MainUiCrossServiceKunShouZhiDiPane";

  explicit MainUiCrossServiceKunShouZhiDiPane(MainuiView* view) : MainuiPart(view) {}
  ~MainUiCrossServiceKunShouZhiDiPane() override;
  void Init(MainuiMultiLayout* root) override;
  void DeleteMe() override;

  void SetShow(bool visible);
  bool IsShown() const { return layout_ && layout_->isVisible(); }
  void Redraw();
  void OnGoToBoss();

  const std::string& GetTitle() const { return title_text_; }
  engine::Button* GetGoBtn() const { return go_btn_.get(); }
  engine::Layout* GetContainer() const { return container_.get(); }

 private:
  std::unique_ptr<MainuiMultiLayout> layout_;
  engine::RefPtr<engine::Layout> container_;
  engine::RefPtr<engine::Button> go_btn_;
  engine::RefPtr<engine::RichText> title_;
  std::string title_text_;
};

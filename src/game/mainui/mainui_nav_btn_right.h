#pragma once
// The navigation panel at the right edge: one button per main feature window in three blocks.
// It slides in with the bottom navigation area and lights its buttons by reminder group.
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/node.h"
#include "engine/ref.h"
#include "engine/widgets.h"
#include "game/common/client_common_button_dic.h"
#include "game/common/xui_base_view.h"
#include "game/mainui/componment/mainui_nav_btn.h"
#include "game/mainui/mainui_part.h"
#include "runtime/event_system.h"

class MainuiNavBtnRight : public MainuiPart {
 public:
  struct NavBtnRow {
    std::string_view field;  // node name "nav_<field>"
    std::string_view view_name;
    std::optional<int> tab;
    std::string_view id;     // picture and word image "icon_<id>_img", "icon_<id>_word"
    std::string_view key;    // tutorial key, or empty
    std::string_view group;  // reminder group of the red dot, or empty
    int block = 0;
    bool day_gated = false;
    bool audit_hidden = false;  // left out of the store-review build
  };
  static const std::vector<NavBtnRow>& NavBtnTable();

  static constexpr double kColumnX0 = -264;
  static constexpr double kColumnStep = 87;
  static constexpr double kRowStep = 94;
  static constexpr double kShownY = 10;
  static constexpr double kSlideTime = 0.2;
  static constexpr double kHideOffset = 800;

  explicit MainuiNavBtnRight(MainuiView* view);
  ~MainuiNavBtnRight() override;

  void Init(MainuiMultiLayout* root) override;
  void SetBtnsPos(bool first);
  void OnClickBtn(MainuiNavBtn* btn);
  void OnToggle(bool open);
  void ShowImmediately();
  void OnArrowClick();
  void NavBtnRightRemindGroupChange(const std::string& group, int count);
  // The first button of the window in list order, and false; nothing without one.
  XuiUiNode OnGetUiNode(std::string_view name);
  void DeleteMe() override;

  engine::Layout* GetContainer() const { return container_.get(); }
  const std::vector<std::unique_ptr<MainuiNavBtn>>& GetBtnList() const { return nav_btn_list_; }
  MainuiNavBtn* GetBtn(std::string_view field) const;
  int btnIndex = 0;
  double screen_w = 0;
  double global_x = 0;
  double global_y = 0;

 private:
  struct Built {
    const NavBtnRow* row;
    MainuiNavBtn* btn;
  };
  engine::RefPtr<engine::Layout> container_;
  engine::RefPtr<engine::ImageView> bg_;
  engine::RefPtr<engine::ImageView> close_arrow_;
  std::vector<std::unique_ptr<MainuiNavBtn>> nav_btn_list_;
  std::vector<Built> built_;
  std::vector<ClientCommonButtonDic::Token> tokens_;
  EventHandle toggle_handle_ = 0;
  EventHandle pass_day_hdl_ = 0;
};

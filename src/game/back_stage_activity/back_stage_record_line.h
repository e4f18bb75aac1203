#pragma once
// A record row of the back-stage draws' lists: rich text over a rule line, its height following
// the text, a flag on a special win; it asks its list to lay out again.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/base_render.h"
#include "game/common/list_view.h"
#include "game/common/xui_base_view.h"

class BackStageRecordLine : public BaseRender {
 public:
  static constexpr double kFlagY = -5;
  void SetList(ListView* list, double width) {
    list_ = list;
    width_ = width;
  }
  engine::RichText* GetText() const { return text_.get(); }
  engine::Node* GetFlag() const { return flag_.get(); }

 protected:
  struct Names {
    std::string_view text;  // the rich text's node name
    std::string_view flag;  // the special flag's node name
    double flag_x = 0;
  };
  // The row's markup (empty: an item the tables do not know, nothing drawn) and whether it is a
  // special win.
  struct Line {
    std::string text;
    bool special = false;
  };
  explicit BackStageRecordLine(Names names) : names_(names) {}
  virtual Line RowLine(const std::string& own_name) const = 0;
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  Names names_;
  ListView* list_ = nullptr;
  double width_ = 0;
  engine::RefPtr<engine::RichText> text_;
  engine::RefPtr<engine::Node> line_;
  engine::RefPtr<engine::Node> flag_;
};

// A list of record rows at the placeholder `list_ph`: rows as wide as the placeholder `row_ph`,
// 4 apart with room of 1 before the first and after the last, kept at the bottom (the newest);
// nothing without the list's placeholder.
std::unique_ptr<ListView> MakeRecordLineList(XuiBaseView& view, engine::Node* parent, std::string_view list_ph,
                                             std::string_view row_ph,
                                             const std::function<engine::RefPtr<BackStageRecordLine>()>& make_row);

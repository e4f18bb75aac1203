#pragma once
// Shows the HUD's cross panes in their scenes and hides them elsewhere. One table of rows
// (cross_pane_rows.cpp), each a scene test with what entering and leaving do; a row runs only
// when its test changes its answer, so a repeated scene notice calls nothing twice. A new pane
// set is a new row.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/mainui/mainui_part.h"

struct CrossPaneRow {
  std::string name;
  std::function<bool(int scene_id)> in_scene;
  std::function<void(MainuiView& view)> on_enter;
  std::function<void(MainuiView& view)> on_leave;
};

// The HUD's rows, in the order they run.
std::vector<CrossPaneRow> CrossPaneRows();

class CrossPaneRouter : public MainuiPart {
 public:
  explicit CrossPaneRouter(MainuiView* view) : CrossPaneRouter(view, CrossPaneRows()) {}
  CrossPaneRouter(MainuiView* view, std::vector<CrossPaneRow> rows);
  void Init(MainuiMultiLayout* root) override;

  // Asks every row about the scene; enters or leaves the rows whose answer changed.
  void OnScene(int scene_id);
  // The same for the current scene.
  void Refresh();
  bool IsActive(std::string_view row) const;

 private:
  std::vector<CrossPaneRow> rows_;
  std::vector<char> active_;
};

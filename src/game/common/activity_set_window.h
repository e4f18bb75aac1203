#pragma once
// The skeleton of a tabbed window over a set of open acts: a list of buttons on the left, one
// per act, and the page of the selected act beside it. The tab index is the act id. A derived
// window names its acts, its red dots, its button cell and its pages; the skeleton keeps the
// buttons, the selection, the default tab and the pages' calls in order.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/common/base_render.h"
#include "game/common/list_view.h"
#include "game/common/tab_page.h"
#include "game/common/xui_base_view.h"

using ActivityPage = TabPage;

// One button: its act (or a group that stands for several) and its text.
struct ActivitySetButton {
  int act_id = 0;
  std::string act_name;
  bool remind = false;
};

class ActivitySetWindow : public XuiBaseView {
 public:
  explicit ActivitySetWindow(std::string_view view_name);
  ~ActivitySetWindow() override;

  // The page of an act id, made on first need; null when the window has none for it.
  ActivityPage* GetPage(int act_id);
  ListView* GetBtnList() const { return btns_list.get(); }
  const std::map<int, int>& GetShowActToIdx() const { return show_act_to_idx_t; }
  int GetSelecActId() const { return selec_act_id; }
  // Rebuilds the buttons from the current list; an empty list closes the window.
  void RefreshButtons();
  // Re-reads the red dots of the buttons.
  void RefreshReminds();

 protected:
  // The derived window's parts.
  virtual std::vector<ActivitySetButton> GetButtons() const = 0;
  virtual bool IsButtonRemind(int act_id) const = 0;
  virtual RenderFactory MakeButtonFactory(nlohmann::json row_layout) const = 0;
  virtual std::unique_ptr<ActivityPage> MakePage(int act_id) = 0;
  // A button of the act was selected by the player.
  virtual void OnButtonSelected(int /*act_id*/) {}
  // The window's first load, after the buttons exist (bind events here).
  virtual void OnFirstLoad() {}
  virtual void OnRelease() {}
  // Texts of the shown act's header.
  virtual void ShowActHeader(int /*act_id*/) {}

  void LoadCallBack(int tab, int loaded_times) override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void ReleaseCallBack() override;

  std::unique_ptr<ListView> btns_list;
  std::map<int, int> show_act_to_idx_t;
  std::map<int, std::unique_ptr<ActivityPage>> page_list;
  std::map<int, bool> page_inited;
  int selec_index = 1;
  int selec_act_id = 1;

 private:
  void OnBtnSelect(BaseRender* cell);
  bool selecting_ = false;
};

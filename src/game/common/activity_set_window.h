#pragma once
// The skeleton of a tabbed window over a set of open acts: a list of buttons on the left, one
// per act, and the page of the selected act beside it. The tab index is the act id: a button
// carries an act id, selecting it shows the tab of that id, and the page is looked up by it.
// A derived window names its list, its red dots, its button cell, its pages and the few points
// where the windows differ (title, date-text skips, flush order, shared pages); the skeleton
// keeps the buttons, the selection, the default tab and the pages' calls in order.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/common/base_render.h"
#include "game/common/list_view.h"
#include "game/common/tab_page.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"

using ActivityPage = TabPage;

// One button: its act (or a group that stands for several) and its text.
struct ActivitySetButton {
  int act_id = 0;
  std::string act_name;
};

// A button cell of a set window: the window sets its red dot.
class ActivitySetBtnCell {
 public:
  virtual ~ActivitySetBtnCell() = default;
  virtual void SetRemindVis(bool on) = 0;

  // The selection frame of a set window's button: "toggle_4_select" stretched over the button's
  // image `bg`, beside it at z 99 (in `cell` when the image has no parent); null when the
  // picture is missing (logged).
  static engine::RefPtr<engine::Node> AddSelectFrame(engine::Node& bg, engine::Node& cell, std::string_view name);
};

// A calendar day of an act's span; a field the schedule lacks is missing.
struct ActivityDate {
  std::optional<int> year;
  std::optional<int> month;
  std::optional<int> day;
};

// Where set windows differ in the skeleton's own steps; a window sets it in its constructor.
struct ActivitySetPolicy {
  double btn_interval = 4;
  // The list's anchor point; unset keeps the list's own.
  std::optional<std::pair<double, double>> list_anchor;
  // The first fill selects the tab being loaded when it is listed (else the kept position).
  bool fill_with_loaded_tab = true;
  // Selecting a button also asks a refresh of its tab, the tab already shown included.
  bool select_flushes = false;
  // Every opening selects button 1 and brings it into view (else the first act scrolls to the top).
  bool open_selects_first = false;
  // The flush keys the window understands.
  bool link_open_key = true;
  // The key "all" also moves the highlight to the shown tab's button (else it only redraws the dots).
  bool all_key_moves = true;
};

class ActivitySetWindow : public XuiBaseView {
 public:
  // The button list's node and the placeholders it is laid over (the defaults of the virtual
  // names below).
  static constexpr std::string_view kBtnArea = "layout_operact_set";
  static constexpr std::string_view kBtnListPh = "ph_operact_btn_list";
  static constexpr std::string_view kBtnItemPh = "ph_operact_btn_item";
  static constexpr double kBtnInterval = 4;
  static constexpr int kBtnListZ = 20;

  explicit ActivitySetWindow(std::string_view view_name);
  ~ActivitySetWindow() override;

  // Builds the button list once per load cycle and fills it (the tab being loaded selects).
  void CreateBtnsList(int index);
  // Fills the buttons from the derived window's list and selects the button of the act (else
  // the one at `selec_index`); an empty list closes the window. Nothing before the list exists.
  void SetBtnsListData(std::optional<int> act_id = std::nullopt);
  // A button was selected: shows its act's tab.
  void SelectItemCallback(BaseRender* cell, int position);
  // Asks for a ranking act's data (the derived window says which acts are rankings).
  virtual void ReqSportsRankData(int /*act_id*/) {}
  void FlushDateTxt(int act_id);
  // Every button shows its act's flag.
  void FlushRemind();
  // A reminder of any feature changed; only an act with a button showing it changes.
  void OnRemindChange(const std::string& remind_name, int count);
  // A hidden window closes without effect: no hook, no second release.
  void Close() override;

  // The page that shows an act: its own page, else a shared page; null when there is none.
  ActivityPage* GetPage(int act_id);
  ListView* GetBtnList() const { return btns_list.get(); }
  const std::map<int, int>& GetShowActToIdx() const { return show_act_to_idx_t; }
  int GetSelecIndex() const { return selec_index; }
  int GetSelecActId() const { return selec_act_id; }
  const std::map<int, std::unique_ptr<ActivityPage>>& GetPageList() const { return page_list; }

 protected:
  // ---- The derived window's parts ----
  // The open acts' buttons and the map act id -> position from 1.
  virtual std::pair<std::vector<ActivitySetButton>, std::map<int, int>> GetBtnsData() const = 0;
  // The last red-dot answer of an act (a group entry answers for its members).
  virtual bool IsActRemind(int act_id) const = 0;
  // The act of a reminder name; nothing for other features' reminders.
  virtual std::optional<int> RemindNameActID(std::string_view remind_name) const = 0;
  virtual RenderFactory MakeButtonFactory(nlohmann::json row_layout) const = 0;
  // The list's node names in the window's layout.
  virtual std::string_view BtnAreaNode() const { return kBtnArea; }
  virtual std::string_view BtnListPh() const { return kBtnListPh; }
  virtual std::string_view BtnItemPh() const { return kBtnItemPh; }
  // The events after which the list is filled again.
  virtual std::vector<EventId<>> RefillEvents() const { return {}; }
  // A group entry standing for several acts: its id, and whether an act is a member.
  virtual std::optional<int> GroupEntryId() const { return std::nullopt; }
  virtual bool IsGroupMember(int /*act_id*/) const { return false; }
  // A member's dot changed: the group page refreshes its own buttons.
  virtual void FlushGroupPageRemind() {}
  // A page serving a family of acts without an entry of `page_list`.
  virtual ActivityPage* GetSharedPage(int /*act_id*/) { return nullptr; }
  // Lets go of the shared pages at release.
  virtual void ReleaseSharedPages() {}
  // The page step of a flush; the default: a page of `page_list` gets the date text and then
  // the parameters.
  virtual void FlushPage(const nlohmann::json& param_t, int index);
  // Whether the page runs before the flush keys (else after).
  virtual bool FlushPageFirst() const { return false; }
  // The list was filled with entries (the title may follow the list).
  virtual void OnBtnsListFilled() {}
  // Acts whose page shows its own time.
  virtual bool SkipsDateTxt(int /*act_id*/) const { return false; }
  // The act's first and last day; nothing without a schedule.
  virtual std::optional<std::pair<ActivityDate, ActivityDate>> GetActDates(int /*act_id*/) const {
    return std::nullopt;
  }
  virtual bool IsOneDayAct(int /*act_id*/) const { return false; }
  // The date text's node.
  virtual std::string_view DateTxtNode() const { return "txt_operact_date"; }

  // The first load found nothing to list and closed the window: it bound nothing and set up no
  // page, and a derived window's own load steps skip too. Cleared when it is shown again.
  bool ClosedAtFirstLoad() const { return closed_at_first_load_; }

  // One page object per act id, for the window's whole life (the constructor fills it).
  void AddPage(int act_id, std::unique_ptr<ActivityPage> page);

  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const nlohmann::json& param_t, int index) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

  ActivitySetPolicy set_policy;
  std::map<int, std::unique_ptr<ActivityPage>> page_list;
  std::unique_ptr<ListView> btns_list;
  std::map<int, int> show_act_to_idx_t;
  int selec_index = 1;
  int selec_act_id = 1;

 private:
  void FlushKeys(const nlohmann::json& param_t, int index);
  void MoveToAct(int act_id);
  ActivitySetBtnCell* BtnCellAt(int position, int act_id) const;

  std::vector<ScopedBinding> refill_handles_;
  ScopedBinding remind_handle_;
  bool closed_at_first_load_ = false;
};

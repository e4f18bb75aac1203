#pragma once
// The new-server offers window (a left list of the pages open today, twelve tab pages) and the
// new-server boss tracker (the living hunt bosses of one scene, tapped to walk to them).
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/common/client_common_button_dic.h"
#include "game/common/layout_cell.h"
#include "game/common/list_guide.h"
#include "game/common/list_view.h"
#include "game/common/tab_page.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"

struct XinQuTeHuiTrackLink;
class OpenServiceAcitivityData;

// One button of the offers window's left list.
struct XinQuTeHuiBtnData {
  std::string name;
  int index = 0;  // the page's tab
  bool operator==(const XinQuTeHuiBtnData&) const = default;
};

class XinQuTeHuiBtnCell : public LayoutCell {
 public:
  explicit XinQuTeHuiBtnCell(nlohmann::json layout) : LayoutCell(std::move(layout), {170, 50}) {}
  const char* Kind() const override { return "XinQuTeHuiBtnCell"; }
  // Whether the page's red dot shows: the page's own check, always on the limited recharge.
  static bool PageTips(int tab, const OpenServiceAcitivityData& data);

 protected:
  void CreateChild() override { BuildFromLayout(); }
  void OnFlush() override;
  void OnSelectChange(bool selected) override;
  void CreateSelectEffect() override {}

 private:
  void CheckTips();
};

class XinQuTeHuiView : public XuiBaseView {
 public:
  static constexpr int kPageCount = 12;
  XinQuTeHuiView();
  ~XinQuTeHuiView() override;

  // Whether the page of `tab` has a button on open-server day `day`.
  static bool IsTabListed(int tab, int day, bool audit, const OpenServiceAcitivityData& data);
  // The buttons of the pages listed today, in the order of the page-name table.
  static std::vector<XinQuTeHuiBtnData> ListedButtons(int day, bool audit, const OpenServiceAcitivityData& data);
  // The pictures a tab shows on top and at the bottom (empty: hidden).
  static std::pair<std::string, std::string> PagePictures(int tab);

  void UpdataBtn();
  const std::vector<XinQuTeHuiBtnData>& GetBtnData() const { return btnData; }
  ListView* GetBtnList() const { return btn_list_.get(); }
  TabPage* GetPage(int tab) const;
  int GetSelectPageIndex() const { return selectPageIndex; }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override { Flush(tab); }
  void OnFlush(const nlohmann::json& params, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void SelectPosition(int position);
  void OnGiftBack();

  std::map<int, std::unique_ptr<TabPage>> page_list_;
  std::vector<XinQuTeHuiBtnData> btnData;
  std::unique_ptr<ListView> btn_list_;
  EventHandle remind_event_ = 0;
  EventHandle gift_event_ = 0;
  int selectPageIndex = 0;
};

// One row of the tracker: a boss of the tracked scene.
struct TrackBossRow {
  int sceneId = 0;
  int monsterId = 0;
  int is_kill = 0;
  std::string title;
  int zhang = 0;  // the group's position in the model's list
  bool operator==(const TrackBossRow&) const = default;
};

class TrackBossCell : public LayoutCell {
 public:
  explicit TrackBossCell(nlohmann::json layout) : LayoutCell(std::move(layout), {260, 36}) {}
  const char* Kind() const override { return "TrackBossCell"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}
};

class XinQuTeHuiTrackBossView : public XuiBaseView {
 public:
  XinQuTeHuiTrackBossView();
  ~XinQuTeHuiTrackBossView() override;
  // The scene (or teleport link) whose bosses the tracker lists; rebuilds the list.
  void UpdataBossData(const XinQuTeHuiTrackLink& link);
  int GetTrackedSceneId() const { return scene_id_; }
  // The rows of `scene_id`: living bosses first, each part in group order.
  static std::vector<TrackBossRow> BossRows(int scene_id, const OpenServiceAcitivityData& data);
  void UpdataBossList();
  ListView* GetBossList() const { return boss_list_.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override { Flush(tab); }
  void OnFlush(const nlohmann::json& params, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void ShowPanel(bool panel);
  int scene_id_ = 0;
  int monster_id_ = 0;
  std::unique_ptr<ListView> boss_list_;
  std::unique_ptr<ListGuide> boss_guide_;
  ClientCommonButtonDic::Token guide_token_;
  EventHandle boss_event_ = 0;
};

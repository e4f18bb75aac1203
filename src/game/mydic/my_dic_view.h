/*
 * Declares the guide window, its two tab pages and the row renderers they show. MyDicView holds
 * both pages by value, and each page has InitPage, UpdateData and DeleteMe plus a plain pointer
 * back to the window. The pages own their lists, tree and item cells, while the window owns the
 * tab bar and the header parts. Which parts have been set up is tracked in the window by a header
 * flag and a map keyed by tab.
 */
#pragma once
// The game guide window: tab one the advice book (topics, text pages, advice rows), tab two the
// item tree, and a header with the role's portrait, name, level, VIP grade, power and ranking.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/common/accordion.h"
#include "game/common/base_cell.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/common/number_bar.h"
#include "game/common/tabbar.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"

// Declared ahead because the page classes hold a MyDicView pointer, while MyDicView holds the
// pages by value and so must be defined after them.
class MyDicView;

// The game-guide table's book (1 or 2) as the window reads it; null without the table.
const nlohmann::json* SecretaryBook(int book);
// Whether the role may follow an advice row now (its openday and conds).
bool IsAdviceAvailable(const nlohmann::json& row);

struct MyDicTopicRow {
  std::string label;
  int number = 0;  // in the book, from 1
};

class MyDicBtnCell : public LayoutCell {
 public:
  // The layout JSON is taken by value and moved into the base, so a caller that still needs its
  // copy must not move it in.
  explicit MyDicBtnCell(nlohmann::json row_layout) : LayoutCell(std::move(row_layout), {200, 60}) {}
  engine::Node* GetTipsPic() const { return tips_; }
  void CheckRemind();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void OnSelectChange(bool selected) override;
  // Empty on purpose: selection goes through OnSelectChange, so the hook must add nothing of its
  // own.
  void CreateSelectEffect() override {}

 private:
  // May return no value, so callers have to handle a row without a key.
  std::optional<int> FlagKey() const;
  // The plain pointers start null and keep no node alive; only eff_ holds a counted reference.
  // GetTipsPic can therefore return null.
  engine::Text* label_ = nullptr;
  engine::Node* tips_ = nullptr;
  engine::Node* select_bg_ = nullptr;
  engine::Node* zan_ = nullptr;
  engine::Node* eff_parent_ = nullptr;
  engine::RefPtr<engine::Node> eff_;
};

class MyDicBeStrongDescCell : public LayoutCell {
 public:
  explicit MyDicBeStrongDescCell(nlohmann::json row_layout) : LayoutCell(std::move(row_layout), {560, 102}) {}
  // Null until the cell's children have been set up, as is GetDesc.
  engine::Button* GetGoBtn() const { return go_; }
  engine::Text* GetDesc() const { return desc_; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::Text* name_ = nullptr;
  engine::Text* desc_ = nullptr;
  engine::Node* stars_ = nullptr;
  engine::Button* go_ = nullptr;
};

class MyDicRightContentCell : public BaseRender {
 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<engine::RichText> rich_;
};

class MyDicPage2BtnCell : public AccordionItemRender {
 public:
  static constexpr double kHeight = 54;
  explicit MyDicPage2BtnCell(double width) : width_(width) {}
  // Section rows only.
  engine::ImageView* GetArrow() const { return arrow_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void OnSelectChange(bool selected) override;
  void CreateSelectEffect() override {}

 private:
  double width_;
  engine::RefPtr<engine::ImageView> bg_;
  engine::RefPtr<engine::Text> label_;
  engine::RefPtr<engine::ImageView> arrow_;
  bool refreshed_ = false;
};

class MyDicPage1 {
 public:
  void InitPage(MyDicView* view);
  void UpdateData(const nlohmann::json& params);
  void DeleteMe();
  void ShowTopic(int n);
  ListView* GetTopicList() const { return topics_.get(); }
  ListView* GetAdviceList() const { return advice_.get(); }
  ListView* GetContentList() const { return content_.get(); }

 private:
  MyDicView* view_ = nullptr;
  std::unique_ptr<ListView> topics_;
  std::unique_ptr<ListView> advice_;
  std::unique_ptr<ListView> content_;
  ScopedBinding dic_change_;
};

class MyDicPage2 {
 public:
  static constexpr int kCells = 12;
  void InitPage(MyDicView* view);
  // Does nothing, but gives this page the same update call as MyDicPage1.
  void UpdateData(const nlohmann::json& /*params*/) {}
  void DeleteMe();
  // Shows entry `entry` of section `section` (both from 1).
  void ShowEntry(int section, int entry);
  Accordion* GetTree() const { return tree_.get(); }
  BaseCell* GetCell(int i) const;
  void OnGet();

 private:
  MyDicView* view_ = nullptr;
  std::unique_ptr<Accordion> tree_;
  std::vector<engine::RefPtr<BaseCell>> cells_;
  // Marks the entry in its section and shows it.
  void ChooseEntry(int section, int entry);

  // Sections count from 1, so 0 means that none has been chosen yet.
  int section_ = 0;
  std::optional<int> tele_id_;
  // A section with no choice has no key here. Reading it with [] would insert 0, which is not a
  // valid entry because entries count from 1.
  std::map<int, int> chosen_;  // section -> its chosen entry
};

class MyDicView : public XuiBaseView {
 public:
  MyDicView();
  ~MyDicView() override;

  void UpdateMyRanking();
  void GotoRecharge();
  MyDicPage1& Page1() { return page1_; }
  MyDicPage2& Page2() { return page2_; }
  Tabbar* GetTabbar() const { return tabbar_.get(); }
  NumberBar* GetVipNum() const { return vip_num_.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& params, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void LoadHeader();

  // The pages live exactly as long as the window, so a reference taken from Page1 or Page2 must
  // not outlive it.
  MyDicPage1 page1_;
  MyDicPage2 page2_;
  std::unique_ptr<Tabbar> tabbar_;
  std::unique_ptr<TabbarFunUi> tabbar_fun_ui_;
  engine::RefPtr<NumberBar> vip_num_;
  ScopedBinding rank_binding_;
  bool header_loaded_ = false;
  // Keyed by tab; a tab that was never entered reads false through [], which also inserts it.
  std::map<int, bool> page_inited_;
};

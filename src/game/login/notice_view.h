#pragma once
// The login screen's two text windows: the operator's notice in titled pages and the
// age-rating advice.
#include <memory>
#include <string>
#include <vector>

#include "engine/ref.h"
#include "engine/text.h"
#include "game/common/tabbar.h"
#include "game/common/xui_base_view.h"

class NoticeView : public XuiBaseView {
 public:
  // No operator's notice comes near this many pages; a text past it is cut there (logged).
  static constexpr int kMaxPages = 500;

  NoticeView();

  // "title@@@content" pages joined by "|||" from the data cache.
  void Parser();
  void CreateTabbarList();
  void SelectTabCallback(int index);
  void SetPageContent(const std::string& text);

  const std::vector<std::string>& GetTitleList() const { return title_list; }
  ScrollTabbar* GetTabbar() const { return tabbar_.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void ReleaseCallBack() override;

 private:
  std::vector<std::string> title_list;
  std::vector<std::string> text_content_list;
  std::unique_ptr<ScrollTabbar> tabbar_;
  engine::RefPtr<engine::RichText> rich_;
};

class AgeView : public XuiBaseView {
 public:
  AgeView();
  void SetPageContent();

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void ShowIndexCallBack(int tab) override;
  void ReleaseCallBack() override;

 private:
  engine::RefPtr<engine::RichText> rich_;
};

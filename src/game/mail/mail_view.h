#pragma once
// The mailbox window: the list of mails on one side, the selected mail's sender, title, time,
// text and up to five attachments on the other, and four buttons (delete the selected mail,
// delete every read mail, take the selected mail's attachments, take all). Buttons only send
// requests; the window changes when the server's answer has reached MailData.
#include <array>
#include <memory>
#include <optional>

#include "game/common/base_cell.h"
#include "game/common/list_view.h"
#include "game/common/xui_base_view.h"
#include "game/mail/mail_data.h"
#include "game/mail/mail_render.h"

class MailView : public XuiBaseView {
 public:
  static constexpr int kCellCount = 5;
  static constexpr int kDeleteRead = 1;
  static constexpr int kDeleteSelected = 2;

  MailView();
  ~MailView() override;

  void OnClickDeleteMailHandler(int kind);
  void OnClickTiQUGoodsHandler();
  void OnClickTiQuAllGoodsHandler();
  void SelectMailCallback(BaseRender* row);

  ListView* GetMailList() const { return mail_list_.get(); }
  BaseCell* GetCell(int i) const;  // 1 to kCellCount
  const std::optional<MailInfo>& GetSelectMail() const { return select_mailInfo; }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& params, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void ShowContent(const MailInfo* mail);
  void FlushRewardCell(const MailInfo* mail);
  void Clear();
  void UpdateMailList();
  void FlushMail(const std::vector<MailInfo>& list);
  void SetButtonEnabled(const char* name, bool enabled);
  void OnClickCell(int i);

  std::unique_ptr<ListView> mail_list_;
  std::array<engine::RefPtr<BaseCell>, kCellCount> cells_;
  std::optional<MailInfo> select_mailInfo;
};

#pragma once
// One row of the mail list: icon, sender, title with its state, and the days left before the
// mail expires. The row is named mail_row_<i> after its place in the list.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/layout_cell.h"
#include "game/mail/mail_data.h"

class MailRender : public LayoutCell {
 public:
  explicit MailRender(nlohmann::json row_layout) : LayoutCell(std::move(row_layout), {360, 90}) {}
  const char* Kind() const override { return "MailRender"; }

  // The days-left text of a mail sent at `send_time` seen at server time `now`: the ended text
  // once the week is over, else the whole days left, rounded up.
  static std::string RemainTimeText(std::int64_t send_time, double now);
  // The title line's markup: the title (escaped) and the state's name.
  static std::string TitleMarkup(const MailInfo& mail);

  engine::ImageView* GetBg() const { return bg_; }
  engine::Text* GetNameText() const { return name_; }
  engine::RichText* GetTitleText() const { return title_; }
  engine::ImageView* GetIcon() const { return icon_; }
  engine::Text* GetTimeText() const { return time_; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  // The row's own background changes with the selection; no frame covers the row.
  void CreateSelectEffect() override {}
  void OnSelectChange(bool selected) override;

 private:
  engine::ImageView* bg_ = nullptr;
  engine::Text* name_ = nullptr;
  engine::RichText* title_ = nullptr;
  engine::ImageView* icon_ = nullptr;
  engine::Text* time_ = nullptr;
  engine::Text* remain_ = nullptr;
};

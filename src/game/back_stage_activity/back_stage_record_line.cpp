/*
 * Draws one record row whose height follows its wrapped text, and builds the lists that hold such
 * rows. A subclass supplies the markup through RowLine; the flush parses it, measures the result,
 * places text and rule line from that height and then asks the list to lay out again. The list
 * factory hands each row its list and width through SetList, which has to happen before the first
 * flush because the text wraps at that width.
 */
#include "game/back_stage_activity/back_stage_record_line.h"

#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/role/role_data.h"

void BackStageRecordLine::CreateChild() {
  text_ = engine::RichText::Create();
  text_->SetName(std::string(names_.text));
  // Anchored at its top left corner, so OnFlush can place the text at the row's full height and
  // let it run downwards.
  text_->SetAnchorPoint({0, 1});
  text_->SetVerticalSpace(1);
  AddChild(text_.get(), 1);
  auto line = engine::MakeRef<engine::ImageView>();
  line->SetName("img_line");
  line->LoadTexture(ResPath::GetCommon("img9_109"));
  line->SetAnchorPoint({0, 0.5});
  AddChild(line.get(), 0);
  line_ = line;
}

void BackStageRecordLine::OnFlush() {
  if (!text_) return;
  // The player's own name is passed to RowLine; it is empty while no role data exists.
  const std::string own = RoleData::Instance ? RoleData::Instance->GetName() : std::string();
  const Line row = RowLine(own);
  if (row.text.empty()) return;
  // The wrap width has to be set before measuring, as the laid-out height depends on where the
  // lines break.
  text_->SetWrapWidth(width_);
  RichTextUtil::ParseRichText(text_.get(), row.text, 18);
  // The extra 2 is the strip for the rule line. Text 40 high gives a row of 42: the text spans 42
  // down to 2, and the 2-high rule, centred at 1, fills 2 down to 0.
  const double h = text_->GetLaidOutSize().height + 2;
  SetContentSize({width_, h});
  text_->SetPosition({0, h});
  line_->SetPosition({0, 1});
  line_->SetContentSize({width_, 2});
  // The flag is created on the first special record and then kept; later flushes only switch its
  // visibility, so a row reused for an ordinary record hides it.
  if (row.special && !flag_) {
    auto flag = engine::MakeRef<engine::ImageView>();
    flag->SetName(std::string(names_.flag));
    flag->LoadTexture(ResPath::GetExplore("flag1"));
    flag->SetAnchorPoint({0.5, 0});
    flag->SetPosition({names_.flag_x, kFlagY});
    AddChild(flag.get(), 2);
    flag_ = flag;
  }
  if (flag_) flag_->SetVisible(row.special);
  if (list_) list_->RequestLayout();
}

std::unique_ptr<ListView> MakeRecordLineList(XuiBaseView& view, engine::Node* parent, std::string_view list_ph,
                                             std::string_view row_ph,
                                             const std::function<engine::RefPtr<BackStageRecordLine>()>& make_row) {
  const std::optional<XuiPlaceholder> ph = view.GetPlaceholder(list_ph);
  if (!ph || !parent || !make_row) return nullptr;
  const std::optional<XuiPlaceholder> row = view.GetPlaceholder(row_ph);
  const double w = row ? row->w : ph->w;
  auto list = std::make_unique<ListView>();
  ListView* raw = list.get();
  // The raw pointer stays valid when the unique_ptr is returned, since moving it does not move the
  // list. make_row is copied into the factory because rows may be created after this function has
  // ended.
  list->Create(parent, ph->x, ph->y, ph->w, ph->h, [raw, w, make_row] {
    engine::RefPtr<BackStageRecordLine> c = make_row();
    if (c) c->SetList(raw, w);
    return engine::RefPtr<BaseRender>(c);
  });
  list->SetItemsInterval(4);
  list->SetMargin(1);
  list->SetJumpDirection(ListView::JumpEnd::Bottom);
  if (list->GetView()) list->GetView()->SetName(std::string(list_ph) + "_list");
  return list;
}

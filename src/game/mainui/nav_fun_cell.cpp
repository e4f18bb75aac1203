/*
 * Reads and checks the table rows that tie a reminder name to a window, and draws the list cell
 * for one such row. Get and RemindNames fetch the table on each call and both pass its rows
 * through ReadRow, so they accept the same rows. The cell opens no window and changes no list
 * itself: its taps fire NavFuncViewEvent with data from its row, and listeners do the rest.
 */
#include "game/mainui/nav_fun_cell.h"

#include "config/named_tables.h"
#include "config/table.h"
#include "engine/log.h"
#include "game/common/colours.h"
#include "game/common/res_path.h"
#include "game/common/tab_index.h"
#include "game/common/view_name.h"

namespace {

std::optional<NavFunCfgRow> ReadRow(std::string_view name, const nlohmann::json& j) {
  // Logs a bad row and gives back an empty result. The log key holds only the row's name, so
  // repeated reads stay quiet, and so does a different reason for the same row.
  auto skip = [&](std::string_view why) -> std::optional<NavFunCfgRow> {
    if (engine::logging::FirstTime("ClientNavFunCfg " + std::string(name)))
      Log("[ClientNavFunCfg] row ", name, " skipped: ", why);
    return std::nullopt;
  };
  if (!j.is_object()) return skip("not a record");
  NavFunCfgRow row;
  auto sort_index = FieldInt<int>(j, "sortIndex");
  auto text = FieldText(j, "text");
  auto view = FieldText(j, "view_name");
  // These three fields are required; view_index and param fall back to an empty string.
  if (!sort_index || !text || !view) return skip("sortIndex, text or view_name missing");
  row.sortIndex = *sort_index;
  row.text = *text;
  row.view_name = *view;
  row.view_index = FieldText(j, "view_index").value_or("");
  row.param = FieldText(j, "param").value_or("");
  if (!ViewName::IsKnown(row.view_name)) return skip("unknown window " + row.view_name);
  // An empty tab name skips the test, since it is a valid choice, while a misspelt one drops the
  // whole row.
  if (!row.view_index.empty() && !TabIndex::IsKnown(row.view_index)) return skip("unknown tab " + row.view_index);
  return row;
}

}  // namespace

// An empty result covers a missing table, an absent name and a rejected row alike; the caller
// cannot tell them apart.
std::optional<NavFunCfgRow> ClientNavFunCfg::Get(std::string_view remind_name) {
  TablePtr table = NamedTables::Get(kTable);
  if (!table || !table->is_object()) return std::nullopt;
  auto it = table->find(remind_name);
  if (it == table->end()) return std::nullopt;
  return ReadRow(remind_name, *it);
}

std::vector<std::string> ClientNavFunCfg::RemindNames() {
  std::vector<std::string> out;
  TablePtr table = NamedTables::Get(kTable);
  if (!table || !table->is_object()) return out;
  // Names come out in the table's own order, not sorted by sortIndex.
  for (const auto& [name, j] : table->items())
    if (ReadRow(name, j)) out.push_back(name);
  return out;
}

void NavFunCell::CreateChild() {
  SetContentSize(kSize);
  SetAnchorPoint({0, 0});
  img_bg_ = engine::ImageView::Create(ResPath::GetCommon("btn_4"));
  img_bg_->SetScale9Enabled(true);
  img_bg_->SetCapInsets({30, 5, 5, 5});
  img_bg_->SetContentSize({130, 34});
  img_bg_->SetPosition(75, 24);
  img_bg_->SetTouchEnabled(true);
  img_bg_->AddClickEventListener([this](engine::Node*) { OnBgClick(); });
  AddChild(img_bg_, 0, "navfun_bg");
  label_ = engine::Text::Create("", 18);
  label_->SetTextAreaSize({130, 0});
  label_->SetTextHorizontalAlignment(engine::Text::HAlign::Center);
  const COLOR3B c = Str2C3b("fffbd3");
  label_->SetTextColor({c.r, c.g, c.b});
  label_->SetPosition(75, 24);
  // Placed one level above the background, so the text is drawn over it.
  AddChild(label_, 1, "navfun_label");
  close_btn_ = engine::ImageView::Create(ResPath::GetCommon("btn_5"));
  // With a width of 190 this puts the close button at x = 162.
  close_btn_->SetPosition(kSize.width - 28, 24);
  close_btn_->SetTouchEnabled(true);
  close_btn_->AddClickEventListener([this](engine::Node*) { OnClose(); });
  AddChild(close_btn_, 1, "navfun_close");
  line_pic_ = engine::ImageView::Create(ResPath::GetMainui("h_line1"));
  line_pic_->SetScale9Enabled(true);
  line_pic_->SetCapInsets({8, 0, 6, 1});
  line_pic_->SetContentSize({430, 2});
  line_pic_->SetAnchorPoint({0, 0});
  line_pic_->SetPosition(0, 0);
  AddChild(line_pic_, 0, "navfun_line");
}

void NavFunCell::OnFlush() {
  const NavFunRow* row = GetDataAs<NavFunRow>();
  // A cell without data gets an empty text, so it does not keep the words of an earlier row.
  label_->SetString(row ? row->cfg.text : std::string{});
}

void NavFunCell::OnBgClick() {
  // Sends the whole row, so a listener has the window, tab and param at hand; a cell without data
  // fires nothing.
  if (const NavFunRow* row = GetDataAs<NavFunRow>()) GlobalEventSystem::Fire(NavFuncViewEvent::OPEN, *row);
}

void NavFunCell::OnClose() {
  // The remind name alone is enough here, as it is the row's key in the table.
  if (const NavFunRow* row = GetDataAs<NavFunRow>())
    GlobalEventSystem::Fire(NavFuncViewEvent::DELETE, row->remind_name);
}

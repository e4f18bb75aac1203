/*
 * Turns texts and server result codes into floating hints. A result code arrives by protocol or by
 * a direct call to OnErrNum, which looks up its text, floats it and then runs the registered
 * callbacks. The display itself is left to the SystemHint this controller owns.
 */
#include "game/sysmsg/sys_msg_ctrl.h"

#include "config/named_tables.h"
#include "config/table.h"
#include "engine/log.h"
#include "game/common/err_num_callbacks.h"
#include "game/common/language.h"
#include "runtime/format_text.h"

SysMsgCtrl::SysMsgCtrl() {
  // Only the instance in the singleton slot registers for the protocol, so a second one does not
  // handle the same message again.
  if (Instance != this) return;
  REGISTER_PROTOCOL(SCErrorCode, OnErrorCode);
}

void SysMsgCtrl::ErrorRemind(std::string_view text, bool /*flag*/) { hint_->FloatingLayoutText(text); }

void SysMsgCtrl::Float(std::string_view text) {
  if (Instance) Instance->ErrorRemind(text);
  else Log("SysMsgCtrl: no instance to float \"", text, "\"");
}

void SysMsgCtrl::FloatingTopRightText(std::string_view text) { hint_->FloatingTopRightText(text); }

void SysMsgCtrl::RollingEffect(std::string_view text, int priority, int effect) {
  hint_->RollingEffect(text, priority, effect);
}

void SysMsgCtrl::ShowRealChargeCardEff(std::int64_t amount) {
  // Zero and negative amounts show nothing.
  if (amount <= 0) return;
  hint_->FloatingLabel(FormatText(Language::Text("SysMsg", "RealChargeCard"), amount));
}

void SysMsgCtrl::SendGmCommand(std::string_view type, std::string_view text) {
  auto& req = NewProtocol<CSGmCommand>();
  req.set_type(std::string(type));
  req.set_text(std::string(text));
  SendProtocol(req);
}

bool SysMsgCtrl::OnErrNum(int err_num) {
  // A missing text does not end the handling: the callbacks below run either way.
  if (std::optional<std::string> text = ErrorInfoText(err_num)) {
    ErrorRemind(*text);
  } else if (engine::logging::FirstTime("ErrorInfo:" + std::to_string(err_num))) {
    Log("SysMsgCtrl: result code ", err_num, " has no ErrorInfo text");
  }
  return ErrNumCallbacks::Get().Dispatch(err_num);
}

void SysMsgCtrl::OnErrorCode(const SCErrorCode& msg) { OnErrNum(msg.code()); }

std::optional<std::string> SysMsgCtrl::ErrorInfoText(int err_num) {
  TablePtr table = NamedTables::Get(kErrorInfoTable);
  if (!table || !table->is_object()) return std::nullopt;
  std::optional<std::string> text = FieldText(*table, std::to_string(err_num));
  // An empty text counts as no text, so OnErrNum logs the code instead of floating a blank line.
  if (text && text->empty()) return std::nullopt;
  return text;
}

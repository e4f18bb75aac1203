/*
 * Parses the alert's label as rich text in its ShowLabel override.
 */
#include "game/role/changejob/alert_change_job.h"

#include "game/common/rich_text_util.h"

void AlertChangeJob::ShowLabel(engine::RichText* rich, const std::string& text) {
  RichTextUtil::ParseRichText(rich, text, 22);
}

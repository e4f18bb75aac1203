/*
 * Empties an alert's confirm callback, so an earlier action cannot run.
 */
#include "game/common/activity_model_core.h"

#include "game/common/alert.h"

Alert* ActAlertWithoutOkFunc(Alert* alert) {
  if (alert) alert->SetOkFunc({});
  return alert;
}

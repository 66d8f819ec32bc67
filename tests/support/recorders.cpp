#include "tests/support/recorders.h"

MessageAnswer RecordingMessageBox::present(const MessageBoxRequest &request) {
  shown.append(request);
  if (!scripted.isEmpty()) return scripted.takeFirst();
  return answersOf(request.buttons).first();
}

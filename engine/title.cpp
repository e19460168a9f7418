#include "engine/cp932.h"
#include "engine/practice_engine.h"

namespace tamoro {

void PracticeEngine::UpdateTitle() {
  static const std::string kBefore = Sjis("Tamoro-");
  static const std::string kNoUser = Sjis("未登録");
  const std::string& user = CurrentUser.empty() ? kNoUser : CurrentUser;
  Ports().display.SetCaption(kBefore, PracticePath, " [" + user + "]");
}

}  // namespace tamoro

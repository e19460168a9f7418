#include "ui/dialogs/custom_course_dialog.h"

#include "engine/cp932.h"
#include "engine/custom_course.h"
#include "engine/decimal.h"
#include "engine/practice_engine.h"
#include "ui/window/message_boxes.h"

namespace tamoro {

TCustomCourseDialog::TCustomCourseDialog(QWidget* parent, CustomCourseTransfer& transfer)
    : TCheckEditDialog(parent, QStringLiteral("DIALOG_1"), {202, 201, 3}, transfer) {}

bool TCustomCourseDialog::CanClose() {
  std::int16_t count = DecimalValue(EditText(controls_.edit));
  if (count > 0 && count <= 100) return true;
  static const std::string message = Sjis("読み込み文字数は1から100を入力してください。");
  QtMessageBoxes(this).Show(message, MessageIcon::Information);
  return false;
}

void CMCustomSettingsDialog(QWidget* owner, PracticeEngine& engine) {
  CustomCourseTransfer transfer{static_cast<std::uint16_t>(engine.CustomRandom),
                                engine.CustomCount};
  TCustomCourseDialog dialog(owner, transfer);
  if (dialog.Execute() != 1) return;
  engine.CustomRandom = static_cast<std::int16_t>(transfer.Flag);
  engine.CustomCount = transfer.Text;
  ApplyCustomCourseSettings(engine);
}

}  // namespace tamoro

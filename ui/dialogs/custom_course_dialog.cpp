#include "ui/dialogs/custom_course_dialog.h"

#include "engine/cp932.h"
#include "engine/custom_course.h"
#include "engine/decimal.h"
#include "engine/practice_engine.h"
#include "ui/window/message_boxes.h"

namespace tamoro {

namespace {

constexpr int kCountEdit = 201;
constexpr int kRandomBox = 202;

}  // namespace

TCustomCourseDialog::TCustomCourseDialog(QWidget* parent, CustomCourseTransfer& transfer)
    : TDialog(parent, QStringLiteral("DIALOG_1")), transfer_(transfer) {}

void TCustomCourseDialog::SetupWindow() {
  SetCheck(kRandomBox, transfer_.RandomFlag);
  SetEditText(kCountEdit, transfer_.CountText, CustomCourseTransfer::kCountBytes);
}

bool TCustomCourseDialog::CanClose() {
  std::int16_t count = DecimalValue(EditText(kCountEdit));
  if (count > 0 && count <= 100) return true;
  static const std::string message = Sjis("読み込み文字数は1から100を入力してください。");
  QtMessageBoxes(this).Show(message, MessageIcon::Information);
  return false;
}

void TCustomCourseDialog::TransferFromControls() {
  transfer_.RandomFlag = Check(kRandomBox);
  transfer_.CountText = EditText(kCountEdit);
}

void CMCustomSettingsDialog(QWidget* owner, PracticeEngine& engine) {
  CustomCourseTransfer transfer{static_cast<std::uint16_t>(engine.CustomRandom),
                                engine.CustomCount};
  TCustomCourseDialog dialog(owner, transfer);
  if (dialog.Execute() != 1) return;
  engine.CustomRandom = static_cast<std::int16_t>(transfer.RandomFlag);
  engine.CustomCount = transfer.CountText;
  ApplyCustomCourseSettings(engine);
}

}  // namespace tamoro

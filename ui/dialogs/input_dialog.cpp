// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/dialogs/input_dialog.h"

#include <QLineEdit>

#include "base/cp932.h"
#include "ui/dialogs/template_dialog.h"
#include "ui/widgets/qt_text.h"
#include "ui/widgets/static_text.h"

namespace tamoro {

namespace {

// Asks for one line of text in a modal dialog and hands it back as code page 932 bytes. On OK,
// CanClose converts the typed text and keeps the converted form, then TransferFromControls cuts
// that to the byte limit. Ask copies the result out while the dialog still exists; a run that ends
// in anything but 1 gives nullopt.
constexpr int kPrompt = 4091;
constexpr int kEdit = 4090;

class TInputDialog : public TDialog {
 public:
  // One byte of bufferSize stays unused, so 50 keeps at most 49 bytes. A size of 0 is caught
  // first, because the unsigned subtraction would otherwise wrap to a huge limit.
  TInputDialog(QWidget* parent, MessageBoxes& messages, const std::string& caption,
               const std::string& prompt, std::size_t bufferSize)
      : TDialog(parent, QStringLiteral("32514")),
        messages_(messages),
        maxBytes_(bufferSize > 0 ? bufferSize - 1 : 0) {
    setWindowTitle(FromCp932(caption));
    ControlAs<TStatic>(kPrompt)->SetText(prompt);
  }

  const std::string& Result() const { return result_; }

 protected:
  bool CanClose() override {
    typed_ = ToCp932(ControlAs<QLineEdit>(kEdit)->text());
    if (typed_) return true;
    static const std::string refusal = Sjis("使用者名に使えない文字が含まれています。");
    messages_.Show(refusal);
    return false;
  }

  // typed_ holds a value here: TDialog::accept gets this far only after CanClose returned true.
  void TransferFromControls() override { result_ = BoundedCopy(*typed_, maxBytes_); }

 private:
  MessageBoxes& messages_;
  std::size_t maxBytes_;
  std::optional<std::string> typed_;
  std::string result_;
};

}  // namespace

QtLineInputDialog::QtLineInputDialog(QWidget* owner, MessageBoxes& messages)
    : owner_(owner), messages_(messages) {}

std::optional<std::string> QtLineInputDialog::Ask(const std::string& caption,
                                                  const std::string& prompt,
                                                  std::size_t bufferSize) {
  TInputDialog dialog(owner_, messages_, caption, prompt, bufferSize);
  if (dialog.Execute() != 1) return std::nullopt;
  return dialog.Result();
}

}  // namespace tamoro

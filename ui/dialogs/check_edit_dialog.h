// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A dialog that edits a record of a flag and a text through one check box
// and one edit, the flag first (the order of the controls).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "ui/dialogs/template_dialog.h"

namespace tamoro {

struct CheckEditTransfer {
  std::uint16_t Flag = 1;  // the check box: 1 checked, 0 unchecked
  std::string Text;        // the edit, code page 932, at most the edit's bytes
};

class TCheckEditDialog : public TDialog {
 public:
  struct Controls {
    int checkBox;
    int edit;
    std::size_t editBytes;  // what the edit holds; a longer text shows cut
  };

  TCheckEditDialog(QWidget* parent, const QString& templateName, Controls controls,
                   CheckEditTransfer& transfer);

 protected:
  void SetupWindow() override;
  void TransferFromControls() override;

  const Controls controls_;

 private:
  CheckEditTransfer& transfer_;
};

}  // namespace tamoro

// Command 310: the settings dialog ("設定", DIALOG_3) on SaveOnExit and FileFilter.
#pragma once

class QWidget;

namespace tamoro {

class PracticeEngine;

void RunSettingsDialog(QWidget* owner, PracticeEngine& engine);

}  // namespace tamoro

// Command 312: the About box ("Tamoroについて", DIALOG_4).
#pragma once

class QWidget;

namespace tamoro {

void RunAboutDialog(QWidget* owner);

}  // namespace tamoro

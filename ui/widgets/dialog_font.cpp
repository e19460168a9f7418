#include "ui/widgets/dialog_font.h"

namespace tamoro {

QFont DialogFont() {
  QFont font(QStringLiteral("IPAGothic"));
  font.setPixelSize(16);
  font.setStyleHint(QFont::TypeWriter);
  return font;
}

}  // namespace tamoro

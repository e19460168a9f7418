// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/program_style.h"

#include <QStyleOptionMenuItem>

namespace tamoro {

// Both overrides pick out one narrow case and hand every other request to QProxyStyle with its
// arguments unchanged.
void ProgramStyle::drawControl(ControlElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
  const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
  if (element == CE_MenuItem && item && item->checkType != QStyleOptionMenuItem::NotCheckable) {
    // The caller's option is const, so the changed check type goes into a copy, which lives until
    // the base style has drawn from it.
    QStyleOptionMenuItem shown(*item);
    // A checked item of an exclusive group becomes NonExclusive; an unchecked one becomes
    // NotCheckable and so gets no empty box.
    shown.checkType =
        item->checked ? QStyleOptionMenuItem::NonExclusive : QStyleOptionMenuItem::NotCheckable;
    QProxyStyle::drawControl(element, &shown, painter, widget);
    return;
  }
  QProxyStyle::drawControl(element, option, painter, widget);
}

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                 const QWidget* widget) const {
  // Answered before the base style is asked, since asking is what loads the icon.
  if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton) {
    return QIcon();
  }
  return QProxyStyle::standardIcon(icon, option, widget);
}

}  // namespace tamoro

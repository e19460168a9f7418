// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Menus kept as data: a text file in the program's resources lists the
// popups of a menu bar and their items with command numbers (see
// resources/menus/MENU_1.txt for the format).
#pragma once

#include <QAction>
#include <QMenuBar>
#include <QString>

#include <map>
#include <vector>

namespace tamoro {

struct MenuEntry {
  // Insert: the place of items the program supplies itself, named by text.
  enum class Kind { Popup, Item, Separator, BarItem, Insert };
  Kind kind = Kind::Separator;
  int command = 0;  // items and bar items only
  QString text;     // popups and items, with "&" mnemonics; the name of an insert
};

// The entries of a menu text, in order. Comment lines ("#") and blank lines
// are passed over, as is any line that names no known kind.
std::vector<MenuEntry> ParseMenu(const QString& menuText);

// The entries of the menu resource `name` (":/menus/<name>.txt").
std::vector<MenuEntry> LoadMenu(const QString& name);

// Fills `bar` with the entries and answers each item's action by command
// number. An item before any popup is passed over, and so is an insert; a
// bar item stands on the bar after what came before it. Every bar built here has the application's
// font, and an unchecked item of its menus shows no mark at all.
std::map<int, QAction*> BuildMenuBar(QMenuBar& bar, const std::vector<MenuEntry>& entries);

}  // namespace tamoro

// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/menu_resource.h"

#include <QApplication>
#include <QFile>
#include <QMenu>

#include <optional>

namespace tamoro {

namespace {

// Turns tab-separated menu text into entries, and entries into actions on a menu bar. LoadMenu
// passes a resource's text to ParseMenu, which drops a line whose kind, field count or command
// number does not fit. BuildMenuBar walks the entries in order and puts items and separators into
// the latest popup, so the order of lines is the only nesting.
std::optional<MenuEntry> ParseLine(const QString& line) {
  const QStringList fields = line.split(u'\t');
  const QString& kind = fields[0];
  if (kind == u"popup" && fields.size() == 2) {
    return MenuEntry{MenuEntry::Kind::Popup, 0, fields[1]};
  }
  if (kind == u"separator" && fields.size() == 1) return MenuEntry{};
  if (kind == u"insert" && fields.size() == 2) {
    return MenuEntry{MenuEntry::Kind::Insert, 0, fields[1]};
  }
  bool isNumber = false;
  const bool barItem = kind == u"baritem";
  if ((kind == u"item" || barItem) && fields.size() == 3) {
    int command = fields[1].toInt(&isNumber);
    auto itemKind = barItem ? MenuEntry::Kind::BarItem : MenuEntry::Kind::Item;
    if (isNumber) return MenuEntry{itemKind, command, fields[2]};
  }
  return std::nullopt;
}

// The owner both shows the action and deletes it; the command number is also kept as the action's
// data.
QAction* AddItem(QWidget& owner, const MenuEntry& entry) {
  auto* action = new QAction(entry.text, &owner);
  action->setData(entry.command);
  owner.addAction(action);
  return action;
}

}  // namespace

std::vector<MenuEntry> ParseMenu(const QString& menuText) {
  std::vector<MenuEntry> entries;
  for (const QString& line : menuText.split(u'\n')) {
    // Trimming also removes a carriage return and outer tabs, so a popup line with an empty title
    // is left with one field and is dropped.
    QString trimmed = line.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(u'#')) continue;
    if (auto entry = ParseLine(trimmed)) entries.push_back(*entry);
  }
  return entries;
}

std::vector<MenuEntry> LoadMenu(const QString& name) {
  QFile file(QStringLiteral(":/menus/") + name + QStringLiteral(".txt"));
  // A resource that cannot be opened looks the same to the caller as an empty menu.
  if (!file.open(QIODevice::ReadOnly)) return {};
  return ParseMenu(QString::fromUtf8(file.readAll()));
}

std::map<int, QAction*> BuildMenuBar(QMenuBar& bar, const std::vector<MenuEntry>& entries) {
  std::map<int, QAction*> actions;
  bar.setFont(QApplication::font(&bar));
  QMenu* menu = nullptr;
  for (const MenuEntry& entry : entries) {
    if (entry.kind == MenuEntry::Kind::Popup) {
      menu = bar.addMenu(entry.text);
    } else if (entry.kind == MenuEntry::Kind::BarItem) {
      // The current popup stays open for later items. When a command occurs twice, both actions
      // are shown but the map keeps the last.
      actions[entry.command] = AddItem(bar, entry);
    } else if (menu && entry.kind == MenuEntry::Kind::Separator) {
      menu->addSeparator();
    } else if (menu && entry.kind == MenuEntry::Kind::Item) {
      actions[entry.command] = AddItem(*menu, entry);
    }
  }
  return actions;
}

}  // namespace tamoro

// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/qt_text.h"

#include <QFile>

#include "base/cp932.h"

namespace tamoro {

// Converts between Qt strings and byte strings: code page 932 text passes through UTF-8 on the
// way, while paths use QFile's encoding of file names.
QString FromCp932(const std::string& cp932) { return QString::fromStdString(Utf8FromCp932(cp932)); }

std::optional<std::string> ToCp932(const QString& text) {
  return TryCp932FromUtf8(text.toStdString());
}

QString FromPath(const std::string& path) {
  return QFile::decodeName(QByteArray::fromStdString(path));
}

std::string ToPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace tamoro

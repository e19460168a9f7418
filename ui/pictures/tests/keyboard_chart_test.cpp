// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The table from practice characters to the keys of the keyboard chart,
// against the chart's SVG source and its rendering.
#include <QFile>
#include <QTest>
#include <QXmlStreamReader>

#include <vector>

#include "ui/pictures/artwork.h"
#include "ui/pictures/keyboard_chart.h"

namespace tamoro {
namespace {

// One key as the SVG draws it: the outline of its base and every legend
// whose anchor lies on it.
struct DrawnKey {
  QRectF base;
  QStringList legends;
};

std::vector<DrawnKey> DrawnKeys() {
  QFile source(QStringLiteral(":/art/BITMAP_KEYBORD.svg"));
  if (!source.open(QIODevice::ReadOnly)) return {};
  QXmlStreamReader svg(&source);
  std::vector<DrawnKey> keys;
  while (svg.readNextStartElement() || !svg.atEnd()) {
    if (!svg.isStartElement()) continue;
    const QXmlStreamAttributes a = svg.attributes();
    const QPointF at(a.value("x").toDouble(), a.value("y").toDouble());
    if (svg.name() == u"rect" && a.value("rx") == u"4") {
      keys.push_back(
          {QRectF(at, QSizeF(a.value("width").toDouble(), a.value("height").toDouble())), {}});
    } else if (svg.name() == u"text") {
      const QString body = svg.readElementText();
      for (DrawnKey& key : keys)
        if (key.base.contains(at)) key.legends << body;
    }
  }
  return keys;
}

// The legend the chart shows for a half-width kana: its hiragana, and the
// spacing forms of the voicing marks.
QString KanaLegend(std::uint8_t code) {
  const QChar halfWidth(char16_t(0xFF61 + (code - 0xA1)));
  QString full = QString(halfWidth).normalized(QString::NormalizationForm_KC);
  if (full == u"\u3099") return QStringLiteral("゛");
  if (full == u"\u309A") return QStringLiteral("゜");
  if (full[0] >= u'ァ' && full[0] <= u'ヶ') full[0] = QChar(full[0].unicode() - 0x60);
  return full;
}

// The ASCII legend of the chart: capital letters, and ¥ for the backslash
// of the key it names (the other backslash is drawn as a stroke).
QString AsciiLegend(std::uint8_t code) {
  if (code == '\\') return QStringLiteral("¥");
  return QString(QChar(code)).toUpper();
}

std::vector<std::uint8_t> PracticeCodes() {
  std::vector<std::uint8_t> codes;
  for (int c = 33; c <= 126; ++c) codes.push_back(static_cast<std::uint8_t>(c));
  for (int c = 161; c <= 223; ++c) codes.push_back(static_cast<std::uint8_t>(c));
  return codes;
}

bool IsInk(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

}  // namespace

class KeyboardChartTest : public QObject {
  Q_OBJECT

 private slots:
  void KnownKeys_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("shifted");
    QTest::addColumn<int>("finger");
    QTest::newRow("ﾊ on F") << 0xCA << 2 << 3 << false << 3;
    QTest::newRow("ﾏ on J") << 0xCF << 2 << 6 << false << 6;
    QTest::newRow("ﾇ on 1") << 0xC7 << 0 << 0 << false << 0;
    QTest::newRow("ｧ on 3 with Shift") << 0xA7 << 0 << 2 << true << 2;
    QTest::newRow("ｯ on Z with Shift") << 0xAF << 3 << 0 << true << 0;
    QTest::newRow("ｦ on 0 with Shift") << 0xA6 << 0 << 9 << true << 9;
    QTest::newRow("ｰ on the yen key") << 0xB0 << 0 << 12 << false << 9;
    QTest::newRow("ﾞ on @") << 0xDE << 1 << 10 << false << 9;
    QTest::newRow("ﾟ on [") << 0xDF << 1 << 11 << false << 9;
    QTest::newRow("｢ on [ with Shift") << 0xA2 << 1 << 11 << true << 9;
    QTest::newRow("｣ on ] with Shift") << 0xA3 << 2 << 11 << true << 9;
    QTest::newRow("｡ on . with Shift") << 0xA1 << 3 << 8 << true << 8;
    QTest::newRow("ﾛ on the last key") << 0xDB << 3 << 10 << false << 9;
    QTest::newRow("a") << int('a') << 2 << 0 << false << 0;
    QTest::newRow("A with Shift") << int('A') << 2 << 0 << true << 0;
    QTest::newRow("0") << int('0') << 0 << 9 << false << 9;
    QTest::newRow("! with Shift") << int('!') << 0 << 0 << true << 0;
    QTest::newRow("@ alone") << int('@') << 1 << 10 << false << 9;
    QTest::newRow("+ with Shift") << int('+') << 2 << 9 << true << 9;
    QTest::newRow("backslash on the yen key") << int('\\') << 0 << 12 << false << 9;
    QTest::newRow("_ with Shift on the last key") << int('_') << 3 << 10 << true << 9;
    QTest::newRow("~ with Shift") << int('~') << 0 << 11 << true << 9;
  }

  void KnownKeys() {
    QFETCH(int, code);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(bool, shifted);
    QFETCH(int, finger);
    const std::optional<ChartKey> key = ChartKeyOf(static_cast<std::uint8_t>(code));
    QVERIFY(key);
    QCOMPARE(key->row, row);
    QCOMPARE(key->column, column);
    QCOMPARE(key->shifted, shifted);
    QCOMPARE(key->finger, finger);
  }

  // Every practice character has its key; nothing else has one (the chart
  // draws no space bar).
  void OnlyPracticeCharactersHaveKeys() {
    const std::vector<std::uint8_t> practice = PracticeCodes();
    for (int code = 0; code < 256; ++code) {
      const bool isPractice = std::find(practice.begin(), practice.end(), code) != practice.end();
      QVERIFY2(ChartKeyOf(static_cast<std::uint8_t>(code)).has_value() == isPractice,
               qPrintable(QString::number(code)));
    }
  }

  // Each character's key is drawn where the table says, with that
  // character's legend on it.
  void KeysLieWhereTheChartDrawsTheirLegends() {
    const std::vector<DrawnKey> drawn = DrawnKeys();
    QCOMPARE(drawn.size(), std::size_t{13 + 12 + 12 + 11});
    for (std::uint8_t code : PracticeCodes()) {
      const ChartKey key = *ChartKeyOf(code);
      const QRectF base = key.key.adjusted(0.5, 0.5, -0.5, -0.5);  // the stroke's middle
      auto it = std::find_if(drawn.begin(), drawn.end(),
                             [&](const DrawnKey& d) { return d.base == base; });
      QVERIFY2(it != drawn.end(), qPrintable(QString::number(code)));
      const bool kana = code >= 0xA1;
      // Kana are drawn without Shift only; the shifted kana share the key.
      if (kana && key.shifted) continue;
      const bool strokeBackslash = code == '\\' && key.row == 3;
      if (strokeBackslash) continue;
      const QString legend = kana ? KanaLegend(code) : AsciiLegend(code);
      QVERIFY2(it->legends.contains(legend),
               qPrintable(QString::number(code) + " " + legend + ": " + it->legends.join(' ')));
    }
  }

  // The small kana and the punctuation share the key of their large or
  // related form, as the kana layout has them.
  void ShiftedKanaShareTheirKeys_data() {
    QTest::addColumn<int>("shifted");
    QTest::addColumn<int>("plain");
    QTest::newRow("ｧ ｱ") << 0xA7 << 0xB1;
    QTest::newRow("ｨ ｲ") << 0xA8 << 0xB2;
    QTest::newRow("ｩ ｳ") << 0xA9 << 0xB3;
    QTest::newRow("ｪ ｴ") << 0xAA << 0xB4;
    QTest::newRow("ｫ ｵ") << 0xAB << 0xB5;
    QTest::newRow("ｬ ﾔ") << 0xAC << 0xD4;
    QTest::newRow("ｭ ﾕ") << 0xAD << 0xD5;
    QTest::newRow("ｮ ﾖ") << 0xAE << 0xD6;
    QTest::newRow("ｯ ﾂ") << 0xAF << 0xC2;
    QTest::newRow("ｦ ﾜ") << 0xA6 << 0xDC;
    QTest::newRow("､ ﾈ") << 0xA4 << 0xC8;
    QTest::newRow("･ ﾒ") << 0xA5 << 0xD2;
  }

  void ShiftedKanaShareTheirKeys() {
    QFETCH(int, shifted);
    QFETCH(int, plain);
    const ChartKey small = *ChartKeyOf(static_cast<std::uint8_t>(shifted));
    const ChartKey large = *ChartKeyOf(static_cast<std::uint8_t>(plain));
    QVERIFY(small.shifted);
    QVERIFY(!large.shifted);
    QCOMPARE(small.key, large.key);
  }

  // Each finger label rectangle holds all of its label's ink, and the
  // labels' rectangles do not overlap.
  void FingerLabelRectsHoldTheirLabels() {
    const QImage chart = Picture(QStringLiteral("BITMAP_KEYBORD"), 1).toImage();
    const int labelsTop = 10 + 4 * 42;
    for (int finger = 0; finger < 10; ++finger) {
      const QRect label = FingerLabelRect(finger);
      if (finger > 0) QVERIFY(!label.intersects(FingerLabelRect(finger - 1)));
      int inside = 0;
      const int left = label.center().x() - 21;
      for (int y = labelsTop; y < chart.height(); ++y) {
        for (int x = left; x < left + 42; ++x) {
          if (!IsInk(chart, x, y)) continue;
          QVERIFY2(label.contains(x, y),
                   qPrintable(QStringLiteral("finger %1 at %2,%3").arg(finger).arg(x).arg(y)));
          ++inside;
        }
      }
      QVERIFY(inside > 0);
    }
  }
};

}  // namespace tamoro

QTEST_MAIN(tamoro::KeyboardChartTest)
#include "keyboard_chart_test.moc"

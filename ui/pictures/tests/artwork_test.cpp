// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QImageReader>
#include <QPainter>
#include <QTest>

#include "ui/pictures/artwork.h"
#include "ui/pictures/start_pictures.h"

namespace tamoro {
namespace {

const QStringList kNames = {"ICON_1",    "ICON_2",   "BITMAP_FIKI", "BITMAP_OK",
                            "BITMAP_NO", "BITMAP_1", "BITMAP_2",    "BITMAP_KEYBORD"};

// True when every pixel of `image` inside `area` satisfies `test`.
template <typename Test>
bool AllPixels(const QImage& image, const QRect& area, Test test) {
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (!test(image.pixelColor(x, y))) return false;
    }
  }
  return true;
}

bool IsOpaqueWhite(const QColor& c) { return c.alpha() == 255 && c.rgb() == qRgb(255, 255, 255); }

}  // namespace

class ArtworkTest : public QObject {
  Q_OBJECT

 private slots:
  void EveryPictureHasItsExactSize_data();
  void EveryPictureHasItsExactSize();
  void EverySourceParsesAtItsListedSize();
  void BitmapsAreOpaque();
  void EraserCoversTheLeft21ColumnsOnly_data();
  void EraserCoversTheLeft21ColumnsOnly();
  void EraserRemovesTheCursorWithoutTouchingTheNextCell_data();
  void EraserRemovesTheCursorWithoutTouchingTheNextCell();
  void BalloonKeepsTheMessageAreaPlainWhite();
  void RepeatedCallsServeTheSamePixmap();
  void UnknownNamesGiveNullResults();
  void IconOffersSeveralSizes();
  void StartPicturesAreTheirSourcesDrawnAtBuildTime_data();
  void StartPicturesAreTheirSourcesDrawnAtBuildTime();
  void IconSizesAreTheirSourceDrawnAtBuildTime();
};

void ArtworkTest::EveryPictureHasItsExactSize_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<qreal>("ratio");
  for (const QString& name : kNames) {
    for (qreal ratio : {1.0, 1.5, 2.0, 3.0}) {
      QTest::addRow("%s@%g", qPrintable(name), ratio) << name << ratio;
    }
  }
}

void ArtworkTest::EveryPictureHasItsExactSize() {
  QFETCH(QString, name);
  QFETCH(qreal, ratio);
  const QPixmap pixmap = Picture(name, ratio);
  QVERIFY(!pixmap.isNull());
  QCOMPARE(pixmap.devicePixelRatio(), ratio);
  QCOMPARE(pixmap.deviceIndependentSize().toSize(), PictureSize(name));
  QCOMPARE(pixmap.size(), PictureSize(name) * ratio);
  // The same pixels as a fresh rendering of the source at that size.
  QCOMPARE(pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
           RenderPicture(name, ratio));
}

// The loader scales each source to its listed size, so a source drawn at
// another size, or one that fails to parse, would pass unnoticed otherwise.
void ArtworkTest::EverySourceParsesAtItsListedSize() {
  for (const QString& name : kNames) {
    QImageReader source(QStringLiteral(":/art/%1.svg").arg(name), "svg");
    QVERIFY2(source.canRead(), qPrintable(name));
    QCOMPARE(source.size(), PictureSize(name));
  }
}

void ArtworkTest::BitmapsAreOpaque() {
  for (const QString& name : kNames) {
    if (!name.startsWith("BITMAP_")) continue;
    const QImage image = Picture(name, 1).toImage();
    QVERIFY2(AllPixels(image, image.rect(), [](const QColor& c) { return c.alpha() == 255; }),
             qPrintable(name));
  }
}

void ArtworkTest::EraserCoversTheLeft21ColumnsOnly_data() {
  QTest::addColumn<qreal>("ratio");
  QTest::newRow("1x") << 1.0;
  QTest::newRow("2x") << 2.0;
}

void ArtworkTest::EraserCoversTheLeft21ColumnsOnly() {
  QFETCH(qreal, ratio);
  const QImage eraser = Picture("ICON_2", ratio).toImage();
  const int split = qRound(21 * ratio);
  QVERIFY(AllPixels(eraser, QRect(0, 0, split, eraser.height()), IsOpaqueWhite));
  QVERIFY(AllPixels(eraser, QRect(split, 0, eraser.width() - split, eraser.height()),
                    [](const QColor& c) { return c.alpha() == 0; }));
}

void ArtworkTest::EraserRemovesTheCursorWithoutTouchingTheNextCell_data() {
  EraserCoversTheLeft21ColumnsOnly_data();
}

// The cursor moves 20 pixels per cell and the eraser is drawn over its old
// place, so the hand must lie within the eraser's columns 0..20 and leave
// column 0 empty (the old eraser's column 20 overlaps the new hand's column 0).
void ArtworkTest::EraserRemovesTheCursorWithoutTouchingTheNextCell() {
  QFETCH(qreal, ratio);
  QImage canvas(QSize(32, 32) * ratio, QImage::Format_ARGB32_Premultiplied);
  canvas.setDevicePixelRatio(ratio);
  canvas.fill(Qt::white);
  {
    QPainter painter(&canvas);
    painter.drawPixmap(0, 0, Picture("ICON_1", ratio));
    QVERIFY(!AllPixels(canvas, canvas.rect(), IsOpaqueWhite));
    painter.drawPixmap(0, 0, Picture("ICON_2", ratio));
  }
  QVERIFY(AllPixels(canvas, canvas.rect(), IsOpaqueWhite));

  const QImage hand = Picture("ICON_1", ratio).toImage();
  QVERIFY(AllPixels(hand, QRect(0, 0, qRound(ratio), hand.height()),
                    [](const QColor& c) { return c.alpha() == 0; }));
}

// The message text control lies over the balloon at balloon-local (40,15)
// with size 230 x 100; the balloon must be plain white there.
void ArtworkTest::BalloonKeepsTheMessageAreaPlainWhite() {
  const QImage balloon = Picture("BITMAP_FIKI", 1).toImage();
  QVERIFY(AllPixels(balloon, QRect(40, 15, 230, 100), IsOpaqueWhite));
}

void ArtworkTest::RepeatedCallsServeTheSamePixmap() {
  const QPixmap first = Picture("BITMAP_OK", 1);
  QCOMPARE(Picture("BITMAP_OK", 1).cacheKey(), first.cacheKey());
  QVERIFY(Picture("BITMAP_OK", 2).cacheKey() != first.cacheKey());
}

void ArtworkTest::UnknownNamesGiveNullResults() {
  for (const QString& name : {QString("BITMAP_3"), QString(), QString("icon_1")}) {
    QVERIFY(Picture(name, 1).isNull());
    QVERIFY(!PictureSize(name).isValid());
    QVERIFY(Icon(name).isNull());
  }
}

void ArtworkTest::IconOffersSeveralSizes() {
  const QIcon icon = Icon("ICON_1");
  QVERIFY(!icon.isNull());
  QVERIFY(icon.availableSizes().contains(QSize(16, 16)));
  QVERIFY(icon.availableSizes().contains(QSize(64, 64)));
}

void ArtworkTest::StartPicturesAreTheirSourcesDrawnAtBuildTime_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<qreal>("ratio");
  for (const QString& name : StartPictures()) {
    for (qreal ratio : {1.0, 2.0}) QTest::addRow("%s@%g", qPrintable(name), ratio) << name << ratio;
  }
}

// The start pictures at 1x and 2x come from the build, pixel for pixel what
// the source renders to; other ratios have none and are rendered.
void ArtworkTest::StartPicturesAreTheirSourcesDrawnAtBuildTime() {
  QFETCH(QString, name);
  QFETCH(qreal, ratio);
  const QSize pixels = PicturePixels(name, ratio);
  const QImage drawn = StartPicture(name, pixels);
  QVERIFY(!drawn.isNull());
  QCOMPARE(drawn, RenderSvg(name, pixels));
  QVERIFY(StartPicture(name, PicturePixels(name, 1.25)).isNull());
}

void ArtworkTest::IconSizesAreTheirSourceDrawnAtBuildTime() {
  const QIcon icon = Icon("ICON_1");
  for (int side : IconSides()) {
    const QSize pixels = IconPixels("ICON_1", side);
    QVERIFY(!StartPicture("ICON_1", pixels).isNull());
    QCOMPARE(icon.pixmap(pixels).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
             RenderSvg("ICON_1", pixels));
  }
}

}  // namespace tamoro

QTEST_MAIN(tamoro::ArtworkTest)
#include "artwork_test.moc"

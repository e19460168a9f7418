// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The practice-file chooser: DOS patterns, the path returned with its case,
// Cancel, and the directory kept between choices.
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include "ui/dialogs/file_open_dialog.h"
#include "ui/widgets/qt_text.h"
#include "ui/widgets/tests/modal_answer.h"

namespace tamoro {

namespace {

using testing::AnswerNextModal;

// Runs the chooser against real files in temporary directories and answers its dialog from code.
// An answer is registered with AnswerNextModal before ChooseFile is called, because that call
// blocks in the modal loop until the answer closes the dialog. What the answer sees is copied into
// locals and compared after ChooseFile returns. The pattern tests need no dialog: they give the
// result of DosPatternFilter straight to QDir.
void Touch(const QString& path) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
}

// Types `name` into the dialog's file name field and presses Enter.
void ChooseByName(QFileDialog* dialog, const QString& name) {
  // The object name belongs to Qt's own file dialog; a native one would have no such child widget.
  auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  QVERIFY(edit);
  edit->setText(name);
  QTest::keyClick(edit, Qt::Key_Return);
}

}  // namespace

class FileOpenDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // QtTest runs this after each test function and each data row, so DropPendingAnswers has to
  // report 0 every time.
  void cleanup() { QCOMPARE(testing::DropPendingAnswers(), 0); }

  void MatchesLikeDosPatterns_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("listed");
    // The expected names follow QDir::Name order, which puts capitals before small letters: B.Txt
    // and Mixed.TXT precede a.txt.
    QTest::newRow("*.* lists every file")
        << "*.*" << QStringList{"B.Txt", "Mixed.TXT", "a.txt", "c.doc", "noext"};
    // The filter becomes *.[tT][xX][tT]; the star and the dot have no case and pass through
    // unchanged.
    QTest::newRow("*.TXT in either case") << "*.TXT" << QStringList{"B.Txt", "Mixed.TXT", "a.txt"};
    QTest::newRow("*.txt in either case") << "*.txt" << QStringList{"B.Txt", "Mixed.TXT", "a.txt"};
    QTest::newRow("one character") << "?.doc" << QStringList{"c.doc"};
  }
  void MatchesLikeDosPatterns() {
    QFETCH(QString, pattern);
    QFETCH(QStringList, listed);
    QTemporaryDir dir;
    for (const char* name : {"a.txt", "B.Txt", "Mixed.TXT", "c.doc", "noext"})
      Touch(dir.filePath(name));
    // Case-sensitive matching leaves the work to the filter's letter pairs. Without this flag a
    // plain *.TXT would list a.txt as well, and the rows would prove nothing.
    QDir listing(dir.path(), DosPatternFilter(pattern), QDir::Name,
                 QDir::Files | QDir::CaseSensitive);
    QCOMPARE(listing.entryList(), listed);
  }

  void ReturnsTheFullPathWithItsCase() {
    QTemporaryDir dir;
    Touch(dir.filePath("Mixed.TXT"));
    QString title, filter;
    AnswerNextModal<QFileDialog>([&](QFileDialog* d) {
      title = d->windowTitle();
      filter = d->selectedNameFilter();
      // A new chooser starts in the working directory, so the answer has to move the dialog to the
      // temporary one first.
      d->setDirectory(dir.path());
      ChooseByName(d, "Mixed.TXT");
    });
    QtPracticeFileChooser chooser(nullptr);
    std::optional<std::string> path = chooser.ChooseFile("*.TXT");
    QCOMPARE(title, QStringLiteral("練習ファイルを開く"));
    // The filter's label keeps the pattern as it was passed in; the letter pairs appear only in
    // the parentheses after it.
    QVERIFY(filter.startsWith(QStringLiteral("*.TXT")));
    QVERIFY(path);
    QCOMPARE(FromPath(*path), dir.filePath("Mixed.TXT"));

    // The next choice starts where this one was made; Cancel gives nothing.
    QString startedIn;
    // The same chooser object is used again, since the last directory is kept per object.
    AnswerNextModal<QFileDialog>([&](QFileDialog* d) {
      startedIn = d->directory().absolutePath();
      d->reject();
    });
    QCOMPARE(chooser.ChooseFile("*.*"), std::nullopt);
    QCOMPARE(startedIn, QDir(dir.path()).absolutePath());
  }

  // File names only, and the places beside them with their names whole, in
  // the program's Japanese texts and font.
  void ShowsNamesWithoutCutTexts() {
    QTranslator japanese;
    QVERIFY(japanese.load(QStringLiteral("qtbase_ja"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    QCoreApplication::installTranslator(&japanese);
    const QFont oldFont = QApplication::font();
    QApplication::setFont(QFont(QStringLiteral("IPAGothic")));
    // Starts at the value the test must not find, so an answer that never ran would fail the
    // comparison.
    QFileDialog::ViewMode mode = QFileDialog::Detail;
    int placesWidth = 0, longestPlace = 0;
    AnswerNextModal<QFileDialog>([&](QFileDialog* d) {
      mode = d->viewMode();
      auto* places = d->findChild<QListView*>(QStringLiteral("sidebar"));
      QVERIFY(places);
      // The viewport leaves out the frame and a visible scroll bar, so this is the width the names
      // really get.
      placesWidth = places->viewport()->width();
      longestPlace = places->sizeHintForColumn(0);
      d->reject();
    });
    QtPracticeFileChooser(nullptr).ChooseFile("*.*");
    // The font and the translator apply to the whole application. They are put back before the
    // checks because a failing check returns at once and would leave them in place for later
    // tests.
    QApplication::setFont(oldFont);
    QCoreApplication::removeTranslator(&japanese);
    QCOMPARE(mode, QFileDialog::List);
    QVERIFY(placesWidth >= longestPlace);
  }
};

}  // namespace tamoro

QTEST_MAIN(tamoro::FileOpenDialogTest)
#include "file_open_dialog_test.moc"

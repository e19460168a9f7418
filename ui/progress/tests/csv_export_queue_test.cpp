// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The queue of CSV exports: one after another on its own thread, each told
// on the interface thread; the program's end gives up the one under way,
// keeping the file as it was and leaving no temporary file.
#include "ui/progress/csv_export_queue.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <vector>

namespace tamoro {

namespace {

const ProgressChallenge kChallenge{1797816313, 9 * 3600, "Vexlaコース", 40, true, 453, 3, 40};

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// `count` challenges; the thread each is handed over on goes to `threads`.
ChallengeSource Challenges(int count, std::vector<QThread*>* threads = nullptr) {
  return [=](const std::function<bool(const ProgressChallenge&)>& add) -> const char* {
    if (threads) threads->push_back(QThread::currentThread());
    for (int i = 0; i < count && add(kChallenge); ++i) {
    }
    return nullptr;
  };
}

}  // namespace

class CsvExportQueueTest : public QObject {
  Q_OBJECT

 private slots:
  // Two exports to one file: the second waits for the first, so that they
  // never share the temporary file, and the last one's content stays.
  void ExportsRunInTurnOffTheInterfaceThread() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.csv"));
    std::vector<QThread*> threads;
    std::vector<int> done;
    {
      CsvExportQueue queue;
      for (int count : {20000, 1})
        queue.Start(path.toStdString(), Challenges(count, &threads),
                    [&done, count](const StoreOutcome& outcome) {
                      QVERIFY(outcome);
                      QCOMPARE(QThread::currentThread(), qApp->thread());
                      done.push_back(count);
                    });
      QTRY_COMPARE(done.size(), std::size_t(2));
    }
    QCOMPARE(done, (std::vector<int>{20000, 1}));
    QCOMPARE(threads.size(), std::size_t(2));
    QVERIFY(threads[0] != qApp->thread() && threads[1] != qApp->thread());
    QCOMPARE(Contents(path),
             QByteArray(kCsvHeader) + "\n" + QByteArray::fromStdString(CsvLine(kChallenge)));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"out.csv"});
  }

  // An export that would never end, and one waiting behind it: the queue's
  // end gives up the first and drops the second, and tells neither.
  void TheEndGivesUpTheExportUnderWay() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.csv"));
    Write(path, "older");
    std::atomic<bool> underWay{false};
    bool told = false;
    {
      CsvExportQueue queue;
      queue.Start(
          path.toStdString(),
          [&underWay](const std::function<bool(const ProgressChallenge&)>& add) -> const char* {
            underWay = true;
            while (add(kChallenge)) {
            }
            return nullptr;
          },
          [&told](const StoreOutcome&) { told = true; });
      queue.Start(dir.filePath(QStringLiteral("next.csv")).toStdString(), Challenges(1),
                  [&told](const StoreOutcome&) { told = true; });
      QTRY_VERIFY(underWay);
      QTest::qWait(20);
    }
    QCoreApplication::processEvents();
    QVERIFY(!told);
    QCOMPARE(Contents(path), QByteArray("older"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"out.csv"});
  }
};

}  // namespace tamoro

QTEST_GUILESS_MAIN(tamoro::CsvExportQueueTest)
#include "csv_export_queue_test.moc"

// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The lessons of the main window on the built word list and a history the
// test hands them: the keys a finish adds are said once, and a word list
// that cannot be read is said once.
#include <QtTest>

#include "base/cp932.h"
#include "engine/tests/fake_ports.h"
#include "lessons/half_width_kana.h"
#include "ui/window/window_lessons.h"

namespace tamoro {

class WindowLessonsTest : public QObject {
  Q_OBJECT

 private slots:
  void SaysTheKeysAFinishAdds() {
    lessons::KeyHistories figures;
    WindowLessons lessons(
        nullptr, messages_, [] { return std::string(TAMORO_WORD_LIST); },
        [&figures](const std::string&) { return figures; });
    const std::optional<LessonTexts::Lesson> first = lessons.Next("taro");
    QVERIFY(first.has_value());
    QCOMPARE(first->remark, std::string());
    // ﾊ and ﾏ become known: the next text adds ｼ and ﾉ, and says so once.
    figures = {{0xCA, {{60, 0, 300}}}, {0xCF, {{60, 0, 300}}}};
    const std::optional<LessonTexts::Lesson> second = lessons.Next("taro");
    QVERIFY(second.has_value());
    QCOMPARE(second->remark, Sjis("よし！ 新しいキー「ｼ」と「ﾉ」を加えます。"));
    QVERIFY(second->text.find(static_cast<char>(0xBC)) != std::string::npos);  // ｼ
    QCOMPARE(lessons.Next("taro")->remark, std::string());
    // Another user starts on the first step.
    QCOMPARE(lessons.Next("hanako")->remark, std::string());
    QVERIFY(messages_.shown.empty());
  }

  void SaysOnceThatTheWordListIsMissing() {
    WindowLessons lessons(
        nullptr, messages_, [] { return std::string("/nonexistent/lesson-words"); },
        [](const std::string&) { return lessons::KeyHistories{}; });
    QVERIFY(!lessons.Next("taro").has_value());
    QVERIFY(!lessons.Next("taro").has_value());
    QCOMPARE(messages_.shown.size(), std::size_t{1});
    QCOMPARE(messages_.shown[0].text, Sjis("レッスンの単語ファイルを読み込めませんでした。"));
  }

 private:
  testing::FakeMessages messages_;
};

}  // namespace tamoro

QTEST_MAIN(tamoro::WindowLessonsTest)
#include "window_lessons_test.moc"

// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The one-line input dialog: caption and prompt, the byte cut on OK, the
// refusal of a name without a code page 932 form, Cancel.
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "base/cp932.h"
#include "engine/tests/fake_ports.h"
#include "ui/dialogs/input_dialog.h"
#include "ui/dialogs/template_dialog.h"
#include "ui/widgets/static_text.h"
#include "ui/widgets/tests/modal_answer.h"

namespace tamoro {

namespace {

using testing::AnswerNextModal;
using testing::CommitText;

// Runs QtLineInputDialog::Ask with answers registered beforehand, since Ask blocks until the
// dialog is closed. The answers reach the controls by their template ids: 4091 is the prompt, 4090
// the edit, 1 is OK and 2 is Cancel. Messages go to the shared messages_ fake, which is emptied
// before every test, so a test can count just its own.
const std::string kCaption = Sjis("新規登録");
const std::string kPrompt = Sjis("新規の使用者名を入力してください。");

}  // namespace

class InputDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { messages_ = {}; }
  void cleanup() { QCOMPARE(testing::DropPendingAnswers(), 0); }

  void ShowsCaptionAndPromptOverAnEmptyEdit() {
    // The question mark makes the later check for an empty edit fail if the answer never read the
    // control.
    QString title, prompt, text = QStringLiteral("?");
    AnswerNextModal<TDialog>([&](TDialog* d) {
      title = d->windowTitle();
      prompt = d->ControlAs<TStatic>(4091)->RawText();
      text = d->ControlAs<QLineEdit>(4090)->text();
      d->reject();
    });
    QtLineInputDialog dialog(nullptr, messages_);
    QCOMPARE(dialog.Ask(kCaption, kPrompt, 50), std::nullopt);
    QCOMPARE(title, QStringLiteral("新規登録"));
    QCOMPARE(prompt, QStringLiteral("新規の使用者名を入力してください。"));
    QCOMPARE(text, QString());
  }

  // At most bufferSize - 1 bytes are kept, never half a character.
  void KeepsAtMost49Bytes_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("short name") << "山田"
                                << "山田";
    // Exactly at the limit for a buffer of 50, so nothing is cut.
    QTest::newRow("49 bytes") << QString(49, 'a') << QString(49, 'a');
    QTest::newRow("60 bytes") << QString(60, 'b') << QString(49, 'b');
    // 25 characters of two bytes make 50 bytes. The limit of 49 falls inside the last one, which
    // is dropped whole, leaving 24 characters or 48 bytes.
    QTest::newRow("25 double-byte") << QString(25, QChar(0x3042)) << QString(24, QChar(0x3042));
    // Half-width kana take one byte each in code page 932, so 49 of the 55 are kept.
    QTest::newRow("half-width kana") << QString(55, QChar(0xFF71)) << QString(49, QChar(0xFF71));
    // OK on an empty edit gives an empty string and not nullopt, which is what tells it from
    // Cancel.
    QTest::newRow("empty") << ""
                           << "";
  }
  void KeepsAtMost49Bytes() {
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    AnswerNextModal<TDialog>([typed](TDialog* d) {
      CommitText(d->Control(4090), typed);
      // The line edit does not consume Return, so the key goes on to TDialog::keyPressEvent and
      // takes the OK path.
      QTest::keyClick(d->Control(4090), Qt::Key_Return);
    });
    QtLineInputDialog dialog(nullptr, messages_);
    std::optional<std::string> name = dialog.Ask(kCaption, kPrompt, 50);
    QVERIFY(name);
    QCOMPARE(QString::fromStdString(Utf8FromCp932(*name)), kept);
    // The limit counts bytes, which the comparison of characters above does not show for
    // double-byte text.
    QVERIFY(name->size() <= 49);
  }

  void RefusesANameWithoutCodePage932Form() {
    bool stayedOpen = false;
    AnswerNextModal<TDialog>([&](TDialog* d) {
      auto* edit = d->ControlAs<QLineEdit>(4090);
      // Hangul has no code page 932 form, so the conversion yields no value and CanClose refuses.
      CommitText(edit, QStringLiteral("김영"));
      d->ControlAs<QPushButton>(1)->click();
      // Read between the two clicks, because the second OK closes the dialog.
      stayedOpen = d->isVisible();
      edit->clear();
      CommitText(edit, QStringLiteral("ｷﾑ"));
      d->ControlAs<QPushButton>(1)->click();
    });
    QtLineInputDialog dialog(nullptr, messages_);
    std::optional<std::string> name = dialog.Ask(kCaption, kPrompt, 50);
    QCOMPARE(messages_.shown.size(), 1u);
    // CanClose passes no icon, so this checks the one that Show takes by default.
    QCOMPARE(messages_.shown[0].icon, MessageIcon::Exclamation);
    QVERIFY(!messages_.shown[0].text.empty());
    QVERIFY(stayedOpen);
    QCOMPARE(name, std::optional<std::string>(Sjis("ｷﾑ")));
  }

  void CancelAndEscapeGiveNothing() {
    // Both ways end in TDialog::reject: the button through its connection, Escape through
    // QDialog's own key handling. Text is typed first so that there is something to discard.
    for (bool escape : {false, true}) {
      AnswerNextModal<TDialog>([escape](TDialog* d) {
        QTest::keyClicks(d->Control(4090), "abc");
        if (escape)
          QTest::keyClick(d->Control(4090), Qt::Key_Escape);
        else
          d->ControlAs<QPushButton>(2)->click();
      });
      QtLineInputDialog dialog(nullptr, messages_);
      QCOMPARE(dialog.Ask(kCaption, kPrompt, 50), std::nullopt);
    }
  }

 private:
  testing::FakeMessages messages_;
};

}  // namespace tamoro

QTEST_MAIN(tamoro::InputDialogTest)
#include "input_dialog_test.moc"

// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The template-dialog layer: parsing, dialog units, the templates
// themselves, Tab order, Enter, Escape, close and the mnemonics.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "ui/dialogs/dialog_template.h"
#include "ui/dialogs/dialog_units.h"
#include "ui/dialogs/template_dialog.h"
#include "ui/widgets/dialog_font.h"
#include "ui/widgets/qt_text.h"
#include "ui/widgets/static_text.h"
#include "ui/widgets/tests/modal_answer.h"

namespace tamoro {

namespace {

// The templates whose texts are checked for encoding and fit; one that is not listed here is not
// covered by that test.
const QStringList kTemplates = {"32514", "DIALOG_1", "DIALOG_2", "DIALOG_3", "DIALOG_4"};

// A dialog that counts how often it was asked to close and what it wrote.
class CountingDialog : public TDialog {
 public:
  // Built on DIALOG_1 because the tests send their keys to its edit, control 201.
  explicit CountingDialog(bool agree)
      : TDialog(nullptr, QStringLiteral("DIALOG_1")), agree_(agree) {}
  int asked = 0;
  int written = 0;

 protected:
  // A refusal has to keep the dialog open and its values unwritten, which the row "OK refused,
  // then Cancel" expects as one question and no write.
  bool CanClose() override {
    ++asked;
    return agree_;
  }
  // Only counts and does not call the base version, so `written` tells how often the layer reached
  // the transfer.
  void TransferFromControls() override { ++written; }

 private:
  bool agree_;
};

// Follows Qt's focus chain, a ring that also holds widgets Tab does not stop at, such as labels.
// The ring must contain at least one Tab stop or the loop would not end. Visibility and the
// enabled state are not looked at.
QWidget* NextTabStop(QWidget* widget) {
  QWidget* next = widget->nextInFocusChain();
  while (!(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();
  return next;
}

}  // namespace

// Needs no engine: the tests parse template text, measure it or build a TDialog directly. The two
// that run a dialog schedule their answer before Execute, which returns only when the dialog ends.
class TemplateLayerTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { QCOMPARE(testing::DropPendingAnswers(), 0); }

  // The first row shows that comment and blank lines are skipped and that a list box may leave out
  // its text, which gives two controls. Each of the others has one fault, and that makes the whole
  // template invalid instead of dropping the line.
  void ParsesTheFormat_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("controls");
    QTest::newRow("dialog and controls")
        << "# c\nDIALOG 1 2 30 40 \"a b\"\n\nSTATIC -1 1 2 3 4 \"x\"\nLISTBOX 5 1 2 3 4\n"
        << true << 2;
    QTest::newRow("no dialog line") << "STATIC -1 1 2 3 4 \"x\"" << false << 0;
    QTest::newRow("control before dialog")
        << "EDIT 1 1 2 3 4 \"\"\nDIALOG 1 2 3 4 \"\"" << false << 0;
    QTest::newRow("unknown kind") << "DIALOG 1 2 3 4 \"\"\nCOMBO 1 1 2 3 4" << false << 0;
    // The numbers after EDIT are the id and then the rectangle, so "1 1 2 3" lacks the height.
    QTest::newRow("missing number") << "DIALOG 1 2 3 4 \"\"\nEDIT 1 1 2 3" << false << 0;
  }
  void ParsesTheFormat() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, controls);
    std::optional<DialogTemplate> parsed = ParseDialogTemplate(text);
    QCOMPARE(parsed.has_value(), valid);
    // The count is compared only for a parsed template; the 0 in the invalid rows is a filler.
    if (parsed) QCOMPARE(int(parsed->controls.size()), controls);
  }

  void KeepsTheDialogLine() {
    // A DIALOG line gives x, y, width, height and caption; a control line puts its id before the
    // rectangle. The ampersand stays in the parsed text, since it marks the mnemonic.
    auto parsed = ParseDialogTemplate(
        u"DIALOG 18 18 142 101 \"使用者選択\"\nBUTTON 502 96 79 37 15 \"削除(&D)\"");
    QVERIFY(parsed);
    QCOMPARE(parsed->rect, QRect(18, 18, 142, 101));
    QCOMPARE(parsed->caption, QStringLiteral("使用者選択"));
    QCOMPARE(parsed->controls[0].kind, ControlKind::Button);
    QCOMPARE(parsed->controls[0].id, 502);
    QCOMPARE(parsed->controls[0].text, QStringLiteral("削除(&D)"));
  }

  void MapsDialogUnitsThroughTheFont() {
    DialogBaseUnits base = BaseUnitsOf(QFontMetrics(DialogFont()));
    QCOMPARE(base.x, 8);  // half-width characters of 8 pixels
    QVERIFY(base.y >= 16 && base.y <= 17);
    // Horizontal values are scaled by base.x / 4 and vertical ones by base.y / 8: 10 * 8 / 4 = 20,
    // 8 * 16 / 8 = 16, 160 * 8 / 4 = 320 and 12 * 16 / 8 = 24.
    QCOMPARE(DialogUnitsToPixels(QRect(10, 8, 160, 12), {8, 16}), QRect(20, 16, 320, 24));
    // Before rounding the values are 1.75, 1.625, 5.25 and 8.125, so this covers rounding both up
    // and down.
    QCOMPARE(DialogUnitsToPixels(QRect(1, 1, 3, 5), {7, 13}), QRect(2, 2, 5, 8));  // rounded
  }

  // Every text has a code page 932 form and fits its box in the dialog font.
  void TemplateTextsFitTheirBoxes() {
    QFontMetrics metrics(DialogFont());
    DialogBaseUnits base = BaseUnitsOf(metrics);
    for (const QString& name : kTemplates) {
      const DialogTemplate& dialog = LoadDialogTemplate(name);
      QVERIFY2(ToCp932(dialog.caption), qPrintable(name));
      for (const ControlTemplate& control : dialog.controls) {
        QVERIFY2(ToCp932(control.text), qPrintable(control.text));
        // Other kinds are checked for encoding only; the measuring below compares a static text
        // with its whole box.
        if (control.kind != ControlKind::Static) continue;
        QRect box = DialogUnitsToPixels(control.rect, base);
        int width = metrics.horizontalAdvance(StaticTextShown(control.text));
        QVERIFY2(width <= box.width(), qPrintable(name + ": " + control.text));
        // One pixel too many is accepted: a box 8 units high is 16 pixels at a base of 16, and a
        // 17-pixel line still passes.
        QVERIFY2(metrics.height() <= box.height() + 1, qPrintable(name + ": " + control.text));
      }
    }
  }

  void BuildsControlsInTemplateOrder() {
    TDialog dialog(nullptr, QStringLiteral("DIALOG_3"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("設定"));
    DialogBaseUnits base = BaseUnitsOf(QFontMetrics(DialogFont()));
    // The window size comes from the template's width and height alone, so the origin is left at
    // 0. At a base of 8 by 16 it is 284 by 178 pixels.
    QCOMPARE(dialog.size(), DialogUnitsToPixels(QRect(0, 0, 142, 89), base).size());
    QCOMPARE(dialog.Control(701)->geometry(), DialogUnitsToPixels(QRect(15, 22, 59, 12), base));
    QVERIFY(dialog.ControlAs<QPushButton>(1)->isDefault());
    QVERIFY(!dialog.ControlAs<QPushButton>(2)->isDefault());
    QCOMPARE(dialog.ControlAs<QCheckBox>(702)->text(), QStringLiteral("終了時の状態を保存"));
    // Tab goes OK, Cancel, the edit, the check box and round again.
    QList<QWidget*> order = {dialog.Control(1), dialog.Control(2), dialog.Control(701),
                             dialog.Control(702)};
    // The remainder closes the ring: after the check box at index 3 comes (3 + 1) % 4 = 0, the OK
    // button. The 4 has to match the length of the list.
    for (int i = 0; i < order.size(); ++i) QCOMPARE(NextTabStop(order[i]), order[(i + 1) % 4]);
  }

  // The result equals the id of the button that ended the run, 1 for OK and 2 for Cancel. Only OK
  // asks CanClose, and the controls are written only when it agrees; Escape and the title bar
  // behave as Cancel.
  void EndsTheRunAsOkOrCancel_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("agree");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("written");
    QTest::newRow("OK agreed") << "ok" << true << 1 << 1 << 1;
    QTest::newRow("Enter agreed") << "enter" << true << 1 << 1 << 1;
    QTest::newRow("Cancel") << "cancel" << true << 2 << 0 << 0;
    QTest::newRow("Alt+C") << "alt-c" << true << 2 << 0 << 0;
    QTest::newRow("Escape") << "escape" << true << 2 << 0 << 0;
    QTest::newRow("title-bar close") << "close" << true << 2 << 0 << 0;
    QTest::newRow("OK refused, then Cancel") << "ok-refused" << false << 2 << 1 << 0;
  }
  void EndsTheRunAsOkOrCancel() {
    QFETCH(QString, how);
    QFETCH(bool, agree);
    QFETCH(int, result);
    QFETCH(int, asked);
    QFETCH(int, written);
    CountingDialog dialog(agree);
    testing::AnswerNextModal<TDialog>([how](TDialog* d) {
      QWidget* edit = d->Control(201);
      if (how == "ok") d->ControlAs<QPushButton>(1)->click();
      // Sent to the edit and not to a button, so it tests that Enter reaches the default button.
      if (how == "enter") QTest::keyClick(edit, Qt::Key_Return);
      if (how == "cancel") d->ControlAs<QPushButton>(2)->click();
      // Needs no wait even if the mnemonic acts a little later, because Execute keeps its loop
      // running until the dialog ends.
      if (how == "alt-c") QTest::keyClick(edit, Qt::Key_C, Qt::AltModifier);
      if (how == "escape") QTest::keyClick(edit, Qt::Key_Escape);
      if (how == "close") d->close();
      if (how == "ok-refused") {
        d->ControlAs<QPushButton>(1)->click();
        // A failed check leaves only this lambda. The dialog has then closed already, so Execute
        // still returns.
        QVERIFY(d->isVisible());
        d->ControlAs<QPushButton>(2)->click();
      }
    });
    QCOMPARE(dialog.Execute(), result);
    QCOMPARE(dialog.asked, asked);
    QCOMPARE(dialog.written, written);
  }

  void FocusesTheFirstControlWithItsTextSelected() {
    TDialog dialog(nullptr, QStringLiteral("DIALOG_1"));
    bool checked = false;
    testing::AnswerNextModal<TDialog>([&checked](TDialog* d) {
      auto* edit = d->ControlAs<QLineEdit>(201);
      // Focus and selection have to be read while the dialog is open. The "20" comes from the
      // template, as no engine fills the edit here.
      checked = edit->hasFocus() && edit->selectedText() == QStringLiteral("20");
      d->reject();
    });
    dialog.Execute();
    QVERIFY(checked);
  }
};

}  // namespace tamoro

// The QApplication made here is also what the font measurements depend on.
QTEST_MAIN(tamoro::TemplateLayerTest)
#include "template_layer_test.moc"

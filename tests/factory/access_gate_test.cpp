// The access-code prompt and the gates: the prompt's timing on a manual clock, typed keys and
// masking, and each gate with right, wrong and empty codes and with its setting empty.
#include "core/modMain.h"
#include "core/modShowErr.h"
#include "core/program.h"
#include "factory/accessgate.h"
#include "factory/frmInputCode.h"
#include "platform/textbox.h"
#include "platform/timer.h"
#include "support/dialogs.h"
#include "support/testing.h"

#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using accessgate::Gate;

// The code is the values of its keys joined in order. KeypadWord is stored as abc but matched in
// upper case, so the lower-case form is refused.
struct GateCase {
  Gate gate;
  const char* code;           // the right code with the test's settings
  std::vector<const char*> keys;  // the settings it is made of
};

// The test's settings: Base 12345678, KeypadWord "abc" (stored in lower case), MemoryGridWord
// GRIDS, MenuWord MENU, SquelchParameter 987654321, ResponseDeviation 87654321.
const std::vector<GateCase>& gateCases() {
  // The table is built once and shared by every test.
  static const std::vector<GateCase> cases{
      {Gate::AlignmentWindow, "12345678", {"Base"}},
      {Gate::RfChipPage, "12345678", {"Base"}},
      {Gate::AutoTest, "12345678", {"Base"}},
      {Gate::Keypad, "12345678ABC", {"Base", "KeypadWord"}},
      {Gate::ServiceWindow, "12345678GRIDS", {"Base", "MemoryGridWord"}},
      {Gate::MenuFrame, "12345678MENU", {"Base", "MenuWord"}},
      {Gate::SquelchParameters, "987654321", {"SquelchParameter"}},
      {Gate::ResponseAndDeviation, "87654321", {"ResponseDeviation"}},
  };
  return cases;
}

// Each test gets its own program folder for the settings file. The manual clock drives the
// prompt's timer, so time passes only through advance().
class AccessGate : public ::testing::Test {
 protected:
  testing_support::ProgramFolder folder;
  platform::ManualClock clock;

  void SetUp() override { writeCodes(); }
  void TearDown() override { testing_support::clearAnswers(); }

  // A fresh settings file with the test's codes, less the key left out.
  void writeCodes(const char* leftOut = "") {
    // The old file is removed first, so keys from an earlier call cannot survive a leftOut.
    gstrDefFile = folder.path(QStringLiteral("dravenk.def"));
    QFile::remove(gstrDefFile);
    const char* const codes[][2] = {
        {"Base", " 12345678 "},  // blanks around a stored value do not count
        {"KeypadWord", "abc"},       {"MemoryGridWord", "GRIDS"},
        {"MenuWord", "MENU"},        {"SquelchParameter", "987654321"},
        {"ResponseDeviation", "87654321"},
    };
    // The default leftOut of "" equals no key, so all six values are written.
    for (const auto& [key, value] : codes)
      if (qstrcmp(key, leftOut) != 0) setCode(key, QLatin1String(value));
  }

  void setCode(const char* key, const QString& value) {
    ASSERT_TRUE(modMain::WriteIniDat(QStringLiteral("AccessCode"), QLatin1String(key), value, gstrDefFile));
  }

  // Runs the gate; script acts on the open prompt and must let it close.
  bool ask(Gate gate, const std::function<void(frmInputCode&)>& script, QWidget* owner = nullptr) {
    // whenModal hands the prompt that Ask opens to the script. If the script leaves the prompt
    // open, it is closed with a failure so Ask can return. The checks after Ask then require the
    // prompt unloaded and gstrInputCode emptied.
    bool seen = false;
    testing_support::whenModal([&](QWidget* w) {
      auto* prompt = qobject_cast<frmInputCode*>(w);
      ASSERT_NE(prompt, nullptr);
      seen = true;
      script(*prompt);
      if (prompt->isVisible()) {
        ADD_FAILURE() << "the prompt is still open";
        prompt->close();
      }
    });
    const bool opened = accessgate::Ask(gate, owner);
    EXPECT_TRUE(seen);
    EXPECT_FALSE(frmInputCode::loaded());  // unloaded when it closed
    EXPECT_TRUE(gstrInputCode.isEmpty());  // and the typed text gone after the comparison
    return opened;
  }

  static void type(frmInputCode& prompt, const QString& keys) {
    QTest::keyClicks(prompt.txtInputCode, keys);
  }
};

TEST_F(AccessGate, EachGateOpensOnlyForItsOwnCode) {
  for (const GateCase& c : gateCases()) {
    const QString right = QLatin1String(c.code);
    // The wrong forms are: empty, one character short, one extra digit, a blank before or after,
    // lower case, and the two bare eight- and nine-digit codes.
    EXPECT_EQ(accessgate::Matches(c.gate, right), true) << right.toStdString();
    for (const QString& wrong : {QString(), right.chopped(1), right + u'9', u' ' + right, right + u' ',
                                 right.toLower(), QStringLiteral("12345678"), QStringLiteral("87654321")}) {
      // Some variants can equal the right code, for example the bare base code for a base-only
      // gate, or the lower case of a digits-only code. Those are skipped.
      if (wrong == right) continue;
      EXPECT_FALSE(accessgate::Matches(c.gate, wrong)) << right.toStdString() << " / " << wrong.toStdString();
    }
  }
}

TEST_F(AccessGate, AGateWhoseSettingIsEmptyOrMissingStaysShut) {
  for (const GateCase& c : gateCases()) {
    for (const char* key : c.keys) {
      for (bool missing : {false, true}) {
        // A key either missing from the file or stored as only blanks must shut each gate built on
        // it, whatever is typed. That includes the right code, empty text, the word after the
        // first eight characters, and the base part alone.
        writeCodes(missing ? key : "");
        if (!missing) setCode(key, QStringLiteral("   "));
        const QString right = QLatin1String(c.code);
        const QString word = right.mid(8);
        for (const QString& typed : {right, QString(), word, right.left(8)})
          EXPECT_FALSE(accessgate::Matches(c.gate, typed))
              << key << " empty, typed " << typed.toStdString();
      }
    }
  }
  // No settings file at all: even the delivered values open nothing.
  gstrDefFile = folder.path(QStringLiteral("nothing.def"));
  // With no settings file, no code opens any gate, the shipped codes included.
  for (const GateCase& c : gateCases()) EXPECT_FALSE(accessgate::Matches(c.gate, QString()));
  EXPECT_FALSE(accessgate::Matches(Gate::SquelchParameters, QStringLiteral("640518273")));
  EXPECT_FALSE(accessgate::Matches(Gate::ResponseAndDeviation, QStringLiteral("71804369")));
}

// The shipped file opens only the squelch and response gates with their codes. The six others stay
// shut even to empty text or those codes.
TEST_F(AccessGate, TheShippedSettingsCarryTheTwoDeliveredCodesAndNoOthers) {
  testing_support::ProgramFolder shipped;
  ASSERT_TRUE(shipped.ship(QStringLiteral("dravenk.def")));
  gstrDefFile = shipped.path(QStringLiteral("dravenk.def"));
  EXPECT_TRUE(accessgate::Matches(Gate::SquelchParameters, QStringLiteral("640518273")));
  EXPECT_TRUE(accessgate::Matches(Gate::ResponseAndDeviation, QStringLiteral("71804369")));
  for (Gate g : {Gate::AlignmentWindow, Gate::RfChipPage, Gate::AutoTest, Gate::Keypad,
                 Gate::ServiceWindow, Gate::MenuFrame})
    for (const char* typed : {"", "71804369", "640518273"})
      EXPECT_FALSE(accessgate::Matches(g, QLatin1String(typed))) << typed;
}

TEST_F(AccessGate, NothingTypedClosesThePromptAfterTwoAndAHalfSeconds) {
  EXPECT_FALSE(ask(Gate::AlignmentWindow, [&](frmInputCode& p) {
    EXPECT_TRUE(gstrInputCode.isEmpty());
    // With nothing typed, the prompt lasts exactly 2500 ms: open at 2499, closed at 2500.
    clock.advance(2499);
    EXPECT_TRUE(p.isVisible());
    clock.advance(1);
    EXPECT_FALSE(p.isVisible());
  }));
}

TEST_F(AccessGate, EachKeyRestartsTheSecondAndTheCodeTypedOpensTheGate) {
  EXPECT_TRUE(ask(Gate::ServiceWindow, [&](frmInputCode& p) {
    // Each key restarts a 1000 ms window. 999 ms after each key keeps the prompt open well past
    // the first 2500 ms, and one more millisecond after the last key closes it.
    clock.advance(2400);
    for (QChar ch : QStringLiteral("12345678grids")) {
      type(p, ch);
      clock.advance(999);
      ASSERT_TRUE(p.isVisible()) << "closed after " << QString(ch).toStdString();
    }
    EXPECT_EQ(gstrInputCode, QStringLiteral("12345678GRIDS"));  // upper-cased as typed
    clock.advance(1);
    EXPECT_FALSE(p.isVisible());
  }));
}

TEST_F(AccessGate, APauseInsideTheCodeClosesThePromptWithPartOfIt) {
  // The pause ends the entry at the base part alone, which lacks ABC, so the keypad gate stays
  // shut.
  EXPECT_FALSE(ask(Gate::Keypad, [&](frmInputCode& p) {
    type(p, QStringLiteral("12345678"));
    clock.advance(1000);
    EXPECT_FALSE(p.isVisible());
  }));
}

TEST_F(AccessGate, TheCloseBoxComparesWhatWasTypedSoFar) {
  // Closing by hand compares the text so far: the full base code opens the gate, and one digit
  // short does not.
  EXPECT_TRUE(ask(Gate::RfChipPage, [&](frmInputCode& p) {
    type(p, QStringLiteral("12345678"));
    p.close();
  }));
  EXPECT_FALSE(ask(Gate::RfChipPage, [&](frmInputCode& p) {
    type(p, QStringLiteral("1234567"));
    p.close();
  }));
}

TEST_F(AccessGate, BlanksAndWrongCodesThroughThePromptOpenNothing) {
  // Typed blanks are not trimmed, unlike blanks around a stored value, and a repeated code is
  // refused.
  for (const char* typed : {" 12345678", "12345678 ", "12345679", "1234567812345678"}) {
    EXPECT_FALSE(ask(Gate::AlignmentWindow, [&](frmInputCode& p) {
      type(p, QLatin1String(typed));
      clock.advance(1000);
    })) << typed;
  }
}

TEST_F(AccessGate, TheBoxShowsHashesAndTakesAHundredCharacters) {
  // Each character shows as '#'. Of the 153 typed characters the box keeps 100, and gstrInputCode
  // holds them in upper case.
  EXPECT_FALSE(ask(Gate::AutoTest, [&](frmInputCode& p) {
    type(p, QStringLiteral("ab1"));
    EXPECT_EQ(p.txtInputCode->displayText(), QStringLiteral("###"));
    type(p, QString(150, u'x'));
    EXPECT_EQ(p.txtInputCode->text().size(), 100);
    EXPECT_EQ(p.txtInputCode->displayText(), QString(100, u'#'));
    EXPECT_EQ(gstrInputCode, QStringLiteral("AB1") + QString(97, u'X'));
    testing_support::screenshot(p, QStringLiteral("access_prompt"));
    clock.advance(1000);
  }));
}

TEST_F(AccessGate, ThePromptOpensOverItsOwnerAndOnlyOnceAtATime) {
  QWidget owner;
  owner.resize(800, 600);
  owner.show();
  EXPECT_TRUE(ask(
      Gate::MenuFrame,
      [&](frmInputCode& p) {
        // The prompt is a child tool window of its owner, with focus already in the box. While it
        // is open, a second Ask returns false at once. "Menu" is upper-cased to match MENU.
        EXPECT_EQ(p.parentWidget(), &owner);
        EXPECT_EQ(p.windowTitle(), QStringLiteral("输入密码"));
        EXPECT_EQ(p.lblInputCode->text(), QStringLiteral("请输入密码"));
        EXPECT_TRUE(p.windowFlags().testFlag(Qt::Tool));  // no task-bar entry of its own
        EXPECT_EQ(p.focusWidget(), p.txtInputCode);       // typing goes straight into the box
        EXPECT_FALSE(accessgate::Ask(Gate::MenuFrame, &owner));  // a second gate meanwhile
        type(p, QStringLiteral("12345678Menu"));
        clock.advance(1000);
      },
      &owner));
}

TEST_F(AccessGate, NoCodeOrTypedTextReachesTheLog) {
  // The list is static because a capture-less lambda is needed as a QtMessageHandler. The previous
  // handler is restored before the check.
  static QStringList logged;
  logged.clear();
  const QtMessageHandler previous = qInstallMessageHandler(
      [](QtMsgType, const QMessageLogContext&, const QString& text) { logged << text; });
  EXPECT_FALSE(ask(Gate::MenuFrame, [&](frmInputCode& p) {
    type(p, QStringLiteral("12345678secret"));
    clock.advance(1000);
  }));
  qInstallMessageHandler(previous);
  // No log line or notice may hold the base code, the typed word or the stored word, in any case
  // for the typed word.
  for (const QString& line : logged + modShowErr::Notices()) {
    EXPECT_FALSE(line.contains(QStringLiteral("12345678"))) << line.toStdString();
    EXPECT_FALSE(line.contains(QStringLiteral("SECRET"), Qt::CaseInsensitive)) << line.toStdString();
    EXPECT_FALSE(line.contains(QStringLiteral("MENU"))) << line.toStdString();
  }
}

}  // namespace

// The virtual keypad pressing the simulated radio's keys: what reaches the radio for each key,
// a radio that does not answer, and keys pressed while another transfer runs.
#include "core/modMain.h"
#include "core/program.h"
#include "factory/frmInputCode.h"
#include "factory/frmMain.h"
#include "factory/frmVitualKey.h"
#include "platform/widgets/textbox.h"
#include "link/linkvalues.h"
#include "link/modCommun.h"
#include "link/protocol.h"
#include "link/transfer.h"
#include "shell/modSoftFace.h"
#include "support/dialogs.h"
#include "support/link_values.h"
#include "support/testing.h"

#include "link_bench.h"
#include "simulated_radio.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using protocol::kControl;
using protocol::kHello;
using protocol::kModeEntry;

class Keypad : public ::testing::Test {
 protected:
  testing_support::ProgramFolder folder;
  radio::SimulatedRadio radio;

  void SetUp() override {
    testing_support::resetLinkValues();
    gstrDefFile = folder.path(QStringLiteral("dravenk.def"));
    pointPorts(folder, radio.devicePath());
    gintLanguage = 3;
    modSoftFace::InitSoftFaceStr();
    frmMain::StartLink();  // the service window follows the link: its status label shows the outcome
  }
  void TearDown() override {
    frmVitualKey::unload();
    frmMain::FollowLink(false);
    frmMain::unload();
    testing_support::resetLinkValues();
  }

  static frmVitualKey& keypad() {
    frmVitualKey& k = frmVitualKey::get();
    k.show();
    return k;
  }
  static QString status() { return frmMain::get().lblComStatus->text(); }
  static QByteArray control(const char* hex) { return QByteArray::fromHex(hex); }
};

struct KeyCase {
  const char* button;
  bool ticked;     // the box beside a function key
  bool keypad;
  std::uint8_t code;
};

TEST_F(Keypad, EachKeySendsItsCodeInOneControlFrameBetweenHelloAndRelease) {
  const KeyCase cases[] = {
      {"cmdKeyPf(0)", false, false, 0x01}, {"cmdKeyPf(0)", true, false, 0x02},
      {"cmdKeyPf(1)", false, false, 0x04}, {"cmdKeyPf(1)", true, false, 0x08},
      {"cmdKeyPf(2)", false, false, 0x10}, {"cmdKeyPf(2)", true, false, 0x20},
      {"cmdKeyMa(0)", false, true, 0x20},  {"cmdKeyMa(1)", false, true, 0x21},
      {"cmdKeyMa(2)", false, true, 0x22},  {"cmdKeyMa(3)", false, true, 0x23},
      {"cmdKeyMa(4)", false, true, 0x24},  {"cmdKeyMa(5)", false, true, 0x25},
      {"cmdKeyMa(6)", false, true, 0x26},  {"cmdKeyMa(7)", false, true, 0x27},
      {"cmdKeyMa(8)", false, true, 0x28},  {"cmdKeyMa(9)", false, true, 0x29},
      {"cmdKeyMa(10)", false, true, 0x2A}, {"cmdKeyMa(11)", false, true, 0x2B},
      {"cmdKeyMa(12)", false, true, 0x2C}, {"cmdKeyMa(13)", false, true, 0x2D},
      {"cmdKeyMa(14)", false, true, 0x2E}, {"cmdKeyMa(15)", false, true, 0x2F},
      {"cmdKeyMa(16)", false, true, 0x30}, {"cmdKeyMa(17)", false, true, 0x31},
  };
  frmVitualKey& k = keypad();
  for (const KeyCase& c : cases) {
    const QString name = QLatin1String(c.button);
    SCOPED_TRACE(name.toStdString() + (c.ticked ? " ticked" : ""));
    radio.clearLog();
    auto* key = k.findChild<QPushButton*>(name);
    ASSERT_NE(key, nullptr);
    if (!c.keypad) k.findChild<QCheckBox*>(QString(name).replace(QStringLiteral("cmd"), QStringLiteral("chk")))->setChecked(c.ticked);
    key->click();
    ASSERT_EQ(gintComErr, 0);
    EXPECT_TRUE(k.isEnabled());
    EXPECT_EQ(status(), QStringLiteral("Communication success"));

    const QList<radio::KeyEvent> events = radio.keyEvents();
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].keypad, c.keypad);
    EXPECT_EQ(events[0].code, c.code);
    EXPECT_EQ(events[0].ptt, c.keypad ? 0 : c.code & 0x03);

    // hello, the key's frame, the release; no mode entry
    const QList<radio::Frame> frames = radio.frames();
    ASSERT_GE(frames.size(), 3);
    EXPECT_EQ(radio.frameCount(kModeEntry), 0);
    EXPECT_EQ(frames[frames.size() - 3].command, kHello);
    const QByteArray sent = frames[frames.size() - 2].bytes;
    const QByteArray data = c.keypad ? QByteArray::fromHex("C48533") + QByteArray(3, static_cast<char>(c.code))
                                     : QByteArray::fromHex("241086F0EF") + QByteArray(1, static_cast<char>(c.code));
    EXPECT_EQ(sent.mid(0, 12), QByteArray::fromHex("5A38F0A45957") + data);
    EXPECT_EQ(frames.last().bytes, QByteArray::fromHex("5A38F0A45957241086D291D86070"));
    EXPECT_EQ(radio.controls().last().kind, radio::Control::Release);
  }
  k.chkKeyPf[0]->setChecked(false);
  k.chkKeyPf[2]->setChecked(false);

  // Two whole frames worked out by hand: the sum is 0x5AA5 plus the twelve bytes before it.
  const std::pair<QPushButton*, QByteArray> whole[] = {
      {k.cmdKeyPf[0], control("5A38F0A45957241086F0EF016015")},  // PTT
      {k.cmdKeyMa[17], control("5A38F0A45957C485333131315F8A")},  // "*"
  };
  for (const auto& [key, frame] : whole) {
    radio.clearLog();
    key->click();
    EXPECT_EQ(radio.frames(kControl).first().bytes, frame) << key->text().toStdString();
  }
}

TEST_F(Keypad, TheWindowIsTheDesignedToolWindow) {
  frmVitualKey& k = keypad();
  EXPECT_EQ(k.windowTitle(), QStringLiteral("键盘"));
  EXPECT_TRUE(k.windowFlags() & Qt::Tool);  // no task-bar entry
  EXPECT_FALSE(k.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(k.minimumSize(), k.maximumSize());
  QStringList pf, ma;
  for (QPushButton* key : k.cmdKeyPf) pf << key->text();
  for (QPushButton* key : k.cmdKeyMa) ma << key->text();
  EXPECT_EQ(pf, (QStringList{"PTT", "SK1", "SK2"}));
  EXPECT_EQ(ma, (QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "▲", "▼", "Menu", "V/M", "Exit",
                             "AB", "#", "*"}));
  for (QCheckBox* box : k.chkKeyPf) EXPECT_FALSE(box->isChecked());

  // The layout a user sees: every key whole inside the window, none over another; the
  // function keys left of the keypad frame; 1 2 3 above 4 5 6 above 7 8 9 above * 0 #, the
  // arrows and V/M on top, AB, Menu and Exit under V/M on the right.
  testing_support::screenshot(k, QStringLiteral("keypad"));
  QList<QPushButton*> keys(k.cmdKeyPf.begin(), k.cmdKeyPf.end());
  keys.append(QList<QPushButton*>(k.cmdKeyMa.begin(), k.cmdKeyMa.end()));
  const auto at = [&k](QWidget* w) { return QRect(w->mapTo(&k, QPoint(0, 0)), w->size()); };
  for (QPushButton* key : keys) {
    EXPECT_TRUE(k.rect().contains(at(key))) << key->text().toStdString();
    EXPECT_GE(key->width(), key->fontMetrics().horizontalAdvance(key->text())) << key->text().toStdString();
    for (QPushButton* other : keys)
      if (other != key) {
        EXPECT_FALSE(at(key).intersects(at(other))) << key->text().toStdString();
      }
  }
  EXPECT_LT(at(k.chkKeyPf[0]).right(), at(k.fraKeyMa).left());
  const auto rowOf = [&](int i) { return at(k.cmdKeyMa[static_cast<std::size_t>(i)]).top(); };
  const auto colOf = [&](int i) { return at(k.cmdKeyMa[static_cast<std::size_t>(i)]).left(); };
  const int grid[5][4] = {{10, 11, -1, 13}, {1, 2, 3, 15}, {4, 5, 6, 12}, {7, 8, 9, 14}, {17, 0, 16, -1}};
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 4; ++c) {
      const int key = grid[r][c];
      if (key < 0) continue;
      EXPECT_EQ(rowOf(key), rowOf(grid[r][0])) << key;
      if (r > 0) {
        EXPECT_GT(rowOf(key), rowOf(grid[r - 1][0])) << key;
        if (grid[1][c] >= 0) {
          EXPECT_EQ(colOf(key), colOf(grid[1][c])) << key;
        }
      }
    }
  EXPECT_LT(colOf(10), colOf(11));
}

TEST_F(Keypad, ARadioThatDoesNotAnswerFailsTheKeyAndLeavesTheWindowUsable) {
  frmVitualKey& k = keypad();
  // The radio hears nothing; the user ticks the service window's stop box once it shows.
  radio.silenceAfter(0);
  bool disabledMeanwhile = false;
  bool closedMeanwhile = true;
  QObject hooks;
  QObject::connect(&linkEvents(), &LinkEvents::stopBox, &hooks, [&](bool visible, bool) {
    disabledMeanwhile = !k.isEnabled();
    closedMeanwhile = k.close();
    if (visible) frmMain::get().chkStopCom->setChecked(true);
  });
  k.cmdKeyMa[13]->click();
  EXPECT_EQ(gintComErr, -1);
  EXPECT_EQ(status(), QStringLiteral("Communication failed"));
  EXPECT_TRUE(disabledMeanwhile);
  EXPECT_FALSE(closedMeanwhile);  // it stays while its key runs
  EXPECT_TRUE(radio.keyEvents().isEmpty());
  EXPECT_EQ(radio.frameCount(kControl), 0);  // the hellos went unanswered
  EXPECT_GE(radio.frameCount(kHello), 3);
  ASSERT_TRUE(frmVitualKey::loaded());
  EXPECT_TRUE(k.isEnabled());

  // A radio that acts on the key but whose reply is wrong: every attempt sends the key again.
  QObject::disconnect(&linkEvents(), nullptr, &hooks, nullptr);
  radio.silenceAfter(-1);
  radio.clearLog();
  radio.changeReplyByte(kControl, 2, 1, 25);
  k.cmdKeyPf[1]->click();
  EXPECT_EQ(gintComErr, -1);
  EXPECT_EQ(status(), QStringLiteral("Communication failed"));
  EXPECT_EQ(radio.keyEvents().size(), 25);
  EXPECT_TRUE(k.isEnabled());

  // A port that does not open: no text of its own, the window usable as well.
  modMain::WriteIniDat(QStringLiteral("Config"), QStringLiteral("Device1"), folder.path(QStringLiteral("gone")),
                       gstrDefFile);
  gintComPort = 1;
  frmMain::get().lblComStatus->clear();
  radio.clearLog();
  k.cmdKeyMa[0]->click();
  EXPECT_EQ(gintOpenComErr, -1);
  EXPECT_EQ(gintComErr, -1);
  EXPECT_TRUE(radio.frames().isEmpty());
  EXPECT_TRUE(k.isEnabled());

  // Back on a radio that answers, the next key goes through.
  modMain::WriteIniDat(QStringLiteral("Config"), QStringLiteral("Device1"), radio.devicePath(), gstrDefFile);
  radio.clearLog();
  k.cmdKeyMa[0]->click();
  EXPECT_EQ(gintComErr, 0);
  EXPECT_EQ(radio.keyEvents().size(), 1);
  EXPECT_TRUE(k.close());
}

TEST_F(Keypad, AKeyPressedWhileAnotherTransferRunsSendsNothingAndSaysSo) {
  frmVitualKey& k = keypad();
  // Between the link steps of a window's transfer, and inside a link step.
  QObject hooks;
  QObject::connect(&linkEvents(), &LinkEvents::transferStarted, &hooks,
                   [&k](modCommun::TransferKind) { k.cmdKeyPf[0]->click(); });
  EXPECT_TRUE(modCommun::RunTransfer([&k] { k.cmdKeyMa[1]->click(); }));
  EXPECT_TRUE(radio.frames().isEmpty());
  modCommun::ComProcSeq(gstrComTx.at(0) + gstrComRx.at(0) + QStringLiteral("EN"));
  EXPECT_EQ(gintComErr, 0);
  QObject::disconnect(&linkEvents(), nullptr, &hooks, nullptr);
  EXPECT_EQ(radio.frameCount(kHello), radio.frames().size());  // only the other transfer's hellos
  EXPECT_TRUE(radio.keyEvents().isEmpty());

  QMessageBox* note = k.refusal();
  ASSERT_NE(note, nullptr);
  EXPECT_TRUE(note->isVisible());
  EXPECT_FALSE(note->isModal());
  EXPECT_EQ(note->text(), QStringLiteral("Communicating,wait a minute"));
  EXPECT_EQ(k.findChildren<QMessageBox*>().size(), 1);  // one note however many keys
  EXPECT_TRUE(k.isEnabled());

  // Once the other transfer has ended, keys go out again.
  note->close();
  k.cmdKeyMa[1]->click();
  EXPECT_EQ(gintComErr, 0);
  ASSERT_EQ(radio.keyEvents().size(), 1);
  EXPECT_EQ(radio.keyEvents()[0].code, 0x21);
}

TEST_F(Keypad, OnlyTheKeypadCodeOpensTheWindowCentredOnItsOwner) {
  modMain::WriteIniDat(QStringLiteral("AccessCode"), QStringLiteral("Base"), QStringLiteral("12345678"), gstrDefFile);
  modMain::WriteIniDat(QStringLiteral("AccessCode"), QStringLiteral("KeypadWord"), QStringLiteral("KEY"), gstrDefFile);
  QWidget owner;
  owner.setGeometry(300, 200, 600, 400);
  owner.show();
  for (const char* typed : {"12345678", "12345678KEZ", "12345678key"}) {
    testing_support::whenModal([typed](QWidget* w) {
      auto* prompt = qobject_cast<frmInputCode*>(w);
      ASSERT_NE(prompt, nullptr);
      QTest::keyClicks(prompt->txtInputCode, QLatin1String(typed));
      prompt->close();
    });
    frmVitualKey::OpenBehindGate(&owner);
    const bool right = qstrcmp(typed, "12345678key") == 0;
    EXPECT_EQ(frmVitualKey::loaded(), right) << typed;
  }
  ASSERT_TRUE(frmVitualKey::loaded());
  frmVitualKey& k = frmVitualKey::get();
  EXPECT_TRUE(k.isVisible());
  EXPECT_LE((k.frameGeometry().center() - owner.frameGeometry().center()).manhattanLength(), 8);
  EXPECT_TRUE(radio.frames().isEmpty());  // opening sends nothing
}

}  // namespace

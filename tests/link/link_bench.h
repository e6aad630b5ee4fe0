#pragma once
// A bench for the link's tests: a record of everything the link reports (its events, the port
// dialog it asks for), a simulated radio on its own pseudo-terminal reached as COM1, and a
// settings file in a folder of the test's own.
#include "core/program.h"
#include "link/linkevents.h"
#include "link/linkvalues.h"
#include "platform/serialport.h"
#include "support/testing.h"

#include "simulated_radio.h"

#include <QObject>
#include <QStringList>
#include <gtest/gtest.h>

#include <functional>
#include <tuple>

// What the link reported, in order.
class LinkRecord : public QObject {
 public:
  using Kind = modCommun::TransferKind;
  LinkRecord();
  ~LinkRecord() override;

  QStringList statuses;        // every status text
  QStringList dialogStatuses;  // what the read/write dialog's status line was given
  QString lineSettings;      // the port settings shown last
  // "WriteFlash started", "WriteFlash ended ok" / "... failed", "stop visible", "stop hidden"
  // (changes of the stop box only)
  QStringList events;
  bool stopVisible = false;
  int dialogStopBoxShown = 0;
  QList<modCommun::PageSet> pagesChosen;
  QList<Kind> attempts;
  QList<std::pair<Kind, int>> pagesStarted, pagesDone;
  QList<std::tuple<Kind, int, int>> ramRanges;
  QList<std::pair<int, int>> restored;
  QList<int> ratesChosen;    // baud list entries
  QList<int> portsChosen;    // by the automatic port choice
  QList<int> portsStored;    // by the port dialog's OK
  QList<std::pair<QString, QString>> messages;  // text, title
  int userWrites = 0;

  // The port dialog the link asks for when a port does not open.
  int portDialogs = 0;
  bool portDialogAnswer = false;           // OK (true) or Cancel
  std::function<void()> duringPortDialog;  // what the user does in it

  // A user who ticks the service window's stop box as soon as it shows.
  bool tickStopWhenShown = false;

  // The pages started (or done) by transfers of one kind, in order.
  QList<int> started(Kind kind) const;
  QList<int> done(Kind kind) const;
  // Statuses that start with a text.
  QStringList statusesStartingWith(const QString& start) const;
  // The pages of the last choice.
  QList<int> lastPagesChosen() const;
};

// The UI texts in English.
void useEnglishLinkTexts();

// Points port number n at a device (an empty path: at nothing that exists).
void pointPort(const testing_support::ProgramFolder& folder, int n, const QString& devicePath);
// Points port 1 at a device and ports 2..16 at nothing.
void pointPorts(const testing_support::ProgramFolder& folder, const QString& firstDevice);

// The link's serial port.
platform::SerialPort& linkPort();


class RadioBench : public ::testing::Test {
 protected:
  testing_support::ProgramFolder folder;
  radio::SimulatedRadio radio;
  LinkRecord seen;
  QObject listener;

  void SetUp() override;
  void TearDown() override;

  // A script of the hello group and "EN".
  static QString helloScript();
};

/*
 * Keeps a queue of answers for modal dialogs and a timer, started by each push, that every 10 ms
 * hands the active modal widget to the oldest answer. An answer is used only on a visible modal
 * widget other than the one answered last. The hide watcher clears that mark, so a dialog shown
 * again gets the next answer. Message box texts are kept in the order they were answered. The wait
 * helpers run the event loop, so the timer fires while a test waits.
 */
#include "dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QThread>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include <deque>

namespace testing_support {
namespace {

struct Answers {
  std::deque<std::function<void(QWidget*)>> queue;
  QStringList messages;
  // QPointer turns null when the dialog is deleted, so a later widget is never taken for it.
  QPointer<QWidget> last;  // the dialog answered last, not to be answered twice while shown
  // Made by the first push and parented to qApp; it keeps running after the queue empties, and
  // pollOnce then returns at once.
  QTimer* poll = nullptr;
};

Answers& answers() {
  static Answers a;
  return a;
}

// Forgets the dialog answered last when it hides: shown again, it is a new dialog to answer.
class HideWatcher : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Hide && watched == answers().last) answers().last = nullptr;
    // Returns false, so the dialog still gets its hide event.
    return false;
  }
};

void pollOnce() {
  Answers& a = answers();
  if (a.queue.empty()) return;
  QWidget* modal = QApplication::activeModalWidget();
  if (!modal || !modal->isVisible() || modal == a.last) return;
  a.last = modal;
  static HideWatcher watcher;
  // Removed before installing, so the watcher sits on the dialog only once when a dialog is
  // answered again.
  modal->removeEventFilter(&watcher);
  modal->installEventFilter(&watcher);
  // The answer leaves the queue before it runs, so a poll nested inside act takes the next answer,
  // not this one.
  auto act = std::move(a.queue.front());
  a.queue.pop_front();
  act(modal);
}

void push(std::function<void(QWidget*)> act) {
  Answers& a = answers();
  a.queue.push_back(std::move(act));
  if (!a.poll) {
    a.poll = new QTimer(qApp);
    a.poll->setInterval(10);
    QObject::connect(a.poll, &QTimer::timeout, [] { pollOnce(); });
  }
  a.poll->start();
}

}  // namespace

void whenModal(std::function<void(QWidget*)> act) { push(std::move(act)); }

void answerMessageBox(QMessageBox::StandardButton button) {
  push([button](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    if (!box) {
      // A modal widget of another kind is rejected, and this answer is used up on it.
      if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
      return;
    }
    answers().messages.append(box->text());
    if (QAbstractButton* b = box->button(button))
      b->click();
    else
      box->reject();
  });
}

void answerFileDialog(const QString& path, std::function<void()> chosen) {
  push([path, chosen](QWidget* w) {
    auto* dialog = qobject_cast<QFileDialog*>(w);
    if (!dialog) {
      if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
      return;
    }
    if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
      name->setText(path);
    else
      dialog->selectFile(path);
    if (chosen) QObject::connect(dialog, &QDialog::accepted, dialog, chosen, Qt::SingleShotConnection);
    // Queued, so accept runs after this timer slot returns, from within the dialog's own event
    // loop.
    QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
  });
}

void cancelDialog() {
  push([](QWidget* w) {
    if (auto* box = qobject_cast<QMessageBox*>(w)) answers().messages.append(box->text());
    if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
  });
}

QStringList answeredMessages() { return answers().messages; }

int pendingAnswers() { return static_cast<int>(answers().queue.size()); }

void clearAnswers() {
  answers().queue.clear();
  answers().messages.clear();
  answers().last = nullptr;
}

void wait(int ms) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < ms) {
    // Runs at most 5 ms of events per pass, then sleeps 1 ms, so the clock is checked often
    // without spinning.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QThread::msleep(1);
  }
}

bool waitUntil(const std::function<bool()>& done, int ms) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < ms) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QThread::msleep(1);
  }
  // Checked once more, so a condition that became true during the last pass still counts.
  return done();
}

}  // namespace testing_support

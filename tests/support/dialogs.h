#pragma once
// Answers the modal dialogs (message boxes, file dialogs) that the windows under test open, as
// a person would: each answer waits for the next modal dialog to show up, then acts on it.
// Answers are used in the order they were given.
#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace testing_support {

// Runs act on the next modal dialog.
void whenModal(std::function<void(QWidget*)> act);
// Presses the button of the next message box.
void answerMessageBox(QMessageBox::StandardButton button);
// Types path into the next file dialog and accepts it. chosen (when given) runs once the
// dialog has taken the file, before the command that opened it goes on (the file may change
// between the two, as it may for a user).
void answerFileDialog(const QString& path, std::function<void()> chosen = {});
// Cancels (rejects) the next modal dialog.
void cancelDialog();
// The texts of every message box answered so far, oldest first.
QStringList answeredMessages();
// Answers not used yet.
int pendingAnswers();
// Forgets the answers not used yet and the messages answered (each test starts so).
void clearAnswers();

// Lets the event loop run for ms milliseconds (timers tick, dialogs get answered).
void wait(int ms);
// Lets the event loop run until done() holds or ms milliseconds have passed; returns done().
bool waitUntil(const std::function<bool()>& done, int ms);

}  // namespace testing_support

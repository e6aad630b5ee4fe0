#pragma once
// What the option buttons of the channel window ask of the windows above the editor: opening
// the factory defaults as a data file, and the factory gate to the alignment window. The main
// window puts itself in at start-up (chmemhost::set); a test may put in its own. Without a
// host the two buttons do nothing.
#include <QString>

class ChMemHost {
 public:
  virtual ~ChMemHost() = default;
  // Reads the data file at path into the image and shows it (the option pages reload); the
  // current data file then is the untitled one, so nothing saved later lands on path. A file
  // that cannot be read leaves the image and the current file as they were, and says so.
  virtual void OpenFactoryDefaults(const QString& path) = 0;
  // Asks for the base access code (no owner); the right code shows the alignment window.
  virtual void OpenAlignmentWindow() = 0;
};

namespace chmemhost {

void set(ChMemHost* host);
ChMemHost* get();  // nullptr while none is set

}  // namespace chmemhost

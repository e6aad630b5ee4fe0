#pragma once
// The main window. For now it holds the file procedures the channel window calls; the main
// window itself grows here.
class mdifrmMain {
 public:
  // Keeps the band limits and the model byte (0xE700..0xE710), reloads the template data file
  // into the image, puts the kept bytes back, hides the floating tone list and refreshes the
  // channel page.
  static void NewFileSol();
  // Loads the template data file dhcpqec.def of the program folder into the image.
  static void InitTempArray();
};

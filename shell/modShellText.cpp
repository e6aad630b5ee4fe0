#include "shell/modShellText.h"

#include "core/program.h"

namespace modShellText {

QString StartFailed(const QString& detail) { return softFace(kStartFailed).arg(detail); }
QString HelpNotOpened(const QString& path) { return softFace(kHelpNotOpened).arg(path); }
QString LanguageNotStored(const QString& settingsFile) { return softFace(kLanguageNotStored).arg(settingsFile); }
QString RestartFailed() { return softFace(kRestartFailed); }
QString TemplateNotRead(const QString& path) { return softFace(kTemplateNotRead).arg(path); }
QString ExitWhileBusy() { return softFace(kExitWhileBusy); }

QString SerialFileNotUtf8(const QString& path) {
  return pick("序列号文件不是 UTF-8 编码的文本，没有导入：\n%1\n请将文件另存为 UTF-8 编码后再导入。",
              "序號檔案不是 UTF-8 編碼的文字，沒有匯入：\n%1\n請將檔案另存為 UTF-8 編碼後再匯入。",
              "The serial-number file is not UTF-8 text and was not imported:\n%1\n"
              "Save it with the UTF-8 encoding, then import it again.")
      .arg(path);
}

QString SerialFileNotRead(const QString& why) {
  return pick("无法读取序列号文件，没有导入：\n%1", "無法讀取序號檔案，沒有匯入：\n%1",
              "The serial-number file could not be read and was not imported:\n%1")
      .arg(why);
}

}  // namespace modShellText

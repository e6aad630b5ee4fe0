#include "shell/modShellText.h"

#include "core/program.h"

namespace modShellText {
namespace {

// The text of the current language: simplified Chinese, traditional Chinese, English.
QString pick(const char* chs, const char* cht, const char* eng) {
  switch (languageOrEnglish()) {
    case 1: return QString::fromUtf8(chs);
    case 2: return QString::fromUtf8(cht);
    default: return QString::fromUtf8(eng);
  }
}

}  // namespace

QString StartFailed(const QString& detail) {
  return pick("程序启动未能完成：%1\n部分功能可能无法使用，请退出后重新启动程序。",
              "程式啟動未能完成：%1\n部分功能可能無法使用，請退出後重新啟動程式。",
              "The program could not finish starting: %1\nSome functions may not work; "
              "please exit and start the program again.")
      .arg(detail);
}

QString HelpNotOpened(const QString& path) {
  return pick("无法打开帮助文件：\n%1", "無法開啟說明檔案：\n%1",
              "The help file could not be opened:\n%1")
      .arg(path);
}

QString LanguageNotStored(const QString& settingsFile) {
  return pick("无法保存语言设置，设置文件不可写：\n%1\n语言保持不变。",
              "無法儲存語言設定，設定檔案不可寫入：\n%1\n語言保持不變。",
              "The language could not be stored; the settings file cannot be written:\n%1\n"
              "The language stays as it is.")
      .arg(settingsFile);
}

QString RestartFailed() {
  return pick("无法重新启动程序。新的语言已保存，将在下次启动程序时生效。",
              "無法重新啟動程式。新的語言已儲存，將在下次啟動程式時生效。",
              "The program could not be restarted. The new language is stored and takes "
              "effect the next time the program starts.");
}

QString TemplateNotRead(const QString& path) {
  return pick("无法读取模板文件，数据没有改变：\n%1", "無法讀取範本檔案，資料沒有改變：\n%1",
              "The template file could not be read; the data were not changed:\n%1")
      .arg(path);
}

QString ExitWhileBusy() {
  return pick("正在与对讲机通信，请等待通信结束后再退出。",
              "正在與對講機通信，請等待通信結束後再退出。",
              "A transfer with the radio is running. Please wait until it has ended, then exit.");
}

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

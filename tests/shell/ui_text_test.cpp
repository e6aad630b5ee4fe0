/*
 * Checks the table of UI texts that modSoftFace::InitSoftFaceStr writes into the program-wide
 * gstrSoftFace for the language in gintLanguage. textsOf sets the language, rebuilds the table and
 * returns a copy, so a test can hold the English (3), simplified (1) and traditional (2) tables
 * side by side. The tests pin the exact English texts, a telling set of Chinese ones, which
 * entries are filled or empty, the fallback for unknown languages, trailing blanks and the wording
 * of each Chinese variant. Every test sets both globals itself through textsOf, so no test depends
 * on what an earlier one left.
 */
#include "core/program.h"
#include "shell/modSoftFace.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <utility>
#include <vector>

namespace {

using Table = std::array<QString, kSoftFaceSize>;

// Returning the global table by value copies it, so the result keeps this language's texts even
// after a later call rebuilds gstrSoftFace; InitSoftFaceStr may also rewrite gintLanguage (see
// ALanguageOtherThan1To3GivesEnglishAndBecomes3).
Table textsOf(int language) {
  gintLanguage = static_cast<std::int16_t>(language);
  modSoftFace::InitSoftFaceStr();
  return gstrSoftFace;
}

// The literals in this file are UTF-8 bytes; decoding them gives QStrings that compare with the
// table character by character, which the Chinese texts need.
QString utf8(const char* text) { return QString::fromUtf8(text); }

// Every entry that a window, dialog, status text or message names by its number (toolbar,
// menus, dialogs, messages, the channel window's captions, option lists and key lists).
const std::vector<std::pair<int, int>> kNamedEntries = {
    {0, 8},     {16, 16},   {20, 49},   {57, 58},   {60, 64},   {68, 70},   {73, 74},
    {76, 78},   {82, 86},   {94, 94},   {100, 102}, {116, 116}, {125, 126}, {156, 156},
    {165, 166}, {168, 169}, {173, 174}, {177, 177}, {260, 267}, {269, 278}, {282, 301},
    {312, 324}, {331, 332}, {347, 348}, {353, 353}, {356, 356}, {366, 366}, {371, 378},
    {382, 382}, {395, 395}, {410, 414}, {420, 423}, {430, 435}, {437, 441}, {450, 526},
    {550, 592}, {615, 616}, {620, 624}, {650, 661}, {680, 699}, {710, 741}, {811, 827},
    {879, 885}};

// Named entries that show no text in any language.
const std::set<int> kEmptyEverywhere = {510, 513, 514, 517, 591, 624, 719};

}  // namespace

// The English table must hold exactly the listed texts and nothing in any other entry, so a stray
// or leftover text anywhere in the table fails.
TEST(UiTexts, EnglishTextsAreExactlyTheDesignedOnesAndEverythingElseIsEmpty) {
  // Index and expected English text; the last block (970..999) holds the program's own messages,
  // where the %1, %2 and %3 markers are kept as they are.
  const std::vector<std::pair<int, const char*>> english = {
    {0, "New"}, {1, "Open"}, {2, "Save"}, {3, "Read"}, {4, "Write"}, {5, "Port"}, {6, "Help"},
    {7, "Exit"}, {8, "Print"}, {16, "Talvex Radio Software"}, {20, "&File"}, {21, "&New"},
    {22, "&Open"}, {23, "&Save"}, {24, "S&ave As"}, {25, "&Exit"}, {26, "&Program"}, {27, "&Read"},
    {28, "&Write"}, {29, "&Option"}, {30, "Optional &Feature"}, {31, "&Settings"},
    {32, "&Communication Port"}, {33, "&Language Settings"}, {34, "&Simplified Chinese"},
    {35, "&English"}, {36, "&Help"}, {37, "Help &Topic"}, {38, "&About"}, {39, "&Model"},
    {40, "&Test Mode"}, {41, "&Test Frequency"}, {42, "&Batch Write Test Data"}, {43, "&Print"},
    {44, "&Additional frq. range"}, {45, "&DTMF"}, {46, "&Key Assignment"},
    {47, "&Lock Channel Interface"}, {48, "&Auto Read/Write Radio"}, {49, "&Radio Version"},
    {57, "Traditional Chinese"}, {58, "Lock Face(&D)"}, {60, "Communication Port"}, {61, "Set"},
    {62, "Communication Port"}, {63, "OK"}, {64, "Cancel"},
    {68, "Language has changed, you need to restart the software."},
    {69, "This software Can't support this radio!Please use special radio software or contact with dealers!"},
    {70, "Notice"}, {73, "Are you sure want to exit?"}, {74, "All data will be cleared,continue?"},
    {76, "Communicating,wait a minute"}, {77, "Communication success"},
    {78, "Communication failed"}, {82, "TempData has changed,Do you want to save it now?"},
    {83, "Wrong file type!"}, {84, "Save file failed!"}, {85, "File Name:"},
    {86, "Save file failed!"}, {94, "Ready"}, {100, "&Read"}, {101, "&Write"}, {102, "Communicate"},
    {116, "Interface Locked"}, {125, "Writing..."}, {126, "Reading..."}, {156, "Communication"},
    {165, "Read Successful"}, {166, "Read Failed"}, {168, "Try To Write..."},
    {169, "Write Successful"}, {173, "Write Fail"}, {174, "Try To Read....."}, {177, "Try Times"},
    {260, "Off"}, {261, "s"}, {262, "Off"}, {263, "Off"}, {264, "Chinese"}, {265, "English"},
    {266, "Off"}, {267, "Tone-"}, {269, "2.50K"}, {270, "5.00K"}, {271, "10.0K"}, {272, "12.5K"},
    {273, "15.0K"}, {274, "20.0K"}, {275, "25.0K"}, {276, "30.0K"}, {277, "50.0K"}, {278, "100.0K"},
    {282, "Simple"}, {283, "Normal"}, {284, "Advanced"}, {285, "1--Off"}, {286, "2--120 Degree"},
    {287, "3--180 Degree"}, {288, "4--240 Degree"}, {289, "5--Freqency"}, {290, "6--120 + Freq"},
    {291, "7--180 + Freq"}, {292, "8--240 + Freq"}, {293, "Off"}, {294, "s"}, {295, "Off"},
    {296, "0.5s"}, {297, "1.0s"}, {298, "1.5s"}, {299, "2.0s"}, {300, "2.5s"}, {301, "3.0s"},
    {312, "s"}, {313, "Off"}, {314, "A"}, {315, "B"}, {316, "C"}, {317, "D"}, {318, "E"},
    {319, "F"}, {320, "Off"}, {321, "Glint"}, {322, "s"}, {323, "Tx Inhibit"},
    {324, "Tx/Rx Inhibit"}, {331, "Local"}, {332, "Local And Distance"}, {347, "Tone 1"},
    {348, "Tone 2"}, {353, "Off"}, {356, "Talvex"}, {366, "Continuous"}, {371, "Model Type"},
    {372, "Frequency"}, {373, "Custom"}, {374, "Custom"}, {375, "Min [MHz]"}, {376, "Max [MHz]"},
    {377, "OK"}, {378, "Cancel"}, {382, "Channel Info"}, {395, "s"}, {410, "Model Info"},
    {411, "Function Para1"}, {412, "Function Para2"}, {413, "DTMF"}, {414, "2-TONE"},
    {420, "A Group"}, {421, "B Group"}, {422, "VHF Range"}, {423, "UHF Range"}, {430, "Level"},
    {431, "Pf Key"}, {432, "Top Key"}, {433, "KEY1"}, {434, "KEY2"}, {435, "KEY3"},
    {437, "Edit Ch"}, {438, "Busy Ch"}, {439, "A Group Ch"}, {440, "B Group Ch"},
    {441, "Auto Select"}, {450, "Model"}, {451, "Frequency"}, {452, "[Input:Chinese,0-9,A-Z,etc]"},
    {453, "[Input:Chinese,0-9,A-Z,etc]"}, {454, "Time-out Timer[s]"}, {455, "TOT Pre-alert[s]"},
    {456, "Voice Annunciation"}, {457, "Power On Tone Sort"}, {458, "Squelch Level[SQL]"},
    {459, "Key Lock Mode"}, {460, "Menu Show Time"}, {461, "A Group Mode"},
    {462, "Channel Work Mode"}, {463, "Tail Del Mode"}, {464, "Auto Power Off[APO]"},
    {465, "VOX Gain Level"}, {466, "VOX Delay Time[s]"}, {467, "Priority"},
    {468, "Priority Channel"}, {469, "Revert Channel"}, {470, "Scan Mode"},
    {471, "Dropout Delay Time[s]"}, {472, "Tx Dwell Time[s]"}, {473, "Save Mode"},
    {474, "Low Battery Tone Sort"}, {475, "Low Bat Alarm Interval"}, {476, "SK1(Hold Time)"},
    {477, "SK2(Hold Time)"}, {478, "Radio Work Mode"}, {479, "Radio Sql"}, {480, "Radio Volume"},
    {481, "Radio CH"}, {482, "Show Mode"}, {483, "Alarm Type"}, {484, "Local Alarm Time"},
    {485, "Tx Time Distance Alarm"}, {486, "Rx Time Distance Alarm"}, {487, "Alarm Cycle"},
    {488, "Tx Ani"}, {489, "Channel Select"}, {490, "A Group Alarm Ch"}, {491, "LED"},
    {492, "Wait Back Lig"}, {493, "Tx Back Lig"}, {494, "Rx Back Lig"},
    {495, "First Digit Delay Time[ms]"}, {496, "Digit Last Time[ms]"},
    {497, "Digit Interval Time[ms]"}, {498, "PTT ID Pause Time"}, {499, "Auto Reset Timer"},
    {500, "ID Group Code"}, {501, "Call Alert"}, {502, "Stun Group Code"}, {503, "Stun Type"},
    {504, "Auto Reset Timer"}, {505, "First Digit Delay Time[ms]"}, {506, "Vox Compare Voltage"},
    {507, "2-Tone,Tail Tone,DTMF Volume"}, {508, "Alarm Channel"}, {509, "Two Way Radio Vol Level"},
    {511, "A Group Pri Ch"}, {512, "B Group Pri Ch"}, {515, "Second Channle"},
    {516, "A Group Sec CH"}, {518, "Time Back Fir CH"}, {519, "First Channel"},
    {520, "A Group Fir CH"}, {521, "Tx Select"}, {522, "Step"}, {523, "Vibrate"},
    {524, "Vibration Duration"}, {525, "Mic Volume"}, {526, "Menu Sort"}, {550, "Input new code"},
    {551, "An Power On"}, {552, "CH Name Show"}, {553, "Beep"}, {554, "Tx End Tone"},
    {555, "Monitor End Tone"}, {556, "Rx Freq Tail Tone When No CTCSS Or DCS Decode"},
    {557, "Tx Freq Tail Tone When No CTCSS Or DCS Encode"}, {558, "Ani"},
    {559, "Transmit Inhibit while Receiving"}, {560, "No Mic Allow Vox"}, {561, "Scan Start Beep"},
    {562, "Scan Exit Beep"}, {563, "Scan Light"}, {564, "Battery Save"}, {565, "Low Bat Can Tx"},
    {566, "An:Battery Voltage"}, {567, "Orange Light On Low"}, {568, "Low Bat Annunciation"},
    {569, "Low Bat Tone"}, {570, "Notice Bat Voltage When Power On"},
    {571, "Auto Power Off When Too High Battery Voltage"},
    {572, "Auto Power Off When Too Low Battery Voltage"}, {573, "Enable Radio"},
    {574, "Enable Rx When Radio On"}, {575, "No Rx Respond: PTT ID No Pause"}, {576, "Side Tone"},
    {577, "Call Alert Tone"}, {578, "Side Tone"}, {579, "DTMF Key Lock"}, {580, "Ani"},
    {581, "Show Phone Book"}, {582, "Double Work"}, {583, "Key Lock"}, {584, "Up/Down Enable"},
    {585, "Enable Vox When No MicroPhone"}, {586, "Monitor A/B Channel"},
    {587, "Support All CTCSS/DCS"}, {588, "Allow Ent TestMode"}, {589, "Forbid Delete Channel"},
    {590, "Forbid Save Channel"}, {592, "Voltage Percent"}, {615, "Auto"},
    {616, "Import Serial No."}, {620, "Restore Default Setting"}, {621, "Delete Group Channel"},
    {622, "Default"}, {623, ">>"}, {650, "Program Code"}, {651, "New Program Code"},
    {652, "Message1"}, {653, "Message2"}, {654, "PTT ID Begin of Tx"}, {655, "PTT ID End of Tx"},
    {656, "ID Code"}, {657, "Stun Code"}, {658, "Power On Msg A"}, {659, "Power On Msg"},
    {660, "Power On Code"}, {661, "Full Reset Code"}, {680, "Model Info"},
    {681, "Channel Inofrmation"}, {682, "Optional Features"}, {683, "VOX"}, {684, "SCAN"},
    {685, "Battery"}, {686, "Key Assign"}, {687, "Radio"}, {688, "Embedded Msg"},
    {689, "Power On Set"}, {690, "Alarm Set"}, {691, "Back Light"}, {692, "DTMF Enc"},
    {693, "DTMF Dec"}, {694, "Stun"}, {695, "Autodial List"}, {696, "Phone Book"},
    {697, "2-Tone List"}, {698, "2-Tone Enc"}, {699, "Fir/Sec Channel"}, {710, "Manual"},
    {711, "Auto"}, {712, "Auto+Save"}, {713, "CH"}, {714, "Frequency"}, {715, "CH+Frequency"},
    {716, "Off"}, {717, "Hour"}, {718, "A Grp "}, {720, "TO"}, {721, "CO"}, {722, "SE"},
    {723, "VFO"}, {724, "CH"}, {725, "Off"}, {726, "Voltage"}, {727, "Power On Message"},
    {728, "Continue"}, {729, "s"}, {730, "No"}, {731, "Yes"}, {732, "Fixed CH"}, {733, "Select CH"},
    {734, "Off"}, {735, "On"}, {736, "Auto"}, {737, "Color1"}, {738, "Color2"}, {739, "Color3"},
    {740, "Off"}, {741, "None"}, {811, "1--Off"}, {812, "2--Auto Dial"}, {813, "3--CALL         "},
    {814, "4--Scan           "}, {815, "5--Vox           "}, {816, "6--Monitor           "},
    {817, "7--Adjust Power Level   "}, {818, "8--Emergency Alarm       "}, {819, "9--DTMF IN"},
    {820, "10--Switch Radio     "}, {821, "11--Fir CH       "}, {822, "12--Sec CH       "},
    {823, "13--Squelch Off"}, {824, "14--VFO+CH Switch"}, {825, "15--LED Switch"},
    {826, "16--Squelch Off Momentary"}, {827, "17--1750Hz"}, {879, "Set Volume"}, {880, "Volume"},
    {881, "Level"}, {882, "Default"}, {883, "Use This Set"}, {884, "OK"}, {885, "Volume Mode 2"},
    // the program's own texts
    {970, "Automatic firmware update: when ticked, a write may update the radio's firmware if the program has a newer version for its model."},
    {971, "%1: permission denied. Your user needs access to this device (on most systems, membership of the dialout group)."},
    {972, "%1: no such device"},
    {973, "%1: in use by another program"},
    {974, "%1: not a serial device"},
    {975, "%1: no serial device for this number"},
    {976, "The file could not be opened:\n%1\n%2"},
    {977, "It is not a regular file but a folder, a pipe or a device."},
    {978, "You have no permission to read it."},
    {979, "It does not exist."},
    {980, "The channel list could not be printed:\n%1\n%2"},
    {981, "The printer reported an error."},
    {982, "The data were written to the radio, but its firmware was not updated: there is no usable firmware file for model %1 version %2.\n%3"},
    {983, "It is too large (%1 bytes; a file of this kind has at most %2)."},
    {984, "The system reports: %1"},
    {985, "The conversion was not saved; its output file was left as it is:\n%1"},
    {990, "The program could not finish starting: %1\nSome functions may not work; please exit and start the program again."},
    {991, "The help file could not be opened:\n%1"},
    {992, "The language could not be stored; the settings file cannot be written:\n%1\nThe language stays as it is."},
    {993, "The program could not be restarted. The new language is stored and takes effect the next time the program starts."},
    {994, "The template file could not be read; the data were not changed:\n%1"},
    {995, "A transfer with the radio is running. Please wait until it has ended, then exit."},
    {996, "The serial-number file is not UTF-8 text and was not imported:\n%1\nSave it with the UTF-8 encoding, then import it again."},
    {997, "The serial-number file could not be read and was not imported:\n%1"},
    {998, "The HEX file was not loaded; the data were not changed:\n%1"},
    {999, "The band %1 - %2 MHz cannot be used: both limits must be numbers from 120 to 520 MHz, and the lowest may not lie above the highest.\nThe band and the channels were not changed."},
  };
  // Every entry is first set to a non-empty text, so the empty check below fails for any entry
  // InitSoftFaceStr leaves untouched instead of clearing.
  gstrSoftFace.fill(QStringLiteral("stale"));
  const Table t = textsOf(3);
  // The indices the list names, used to find the entries that must be empty.
  std::set<int> given;
  for (const auto& [index, text] : english) {
    EXPECT_EQ(t[index], utf8(text)) << "entry " << index;
    given.insert(index);
  }
  // Counts distinct indices: a duplicated index in the list would make this smaller than the
  // number of pairs, and a dropped pair would too.
  EXPECT_EQ(given.size(), 397u);
  // Walks the whole table: each entry the list does not name must be empty.
  for (int i = 0; i < kSoftFaceSize; ++i) {
    if (!given.count(i)) {
      EXPECT_TRUE(t[i].isEmpty()) << "entry " << i;
    }
  }
}

// For entries where the three languages differ in a telling way, all three texts must match
// exactly: access keys written "(&Q)", numbering that starts at 0 in Chinese (285..292) but at 1
// in English, and entries left in English.
TEST(UiTexts, ChineseTextsOfTheTellingEntriesAreExactlyTheDesignedOnes) {
  const struct {
    int index;
    const char* english;
    const char* simplified;
    const char* traditional;
  } cases[] = {
    {16, "Talvex Radio Software", "Talvex对讲机写频软件", "Talvex對講機寫頻軟體"},
    {25, "&Exit", "退出(&Q)", "退出(&Q)"},
    {34, "&Simplified Chinese", "中文简体(&C)", "中文簡體(&C)"},
    {35, "&English", "English(&E)", "English(&E)"},
    {48, "&Auto Read/Write Radio", "自动读写频率(&F)", "自動讀寫頻率(&F)"},
    {49, "&Radio Version", "对讲机版本(&V)", "對講機版本(&V)"},
    {57, "Traditional Chinese", "中文繁体(&T)", "中文繁體(&T)"},
    {68, "Language has changed, you need to restart the software.", "Language has changed, you need to restart the software.", "Language has changed, you need to restart the software."},
    {69, "This software Can't support this radio!Please use special radio software or contact with dealers!", "本写频软件不支持此对讲机的读写,请选择专用的版本或与代理商联系!", "本寫頻軟體不支援此對講機的讀寫,請選擇專用的版本或與代理商聯繫!"},
    {70, "Notice", "提示", "提示"},
    {73, "Are you sure want to exit?", "你要退出吗?", "你要退出嗎?"},
    {74, "All data will be cleared,continue?", "当前所有信道数据将被清除，是否继续?", "當前所有通道資料將被清除，是否繼續?"},
    {76, "Communicating,wait a minute", "正在通信，请稍候", "正在通信，請稍候"},
    {77, "Communication success", "通信成功", "通信成功"},
    {78, "Communication failed", "通信失败", "通信失敗"},
    {82, "TempData has changed,Do you want to save it now?", "文件内容已经改变,想保存文件吗?", "檔內容已經改變,想保存檔嗎?"},
    {83, "Wrong file type!", "错误的文件类型!", "錯誤的檔類型!"},
    {84, "Save file failed!", "保存文件出错!", "保存檔出錯!"},
    {85, "File Name:", "文件名:", "檔案名:"},
    {86, "Save file failed!", "写文件出错!", "寫文件出錯!"},
    {94, "Ready", "就绪", "就緒"},
    {116, "Interface Locked", "信道界面已锁定", "通道介面已鎖定"},
    {125, "Writing...", "正在写...", "正在寫..."},
    {126, "Reading...", "正在读...", "正在讀..."},
    {156, "Communication", "通信进程", "通信進程"},
    {165, "Read Successful", "读取成功", "讀取成功"},
    {166, "Read Failed", "读取失败", "讀取失敗"},
    {168, "Try To Write...", "正在尝试写入.....", "正在嘗試寫入....."},
    {169, "Write Successful", "写入成功", "寫入成功"},
    {173, "Write Fail", "写入失败", "寫入失敗"},
    {174, "Try To Read.....", "正在尝试读取.....", "正在嘗試讀取....."},
    {177, "Try Times", "尝试次数", "嘗試次數"},
    {266, "Off", "无", "無"},
    {267, "Tone-", "开机音", "開機音"},
    {285, "1--Off", "0--无", "0--無"},
    {286, "2--120 Degree", "1--120度", "1--120度"},
    {287, "3--180 Degree", "2--180度", "2--180度"},
    {288, "4--240 Degree", "3--240度", "3--240度"},
    {289, "5--Freqency", "4--频率", "4--頻率"},
    {290, "6--120 + Freq", "5--120度+频率", "5--120度+頻率"},
    {291, "7--180 + Freq", "6--180度+频率", "6--180度+頻率"},
    {292, "8--240 + Freq", "7--240度+频率", "7--240度+頻率"},
    {320, "Off", "无", "無"},
    {331, "Local", "本地报警", "本地報警"},
    {332, "Local And Distance", "本地+远程报警", "本地+遠端報警"},
    {353, "Off", "无", "無"},
    {410, "Model Info", "信道信息", "通道資訊"},
    {498, "PTT ID Pause Time", "PTT ID 暂停[秒]", "PTT ID 暫停[秒]"},
    {550, "Input new code", "设置新密码", "設置新密碼"},
    {558, "Ani", "自动身份识别", "自動身份識別"},
    {559, "Transmit Inhibit while Receiving", "接收时禁止VOX", "接收時禁止VOX"},
    {580, "Ani", "ANI [个人身份识别]", "ANI [個人身份識別]"},
    {587, "Support All CTCSS/DCS", "支持非标准的亚音", "支援非標準的亞音"},
    {650, "Program Code", "读写密码", "讀寫密碼"},
    {651, "New Program Code", "新密码", "新密碼"},
    {720, "TO", "时间", "時間"},
    {721, "CO", "载波", "載波"},
    {722, "SE", "搜索", "搜索"},
    {741, "None", "无", "無"},
    {811, "1--Off", "1--无             ", "1--無             "},
    {827, "17--1750Hz", "17--1750Hz中继     ", "17--1750Hz中繼     "},
  };
  // Three separate copies, one per language; their order does not matter because each is taken
  // before the next rebuild.
  const Table eng = textsOf(3), chs = textsOf(1), cht = textsOf(2);
  for (const auto& c : cases) {
    EXPECT_EQ(eng[c.index], utf8(c.english)) << "entry " << c.index;
    EXPECT_EQ(chs[c.index], utf8(c.simplified)) << "entry " << c.index;
    EXPECT_EQ(cht[c.index], utf8(c.traditional)) << "entry " << c.index;
  }
  // The VOX level labels read 1级 .. 10级, the serial-number box is captioned 自动.
  EXPECT_EQ(chs[430], utf8("级"));
  // Entries 430 and 615 hold one word each in Chinese; the comment above gives what they label.
  EXPECT_EQ(chs[615], utf8("自动"));
  // One English text, two Chinese ones.
  EXPECT_EQ(eng[84], eng[86]);
  // Entries 84 and 86 both read "Save file failed!" in English but must stay two different texts
  // in each Chinese table, so a shared English text is no reason to merge them.
  EXPECT_NE(chs[84], chs[86]);
  EXPECT_NE(cht[84], cht[86]);
}

// Every entry named by a window, dialog or message is filled in all three languages, unless it is
// one of the entries empty everywhere.
TEST(UiTexts, EveryNamedEntryIsFilledInAllThreeLanguagesWhereEnglishFillsIt) {
  const Table eng = textsOf(3), chs = textsOf(1), cht = textsOf(2);
  // Each pair is an inclusive range: {0, 8} covers the nine entries 0..8, {94, 94} just entry 94.
  for (const auto& [first, last] : kNamedEntries) {
    for (int i = first; i <= last; ++i) {
      // An entry listed as empty everywhere must be empty in all three languages and is skipped
      // for the filled check.
      if (kEmptyEverywhere.count(i)) {
        EXPECT_TRUE(eng[i].isEmpty() && chs[i].isEmpty() && cht[i].isEmpty()) << "entry " << i;
        continue;
      }
      // A named entry empty in any one language would show a blank caption or message there.
      EXPECT_FALSE(eng[i].isEmpty()) << "entry " << i;
      EXPECT_FALSE(chs[i].isEmpty()) << "entry " << i;
      EXPECT_FALSE(cht[i].isEmpty()) << "entry " << i;
    }
  }
  // Beyond the named entries the three languages fill exactly the same entries.
  for (int i = 0; i < kSoftFaceSize; ++i) {
    // Over the whole table, a Chinese entry is filled exactly when the English one is, so no
    // language fills an entry the others leave empty.
    EXPECT_EQ(chs[i].isEmpty(), eng[i].isEmpty()) << "entry " << i;
    EXPECT_EQ(cht[i].isEmpty(), eng[i].isEmpty()) << "entry " << i;
  }
}

// A language number outside 1..3 gives the English table and InitSoftFaceStr sets gintLanguage to
// 3, while 1 and 2 are kept.
TEST(UiTexts, ALanguageOtherThan1To3GivesEnglishAndBecomes3) {
  // The English table as reference, taken once before the loop changes the globals.
  const Table english = textsOf(3);
  for (const int language : {0, 4, -1, 100}) {
    // Emptied before each call, so a match with the English table comes from this call's rebuild
    // and not from texts a previous call left.
    gstrSoftFace.fill(QString());
    // Examples: 0, 4, -1 and 100 each give a table equal to the English one.
    EXPECT_EQ(textsOf(language), english) << "language " << language;
    // The stored language is rewritten, so code that reads gintLanguage afterwards sees 3.
    EXPECT_EQ(gintLanguage, 3) << "language " << language;
  }
  // Valid languages stay as given.
  for (const int language : {1, 2}) {
    textsOf(language);
    EXPECT_EQ(gintLanguage, language);
  }
}

// The key-function texts 811..827 carry trailing blanks that must survive, in both Chinese tables
// the same count per entry.
TEST(UiTexts, KeyFunctionTextsKeepTheirTrailingBlanks) {
  // Expected trailing blanks of entries 811..827 in order: index 0 is 811 ("1--无" and 13 blanks),
  // index 16 is 827 (5 blanks).
  const int chineseBlanks[] = {13, 7, 9, 11, 11, 11, 3, 7, 0, 5, 7, 7, 7, 5, 5, 3, 5};  // 811..827
  // Counts blanks from the end until the first other character; a text of only blanks gives its
  // full length.
  const auto trailing = [](const QString& s) {
    int n = 0;
    while (n < s.size() && s.at(s.size() - 1 - n) == QLatin1Char(' ')) ++n;
    // For "17--1750Hz中继     " this gives 5.
    return n;
  };
  // Entries must match in count between simplified and traditional, so both tables are taken.
  const Table eng = textsOf(3), chs = textsOf(1), cht = textsOf(2);
  // k runs 0..16, one step per entry 811..827.
  for (int k = 0; k < 17; ++k) {
    const int i = 811 + k;
    EXPECT_EQ(trailing(chs[i]), chineseBlanks[k]) << "entry " << i;
    EXPECT_EQ(trailing(cht[i]), chineseBlanks[k]) << "entry " << i;
    // Guards against an entry that is nothing but blanks, whose trailing count alone could still
    // match.
    EXPECT_FALSE(chs[i].trimmed().isEmpty()) << "entry " << i;
    // Each text starts with its function number, the same in every language.
    const QString number = QString::number(k + 1) + QStringLiteral("--");
    // The prefix is the function number k + 1 and "--", e.g. "10--" for entry 820, and must open
    // the text in all three languages.
    EXPECT_TRUE(eng[i].startsWith(number) && chs[i].startsWith(number) && cht[i].startsWith(number))
        << "entry " << i;
  }
  // The English text of entry 718 keeps its one trailing blank.
  EXPECT_EQ(eng[718], QStringLiteral("A Grp "));
}

// Every filled entry is translated, and written with the words of its own Chinese variant: no
// simplified text holds a traditional word and no traditional text a simplified one.
TEST(UiTexts, ChineseTextsAreTranslatedInTheWordsOfTheirOwnLanguage) {
  // All three tables are compared entry by entry below.
  const Table eng = textsOf(3), chs = textsOf(1), cht = textsOf(2);
  // Texts that stay as they are in Chinese: the notice of a language change, step sizes,
  // code letters, the product name, DTMF and the ">>" button.
  std::set<int> same = {68, 314, 315, 316, 317, 318, 319, 356, 413, 623};
  // The step sizes "2.50K" .. "100.0K" of entries 269..278 read the same in Chinese.
  for (int i = 269; i <= 278; ++i) same.insert(i);
  // Words written only in simplified Chinese; none may appear in a traditional text.
  const std::vector<const char*> simplifiedOnly = {
      "信道", "数据", "软件", "界面", "打印", "端口", "频率",
      "读", "写", "默认", "密码", "机型", "关", "开",
      "无", "动", "组", "设置", "键", "时"};
  // Their traditional counterparts; none may appear in a simplified text.
  const std::vector<const char*> traditionalOnly = {
      "通道", "資料", "軟體", "介面", "列印", "頻率",
      "讀", "寫", "默認", "密碼", "機型", "關", "開",
      "無", "動", "組", "設置", "鍵", "時"};
  // Walks the whole table; entries empty in English are skipped, since the previous test shows
  // they are empty in Chinese too.
  for (int i = 0; i < kSoftFaceSize; ++i) {
    if (eng[i].isEmpty()) continue;
    // Outside the listed exceptions, a Chinese text equal to the English one means it was left
    // untranslated.
    if (!same.count(i)) {
      EXPECT_NE(chs[i], eng[i]) << "entry " << i << " left in English";
      EXPECT_NE(cht[i], eng[i]) << "entry " << i << " left in English";
    }
    // Checks the simplified table against the traditional-only words.
    for (const char* word : traditionalOnly) {
      EXPECT_FALSE(chs[i].contains(utf8(word))) << "entry " << i << ": " << chs[i].toStdString();
    }
    // Checks the traditional table against the simplified-only words.
    for (const char* word : simplifiedOnly) {
      EXPECT_FALSE(cht[i].contains(utf8(word))) << "entry " << i << ": " << cht[i].toStdString();
    }
    // A menu or button with an access key keeps one in Chinese, written "(&X)".
    if (eng[i].contains(QLatin1Char('&'))) {
      // The access key must end the Chinese text as a capital letter in "(&X)": "&Exit" (25)
      // becomes "退出(&Q)". The static expression is built once for all entries.
      static const QRegularExpression key(QStringLiteral("\\(&[A-Z]\\)$"));
      // Both Chinese texts are checked, since each could lose the key on its own.
      EXPECT_TRUE(key.match(chs[i]).hasMatch()) << "entry " << i << ": " << chs[i].toStdString();
      EXPECT_TRUE(key.match(cht[i]).hasMatch()) << "entry " << i << ": " << cht[i].toStdString();
    }
  }
}

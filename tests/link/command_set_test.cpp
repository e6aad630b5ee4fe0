// The command set: hex texts, frame sums, the stored sums of the fixed frames, the reply
// patterns and the scrambler's tables.
#include "link/linkvalues.h"
#include "link/modCommun.h"
#include "link/modEncode.h"
#include "link/protocol.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// CalcComSum leaves its result in the two globals gbytComSumH and gbytComSumL, so this reads them
// right after the call and joins them into one 16-bit value, high byte times 256 plus low byte.
std::uint16_t frameSum(const QString& frame) {
  modCommun::CalcComSum(frame);
  return static_cast<std::uint16_t>(gbytComSumH * 256 + gbytComSumL);
}

TEST(CommandSet, ByteToHexGivesTwoUpperCaseDigits) {
  EXPECT_EQ(modCommun::ByteToHex(0), QStringLiteral("00"));
  EXPECT_EQ(modCommun::ByteToHex(0x0A), QStringLiteral("0A"));
  EXPECT_EQ(modCommun::ByteToHex(0x5A), QStringLiteral("5A"));
  EXPECT_EQ(modCommun::ByteToHex(0xFF), QStringLiteral("FF"));
}

TEST(CommandSet, FrameSumsSkipTheSendTokenAndWrapAround) {
  // 0x5AA5 + 5A + 36 + the block C0 1A A9 AE + 85 02 F6 00 0A
  EXPECT_EQ(frameSum(QStringLiteral("TX5A36C01AA9AE8502F6000A")), 0x5EED);
  // The sum of the bytes alone passes 0xFFFF - 0x5AA5: it wraps modulo 65536.
  const QString many = QStringLiteral("TX") + QStringLiteral("FF").repeated(0xA55B / 0xFF + 1);
  // 0xA55B / 0xFF is 166, plus one makes 167 bytes of FF, which sum to 0xA659; adding 0x5AA5 gives
  // 0x100FE, which wraps to 0xFE, below the starting value.
  const std::uint32_t expected = (0x5AA5u + 0xFFu * (0xA55B / 0xFF + 1)) % 65536;
  EXPECT_EQ(frameSum(many), expected);
  EXPECT_LT(expected, 0x5AA5u);
  EXPECT_EQ(frameSum(QStringLiteral("TX")), 0x5AA5);
  EXPECT_EQ(frameSum(QStringLiteral("TX0102")), 0x5AA8);  // the data sum of a write of 01 02
}

// The stored frames are indexed from the hello command, so kControl - kHello picks the control
// request. Each of the two stored parameters is 16 hex digits: 12 digits of data and a 4-digit sum
// that must equal the frame sum of the control request plus that data.
TEST(CommandSet, StoredSumsAreTheFrameSumsOfTheirBytes) {
  modCommun::InitComCode();
  const QString control = gstrComTx.at(protocol::kControl - protocol::kHello);
  for (int end : {0, 1}) {
    const QString stored = gstrComPara.at(end);
    ASSERT_EQ(stored.size(), 16);
    EXPECT_EQ(frameSum(control + stored.left(12)), stored.right(4).toUInt(nullptr, 16)) << "end of write " << end;
  }
  const QString release = modCommun::HexText(protocol::kParam2) + modCommun::HexText(protocol::kReleaseTail);
  EXPECT_EQ(frameSum(control + release), modCommun::HexText(protocol::kReleaseSum).toUInt(nullptr, 16));
  EXPECT_EQ(gstrComScript.at(1), QStringLiteral("TX5A38F0A45957241086D291D86070RX5A830F4A9575"));
}

// In the tables, the head 5A 31 97 4C 54 EE replies as 5A 13 79 C4 45 EE: every byte after the
// marker has its two hex digits swapped.
TEST(CommandSet, ReplyPatternsAreTheHeadsWithNibblesSwapped) {
  for (const protocol::Command& c : protocol::kCommands) {
    EXPECT_EQ(c.head[0], protocol::kMarker);
    EXPECT_EQ(c.reply[0], protocol::kMarker);  // the marker is not swapped
    EXPECT_EQ(c.head[1], c.code);
    for (std::size_t i = 1; i < 6; ++i)
      EXPECT_EQ(c.reply[i], static_cast<protocol::Byte>((c.head[i] << 4) | (c.head[i] >> 4)))
          << "command " << int(c.code) << " byte " << i;
  }
}

// Index 0 holds the 0x31 command and index 9 the 0x3A command, so an index is the command byte
// minus 0x31, and a byte without a command leaves its slot empty.
TEST(CommandSet, TablesHoldTheScriptPiecesAtCommandIndices) {
  modCommun::InitComCode();
  EXPECT_EQ(gstrComTx.at(0), QStringLiteral("TX5A31974C54EE"));
  EXPECT_EQ(gstrComRx.at(0), QStringLiteral("RX5A1379C445EE"));
  EXPECT_EQ(gstrComTx.at(9), QStringLiteral("TX5A3A0373E9FE"));
  EXPECT_EQ(gstrComRx.at(9), QStringLiteral("RX5AA330379EEF"));
  EXPECT_TRUE(gstrComTx.at(4).isEmpty());  // 0x35 is no command
  EXPECT_EQ(gstrComPara.at(2), QStringLiteral("241086"));
  EXPECT_EQ(gstrComPara.at(5), QStringLiteral("C48533"));
  const QString ident = gstrComScript.at(0);
  EXPECT_TRUE(ident.startsWith(QStringLiteral("TX5A31974C54EERX5A1379C445EETX5A328C33F15DE67FCFRX5A23C8331FD5")));
  EXPECT_TRUE(ident.contains(QStringLiteral("TX5A36C01AA9AE8502F6000A5EEDRX5A630CA19AEA8502F6000A") +
                             QStringLiteral("VA").repeated(12) + QStringLiteral("TX")));
  EXPECT_TRUE(ident.endsWith(QStringLiteral("8503880006") + QStringLiteral("VA").repeated(6) + QStringLiteral("EN")));
  // Filling again gives the same tables.
  const auto tx = gstrComTx;
  const auto script = gstrComScript;
  // A second fill must replace the tables rather than append to them, or the script would grow on
  // every call.
  modCommun::InitComCode();
  EXPECT_EQ(gstrComTx, tx);
  EXPECT_EQ(gstrComScript, script);
}

// Decoding each encoded byte must give it back. Because a set drops duplicates, 256 distinct
// values in each set show that the encode and key tables are both permutations of all bytes.
TEST(CommandSet, DecodeTableInvertsTheEncodeTableAndKeysAreAPermutation) {
  modEncode::InitFlashCodeTbl();
  std::set<int> enc, key;
  for (int x = 0; x < 256; ++x) {
    EXPECT_EQ(gbytFlashCodeDec[gbytFlashCodeEnc[static_cast<std::size_t>(x)]], x);
    enc.insert(gbytFlashCodeEnc[static_cast<std::size_t>(x)]);
    key.insert(gbytFlashCodeKey[static_cast<std::size_t>(x)]);
  }
  EXPECT_EQ(enc.size(), 256u);
  EXPECT_EQ(key.size(), 256u);
  // first and last entries as the radio holds them
  EXPECT_EQ(gbytFlashCodeDec[0], 0x8E);
  EXPECT_EQ(gbytFlashCodeDec[255], 0xEB);
  EXPECT_EQ(gbytFlashCodeEnc[0], 0xC2);
  EXPECT_EQ(gbytFlashCodeEnc[255], 0x4A);
  EXPECT_EQ(gbytFlashCodeKey[0], 0x82);
  EXPECT_EQ(gbytFlashCodeKey[255], 0x59);
}

// Without wake-up mode, the limit rises by 10 per attempt, with steps at attempts 3, 10 and 20.
// With wake-up mode, it stays at 10 turns for every attempt.
TEST(CommandSet, TurnLimitsGrowWithTheAttempt) {
  const int expected[25] = {250, 260, 270, 330, 340, 350, 360, 370, 380, 390, 350, 360, 370,
                            380, 390, 400, 410, 420, 430, 440, 500, 510, 520, 530, 540};
  for (int t = 0; t < 25; ++t) {
    EXPECT_EQ(modCommun::TurnLimit(t, false), expected[t]) << "attempt " << t;
    EXPECT_EQ(modCommun::TurnLimit(t, true), 10);
  }
}

}  // namespace

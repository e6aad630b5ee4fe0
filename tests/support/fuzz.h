#pragma once
// Inputs for the parsers' fuzz tests: a seeded generator, so every run tries the same inputs
// and a failure names the input that caused it (its number), and mutations of good inputs
// (bytes flipped, inserted, removed, repeated, cut, words of the format put in).
#include <QByteArray>
#include <QList>

#include <cstdint>
#include <random>

namespace testing_support {

class Fuzzer {
 public:
  explicit Fuzzer(std::uint32_t seed, QList<QByteArray> words = {})
      : rng_(seed), words_(std::move(words)) {}

  int number(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
  bool chance(int percent) { return number(0, 99) < percent; }
  char byte() { return static_cast<char>(number(0, 255)); }
  QByteArray bytes(int count) {
    QByteArray out;
    for (int i = 0; i < count; ++i) out += byte();
    return out;
  }
  const QByteArray& word() { return words_.at(number(0, static_cast<int>(words_.size()) - 1)); }

  // A few mutations of input, each at a random place.
  QByteArray mutate(QByteArray input, int mutations) {
    for (int m = 0; m < mutations; ++m) {
      const int at = input.isEmpty() ? 0 : number(0, static_cast<int>(input.size()) - 1);
      const int span = std::min<int>(number(1, 16), static_cast<int>(input.size()) - at);
      switch (number(words_.isEmpty() ? 1 : 0, 6)) {
        case 0: input.insert(at, word()); break;
        case 1: if (!input.isEmpty()) input[at] = byte(); break;
        case 2: if (!input.isEmpty()) input[at] = static_cast<char>(input[at] ^ (1 << number(0, 7))); break;
        case 3: input.insert(at, bytes(number(1, 8))); break;
        case 4: input.remove(at, span); break;
        case 5: input.insert(at, input.mid(at, span)); break;
        default: input.truncate(at); break;
      }
    }
    return input;
  }

  // A text made of the format's words and stray bytes.
  QByteArray sentence(int pieces) {
    QByteArray out;
    for (int i = 0; i < pieces; ++i) out += (words_.isEmpty() || chance(15)) ? bytes(number(1, 4)) : word();
    return out;
  }

 private:
  std::mt19937 rng_;
  QList<QByteArray> words_;
};

}  // namespace testing_support

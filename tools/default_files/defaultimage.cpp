#include "tools/default_files/defaultimage.h"

#include <cstdint>
#include <initializer_list>

// The default image, byte by byte.
//
// Every byte not named below is erased (0xFF): all 256 channel records (0xC800..0xD7FF) and name
// slots (0xD800..0xDFFF) are empty; the auto-dial memories, PTT-ID, ID and stun codes, phone book,
// two-tone list, FM channels, embedded message lines, power-on messages, power-on and full-reset
// passwords and the program password are empty (0xFF is their empty form); the alignment page 58
// (0xE800..0xEBFF), 0xED00..0xEFFF and the power/trim page 62 (0xF800..0xFBFF) are erased, as in
// a radio that was never aligned (a radio write takes page 58 from the radio itself); option bytes
// and bits that no control uses stay erased too.
//
// Option bytes with a stated default (the value an out-of-range byte is repaired to when the
// option pages load) hold that default; those without one hold the choice marked "chosen",
// with its reason. Every value below is one that its control shows as it stands, so loading the
// option pages from the template repairs nothing and changes no byte.
namespace default_files {
namespace {

struct Bytes {
  int address;
  std::initializer_list<std::uint8_t> values;
};

// clang-format off
const Bytes kDefaults[] = {
    // Band limits, 8 BCD digits in 10 Hz units, least significant pair first.
    {0xE700, {0x00, 0x00, 0x46, 0x00}},  // band 0 low 4.60000 MHz (the fixed placeholder band,
    {0xE704, {0x00, 0x00, 0x47, 0x00}},  // band 0 high 4.70000 MHz  rewritten by every refresh)
    {0xE708, {0x00, 0x00, 0x00, 0x40}},  // band 1 low 400.00000 MHz
    {0xE70C, {0x00, 0x00, 0x00, 0x52}},  // band 1 high 520.00000 MHz (band preset 12)
    {0xE710, {0x00}},                    // model index 0, the only model

    // Option bytes of page 57.
    {0xE146, {0x00}},  // stun group code: Off (an unknown code loads as Off, 0x00)
    {0xE149, {0x00}},  // stun type: Tx Inhibit (anything but 0x01 loads as 0x00)
    {0xE602, {0x4F}},  // chosen: 2-tone, tail tone, DTMF volume at step 175, the byte of volume
                       //   level 5 of the default volume table (erased 0xFF would be the loudest)
    {0xE711, {0xFB}},  // chosen: bit 2 clear, Tx ANI "No" (the radio sends no ID unasked);
                       //   the other bits are unused and stay erased
    {0xE712, {0x00}},  // chosen: local alarm time "Continue" (first entry; sounds until cancelled)
    {0xE713, {0x00}},  // chosen: Tx time distance alarm "Continue" (first entry)
    {0xE714, {0x00}},  // chosen: Rx time distance alarm "Off" (first entry)
    {0xE715, {0x00}},  // chosen: alarm cycle "Off" (first entry)
    {0xE721, {170, 160, 150, 140, 130, 120, 110, 100, 90, 80}},  // VOX compare levels 1..10
    {0xE72B, {0x0F}},  // chosen: "Support All CTCSS/DCS" off (an erased byte shows off);
    {0xE72C, {0xAA}},  //   stored as the box stores off: 0xE72C = 0xAA, 0xE72B = 0x0F
    // Volume levels 0..10 and the marker "Use This Set": what the volume dialog's Default
    // button writes in its default display mode (steps 0, 63, 111, ... 252 of the step table).
    {0xE730, {0x00, 0x45, 0x94, 0x78, 0xE3, 0x4F, 0xB9, 0x9C, 0xAD, 0xAF, 0xFD, 0x5A}},

    // Option block of page 59, one byte per option unless bits are named.
    {0xEC01, {4}},    // Tx Select: Auto Select
    {0xEC03, {4}},    // VOX gain level 5
    {0xEC05, {5}},    // squelch level 5
    {0xEC07, {4}},    // LED: Auto 10
    {0xEC08, {1}},    // standby back light: Color1 (also forced by every radio write)
    {0xEC09, {0}},    // Tx back light: Off (forced by every radio write)
    {0xEC0A, {0}},    // Rx back light: Off (forced by every radio write)
    {0xEC0B, {1}},    // chosen: Beep on
    {0xEC0C, {2}},    // time-out timer 60 s
    {0xEC0E, {0}},    // chosen: Tx end tone off
    {0xEC0F, {1}},    // chosen: receive while the FM radio plays (calls are not missed)
    {0xEC13, {0}},    // save mode: Off
    {0xEC14, {0}},    // chosen: scan mode TO (first entry; no default is stated)
    {0xEC15, {0}},    // key lock mode: Manual
    {0xEC16, {0}},    // voice annunciation: Off
    {0xEC17, {0}},    // show mode: Off
    {0xEC1B, {0}},    // chosen: channel names not shown (the template has none)
    {0xEC1D, {3}},    // Tx dwell time 3 s
    {0xEC21, {7}},    // step: 30.0K
    {0xEC23, {0}},    // auto power off: Off
    {0xEC24, {0}},    // key functions "1--Off" (an out-of-range key byte loads as 0):
    {0xEC25, {0}},    //   Pf key, Top key,
    {0xEC26, {0}},    //   KEY1,
    {0xEC27, {0}},    //   KEY2,
    {0xEC36, {0}},    //   KEY3
    {0xEC29, {0}},    // chosen: ANI off (no ID sent unasked)
    {0xEC2B, {1}},    // chosen: DTMF side tone on (the user hears what is sent)
    {0xEC2C, {0}},    // chosen: DTMF key lock off
    {0xEC2D, {40}},   // first digit delay 800 ms
    {0xEC2E, {242}},  // digit last time 2500 ms
    {0xEC2F, {242}},  // digit interval time 2500 ms
    {0xEC31, {10}},   // time back to first channel 10 s
    {0xEC32, {0}},    // A group first channel: Off
    {0xEC33, {0}},    // first channel: Off
    {0xEC34, {0}},    // A group second channel: Off
    {0xEC35, {0}},    // second channel: Off
    {0xEC37, {250}},  // auto reset timer 250 s
    {0xEC38, {0}},    // ID group code: Off
    {0xEC39, {0}},    // call alert: Off
    {0xEC3A, {1}},    // chosen: call alert tone on
    {0xEC3D, {1}},    // chosen: 2-tone side tone on
    {0xEC3E, {250}},  // auto reset timer (2-tone) 250 s
    {0xEC3F, {1}},    // chosen: show phone book on
    {0xEC41, {4}},    // tail delete mode: 5--Freqency (tail elimination by frequency)
    {0xEC42, {0}},    // power-on tone: Off
    {0xEC43, {0}},    // TOT pre-alert: Off
    {0xEC44, {17}},   // FM radio squelch 18
    {0xEC45, {15}},   // FM radio volume 16
    {0xEC46, {2}},    // VOX delay time 1.5 s
    {0xEC47, {0}},    // chosen: transmit inhibit while receiving off
    {0xEC48, {1}},    // chosen: low battery tone "Tone 1" (the radio warns; no default is stated)
    {0xEC49, {30}},   // low battery alarm interval 30 s
    {0xEC4A, {1}},    // chosen: low battery annunciation on
    {0xEC4B, {1}},    // chosen: transmit allowed at low battery
    {0xEC4C, {0}},    // A group priority channel: None
    {0xEC4D, {0}},    // B group priority channel: None
    {0xEC4E, {3}},    // dropout delay time 3 s
    {0xEC50, {1}},    // chosen: scan light on
    {0xEC55, {0}},    // vibrate: Off
    {0xEC56, {30}},   // vibration duration 30 s
    {0xEC58, {10}},   // menu show time 10 s (forced by every radio write)
    {0xEC59, {1}},    // chosen: orange light at low battery on
    {0xEC5A, {0}},    // alarm channel: Off
    {0xEC5B, {0}},    // chosen: double work off
    {0xEC5C, {0}},    // A group alarm channel: Off
    {0xEC5D, {0}},    // chosen: alarm type "Local" (the alarm sends nothing on the air)
    {0xEC5E, {0}},    // chosen: alarm channel select "Fixed CH"
    {0xEC5F, {250}},  // first digit delay (2-tone) 5000 ms
    {0xEC60, {1}},    // chosen: up/down keys enabled
    {0xEC92, {0xFA}}, // chosen: A group mode and channel work mode "CH" (bits 1..0 and 3..2 = 10b,
                      //   a channel radio shows channels); bits 7..4 unused, erased
    {0xEC93, {0}},    // FM radio channel 1
    {0xEC98, {0x4F}}, // chosen: mic volume at step 175, as the 2-tone volume above
    {0xEC9A, {0xF7}}, // bits: 0 Tx and 1 Rx tail tone on, 2 unused, 3 clear = FM radio "VFO"
                      //   (chosen: the FM channel list is empty), 4 power-on battery voltage
                      //   notice, 5 monitor end tone, 6 scan start and 7 scan exit beep on (chosen:
                      //   erased, on)
    {0xEC9B, {150}},  // SK1 hold time 7.50 s
    {0xEC9C, {150}},  // SK2 hold time 7.50 s
    {0xEC9D, {0xDF}}, // bits: 0 and 1 auto power off at too high / too low battery voltage on,
                      //   2 FM radio enabled, 5 clear = key lock off (chosen); 3, 4, 6, 7 unused
    {0xEC9F, {10}},   // two-way radio volume level 10
    {0xECA2, {0xCF}}, // bits: 7..6 = 11b crystal 26.0 MHz and 1 = FM radio on a 32.768 kHz
                      //   crystal (factory bits, left erased); 4 clear = no VOX without a
                      //   microphone, 5 clear = no test mode entry (chosen); 0, 2, 3 unused
    {0xECA3, {0xF4}}, // bits: 0 clear = channels may be deleted, 1 clear = channels may be
                      //   saved, 3 clear = battery shown as voltage (chosen); others unused
    {0xECA5, {0x00}}, // chosen: menu sort "Normal", stored as the combo stores it (an erased
                      //   byte shows Normal too)
};
// clang-format on

}  // namespace

IicImage defaultImage() {
  IicImage image;
  image.fill(0xFF);
  for (const Bytes& b : kDefaults) {
    int at = b.address;
    for (std::uint8_t v : b.values) image.at(static_cast<std::size_t>(at++)) = v;
  }
  return image;
}

}  // namespace default_files

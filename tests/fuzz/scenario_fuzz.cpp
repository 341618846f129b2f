// Feeds arbitrary bytes to the scenario reader as the XML of a scenario element, then plays the
// scenario the way an animated object does (every start run, uneven frame times, past its end) and
// checks the state that callers index frame models and runs with.
#include "scene/AnimItem.h"
#include "scene/AnimationScenary.h"

#include "core/Log.h"
#include "core/Rand.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <tinyxml.h>

namespace {

void Require(bool ok) {
  if (!ok) __builtin_trap();
}

// Frame times a game can pass: 0 to 0.05 s, and a long stall.
constexpr float kFrameTimes[] = {0.0f, 0.016f, 0.05f, 0.033f, 10.0f};

void Play(const CAnimationScenary& scenario, int startItem) {
  const int runs = static_cast<int>(scenario.items.size());
  SAnimState s;
  scenario.Start(&s, startItem);
  Require(runs == 0 || scenario.IsValid(&s));
  for (int step = 0; step < 64; ++step) {
    const bool finished = scenario.Update(kFrameTimes[step % 5], &s);
    Require(s.item >= 0 && s.item <= runs);
    if (finished) {
      Require(!scenario.IsValid(&s));
      Require(scenario.Update(0.05f, &s));
      return;
    }
    Require(scenario.IsValid(&s));
    // A playing state shows a frame of its run, between the run's ends.
    const CAnimItem& run = *scenario.items[s.item];
    const int low = run.first < run.last ? run.first : run.last;
    const int high = run.first < run.last ? run.last : run.first;
    Require(s.frame >= low && s.frame <= high);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kyrcore::SetLogCapture([](const kyrcore::LogEntry&) {});
  kyrcore::SRand(static_cast<unsigned>(size));
  std::string text(reinterpret_cast<const char*>(data), size);
  // As the game's file loader does: TinyXML can step over the terminator inside a cut multi-byte
  // sequence, so the text ends in enough zero bytes to stop it.
  text.append(4, '\0');
  TiXmlDocument doc;
  doc.Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8);
  CAnimationScenary scenario;
  const bool loaded = scenario.Load(doc.RootElement());
  Require(!loaded || !scenario.items.empty() || scenario.frames > 0);
  const int runs = static_cast<int>(scenario.items.size());
  for (int item = -1; item <= runs; ++item) Play(scenario, item);
  return 0;
}

// The real sequencer: a tune made here is rendered to memory; Close silences
// at once.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "app/fluid/fluid_midi.h"

namespace {

// One track: program 0, a long C major chord held for four beats.
std::vector<unsigned char> ChordMidi() {
  std::vector<unsigned char> track = {
      0x00, 0xC0, 0x00,                                            // piano
      0x00, 0x90, 60, 100, 0x00, 0x90, 64, 100, 0x00, 0x90, 67, 100,  // notes on
      0x83, 0x60, 0x80, 60, 0, 0x00, 0x80, 64, 0, 0x00, 0x80, 67, 0,  // off after 480
      0x00, 0xFF, 0x2F, 0x00};
  std::vector<unsigned char> m = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 120,
                                  'M', 'T', 'r', 'k', 0, 0, 0,
                                  static_cast<unsigned char>(track.size())};
  m.insert(m.end(), track.begin(), track.end());
  return m;
}

double Peak(app::FluidEngine& e, int frames) {
  std::vector<float> l(static_cast<std::size_t>(frames)), r(l.size());
  e.render(l.data(), r.data(), frames);
  double peak = 0;
  for (std::size_t i = 0; i < l.size(); ++i) peak = std::max({peak, std::fabs(double(l[i])), std::fabs(double(r[i]))});
  return peak;
}

TEST(FluidMidi, PlaysATuneAndCloseSilencesAtOnce) {
  if (!std::filesystem::exists(app::kDefaultSoundfont)) GTEST_SKIP() << "no soundfont";
  auto engine = app::FluidEngine::Create({.audio_driver = false});
  ASSERT_NE(engine, nullptr);
  const auto path = std::filesystem::temp_directory_path() / "fluid_midi_test.mid";
  {
    auto bytes = ChordMidi();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
  }
  auto dev = engine->device();
  dev->open(path.string());
  dev->play();
  double sound = 0;
  for (int i = 0; i < 20 && sound < 1e-3; ++i) sound = std::max(sound, Peak(*engine, 2205));
  EXPECT_GT(sound, 1e-3);
  dev->close();
  Peak(*engine, 64);  // the block already under way
  EXPECT_LT(Peak(*engine, 4410), 1e-4);
  std::filesystem::remove(path);
}

TEST(FluidMidi, MissingFilesAndSoundfontsAreSilent) {
  EXPECT_EQ(app::FluidEngine::Create({.soundfont = "/nonexistent.sf2", .audio_driver = false}),
            nullptr);
  auto factory = app::MakeFluidFactory({.soundfont = "/nonexistent.sf2"});
  auto dev = factory("Form2");
  dev->open("no-such-tune.mid");
  dev->play();
  dev->close();
  if (!std::filesystem::exists(app::kDefaultSoundfont)) return;
  auto engine = app::FluidEngine::Create({.audio_driver = false});
  ASSERT_NE(engine, nullptr);
  auto d = engine->device();
  d->open("no-such-tune.mid");
  d->play();
  EXPECT_LT(Peak(*engine, 4410), 1e-6);
  d->close();
}

}  // namespace

// What the settings store costs: every operation reads the file, every typed read writes it back.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <string>

#include "foundation/ini_file.h"
#include "foundation/settings_store.h"

namespace {

// A settings file the size a long-used program accumulates: ten sections of twenty entries.
std::string TypicalSettings() {
  std::string text;
  for (int s = 0; s < 10; ++s) {
    text += "[Section " + std::to_string(s) + "]\r\n";
    for (int k = 0; k < 20; ++k) {
      text += "Key " + std::to_string(k) + "=Value number " + std::to_string(s * 100 + k) + "\r\n";
    }
    text += "\r\n";
  }
  return text;
}

void BM_ParseTypicalSettings(benchmark::State& state) {
  const std::string text = TypicalSettings();
  for (auto _ : state) {
    benchmark::DoNotOptimize(lumivo::IniDocument::Parse(text).RawValue("Section 9", "Key 19"));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseTypicalSettings);

void BM_ReadWithoutWriteBack(benchmark::State& state) {
  QTemporaryDir dir;
  const std::string path = dir.path().toStdString() + "/lumivo.ini";
  lumivo::SettingsStore profile(path);
  lumivo::SaveIniFile(path, lumivo::IniDocument::Parse(TypicalSettings()));
  for (auto _ : state) benchmark::DoNotOptimize(profile.ReadString("Section 5", "Key 10", ""));
}
BENCHMARK(BM_ReadWithoutWriteBack);

// The common case at start-up: the key holds its default and is written back atomically.
void BM_TypedReadWithWriteBack(benchmark::State& state) {
  QTemporaryDir dir;
  const std::string path = dir.path().toStdString() + "/lumivo.ini";
  lumivo::SettingsStore profile(path);
  lumivo::SaveIniFile(path, lumivo::IniDocument::Parse(TypicalSettings()));
  for (auto _ : state)
    benchmark::DoNotOptimize(profile.GetInt("Defaults\rDefault Thumb Width\r150"));
}
BENCHMARK(BM_TypedReadWithWriteBack);

}  // namespace

// A gallery description of 50 MB on the head-data tab, on the offscreen platform: once as one
// paragraph (laid out by Qt it took 1.7 GB and half a minute), once in lines of 75 characters.
// Reports the time to show it and the peak resident memory of the process afterwards; for each
// case's own peak run it alone (--benchmark_filter=line_length:0, line_length:75).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <string>

#include "gallery/gallery.h"
#include "window/gallery_document.h"
#include "window/head_data_tab.h"
#include "window/main_window.h"

namespace {

constexpr std::size_t kTextBytes = 50'000'000;

QApplication& App() {
  static int argc = 1;
  static char name[] = "bench_window_long_text";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication application(argc, argv);
  return application;
}

double PeakResidentMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Words as a description has them; a line end after every `line_length` characters, none when 0.
std::string Description(std::size_t line_length) {
  static const char* const kWords[] = {"Hafen", "Wald", "Wolke", "Schatten", "Berg", "Brücke"};
  std::string text;
  text.reserve(kTextBytes + 16);
  std::size_t line = 0;
  for (std::size_t i = 0; text.size() < kTextBytes; ++i) {
    const std::string word = kWords[(i * 7 + i / 3) % 6];
    if (line_length > 0 && line + word.size() > line_length) {
      text += '\n';
      line = 0;
    } else if (!text.empty()) {
      text += ' ';
      ++line;
    }
    text += word;
    line += word.size();
  }
  return text;
}

void BM_ShowDescription(benchmark::State& state) {
  App();
  const std::string description = Description(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    lumivo::MainWindow window;
    window.resize(900, 700);
    window.show();
    window.galleryDocument().gallery().gallery_description = description;
    window.HeadTab().Show();
    QApplication::processEvents();
  }
  state.counters["peak_MiB"] = PeakResidentMiB();
}
BENCHMARK(BM_ShowDescription)
    ->ArgName("line_length")
    ->Arg(0)
    ->Arg(75)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

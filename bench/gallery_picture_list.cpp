// What a picture grid costs the picture list at 20,000 pictures: a view asking for every row and
// the row of every picture, moving a scattered selection of 1,000 to the top, and removing every
// other picture one at a time (from the front and from the back) or in one pass (DeleteAll).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/foundation_init.h"
#include "gallery/gallery.h"

namespace {

constexpr int kPictures = 20000;

// Pictures with the texts a real gallery holds, so each lies in memory where a real one would.
std::unique_ptr<lumivo::Gallery> MakeGallery(int pictures) {
  auto gallery = std::make_unique<lumivo::Gallery>();
  for (int i = 0; i < pictures; ++i) {
    lumivo::Picture* picture = gallery->AddImage();
    picture->filename = "/home/anna/Bilder/2024/Hafen/IMG_" + std::to_string(10000 + i) + ".jpg";
    picture->caption = "Am Hafen, Bild " + std::to_string(i + 1);
  }
  return gallery;
}

void BM_IndexAll(benchmark::State& state) {
  const lumivo::TemporaryProfile profile;
  const std::unique_ptr<lumivo::Gallery> gallery = MakeGallery(int(state.range(0)));
  for (auto _ : state) {
    long sum = 0;
    for (int row = 0; row < gallery->Count(); ++row) {
      sum += gallery->IndexOf(gallery->ImageAt(row));
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_IndexAll)->Arg(kPictures)->Unit(benchmark::kMicrosecond);

void BM_MoveScatteredSelectionToTop(benchmark::State& state) {
  const lumivo::TemporaryProfile profile;
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<lumivo::Gallery> gallery = MakeGallery(int(state.range(0)));
    std::vector<lumivo::Picture*> selected;
    const int step = gallery->Count() / 1000;
    for (int row = step - 1; row < gallery->Count(); row += step) {
      selected.push_back(gallery->ImageAt(row));
    }
    state.ResumeTiming();
    benchmark::DoNotOptimize(gallery->MoveToTop(selected));
    state.PauseTiming();
    gallery.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_MoveScatteredSelectionToTop)->Arg(kPictures)->Unit(benchmark::kMillisecond);

void BM_RemoveEveryOtherOne(benchmark::State& state) {
  const lumivo::TemporaryProfile profile;
  const bool from_back = state.range(1) != 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<lumivo::Gallery> gallery = MakeGallery(int(state.range(0)));
    state.ResumeTiming();
    if (from_back) {
      for (int row = gallery->Count() - 1; row >= 0; row -= 2)
        gallery->Delete(gallery->ImageAt(row));
    } else {
      for (int row = 0; row < gallery->Count(); ++row) gallery->Delete(gallery->ImageAt(row));
    }
    state.PauseTiming();
    gallery.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RemoveEveryOtherOne)
    ->ArgNames({"pictures", "from_back"})
    ->Args({kPictures, 0})
    ->Args({kPictures, 1})
    ->Unit(benchmark::kMillisecond);

void BM_DeleteAllEveryOtherOne(benchmark::State& state) {
  const lumivo::TemporaryProfile profile;
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<lumivo::Gallery> gallery = MakeGallery(int(state.range(0)));
    std::vector<lumivo::Picture*> selected;
    for (int row = 0; row < gallery->Count(); row += 2) selected.push_back(gallery->ImageAt(row));
    state.ResumeTiming();
    benchmark::DoNotOptimize(gallery->DeleteAll(selected));
    state.PauseTiming();
    gallery.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DeleteAllEveryOtherOne)->Arg(kPictures)->Unit(benchmark::kMillisecond);

// The sort is the exchange sort the sort dialog has always used: quadratic in the pictures.
void BM_SortByCaption(benchmark::State& state) {
  const lumivo::TemporaryProfile profile;
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<lumivo::Gallery> gallery = MakeGallery(int(state.range(0)));
    state.ResumeTiming();
    benchmark::DoNotOptimize(gallery->SortImages(lumivo::SortMode::Caption, false));
    state.PauseTiming();
    gallery.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SortByCaption)->Arg(1000)->Arg(4000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

// Scanning speed of the XML scanner on a large generated gallery-like document, reported as bytes
// per second (MB/s): start tags with attributes, captions with references and non-ASCII text,
// CDATA descriptions and white space between the elements.

#include <benchmark/benchmark.h>

#include <string>

#include "foundation/utf8.h"
#include "foundation/xml_scanner.h"

namespace {

// Builds one document of `pictures` image elements. With latin1 the declaration names ISO-8859-1
// and the one non-ASCII letter is a single byte; otherwise it is a two-byte UTF-8 sequence. The
// two scans therefore read the same text in two encodings.
std::string GalleryDocument(int pictures, bool latin1) {
  std::string doc = latin1 ? "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
                           : "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  const std::string ae = latin1 ? "\xE4" : "\xC3\xA4";
  doc += "<lumivo version=\"1.5\">\n  <head>\n    <name>Urlaub &amp; Meer</name>\n  </head>\n";
  doc += "  <images>\n";
  for (int i = 0; i < pictures; ++i) {
    const std::string n = std::to_string(i);
    doc += "    <image src=\"/home/user/Bilder/2024/IMG_" + n + ".jpg\" rot=\"0\" guid=\"{" + n +
           "-4F2A-9C1B}\">\n";
    // Each caption mixes a numeric character reference, entity references and a raw non-ASCII
    // letter, so the scanner decodes all three kinds in every element.
    doc += "      <caption>Sonnenuntergang &#252;ber dem Meer, Bild " + n + " &lt;" + ae +
           "&gt;</caption>\n";
    // The CDATA section holds tags that the scanner must pass over as plain text.
    doc += "      <desc xml:space=\"preserve\"><![CDATA[Ein <b>sch" + ae +
           "ner</b> Abend am Strand.]]></desc>\n";
    doc += "      <size width=\"1024\" height=\"768\"/>\n";
    doc += "    </image>\n";
  }
  doc += "  </images>\n</lumivo>\n";
  return doc;
}

void Scan(benchmark::State& state, bool latin1) {
  const std::string doc = GalleryDocument(int(state.range(0)), latin1);
  lumivo::XmlParser x;
  x.LoadFromBuffer(doc);
  std::size_t parts = 0;
  // The document is loaded once and rewound on each iteration, so only scanning is timed. `parts`
  // keeps growing across iterations and is there only to keep the loop from being optimized away.
  for (auto _ : state) {
    x.Rewind();
    while (x.NextPart()) ++parts;
    benchmark::DoNotOptimize(parts);
  }
  // Bytes processed are the iterations times the document size, which the report shows as bytes
  // per second.
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(doc.size()));
  state.counters["doc_MB"] = double(doc.size()) / 1e6;
}

void BM_ScanUtf8Gallery(benchmark::State& state) { Scan(state, false); }
void BM_ScanLatin1Gallery(benchmark::State& state) { Scan(state, true); }

// Times EncodeUtf8 over the UTF-8 form of the same document, with the same byte measure, so it
// compares directly with the scans.
void BM_ValidateUtf8(benchmark::State& state) {
  const std::string doc = GalleryDocument(int(state.range(0)), false);
  for (auto _ : state) benchmark::DoNotOptimize(lumivo::EncodeUtf8(doc));
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(doc.size()));
}

BENCHMARK(BM_ScanUtf8Gallery)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanLatin1Gallery)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ValidateUtf8)->Arg(40000)->Unit(benchmark::kMillisecond);

}  // namespace

/*
 * Finds a template text's placeholders with the engine's own FindPlaceholder and classifies each
 * one for the table field it sits in, so the editor can mark problems before a build.
 * PlaceholderMarkText then gives the message shown for each mark.
 */
#include "app/placeholder_marks.h"

#include "foundation/translation.h"
#include "generator/placeholder.h"
#include "generator/template_engine.h"

namespace lumivo {
namespace {

// Page placeholders give a value in both fields. Picture and metadata placeholders give one only
// in the cell. Table placeholders never give one, and names the engine does not know are Unknown.
MarkKind Classify(std::string_view name, TableField field) {
  switch (KindOfPlaceholder(name)) {
    case PlaceholderKind::Page:
      return MarkKind::Known;
    case PlaceholderKind::Picture:
    case PlaceholderKind::Metadata:
      return field == TableField::Cell ? MarkKind::Known : MarkKind::NoValue;
    case PlaceholderKind::Table:
      return MarkKind::NoValue;
    case PlaceholderKind::Unknown:
      return MarkKind::Unknown;
  }
  return MarkKind::Unknown;
}

}  // namespace

std::vector<PlaceholderMark> MarkPlaceholders(std::string_view text, TableField field) {
  std::vector<PlaceholderMark> marks;
  std::size_t start = 0;
  for (;;) {
    Placeholder found = FindPlaceholder(text, start);
    if (found.Pos == Placeholder::npos) break;
    // A length of 0 means an opening "##" with no closing one. It is marked over its 2 bytes, and
    // the search stops because the engine leaves the rest of the text as it is.
    if (found.Length == 0) {
      marks.push_back({found.Pos, 2, MarkKind::Unclosed, {}});
      break;
    }
    const MarkKind kind = Classify(found.Name, field);
    marks.push_back({found.Pos, found.Length, kind, std::move(found.Name)});
    // The search resumes after the closing "##" so the same placeholder is not found again.
    start = found.Pos + found.Length;
  }
  return marks;
}

std::string PlaceholderMarkText(const PlaceholderMark& mark) {
  switch (mark.kind) {
    case MarkKind::Known:
      return {};
    case MarkKind::Unknown:
      if (mark.name.empty()) {
        return Tr("PlaceholderMarks", "Platzhalter ohne Namen: er ergibt keinen Wert.");
      }
      return WithArgs(Tr("PlaceholderMarks",
                         "Unbekannter Platzhalter \"%1\": Lumivo kennt diesen Namen nicht."),
                      {mark.name});
    case MarkKind::NoValue:
      // THUMBS gets its own wording, since it is a table placeholder rather than a picture one.
      if (mark.name == "THUMBS") {
        return Tr("PlaceholderMarks",
                  "\"THUMBS\" ergibt innerhalb der Übersichts-Tabelle keinen Wert.");
      }
      return WithArgs(Tr("PlaceholderMarks",
                         "\"%1\" gehört zu einem Bild: in den Tags der Tabelle ergibt er keinen "
                         "Wert."),
                      {mark.name});
    case MarkKind::Unclosed:
      return Tr("PlaceholderMarks",
                "\"##\" ohne schließendes \"##\": der Text ab hier wird nicht ersetzt.");
  }
  return {};
}

}  // namespace lumivo

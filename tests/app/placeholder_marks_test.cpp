/*
 * Checks the placeholder scanner and its messages. MarkPlaceholders takes template text and the
 * TableField it comes from, and returns one mark per "##...##" span with its byte position,
 * length, kind and upper-cased name. PlaceholderMarkText turns one mark into the German message
 * shown to the user. The equality and print helpers below let gtest compare whole vectors of marks
 * and show readable values when they differ.
 */
#include "app/placeholder_marks.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace lumivo {

// Compares all four fields. It is defined in namespace lumivo so that EXPECT_EQ on vectors of
// marks finds it by argument-dependent lookup.
bool operator==(const PlaceholderMark& a, const PlaceholderMark& b) {
  return a.pos == b.pos && a.length == b.length && a.kind == b.kind && a.name == b.name;
}

// gtest calls PrintTo for failure output; the kind is printed as its number.
void PrintTo(const PlaceholderMark& mark, std::ostream* out) {
  *out << "{" << mark.pos << ", " << mark.length << ", " << static_cast<int>(mark.kind) << ", \""
       << mark.name << "\"}";
}

namespace {

using K = MarkKind;

TEST(PlaceholderMarksTest, MarksWhatTheEngineFinds) {
  struct Case {
    std::string text;
    TableField field;
    std::vector<PlaceholderMark> marks;
  };
  // Positions and lengths count bytes: in "ü ##CAPTON##" the mark starts at 3, because "ü" takes
  // two bytes in UTF-8 and the blank takes one. In "## caption ##" the blanks are trimmed and the
  // name upper-cased, yet the length 13 still spans the blanks. In the nested case the first mark
  // ends at the "##" inside the quotes (2+8+1+5+1+2 = 19 bytes). "CAPTION" then stays plain text,
  // and the leftover "##\"##" at 26 becomes an unknown mark named by the quote.
  const Case cases[] = {
      {"<td>kein Platzhalter # hier</td>", TableField::Cell, {}},
      {"<td>##CAPTION##</td>", TableField::Cell, {{4, 11, K::Known, "CAPTION"}}},
      {"## caption ##", TableField::Cell, {{0, 13, K::Known, "CAPTION"}}},
      {"<td>##CAPTON##</td>", TableField::Cell, {{4, 10, K::Unknown, "CAPTON"}}},
      {"ü ##CAPTON##", TableField::Cell, {{3, 10, K::Unknown, "CAPTON"}}},
      {"####", TableField::Cell, {{0, 4, K::Unknown, ""}}},
      {"###CAPTION##", TableField::Cell, {{0, 12, K::Unknown, "#CAPTION"}}},
      // Metadata names are known by their prefix; the prefix alone is no name.
      {"##EXIF-MAKE## ##calc-fnumber## ##ERROR-GENERAL## ##EXIF-##",
       TableField::Cell,
       {{0, 13, K::Known, "EXIF-MAKE"},
        {14, 16, K::Known, "CALC-FNUMBER"},
        {31, 17, K::Known, "ERROR-GENERAL"},
        {49, 9, K::Unknown, "EXIF-"}}},
      // Pictures and their metadata give nothing in the tags; THUMBS nowhere in the table.
      {"<table title=\"##GALLERYNAME##\" data-n=\"##IMGSRC##\" x=\"##IPTC-CITY##\">",
       TableField::Tag,
       {{14, 15, K::Known, "GALLERYNAME"},
        {39, 10, K::NoValue, "IMGSRC"},
        {54, 13, K::NoValue, "IPTC-CITY"}}},
      {"<td>##THUMBS##</td>", TableField::Cell, {{4, 10, K::NoValue, "THUMBS"}}},
      {"<tr>##THUMBS##", TableField::Tag, {{4, 10, K::NoValue, "THUMBS"}}},
      // An opening marker without a closing one ends the scan.
      {"<td>##CAPTION</td>", TableField::Cell, {{4, 2, K::Unclosed, ""}}},
      {"##DATE## und ##", TableField::Cell, {{0, 8, K::Known, "DATE"}, {13, 2, K::Unclosed, ""}}},
      // Parameters in quotes of both kinds, with blanks and ">" inside.
      {"##CREATIONDATE format='DD.MM.YYYY, HH:NN \"Uhr\"'## "
       "##NEXTLINK text=\"weiter >\" none=\"&nbsp;\"##",
       TableField::Tag,
       {{0, 49, K::Known, "CREATIONDATE"}, {50, 42, K::NoValue, "NEXTLINK"}}},
      // A "##" inside quotes closes the placeholder: nested placeholders are not expanded.
      {"##NEXTLINK text=\"##CAPTION##\"##",
       TableField::Cell,
       {{0, 19, K::Known, "NEXTLINK"}, {26, 5, K::Unknown, "\""}}},
      // Over several lines: the name ends at the line break.
      {"<td>##IMAGE\n   class=\"bild\"##\n##CAPTION##</td>",
       TableField::Cell,
       {{4, 25, K::Known, "IMAGE"}, {30, 11, K::Known, "CAPTION"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The whole vector is compared, so both the number and the order of the marks count.
    EXPECT_EQ(MarkPlaceholders(c.text, c.field), c.marks);
  }
}

TEST(PlaceholderMarksTest, TellsWhatIsWrong) {
  // Only the first mark of each text is checked; a known name yields an empty message.
  const auto text = [](std::string_view template_text, TableField field) {
    return PlaceholderMarkText(MarkPlaceholders(template_text, field).at(0));
  };
  EXPECT_EQ(text("##CAPTION##", TableField::Cell), "");
  EXPECT_EQ(text("##CAPTON##", TableField::Cell),
            "Unbekannter Platzhalter \"CAPTON\": Lumivo kennt diesen Namen nicht.");
  EXPECT_EQ(text("####", TableField::Cell), "Platzhalter ohne Namen: er ergibt keinen Wert.");
  EXPECT_EQ(text("##IMAGE##", TableField::Tag),
            "\"IMAGE\" gehört zu einem Bild: in den Tags der Tabelle ergibt er keinen Wert.");
  EXPECT_EQ(text("##THUMBS##", TableField::Cell),
            "\"THUMBS\" ergibt innerhalb der Übersichts-Tabelle keinen Wert.");
  EXPECT_EQ(text("##CAPTION", TableField::Cell),
            "\"##\" ohne schließendes \"##\": der Text ab hier wird nicht ersetzt.");
}

}  // namespace
}  // namespace lumivo

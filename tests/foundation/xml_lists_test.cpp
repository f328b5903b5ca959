/*
 * Checks the sorted name/value lists. AddSorted orders names by bytes and puts a new duplicate
 * before older ones, and AddAllSorted must give the same order as repeated AddSorted calls.
 * ReadAttributes parses name=value pairs from a start offset and returns where it stopped. Lookups
 * and enum display names that fall out of range come back empty.
 */
#include "foundation/xml_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lumivo {
namespace {

// Flattens a list to "name=value" strings in list order, so two whole lists compare in one
// assertion.
std::vector<std::string> Pairs(const AttributeList& list) {
  std::vector<std::string> out;
  for (const auto& a : list) out.push_back(a->Name + "=" + a->Value);
  return out;
}

TEST(XmlLists, AddSortedKeepsByteOrderAndPutsNewDuplicatesFirst) {
  NvpList list;
  // Byte order puts "B" before every lower-case name, and the name starting with a byte above 0x7F
  // sorts after every ASCII name.
  const char* names[] = {"b", "a", "\xC3\xA4", "B", "a", "c"};
  int n = 0;
  for (const char* name : names)
    list.AddSorted(std::make_unique<NvpNode>(name, std::to_string(n++)));
  std::vector<std::string> order;
  for (const auto& node : list) order.push_back(node->Name + node->Value);
  // The values are insertion counters, so "a4" ahead of "a1" shows that the later "a" went before
  // the earlier one.
  EXPECT_EQ(order, (std::vector<std::string>{"B3", "a4", "a1", "b0", "c5",
                                             "\xC3\xA4"
                                             "2"}));
  // FindByName returns the first match, which is the newest duplicate, and it compares
  // case-sensitively.
  EXPECT_EQ(list.FindByName("a")->Value, "4");
  EXPECT_EQ(list.FindByName("A"), nullptr);
  // Removing the newest "a" exposes the older one, value 1, and leaves five of the six nodes.
  list.Remove(list.FindByName("a"));
  EXPECT_EQ(list.FindByName("a")->Value, "1");
  EXPECT_EQ(list.Count(), 5u);
}

TEST(XmlLists, AddAllSortedMatchesAddSortedOneByOne) {
  const char* names[] = {"m", "a", "m", "z", "a", "b", "m"};
  AttributeList one, all;
  // Both lists start with an "m", so the batch's three "m" entries must land ahead of the existing
  // one in both lists.
  one.AddSorted(std::make_unique<Attribute>("m", "old"));
  all.AddSorted(std::make_unique<Attribute>("m", "old"));
  std::vector<std::unique_ptr<Attribute>> batch;
  int n = 0;
  for (const char* name : names) {
    one.AddSorted(std::make_unique<Attribute>(name, std::to_string(n)));
    batch.push_back(std::make_unique<Attribute>(name, std::to_string(n++)));
  }
  all.AddAllSorted(std::move(batch));
  EXPECT_EQ(Pairs(all), Pairs(one));
}

struct ReadCase {
  const char* text;
  std::size_t pos;
  std::vector<std::string> pairs;
  std::size_t stop;
};

TEST(XmlLists, ReadAttributes) {
  // The stop offset is where reading ended. In the tag case it is 25, the "/" after the skipped
  // blank. A ">" inside quotes does not end a value, and reading stops at "?" or at an unquoted
  // ">". An unterminated value runs to the end, a name starting with a digit reads nothing and
  // returns the start, and a start past the end returns the text's length.
  const ReadCase cases[] = {
      {"width=\"120\" height='80'", 0, {"height=80", "width=120"}, 23},
      {"<img src='a.jpg' alt='b' />", 4, {"alt=b", "src=a.jpg"}, 25},
      {"a = 'x>y' b='2'>rest", 0, {"a=x>y", "b=2"}, 15},
      {"k='1' k='2'", 0, {"k=2", "k=1"}, 11},
      {"fmt=\"##.#\" ?>", 0, {"fmt=##.#"}, 11},
      {"n='unterminated", 0, {"n=unterminated"}, 15},
      {"1bad='x'", 0, {}, 0},
      {"gr\xC3\xB6\xC3\x9F"
       "e='\xE2\x82\xAC'",
       0,
       {"gr\xC3\xB6\xC3\x9F"
        "e=\xE2\x82\xAC"},
       13},
      {"a='1'", 99, {}, 5},
  };
  for (const auto& c : cases) {
    AttributeList list;
    // The "stale" entry appears in no expected result, so ReadAttributes empties the list before
    // it reads.
    list.AddSorted(std::make_unique<Attribute>("stale", ""));
    EXPECT_EQ(list.ReadAttributes(c.text, c.pos), c.stop) << c.text;
    EXPECT_EQ(Pairs(list), c.pairs) << c.text;
  }
}

TEST(XmlLists, ReadAttributesStopsAtTheEndOfAView) {
  const std::string text = "a='1' b='2'";
  AttributeList list;
  // The view ends right after "b=", so b's value lies outside it and only a is read; the return is
  // the view's length, 8.
  EXPECT_EQ(list.ReadAttributes(std::string_view(text).substr(0, 8), 0), 8u);
  EXPECT_EQ(Pairs(list), (std::vector<std::string>{"a=1"}));
}

TEST(XmlLists, LookupsOutsideTheListAreEmpty) {
  AttributeList list;
  list.ReadAttributes("x='1'", 0);
  EXPECT_EQ(list.AttrValue("x"), "1");
  EXPECT_EQ(list.AttrValue("X"), "");
  EXPECT_EQ(list.NameAt(1), "");
  EXPECT_EQ(list.ValueAt(7), "");
  EXPECT_EQ(list.At(1), nullptr);
}

TEST(XmlLists, DisplayNames) {
  EXPECT_STREQ(AttrValueKindName(AttributeValueKind::Default), "Default");
  EXPECT_STREQ(AttrTypeName(AttributeType::NmTokens), "NMTOKENS");
  EXPECT_STREQ(AttrTypeName(AttributeType::Enumeration), "Enumeration");
  EXPECT_STREQ(DefaultDeclName(DefaultDeclaration::Required), "Required");
  EXPECT_STREQ(ElemContentKindName(ElementContentKind::Children), "Childs only");
  EXPECT_STREQ(AttrTypeName(static_cast<AttributeType>(11)), "");
  EXPECT_STREQ(ElemContentKindName(static_cast<ElementContentKind>(255)), "");
}

}  // namespace
}  // namespace lumivo

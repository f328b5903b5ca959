/*
 * Tests the linked list, whose nodes derive from ListNode and carry Prev, Next and Owner, while
 * the list keeps First, Last and Count. The list owns its nodes: Delete and Clear destroy them,
 * while Extract only unlinks. Named counts its destructions through an optional counter, Recording
 * logs each Notify, and ExpectConsistent walks the links forward. The free functions MoveUp,
 * MoveDown, MoveToTop and MoveToBottom reorder nodes and report whether anything moved.
 */
#include "gallery/link_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lumivo {
namespace {

struct Named : ListNode {
  // The counter lets a test tell a freeing Delete or Clear from an unlinking Extract.
  explicit Named(std::string n, int* freed = nullptr) : name(std::move(n)), freed_count(freed) {}
  ~Named() override {
    if (freed_count != nullptr) ++*freed_count;
  }
  std::string name;
  int* freed_count;
};

// Records every notification.
struct Recording : LinkList {
  void Notify(ListNode* node, ListNotification action) override {
    // Logs name:action as a number. Here 0 follows each insert, 2 follows an extract, and Delete
    // gives 2 and then 3.
    log.push_back(static_cast<Named*>(node)->name + ":" + std::to_string(static_cast<int>(action)));
  }
  std::vector<std::string> log;
};

std::string Names(const LinkList& list) {
  std::string out;
  for (Named* n : list.Nodes<Named>()) out += n->name;
  return out;
}

// Checks every invariant of the list from both ends.
void ExpectConsistent(const LinkList& list) {
  EXPECT_EQ(list.First == nullptr, list.Last == nullptr);
  EXPECT_EQ(list.IsEmpty(), list.Count == 0);
  int count = 0;
  const ListNode* prev = nullptr;
  for (const ListNode* n = list.First; n != nullptr; n = n->Next) {
    EXPECT_EQ(n->Prev, prev);
    EXPECT_EQ(n->Owner, &list);
    prev = n;
    ++count;
  }
  EXPECT_EQ(prev, list.Last);
  EXPECT_EQ(count, list.Count);
}

TEST(LinkList, InsertExtractDeleteKeepInvariantsAndNotify) {
  int freed = 0;
  Recording list;
  Named* a = static_cast<Named*>(list.Append(new Named("a", &freed)));
  Named* c = static_cast<Named*>(list.Append(new Named("c", &freed)));
  list.InsertAfter(a, new Named("b", &freed));
  // A null position inserts at the front.
  list.InsertAfter(nullptr, new Named("0", &freed));
  EXPECT_EQ(Names(list), "0abc");
  ExpectConsistent(list);

  EXPECT_EQ(list.NodeAt(1), a);
  // Out-of-range positions on either side give nullptr, and IndexOf counts from 0.
  EXPECT_EQ(list.NodeAt(list.Count), nullptr);
  EXPECT_EQ(list.NodeAt(-1), nullptr);
  EXPECT_EQ(list.IndexOf(c), 3);
  // A null node is not inserted.
  EXPECT_EQ(list.InsertAfter(a, nullptr), nullptr);

  // Extract clears the node's links and owner without freeing it, so a is deleted by hand at the
  // end.
  list.Extract(a);
  EXPECT_EQ(a->Owner, nullptr);
  EXPECT_EQ(a->Next, nullptr);
  EXPECT_EQ(a->Prev, nullptr);
  EXPECT_EQ(list.IndexOf(a), -1);
  EXPECT_EQ(Names(list), "0bc");
  ExpectConsistent(list);

  list.Delete(c);
  EXPECT_EQ(freed, 1);
  EXPECT_EQ(Names(list), "0b");
  ExpectConsistent(list);
  EXPECT_EQ(list.log, (std::vector<std::string>{"a:0", "c:0", "b:0", "0:0", "a:2", "c:2", "c:3"}));

  // Clear frees the two remaining nodes (freed goes from 1 to 3) without notifying.
  list.Clear();
  EXPECT_EQ(freed, 3);
  EXPECT_EQ(list.log.size(), 7u) << "Clear does not notify";
  ExpectConsistent(list);
  delete a;
}

TEST(LinkList, DeleteOnlyNodeAndForeignNodes) {
  LinkList list, other;
  ListNode* only = list.Append(new Named("x"));
  ListNode* foreign = other.Append(new Named("y"));
  EXPECT_EQ(list.IndexOf(foreign), -1);
  // Extract and Delete ignore a node owned by another list, which keeps its count of 1; null nodes
  // are ignored too.
  list.Extract(foreign);
  list.Delete(foreign);
  EXPECT_EQ(other.Count, 1);
  ExpectConsistent(other);
  list.Delete(only);
  EXPECT_EQ(list.First, nullptr);
  EXPECT_EQ(list.Last, nullptr);
  EXPECT_EQ(list.Count, 0);
  list.Delete(nullptr);
  list.Extract(nullptr);
}

TEST(LinkList, IterationYieldsRunningIndex) {
  LinkList list;
  for (const char* n : {"a", "b", "c"}) list.Append(new Named(n));
  std::string seen;
  auto range = list.Nodes<Named>();
  for (auto it = range.begin(); it != range.end(); ++it) {
    // Index() is the zero-based position while iterating.
    seen += std::to_string(it.Index()) + (*it)->name;
  }
  EXPECT_EQ(seen, "0a1b2c");
}

struct MoveCase {
  const char* name;
  std::string selection;  // names of the selected nodes
  std::string expected;
  bool changed;
};

TEST(LinkList, Moves) {
  const MoveCase cases[] = {
      {"up", "c", "acbde", true},         {"up first", "a", "abcde", false},
      {"down", "b", "acbde", true},       {"down last", "e", "abcde", false},
      {"top", "db", "bdace", true},       {"top already", "ab", "abcde", false},
      {"bottom", "bd", "acebd", true},    {"bottom already", "de", "abcde", false},
      {"top single", "e", "eabcd", true}, {"bottom all", "edcba", "abcde", false},
  };
  for (const MoveCase& c : cases) {
    LinkList list;
    for (char n : std::string("abcde")) list.Append(new Named(std::string(1, n)));
    // Nodes are picked in the order the case names them; "db" still lands as "bd", so MoveToTop
    // keeps list order.
    std::vector<ListNode*> selected;
    for (char s : c.selection) {
      for (Named* n : list.Nodes<Named>()) {
        if (n->name == std::string(1, s)) selected.push_back(n);
      }
    }
    const std::string kind = c.name;
    bool changed = false;
    if (kind.starts_with("up")) changed = MoveUp(list, selected[0]);
    if (kind.starts_with("down")) changed = MoveDown(list, selected[0]);
    if (kind.starts_with("top")) changed = MoveToTop(list, selected);
    if (kind.starts_with("bottom")) changed = MoveToBottom(list, selected);
    EXPECT_EQ(Names(list), c.expected) << c.name;
    EXPECT_EQ(changed, c.changed) << c.name;
    ExpectConsistent(list);
  }
}

}  // namespace
}  // namespace lumivo

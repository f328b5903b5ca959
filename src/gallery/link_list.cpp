/*
 * Implements the intrusive owning list and the moves that reorder its nodes. Every insertion and
 * removal goes through InsertAfter and Extract, which keep First, Last, Count and each node's
 * Owner in step and call Notify so a derived list can follow the changes. The multi-node moves
 * take a snapshot of the order before and after, so their result tells whether anything actually
 * moved.
 */
#include "gallery/link_list.h"

#include <algorithm>

namespace lumivo {

LinkList::~LinkList() { Clear(); }

void LinkList::Notify(ListNode*, ListNotification) {}

std::int32_t LinkList::CompareNodes(ListNode*, ListNode*) { return 0; }

ListNode* LinkList::NodeAt(int index) const {
  if (index < 0 || index >= Count) return nullptr;
  ListNode* node = First;
  while (index-- > 0) node = node->Next;
  return node;
}

int LinkList::IndexOf(const ListNode* node) const {
  // The Owner check answers -1 for nodes of other lists without walking.
  if (node == nullptr || node->Owner != this) return -1;
  int index = 0;
  for (const ListNode* n = First; n != nullptr; n = n->Next, ++index) {
    if (n == node) return index;
  }
  return -1;
}

ListNode* LinkList::Append(ListNode* node) { return InsertAfter(Last, node); }

ListNode* LinkList::InsertAfter(ListNode* after, ListNode* node) {
  if (node == nullptr) return nullptr;
  node->Prev = after;
  // With after null the node goes in front of the old First; on an empty list it becomes both
  // First and Last.
  node->Next = after != nullptr ? after->Next : First;
  if (node->Next != nullptr) {
    node->Next->Prev = node;
  } else {
    Last = node;
  }
  if (after != nullptr) {
    after->Next = node;
  } else {
    First = node;
  }
  node->Owner = this;
  ++Count;
  Notify(node, ListNotification::Added);
  return node;
}

void LinkList::Extract(ListNode* node) {
  if (node == nullptr || node->Owner != this) return;
  if (node->Prev != nullptr) {
    node->Prev->Next = node->Next;
  } else {
    First = node->Next;
  }
  if (node->Next != nullptr) {
    node->Next->Prev = node->Prev;
  } else {
    Last = node->Prev;
  }
  node->Next = nullptr;
  node->Prev = nullptr;
  node->Owner = nullptr;
  --Count;
  // Notified after the links are cleared, so the node handed over is already unlinked.
  Notify(node, ListNotification::Extracted);
}

void LinkList::Delete(ListNode* node) {
  if (node == nullptr || node->Owner != this) return;
  // Extract already reports Extracted; Deleted follows before the memory is freed.
  Extract(node);
  Notify(node, ListNotification::Deleted);
  delete node;
}

void LinkList::Clear() {
  ListNode* node = First;
  // The list is emptied before anything is freed, so a node destructor that inspects its former
  // list sees it empty; the freed nodes' own links are not reset.
  First = nullptr;
  Last = nullptr;
  Count = 0;
  while (node != nullptr) {
    ListNode* next = node->Next;
    delete node;
    node = next;
  }
}

bool MoveUp(LinkList& list, ListNode* node) {
  if (node == nullptr || node->Owner != &list || node->Prev == nullptr) return false;
  // Example: in A B C, MoveUp(C) takes before = A, and reinserting after A gives A C B; for the
  // second node before is null and the node goes to the front.
  ListNode* before = node->Prev->Prev;
  list.Extract(node);
  list.InsertAfter(before, node);
  return true;
}

bool MoveDown(LinkList& list, ListNode* node) {
  if (node == nullptr || node->Owner != &list || node->Next == nullptr) return false;
  // Example: in A B C, MoveDown(A) reinserts A after B, giving B A C.
  ListNode* after = node->Next;
  list.Extract(node);
  list.InsertAfter(after, node);
  return true;
}

namespace {

std::vector<ListNode*> Order(const LinkList& list) {
  std::vector<ListNode*> order;
  order.reserve(list.Count);
  for (ListNode* n : list.Nodes()) order.push_back(n);
  return order;
}

// The selected nodes that belong to the list, in list order, each once.
std::vector<ListNode*> InListOrder(const LinkList& list, const std::vector<ListNode*>& selected) {
  std::vector<ListNode*> wanted;
  for (ListNode* n : selected) {
    if (n != nullptr && n->Owner == &list) wanted.push_back(n);
  }
  // Sorted by address only so that unique and binary_search work; the walk below restores list
  // order.
  std::sort(wanted.begin(), wanted.end());
  wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
  std::vector<ListNode*> ordered;
  for (ListNode* n : list.Nodes()) {
    if (std::binary_search(wanted.begin(), wanted.end(), n)) ordered.push_back(n);
  }
  return ordered;
}

}  // namespace

bool MoveToTop(LinkList& list, const std::vector<ListNode*>& selected) {
  const std::vector<ListNode*> before = Order(list);
  ListNode* previous = nullptr;
  for (ListNode* n : InListOrder(list, selected)) {
    // Example: A B C D with {D, B} selected: B goes to the front, then D behind B, giving B D A C.
    list.Extract(n);
    list.InsertAfter(previous, n);
    previous = n;
  }
  // Comparing snapshots makes a selection already at the top answer false, though Extract and
  // InsertAfter still sent their notifications.
  return Order(list) != before;
}

bool MoveToBottom(LinkList& list, const std::vector<ListNode*>& selected) {
  const std::vector<ListNode*> before = Order(list);
  const std::vector<ListNode*> ordered = InListOrder(list, selected);
  ListNode* taken_before = nullptr;
  // Walks the selection backwards: the last selected node is appended, and each earlier one goes
  // right before the node placed just before it. Example: A B C D with {A, C}: C appended gives A
  // B D C, then A after D gives B D A C.
  for (auto it = ordered.rbegin(); it != ordered.rend(); ++it) {
    ListNode* n = *it;
    list.Extract(n);
    if (taken_before == nullptr) {
      list.Append(n);
    } else {
      list.InsertAfter(taken_before->Prev, n);
    }
    taken_before = n;
  }
  return Order(list) != before;
}

}  // namespace lumivo

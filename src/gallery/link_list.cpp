#include "gallery/link_list.h"

#include <algorithm>

namespace lumivo {

TLinkList::~TLinkList() { Clear(); }

void TLinkList::Notify(TListNode*, TListNotification) {}

std::int32_t TLinkList::CompareNodes(TListNode*, TListNode*) { return 0; }

TListNode* TLinkList::NodeAt(int index) const {
  if (index < 0 || index >= Count) return nullptr;
  TListNode* node = First;
  while (index-- > 0) node = node->Next;
  return node;
}

int TLinkList::IndexOf(const TListNode* node) const {
  if (node == nullptr || node->Owner != this) return -1;
  int index = 0;
  for (const TListNode* n = First; n != nullptr; n = n->Next, ++index) {
    if (n == node) return index;
  }
  return -1;
}

TListNode* TLinkList::Append(TListNode* node) { return InsertAfter(Last, node); }

TListNode* TLinkList::InsertAfter(TListNode* after, TListNode* node) {
  if (node == nullptr) return nullptr;
  node->Prev = after;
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
  Notify(node, naAdded);
  return node;
}

void TLinkList::Extract(TListNode* node) {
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
  Notify(node, naExtracted);
}

void TLinkList::Delete(TListNode* node) {
  if (node == nullptr || node->Owner != this) return;
  Extract(node);
  Notify(node, naDeleted);
  delete node;
}

void TLinkList::Clear() {
  TListNode* node = First;
  First = nullptr;
  Last = nullptr;
  Count = 0;
  while (node != nullptr) {
    TListNode* next = node->Next;
    delete node;
    node = next;
  }
}

bool MoveUp(TLinkList& list, TListNode* node) {
  if (node == nullptr || node->Owner != &list || node->Prev == nullptr) return false;
  TListNode* before = node->Prev->Prev;
  list.Extract(node);
  list.InsertAfter(before, node);
  return true;
}

bool MoveDown(TLinkList& list, TListNode* node) {
  if (node == nullptr || node->Owner != &list || node->Next == nullptr) return false;
  TListNode* after = node->Next;
  list.Extract(node);
  list.InsertAfter(after, node);
  return true;
}

namespace {

std::vector<TListNode*> Order(const TLinkList& list) {
  std::vector<TListNode*> order;
  order.reserve(list.Count);
  for (TListNode* n : list.Nodes()) order.push_back(n);
  return order;
}

// The selected nodes that belong to the list, in list order, each once.
std::vector<TListNode*> InListOrder(const TLinkList& list,
                                    const std::vector<TListNode*>& selected) {
  std::vector<TListNode*> wanted;
  for (TListNode* n : selected) {
    if (n != nullptr && n->Owner == &list) wanted.push_back(n);
  }
  std::sort(wanted.begin(), wanted.end());
  wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
  std::vector<TListNode*> ordered;
  for (TListNode* n : list.Nodes()) {
    if (std::binary_search(wanted.begin(), wanted.end(), n)) ordered.push_back(n);
  }
  return ordered;
}

}  // namespace

bool MoveToTop(TLinkList& list, const std::vector<TListNode*>& selected) {
  const std::vector<TListNode*> before = Order(list);
  TListNode* previous = nullptr;
  for (TListNode* n : InListOrder(list, selected)) {
    list.Extract(n);
    list.InsertAfter(previous, n);
    previous = n;
  }
  return Order(list) != before;
}

bool MoveToBottom(TLinkList& list, const std::vector<TListNode*>& selected) {
  const std::vector<TListNode*> before = Order(list);
  const std::vector<TListNode*> ordered = InListOrder(list, selected);
  TListNode* taken_before = nullptr;
  for (auto it = ordered.rbegin(); it != ordered.rend(); ++it) {
    TListNode* n = *it;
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

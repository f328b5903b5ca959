#pragma once

#include <cstdint>
#include <iterator>
#include <vector>

namespace lumivo {

class TLinkList;

// Base of every list element. A node is linked into at most one list; Owner is null while it is
// unlinked. Destroying a node does not unlink it: unlink it first (TLinkList::Delete) or let its
// list free it (TLinkList::Clear).
class TListNode {
 public:
  TListNode() = default;
  TListNode(const TListNode&) = delete;
  TListNode& operator=(const TListNode&) = delete;
  virtual ~TListNode() = default;

  TListNode* Next = nullptr;
  TListNode* Prev = nullptr;
  TLinkList* Owner = nullptr;
};

enum TListNotification : std::uint8_t { naAdded = 0, naExtracted = 2, naDeleted = 3 };

// Walks the nodes of a list from First to Last, handing them out as T*. The list must not be
// changed while a walk is under way.
template <class T>
class TListIterator {
 public:
  using iterator_category = std::forward_iterator_tag;
  using value_type = T*;
  using difference_type = std::ptrdiff_t;
  using pointer = T**;
  using reference = T*;

  TListIterator() = default;
  explicit TListIterator(TListNode* node) : node_(node) {}
  T* operator*() const { return static_cast<T*>(node_); }
  TListIterator& operator++() {
    node_ = node_->Next;
    ++index_;
    return *this;
  }
  TListIterator operator++(int) {
    TListIterator old = *this;
    ++*this;
    return old;
  }
  // Running position of the current node, counted from 0 at First.
  int Index() const { return index_; }
  friend bool operator==(const TListIterator& a, const TListIterator& b) {
    return a.node_ == b.node_;
  }

 private:
  TListNode* node_ = nullptr;
  int index_ = 0;
};

template <class T>
struct TListRange {
  TListNode* first;
  TListIterator<T> begin() const { return TListIterator<T>(first); }
  TListIterator<T> end() const { return TListIterator<T>(); }
};

// Intrusive doubly linked list that owns its nodes: destroying the list frees them all. It is
// itself a node, so lists can be nested. Invariants: First is null exactly when Last is null and
// Count is 0; Next from First reaches Last in Count steps; Prev mirrors Next; every linked node's
// Owner is this list. Every operation given a null node does nothing.
class TLinkList : public TListNode {
 public:
  TLinkList() = default;
  ~TLinkList() override;

  TListNode* First = nullptr;
  TListNode* Last = nullptr;
  std::int32_t Count = 0;

  // Called after a node was linked (naAdded), after it was unlinked (naExtracted) and, in
  // Delete, between unlinking and freeing (naDeleted). Does nothing here.
  virtual void Notify(TListNode* node, TListNotification action);
  // Kept for derived lists; the base answers 0 and no operation of the list calls it.
  virtual std::int32_t CompareNodes(TListNode* a, TListNode* b);

  bool IsEmpty() const { return First == nullptr; }
  // Null for a negative index or one not below Count.
  TListNode* NodeAt(int index) const;
  // Position of the node, -1 when it is not linked into this list.
  int IndexOf(const TListNode* node) const;
  // InsertAfter(Last, node).
  TListNode* Append(TListNode* node);
  // Links node directly behind after, or at the front when after is null; takes ownership.
  // Returns node. The node must not be linked into any list.
  TListNode* InsertAfter(TListNode* after, TListNode* node);
  // Unlinks the node and hands ownership back to the caller.
  void Extract(TListNode* node);
  // Unlinks and frees the node.
  void Delete(TListNode* node);
  // Frees every node without notification.
  void Clear();

  template <class T = TListNode>
  TListRange<T> Nodes() const {
    return TListRange<T>{First};
  }
};

// Moves that the picture list's editing commands are made of. Each answers whether the order
// changed. Nodes not linked into `list` are ignored.
bool MoveUp(TLinkList& list, TListNode* node);
bool MoveDown(TLinkList& list, TListNode* node);
// The selected nodes go to the front (or the end) of the list, keeping their relative order.
bool MoveToTop(TLinkList& list, const std::vector<TListNode*>& selected);
bool MoveToBottom(TLinkList& list, const std::vector<TListNode*>& selected);

}  // namespace lumivo

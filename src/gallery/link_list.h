#pragma once

#include <cstdint>
#include <iterator>
#include <vector>

namespace lumivo {

class LinkList;

// Base of every list element. A node is linked into at most one list; Owner is null while it is
// unlinked. Destroying a node does not unlink it: unlink it first (LinkList::Delete) or let its
// list free it (LinkList::Clear).
class ListNode {
 public:
  ListNode() = default;
  ListNode(const ListNode&) = delete;
  ListNode& operator=(const ListNode&) = delete;
  virtual ~ListNode() = default;

  ListNode* Next = nullptr;
  ListNode* Prev = nullptr;
  LinkList* Owner = nullptr;
};

enum class ListNotification : std::uint8_t { Added = 0, Extracted = 2, Deleted = 3 };

// Walks the nodes of a list from First to Last, handing them out as T*. The list must not be
// changed while a walk is under way.
template <class T>
class ListIterator {
 public:
  using iterator_category = std::forward_iterator_tag;
  using value_type = T*;
  using difference_type = std::ptrdiff_t;
  using pointer = T**;
  using reference = T*;

  ListIterator() = default;
  explicit ListIterator(ListNode* node) : node_(node) {}
  T* operator*() const { return static_cast<T*>(node_); }
  ListIterator& operator++() {
    node_ = node_->Next;
    ++index_;
    return *this;
  }
  ListIterator operator++(int) {
    ListIterator old = *this;
    ++*this;
    return old;
  }
  // Running position of the current node, counted from 0 at First.
  int Index() const { return index_; }
  friend bool operator==(const ListIterator& a, const ListIterator& b) {
    return a.node_ == b.node_;
  }

 private:
  ListNode* node_ = nullptr;
  int index_ = 0;
};

template <class T>
struct ListRange {
  ListNode* first;
  ListIterator<T> begin() const { return ListIterator<T>(first); }
  ListIterator<T> end() const { return ListIterator<T>(); }
};

// Intrusive doubly linked list that owns its nodes: destroying the list frees them all. It is
// itself a node, so lists can be nested. Invariants: First is null exactly when Last is null and
// Count is 0; Next from First reaches Last in Count steps; Prev mirrors Next; every linked node's
// Owner is this list. Every operation given a null node does nothing.
class LinkList : public ListNode {
 public:
  LinkList() = default;
  ~LinkList() override;

  ListNode* First = nullptr;
  ListNode* Last = nullptr;
  std::int32_t Count = 0;

  // Called after a node was linked (ListNotification::Added), after it was unlinked
  // (ListNotification::Extracted) and, in Delete, between unlinking and freeing
  // (ListNotification::Deleted). Does nothing here.
  virtual void Notify(ListNode* node, ListNotification action);
  // Kept for derived lists; the base answers 0 and no operation of the list calls it.
  virtual std::int32_t CompareNodes(ListNode* a, ListNode* b);

  bool IsEmpty() const { return First == nullptr; }
  // Null for a negative index or one not below Count.
  ListNode* NodeAt(int index) const;
  // Position of the node, -1 when it is not linked into this list.
  int IndexOf(const ListNode* node) const;
  // InsertAfter(Last, node).
  ListNode* Append(ListNode* node);
  // Links node directly behind after, or at the front when after is null; takes ownership.
  // Returns node. The node must not be linked into any list.
  ListNode* InsertAfter(ListNode* after, ListNode* node);
  // Unlinks the node and hands ownership back to the caller.
  void Extract(ListNode* node);
  // Unlinks and frees the node.
  void Delete(ListNode* node);
  // Frees every node without notification.
  void Clear();

  template <class T = ListNode>
  ListRange<T> Nodes() const {
    return ListRange<T>{First};
  }
};

// Moves that the picture list's editing commands are made of. Each answers whether the order
// changed. Nodes not linked into `list` are ignored.
bool MoveUp(LinkList& list, ListNode* node);
bool MoveDown(LinkList& list, ListNode* node);
// The selected nodes go to the front (or the end) of the list, keeping their relative order.
bool MoveToTop(LinkList& list, const std::vector<ListNode*>& selected);
bool MoveToBottom(LinkList& list, const std::vector<ListNode*>& selected);

}  // namespace lumivo

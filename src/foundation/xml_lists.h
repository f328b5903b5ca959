#pragma once

// Name/value objects of the XML scanner: attributes of a tag and the declarations collected from a
// document type declaration. Every list owns its objects; removing an object or clearing or
// destroying the list frees it. Pointers handed out stay valid until the object is removed.
// All names and values are UTF-8.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lumivo {

// How an attribute got its value.
enum TAttrValueKind : std::uint8_t {
  avNormal = 0,   // given in the tag
  avImplied = 1,  // declared #IMPLIED
  avFixed = 2,    // declared #FIXED; the value is forced to the declared one
  avDefault = 3,  // added from the declared default value
};

// Declared attribute type.
enum TAttrType : std::uint8_t {
  atUnknown = 0,
  atCData = 1,
  atId = 2,
  atIdRef = 3,
  atIdRefs = 4,
  atEntity = 5,
  atEntities = 6,
  atNmToken = 7,
  atNmTokens = 8,
  atNotation = 9,
  atEnumeration = 10,
};

// Default declaration of an attribute.
enum TDefaultDecl : std::uint8_t {
  ddDefault = 0,  // a default value only
  ddRequired = 1,
  ddImplied = 2,
  ddFixed = 3,
};

// Content kind of a declared element.
enum TElemContentKind : std::uint8_t {
  ecEmpty = 0,
  ecAny = 1,
  ecChildren = 2,
  ecMixed = 3,
};

// Display names ("Normal", "CDATA", "Required", "Childs only", ...); "" for values out of range.
const char* AttrValueKindName(int kind);
const char* AttrTypeName(int type);
const char* DefaultDeclName(int decl);
const char* ElemContentKindName(int kind);

class TNvpNode {
 public:
  TNvpNode() = default;
  TNvpNode(std::string name, std::string value) : Name(std::move(name)), Value(std::move(value)) {}
  virtual ~TNvpNode() = default;

  std::string Name;
  std::string Value;
};

// A list of owned `T` (anything with a `Name` member) kept in ascending byte order of names;
// duplicate names are allowed.
template <class T>
class TNvpListOf {
 public:
  TNvpListOf() = default;
  TNvpListOf(const TNvpListOf&) = delete;
  TNvpListOf& operator=(const TNvpListOf&) = delete;
  TNvpListOf(TNvpListOf&&) noexcept = default;
  TNvpListOf& operator=(TNvpListOf&&) noexcept = default;
  virtual ~TNvpListOf() = default;

  // Inserts after the last entry whose name is smaller; an entry with an equal name gets the new
  // one in front of it. Takes ownership; returns the inserted object.
  T* AddSorted(std::unique_ptr<T> node) {
    T* raw = node.get();
    items_.insert(LowerBound(raw->Name), std::move(node));
    return raw;
  }

  // Binary search by exact (byte-wise) name: the first entry with that name, or nullptr.
  T* FindByName(std::string_view name) const {
    auto it = LowerBound(name);
    return it != items_.end() && (*it)->Name == name ? it->get() : nullptr;
  }

  // The same as AddSorted of each node in turn, in O(n log n) for the whole batch.
  void AddAllSorted(std::vector<std::unique_ptr<T>> nodes) {
    std::reverse(nodes.begin(), nodes.end());  // later equal names go in front
    std::stable_sort(nodes.begin(), nodes.end(), Less);
    std::vector<std::unique_ptr<T>> merged;
    merged.reserve(items_.size() + nodes.size());
    std::merge(std::make_move_iterator(nodes.begin()), std::make_move_iterator(nodes.end()),
               std::make_move_iterator(items_.begin()), std::make_move_iterator(items_.end()),
               std::back_inserter(merged), Less);
    items_ = std::move(merged);
  }

  // Removes and frees `node`; does nothing when it is not in the list.
  void Remove(const T* node) {
    if (!node) return;
    for (auto it = LowerBound(node->Name); it != items_.end() && (*it)->Name == node->Name; ++it) {
      if (it->get() == node) {
        items_.erase(it);
        return;
      }
    }
  }

  void Clear() { items_.clear(); }
  std::size_t Count() const { return items_.size(); }
  bool Empty() const { return items_.empty(); }
  // The index-th object in list order; nullptr when the index is outside the list.
  T* At(std::size_t index) const { return index < items_.size() ? items_[index].get() : nullptr; }

  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  static bool Less(const std::unique_ptr<T>& a, const std::unique_ptr<T>& b) {
    return a->Name < b->Name;
  }
  auto LowerBound(std::string_view name) const {
    return std::lower_bound(items_.begin(), items_.end(), name,
                            [](const std::unique_ptr<T>& p, std::string_view n) {
                              return std::string_view(p->Name) < n;
                            });
  }

  std::vector<std::unique_ptr<T>> items_;
};

using TNvpList = TNvpListOf<TNvpNode>;

class TAttr : public TNvpNode {
 public:
  using TNvpNode::TNvpNode;
  TAttrValueKind ValueKind = avNormal;
  TAttrType AttrType = atUnknown;
};

// The attributes of one tag, processing instruction or XML declaration, ordered by name (not by
// their position in the tag).
class TAttrList : public TNvpListOf<TAttr> {
 public:
  // Clears the list and reads name="value" pairs (single or double quotes) from `text` starting at
  // `pos`, until a NUL, a ">" or the end of `text`; values are taken raw (no references resolved).
  // A character that cannot begin a name where one is expected (the "/" of an empty-element tag,
  // the "?" of "?>") stops the walk. Returns the index where the walk stopped.
  std::size_t ReadAttributes(std::string_view text, std::size_t pos);

  // Same walk on a NUL-terminated text; returns the stop position.
  const char* ReadAttributes(const char* pos);

  // The walk of ReadAttributes without sorting: appends the raw attributes to `out` in the order of
  // the tag. `end` bounds the text besides its NUL (nullptr: the NUL alone).
  static const char* ScanAttributes(const char* pos, const char* end,
                                    std::vector<std::unique_ptr<TAttr>>& out);

  // Value of the attribute with exactly this name; "" when there is none.
  std::string AttrValue(std::string_view name) const;
  // Name or value of the index-th attribute in list order; "" outside the list.
  std::string NameAt(std::size_t index) const;
  std::string ValueAt(std::size_t index) const;
};

// A declared attribute: Name is the attribute name, Value the declared default or fixed value.
class TAttrDef : public TNvpNode {
 public:
  using TNvpNode::TNvpNode;
  std::string TypeDef;   // the enumeration's members, blanks removed
  std::string Notation;  // the notation list, blanks removed
  TAttrType AttrType = atUnknown;
  TDefaultDecl DefaultDecl = ddDefault;
};

// A declared element with its declared attributes.
class TElemDef : public TNvpListOf<TAttrDef> {
 public:
  std::string Name;  // the element name
  TElemContentKind ContentKind = ecAny;
  std::string ContentModel;  // blanks removed
};

using TElemList = TNvpListOf<TElemDef>;

// Name, and Value = replacement text (empty for an external entity).
class TEntityDef : public TNvpNode {
 public:
  using TNvpNode::TNvpNode;
  std::string SystemId;
  std::string PublicId;
  std::string NotationName;  // after NDATA
  bool External = false;     // declared with SYSTEM or PUBLIC
};

// Name, and Value = system identifier.
class TNotationDef : public TNvpNode {
 public:
  using TNvpNode::TNvpNode;
  std::string PublicId;
};

}  // namespace lumivo

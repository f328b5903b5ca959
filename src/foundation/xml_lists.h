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
enum class AttributeValueKind : std::uint8_t {
  Normal = 0,   // given in the tag
  Implied = 1,  // declared #IMPLIED
  Fixed = 2,    // declared #FIXED; the value is forced to the declared one
  Default = 3,  // added from the declared default value
};

// Declared attribute type.
enum class AttributeType : std::uint8_t {
  Unknown = 0,
  CData = 1,
  Id = 2,
  IdRef = 3,
  IdRefs = 4,
  Entity = 5,
  Entities = 6,
  NmToken = 7,
  NmTokens = 8,
  Notation = 9,
  Enumeration = 10,
};

// Default declaration of an attribute.
enum class DefaultDeclaration : std::uint8_t {
  Default = 0,  // a default value only
  Required = 1,
  Implied = 2,
  Fixed = 3,
};

// Content kind of a declared element.
enum class ElementContentKind : std::uint8_t {
  Empty = 0,
  Any = 1,
  Children = 2,
  Mixed = 3,
};

// Display names ("Normal", "CDATA", "Required", "Childs only", ...); "" for values out of range.
const char* AttrValueKindName(AttributeValueKind kind);
const char* AttrTypeName(AttributeType type);
const char* DefaultDeclName(DefaultDeclaration decl);
const char* ElemContentKindName(ElementContentKind kind);

class NvpNode {
 public:
  NvpNode() = default;
  NvpNode(std::string name, std::string value) : Name(std::move(name)), Value(std::move(value)) {}
  virtual ~NvpNode() = default;

  std::string Name;
  std::string Value;
};

// A list of owned `T` (anything with a `Name` member) kept in ascending byte order of names;
// duplicate names are allowed.
template <class T>
class NvpListOf {
 public:
  NvpListOf() = default;
  NvpListOf(const NvpListOf&) = delete;
  NvpListOf& operator=(const NvpListOf&) = delete;
  NvpListOf(NvpListOf&&) noexcept = default;
  NvpListOf& operator=(NvpListOf&&) noexcept = default;
  virtual ~NvpListOf() = default;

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

using NvpList = NvpListOf<NvpNode>;

class Attribute : public NvpNode {
 public:
  using NvpNode::NvpNode;
  AttributeValueKind ValueKind = AttributeValueKind::Normal;
  AttributeType AttrType = AttributeType::Unknown;
};

// The attributes of one tag, processing instruction or XML declaration, ordered by name (not by
// their position in the tag).
class AttributeList : public NvpListOf<Attribute> {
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
                                    std::vector<std::unique_ptr<Attribute>>& out);

  // Value of the attribute with exactly this name; "" when there is none.
  std::string AttrValue(std::string_view name) const;
  // Name or value of the index-th attribute in list order; "" outside the list.
  std::string NameAt(std::size_t index) const;
  std::string ValueAt(std::size_t index) const;
};

// A declared attribute: Name is the attribute name, Value the declared default or fixed value.
class AttributeDefinition : public NvpNode {
 public:
  using NvpNode::NvpNode;
  std::string TypeDef;   // the enumeration's members, blanks removed
  std::string Notation;  // the notation list, blanks removed
  AttributeType AttrType = AttributeType::Unknown;
  DefaultDeclaration DefaultDecl = DefaultDeclaration::Default;
};

// A declared element with its declared attributes.
class ElementDefinition : public NvpListOf<AttributeDefinition> {
 public:
  std::string Name;  // the element name
  ElementContentKind ContentKind = ElementContentKind::Any;
  std::string ContentModel;  // blanks removed
};

using ElementList = NvpListOf<ElementDefinition>;

// Name, and Value = replacement text (empty for an external entity).
class EntityDefinition : public NvpNode {
 public:
  using NvpNode::NvpNode;
  std::string SystemId;
  std::string PublicId;
  std::string NotationName;  // after NDATA
  bool External = false;     // declared with SYSTEM or PUBLIC
};

// Name, and Value = system identifier.
class NotationDefinition : public NvpNode {
 public:
  using NvpNode::NvpNode;
  std::string PublicId;
};

}  // namespace lumivo

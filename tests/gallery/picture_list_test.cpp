/*
 * Tests PictureList, which owns pictures through unique_ptr, keeps them in rows and lets each
 * picture reach its neighbours. Each change is reported to one PictureListObserver as an about-to
 * call followed by a done call, in the way QAbstractItemModel's begin and end calls are paired.
 * Pictures are told apart by single-letter captions. RecordingObserver logs every call as text for
 * exact comparison. MirrorObserver rebuilds the order only from the notifications and compares it
 * with the list after each change. Each notification case runs against both observers, and a
 * seeded random run drives hundreds of changes through the mirror.
 */
#include "gallery/picture_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "gallery/picture.h"
#include "gallery/picture_list_observer.h"

namespace lumivo {
namespace {

std::unique_ptr<Picture> Named(const std::string& name) {
  // The picture belongs to no gallery, and its caption is all the tests use to identify it.
  auto picture = std::make_unique<Picture>(nullptr);
  picture->caption = name;
  return picture;
}

PictureList& Fill(PictureList& list, const std::string& names) {
  for (const char n : names) list.Append(Named(std::string(1, n)));
  return list;
}

std::string Names(const PictureList& list) {
  std::string out;
  for (const Picture* p : list.Images()) out += p->caption;
  return out;
}

Picture* Find(const PictureList& list, char name) {
  for (Picture* p : list.Images()) {
    if (p->caption == std::string(1, name)) return p;
  }
  return nullptr;
}

std::vector<Picture*> FindAll(const PictureList& list, const std::string& names) {
  std::vector<Picture*> found;
  // Keeps the requested order and duplicates, and holds nullptr for any name not found.
  for (const char n : names) found.push_back(Find(list, n));
  return found;
}

// Every row leads to its picture and back, and the neighbours agree with the rows.
void ExpectConsistent(const PictureList& list) {
  EXPECT_EQ(list.IsEmpty(), list.Count() == 0);
  int row = 0;
  for (const Picture* p : list.Images()) {
    EXPECT_EQ(list.ImageAt(row), p);
    EXPECT_EQ(list.IndexOf(p), row);
    // Rows -1 and Count() give nullptr, so the first picture must have no previous and the last no
    // next.
    EXPECT_EQ(p->PrevInList(), list.ImageAt(row - 1));
    EXPECT_EQ(p->NextInList(), list.ImageAt(row + 1));
    ++row;
  }
  EXPECT_EQ(row, list.Count());
  EXPECT_EQ(list.ImageAt(-1), nullptr);
  EXPECT_EQ(list.ImageAt(list.Count()), nullptr);
}

// Writes down every call as text, e.g. "insert? 1-1", "insert 1-1".
class RecordingObserver : public PictureListObserver {
 public:
  void RowsAboutToBeInserted(int first, int last) override { Add("insert?", first, last); }
  void RowsInserted(int first, int last) override { Add("insert", first, last); }
  void RowsAboutToBeRemoved(int first, int last) override { Add("remove?", first, last); }
  void RowsRemoved(int first, int last) override { Add("remove", first, last); }
  void RowsAboutToBeMoved(int first, int last, int destination) override {
    Add("move?", first, last, destination);
  }
  void RowsMoved(int first, int last, int destination) override {
    Add("move", first, last, destination);
  }
  void AboutToBeReordered() override { log.push_back("reorder?"); }
  void Reordered() override { log.push_back("reorder"); }
  void RowChanged(int row) override { log.push_back("changed " + std::to_string(row)); }
  void AboutToBeReset() override { log.push_back("reset?"); }
  void Reset() override { log.push_back("reset"); }

  std::vector<std::string> log;

 private:
  void Add(const char* what, int first, int last, int destination = -1) {
    std::string entry =
        std::string(what) + " " + std::to_string(first) + "-" + std::to_string(last);
    // A destination of -1 means none, and it is left out of the text.
    if (destination >= 0) entry += " to " + std::to_string(destination);
    log.push_back(entry);
  }
};

// Keeps its own copy of the order only from what it is told, applying each change the way
// QAbstractItemModel does, and checks after every change that the copy matches the list.
class MirrorObserver : public PictureListObserver {
 public:
  explicit MirrorObserver(const PictureList& list)
      : list_(list), rows_(list.Images().begin(), list.Images().end()) {}

  void RowsAboutToBeInserted(int first, int last) override { Begin(first, last); }
  void RowsInserted(int first, int last) override {
    End(first, last);
    // When RowsInserted arrives the list is already changed, so each new picture is read from its
    // row.
    for (int row = first; row <= last; ++row) rows_.insert(rows_.begin() + row, list_.ImageAt(row));
    Check();
  }
  void RowsAboutToBeRemoved(int first, int last) override { Begin(first, last); }
  void RowsRemoved(int first, int last) override {
    End(first, last);
    rows_.erase(rows_.begin() + first, rows_.begin() + last + 1);
    Check();
  }
  void RowsAboutToBeMoved(int first, int last, int destination) override {
    Begin(first, last, destination);
    // A destination from first to last + 1 would leave the block in place. The destination is the
    // row, in the old numbering, that the block lands in front of.
    EXPECT_TRUE(destination < first || destination > last + 1) << "not a move";
    EXPECT_LE(destination, int(rows_.size()));
  }
  void RowsMoved(int first, int last, int destination) override {
    End(first, last, destination);
    const auto at = [this](int row) { return rows_.begin() + row; };
    // Moving up rotates the block in front of destination. Moving down brings rows last + 1 to
    // destination - 1 in front of the block: "move 2-2 to 4" on abcdef rotates rows 2..3 and gives
    // abdcef.
    if (destination < first) {
      std::rotate(at(destination), at(first), at(last + 1));
    } else {
      std::rotate(at(first), at(last + 1), at(destination));
    }
    ++moves;
    Check();
  }
  void AboutToBeReordered() override { Begin(-1, -1); }
  void Reordered() override {
    End(-1, -1);
    // A reorder gives no row details, so the mirror takes the new order and only checks that the
    // set of pictures is unchanged.
    std::vector<Picture*> sorted_before = rows_;
    rows_.assign(list_.Images().begin(), list_.Images().end());
    std::vector<Picture*> sorted_after = rows_;
    std::sort(sorted_before.begin(), sorted_before.end());
    std::sort(sorted_after.begin(), sorted_after.end());
    EXPECT_EQ(sorted_before, sorted_after) << "a reorder keeps the same pictures";
  }
  void AboutToBeReset() override { Begin(-1, -1); }
  void Reset() override {
    End(-1, -1);
    rows_.assign(list_.Images().begin(), list_.Images().end());
  }

  int moves = 0;

 private:
  // Begin and End must pair without nesting, and End must repeat the same arguments; reorder and
  // reset use -1.
  void Begin(int first, int last, int destination = -1) {
    EXPECT_FALSE(open_) << "calls nest";
    EXPECT_LE(first, last);
    open_ = true;
    pending_ = {first, last, destination};
  }
  void End(int first, int last, int destination = -1) {
    EXPECT_TRUE(open_) << "an end without its begin";
    EXPECT_EQ(pending_, (std::vector<int>{first, last, destination}));
    open_ = false;
  }
  void Check() const {
    EXPECT_EQ(rows_, std::vector<Picture*>(list_.Images().begin(), list_.Images().end()));
  }

  const PictureList& list_;
  std::vector<Picture*> rows_;
  bool open_ = false;
  std::vector<int> pending_;
};

TEST(PictureList, InsertExtractDeleteKeepRowsAndOwnership) {
  PictureList list;
  ExpectConsistent(list);
  Picture* a = list.Append(Named("a"));
  Picture* c = list.Append(Named("c"));
  list.InsertAfter(a, Named("b"));
  list.InsertAfter(nullptr, Named("0"));
  // Positions are clamped: 99 appends and -5 inserts at the front.
  list.Insert(99, Named("z"));
  list.Insert(-5, Named("<"));
  EXPECT_EQ(Names(list), "<0abcz");
  ExpectConsistent(list);
  EXPECT_EQ(list.IndexOf(c), 4);
  EXPECT_EQ(list.Append(nullptr), nullptr);
  EXPECT_EQ(list.InsertAfter(a, nullptr), nullptr);

  // Extract hands back ownership and unlinks the picture. Extracting it again or inserting after
  // it then gives nullptr. The picture can later be inserted again, as at the end of this test.
  std::unique_ptr<Picture> taken = list.Extract(a);
  ASSERT_EQ(taken.get(), a);
  EXPECT_EQ(list.IndexOf(a), -1);
  EXPECT_EQ(a->NextInList(), nullptr);
  EXPECT_EQ(a->PrevInList(), nullptr);
  EXPECT_EQ(list.Extract(a), nullptr) << "no longer in the list";
  EXPECT_EQ(list.InsertAfter(a, Named("x")), nullptr) << "after a picture outside the list";
  EXPECT_EQ(Names(list), "<0bcz");
  ExpectConsistent(list);

  list.Delete(c);
  list.Delete(list.ImageAt(0));
  list.Delete(nullptr);
  EXPECT_EQ(Names(list), "0bz");
  ExpectConsistent(list);

  list.InsertAfter(list.ImageAt(2), std::move(taken));
  EXPECT_EQ(Names(list), "0bza");
  ExpectConsistent(list);

  list.Clear();
  EXPECT_TRUE(list.IsEmpty());
  ExpectConsistent(list);
}

// Every operation given another list's picture leaves both lists alone. Move calls then return
// false, and Reorder refuses the whole order.
TEST(PictureList, PicturesOfAnotherListAreLeftAlone) {
  PictureList list;
  PictureList other;
  Fill(list, "ab");
  Picture* foreign = other.Append(Named("y"));
  EXPECT_EQ(list.IndexOf(foreign), -1);
  EXPECT_EQ(list.Extract(foreign), nullptr);
  list.Delete(foreign);
  EXPECT_FALSE(list.MoveUp(foreign));
  EXPECT_FALSE(list.MoveToTop({foreign}));
  EXPECT_FALSE(list.Reorder({list.ImageAt(1), foreign}));
  EXPECT_EQ(Names(list), "ab");
  EXPECT_EQ(other.IndexOf(foreign), 0);
  ExpectConsistent(list);
  ExpectConsistent(other);
}

struct MoveCase {
  const char* name;
  const char* selection;
  const char* expected;
  bool changed;
};

// MoveToTop and MoveToBottom take the selection in list order and ignore duplicates: "aceb" gives
// abced. The run moves shift each run of selected rows one step. A run already at the front or end
// stays there: for "abd", only d moves, which gives abdce.
TEST(PictureList, Moves) {
  const MoveCase cases[] = {
      {"up", "c", "acbde", true},
      {"up first", "a", "abcde", false},
      {"down", "b", "acbde", true},
      {"down last", "e", "abcde", false},
      {"top", "db", "bdace", true},
      {"top already", "ab", "abcde", false},
      {"top twice named", "dd", "dabce", true},
      {"top single", "e", "eabcd", true},
      {"top scattered", "aceb", "abced", true},
      {"top partly in place", "adc", "acdbe", true},
      {"top none", "", "abcde", false},
      {"bottom", "bd", "acebd", true},
      {"bottom already", "de", "abcde", false},
      {"bottom all", "edcba", "abcde", false},
      {"bottom partly in place", "ace", "bdace", true},
      {"bottom first", "a", "bcdea", true},
      {"runs up", "bcd", "bcdae", true},
      {"runs up scattered", "ce", "acbed", true},
      {"runs up stuck at the front", "abd", "abdce", true},
      {"runs up all", "abcde", "abcde", false},
      {"runs down", "bc", "adbce", true},
      {"runs down scattered", "ad", "baced", true},
      {"runs down stuck at the end", "bde", "acbde", true},
  };
  for (const MoveCase& c : cases) {
    PictureList list;
    Fill(list, "abcde");
    const std::vector<Picture*> selected = FindAll(list, c.selection);
    const std::string kind = c.name;
    bool changed = false;
    if (kind.starts_with("runs up")) changed = list.MoveUp(selected);
    if (kind.starts_with("runs down")) changed = list.MoveDown(selected);
    if (kind.starts_with("up")) changed = list.MoveUp(selected[0]);
    if (kind.starts_with("down")) changed = list.MoveDown(selected[0]);
    if (kind.starts_with("top")) changed = list.MoveToTop(selected);
    if (kind.starts_with("bottom")) changed = list.MoveToBottom(selected);
    EXPECT_EQ(Names(list), c.expected) << c.name;
    EXPECT_EQ(changed, c.changed) << c.name;
    ExpectConsistent(list);
  }
}

struct NotificationCase {
  const char* name;
  std::function<void(PictureList&)> change;
  const char* after;
  std::vector<std::string> log;
};

// Inserts, removes and moves are reported by row. The runs "cdf" are told run by run, 2-3 to 1 and
// then 5-5 to 4, and a move down gives the row past the target in the old numbering. Nothing is
// told for a change that does nothing, a reorder that names a picture twice, or a row outside the
// list.
TEST(PictureList, TellsTheObserverWhatChanged) {
  const NotificationCase cases[] = {
      {"append",
       [](PictureList& l) { l.Append(Named("x")); },
       "abcdefx",
       {"insert? 6-6", "insert 6-6"}},
      {"insert after",
       [](PictureList& l) { l.InsertAfter(Find(l, 'b'), Named("x")); },
       "abxcdef",
       {"insert? 2-2", "insert 2-2"}},
      {"insert at front",
       [](PictureList& l) { l.InsertAfter(nullptr, Named("x")); },
       "xabcdef",
       {"insert? 0-0", "insert 0-0"}},
      {"extract",
       [](PictureList& l) { l.Extract(Find(l, 'c')); },
       "abdef",
       {"remove? 2-2", "remove 2-2"}},
      {"delete",
       [](PictureList& l) { l.Delete(Find(l, 'f')); },
       "abcde",
       {"remove? 5-5", "remove 5-5"}},
      {"move up",
       [](PictureList& l) { l.MoveUp(Find(l, 'c')); },
       "acbdef",
       {"move? 2-2 to 1", "move 2-2 to 1"}},
      {"move down",
       [](PictureList& l) { l.MoveDown(Find(l, 'c')); },
       "abdcef",
       {"move? 2-2 to 4", "move 2-2 to 4"}},
      {"move up first", [](PictureList& l) { l.MoveUp(Find(l, 'a')); }, "abcdef", {}},
      {"move runs up",
       [](PictureList& l) { l.MoveUp(FindAll(l, "cdf")); },
       "acdbfe",
       {"move? 2-3 to 1", "move 2-3 to 1", "move? 5-5 to 4", "move 5-5 to 4"}},
      {"move runs down",
       [](PictureList& l) { l.MoveDown(FindAll(l, "bcd")); },
       "aebcdf",
       {"move? 1-3 to 5", "move 1-3 to 5"}},
      {"insert all",
       [](PictureList& l) {
         std::vector<std::unique_ptr<Picture>> more;
         for (const char* name : {"x", "y"}) more.push_back(Named(name));
         more.push_back(nullptr);
         // The null entry is skipped, so the two pictures are inserted and told as one block.
         EXPECT_EQ(l.InsertAll(2, std::move(more)), 2);
       },
       "abxycdef",
       {"insert? 2-3", "insert 2-3"}},
      {"insert nothing", [](PictureList& l) { EXPECT_EQ(l.InsertAll(2, {}), 0); }, "abcdef", {}},
      {"delete runs from the last",
       [](PictureList& l) { EXPECT_EQ(l.DeleteAll(FindAll(l, "fbcb")), 3); },
       "ade",
       {"remove? 5-5", "remove 5-5", "remove? 1-2", "remove 1-2"}},
      {"delete all",
       [](PictureList& l) { EXPECT_EQ(l.DeleteAll(FindAll(l, "abcdef")), 6); },
       "",
       {"remove? 0-5", "remove 0-5"}},
      {"delete none", [](PictureList& l) { EXPECT_EQ(l.DeleteAll({nullptr}), 0); }, "abcdef", {}},
      {"to top in runs",
       [](PictureList& l) { l.MoveToTop(FindAll(l, "fbde")); },
       "bdefac",
       {"move? 1-1 to 0", "move 1-1 to 0", "move? 3-5 to 1", "move 3-5 to 1"}},
      {"to top in place", [](PictureList& l) { l.MoveToTop(FindAll(l, "ab")); }, "abcdef", {}},
      {"to bottom in runs",
       [](PictureList& l) { l.MoveToBottom(FindAll(l, "eacb")); },
       "dfabce",
       {"move? 4-4 to 6", "move 4-4 to 6", "move? 0-2 to 5", "move 0-2 to 5"}},
      {"reorder",
       [](PictureList& l) { l.Reorder(FindAll(l, "fedcba")); },
       "fedcba",
       {"reorder?", "reorder"}},
      {"reorder unchanged", [](PictureList& l) { l.Reorder(FindAll(l, "abcdef")); }, "abcdef", {}},
      {"reorder with a picture twice",
       [](PictureList& l) { l.Reorder(FindAll(l, "aacdef")); },
       "abcdef",
       {}},
      {"changed", [](PictureList& l) { l.NotifyChanged(3); }, "abcdef", {"changed 3"}},
      {"changed outside", [](PictureList& l) { l.NotifyChanged(6); }, "abcdef", {}},
      {"clear", [](PictureList& l) { l.Clear(); }, "", {"reset?", "reset"}},
  };
  for (const NotificationCase& c : cases) {
    PictureList list;
    Fill(list, "abcdef");
    RecordingObserver recording;
    list.SetObserver(&recording);
    c.change(list);
    EXPECT_EQ(Names(list), c.after) << c.name;
    EXPECT_EQ(recording.log, c.log) << c.name;
    ExpectConsistent(list);

    // The same change runs on a fresh list with the mirror, which checks the calls against the
    // real order.
    PictureList again;
    Fill(again, "abcdef");
    MirrorObserver mirror(again);
    again.SetObserver(&mirror);
    c.change(again);
    EXPECT_EQ(Names(again), c.after) << c.name;
  }
}

// Removing very many separate runs one by one would renumber the rows behind each of them.
TEST(PictureList, DeletingManyRunsIsToldAsOneReset) {
  // Every other row of 200 makes 100 separate runs, which DeleteAll tells as one reset; the old
  // row 1 becomes row 0.
  PictureList list;
  for (int i = 0; i < 200; ++i) list.Append(Named(std::to_string(i)));
  std::vector<Picture*> every_other;
  for (int row = 0; row < list.Count(); row += 2) every_other.push_back(list.ImageAt(row));
  Picture* survivor = list.ImageAt(1);
  RecordingObserver recording;
  list.SetObserver(&recording);
  EXPECT_EQ(list.DeleteAll(every_other), 100);
  EXPECT_EQ(recording.log, (std::vector<std::string>{"reset?", "reset"}));
  EXPECT_EQ(list.Count(), 100);
  EXPECT_EQ(list.ImageAt(0), survivor);
  ExpectConsistent(list);
}

TEST(PictureList, ClearingAnEmptyListTellsNothing) {
  PictureList list;
  RecordingObserver recording;
  list.SetObserver(&recording);
  list.Clear();
  EXPECT_TRUE(recording.log.empty());
}

// A model that only follows the notifications ends up with the list's order after any sequence
// of changes, and sees a move for every run the order needed.
TEST(PictureList, AMirrorFollowsRandomChanges) {
  // A fixed seed makes the sequence of changes the same on every run.
  std::mt19937 random(20240611);
  PictureList list;
  for (int i = 0; i < 40; ++i) list.Append(Named(std::to_string(i)));
  MirrorObserver mirror(list);
  list.SetObserver(&mirror);
  int names = 40;
  for (int step = 0; step < 400; ++step) {
    // Taking the larger of the count and 1 keeps the modulo away from zero.
    const auto any_row = [&] { return int(random() % unsigned(std::max(list.Count(), 1))); };
    std::vector<Picture*> selection;
    // A selection holds 0 to 5 pictures, and it may hold duplicates.
    for (int k = int(random() % 6); k > 0; --k) selection.push_back(list.ImageAt(any_row()));
    switch (random() % 11) {
      case 0:
        list.InsertAfter(list.ImageAt(any_row()), Named(std::to_string(names++)));
        break;
      case 1:
        // Deletes happen only above 20 pictures, so the list never runs low.
        if (list.Count() > 20) list.Delete(list.ImageAt(any_row()));
        break;
      case 2:
        list.MoveUp(list.ImageAt(any_row()));
        break;
      case 3:
        list.MoveDown(list.ImageAt(any_row()));
        break;
      case 4:
        list.MoveToTop(selection);
        break;
      case 5:
        list.MoveToBottom(selection);
        break;
      case 6:
        list.MoveUp(selection);
        break;
      case 7:
        list.MoveDown(selection);
        break;
      case 8:
        if (list.Count() > 20) list.DeleteAll(selection);
        break;
      case 9: {
        std::vector<std::unique_ptr<Picture>> more;
        for (int k = int(random() % 4); k > 0; --k) more.push_back(Named(std::to_string(names++)));
        list.InsertAll(any_row(), std::move(more));
        break;
      }
      default: {
        std::vector<Picture*> order(list.Images().begin(), list.Images().end());
        std::shuffle(order.begin(), order.end(), random);
        list.Reorder(order);
      }
    }
    ExpectConsistent(list);
    // Later steps build on the state this one left, so the test stops at the first failure.
    if (HasFailure()) return;
  }
  // Many runs must have been told as real moves rather than as resets or reorders.
  EXPECT_GT(mirror.moves, 100);
}

}  // namespace
}  // namespace lumivo

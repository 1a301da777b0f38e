#include "formdocument_p.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>

#include "exceptions.h"
#include "formsyntax_p.h"

namespace {

using Json = TFormDocument::Json;

// How far the parser has read: the line of the last character it took.
struct TextPosition {
  int Line = 1;
  bool LastWasLineBreak = false;

  // The line of the token the parser has just read. A number is known to
  // end only when the character after it is read, and that may be the line
  // break; no other token ends on one.
  int TokenLine() const { return Line - (LastWasLineBreak ? 1 : 0); }
};

// Walks the text for the parser and counts the lines it passes.
class LineCountingIterator {
 public:
  using iterator_category = std::forward_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  LineCountingIterator() = default;
  LineCountingIterator(const char* at, TextPosition* position) : FAt(at), FPosition(position) {}
  reference operator*() const { return *FAt; }
  LineCountingIterator& operator++() {
    FPosition->LastWasLineBreak = *FAt == '\n';
    if (FPosition->LastWasLineBreak) ++FPosition->Line;
    ++FAt;
    return *this;
  }
  LineCountingIterator operator++(int) {
    LineCountingIterator before = *this;
    ++*this;
    return before;
  }
  bool operator==(const LineCountingIterator& other) const { return FAt == other.FAt; }

 private:
  const char* FAt = nullptr;
  TextPosition* FPosition = nullptr;
};

// Raised inside the parse with the line already known.
struct BuildError {
  int Line;
  QString What;
};

// The I-th member of an object, by position (its operator[] takes keys).
template <class Object>
auto& MemberAt(Object& object, std::size_t i) {
  return *(object.begin() + std::ptrdiff_t(i));
}

// The first key of Members that an earlier one repeats, as (earlier, later)
// positions. Sorting the keys' hashes, and comparing keys only where those
// are equal, keeps to n log n with no scattered probes of a hash table.
std::optional<std::pair<std::size_t, std::size_t>> RepeatedKey(const Json::object_t& members) {
  struct Key {
    std::size_t Hash;
    std::size_t Index;
  };
  std::vector<Key> keys(members.size());
  for (std::size_t i = 0; i < keys.size(); ++i)
    keys[i] = {std::hash<std::string>()(MemberAt(members, i).first), i};
  const auto text = [&](const Key& k) -> const std::string& { return MemberAt(members, k.Index).first; };
  std::sort(keys.begin(), keys.end(), [&](const Key& a, const Key& b) {
    if (a.Hash != b.Hash) return a.Hash < b.Hash;
    if (const int order = text(a).compare(text(b))) return order < 0;
    return a.Index < b.Index;
  });
  std::optional<std::pair<std::size_t, std::size_t>> first;
  std::size_t group = 0;  // where the run of one key begins
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if (keys[i].Hash != keys[group].Hash || text(keys[i]) != text(keys[group])) {
      group = i;
      continue;
    }
    if (!first || keys[i].Index < first->second) first = {keys[group].Index, keys[i].Index};
  }
  return first;
}

// Builds the ordered JSON from the parser's events and notes the line of
// every value as it comes, keeping only the open containers on a stack: the
// work is linear in the text whatever its shape, but for sorting each
// object's keys to find one given twice.
class DocumentBuilder : public nlohmann::json_sax<Json> {
 public:
  DocumentBuilder(QByteArrayView text, const TextPosition& position)
      : FText(text), FPosition(position) {}

  bool null() override { return Put(Json(nullptr)), true; }
  bool boolean(bool value) override { return Put(Json(value)), true; }
  bool number_integer(number_integer_t value) override { return Put(Json(value)), true; }
  bool number_unsigned(number_unsigned_t value) override { return Put(Json(value)), true; }
  bool number_float(number_float_t value, const string_t&) override { return Put(Json(value)), true; }
  bool string(string_t& value) override { return Put(Json(std::move(value))), true; }
  bool binary(binary_t& value) override { return Put(Json::binary(std::move(value))), true; }
  bool start_object(std::size_t) override { return Open(true), true; }
  bool end_object() override { return Close(), true; }
  bool start_array(std::size_t) override { return Open(false), true; }
  bool end_array() override { return Close(), true; }

  bool key(string_t& name) override {
    Container& object = FOpen.back();
    object.Value->get_ref<Json::object_t&>().emplace_back(std::move(name), Json());
    object.Lines.push_back(FPosition.TokenLine());
    return true;
  }

  bool parse_error(std::size_t position, const std::string& lastToken,
                   const Json::exception& error) override {
    throw BuildError{FPosition.TokenLine(), DescribeSyntaxError(error, lastToken, FText, position)};
  }

  Json& Root() { return FRoot; }
  int RootLine() const { return FRootLine; }
  std::vector<std::pair<const Json*, int>>& Lines() { return FLines; }

 private:
  // What an open container is in a form: a component, the list of its
  // components, its properties, or (anything else) a value.
  enum class Kind { Component, ComponentList, Properties, Value };

  struct Container {
    Json* Value;
    Kind Is;
    int Depth;               // of components for the first three kinds, else of values
    std::vector<int> Lines;  // of each member or item so far
  };

  // Stores a complete value in the open container, or as the root.
  Json* Put(Json&& value) {
    const int line = FPosition.TokenLine();
    if (++FValues > FormLimits::kValues)
      throw BuildError{line, QStringLiteral("the description holds more than %1 values, the limit for a form")
                                 .arg(FormLimits::kValues)};
    if (FOpen.empty()) {
      FRoot = std::move(value);
      FRootLine = line;
      return &FRoot;
    }
    Container& open = FOpen.back();
    if (open.Value->is_array()) {
      auto& items = open.Value->get_ref<Json::array_t&>();
      items.push_back(std::move(value));
      open.Lines.push_back(line);
      return &items.back();
    }
    // The member, and its line, came with its key.
    Json& member = open.Value->get_ref<Json::object_t&>().back().second;
    member = std::move(value);
    return &member;
  }

  void Open(bool isObject) {
    auto [kind, depth] = Placement(isObject);
    const int line = FPosition.TokenLine();
    if (kind == Kind::Component && depth > FormLimits::kComponentDepth)
      throw BuildError{line, QStringLiteral("components are nested more than %1 deep, the limit for components")
                                 .arg(FormLimits::kComponentDepth)};
    if (kind == Kind::Component && depth > 0 && ++FComponents > FormLimits::kComponents)
      throw BuildError{line, QStringLiteral("the form holds more than %1 components, the limit for a form")
                                 .arg(FormLimits::kComponents)};
    if (kind == Kind::Value && depth > FormLimits::kValueDepth)
      throw BuildError{line, QStringLiteral("a value is nested more than %1 deep, the limit for values")
                                 .arg(FormLimits::kValueDepth)};
    // An open container takes no other sibling, so its address holds.
    FOpen.push_back(Container{Put(isObject ? Json::object() : Json::array()), kind, depth, {}});
  }

  // The children of a closed container take no more siblings, so their
  // addresses are final: note their lines under them now.
  void Close() {
    Container& closed = FOpen.back();
    if (closed.Value->is_array()) {
      auto& items = closed.Value->get_ref<Json::array_t&>();
      for (std::size_t i = 0; i < items.size(); ++i) FLines.emplace_back(&items[i], closed.Lines[i]);
    } else {
      auto& members = closed.Value->get_ref<Json::object_t&>();
      if (const auto repeat = RepeatedKey(members))
        throw BuildError{closed.Lines[repeat->second],
                         QStringLiteral("\"%1\" is given twice in one object; it was first given on line %2")
                             .arg(QString::fromStdString(MemberAt(members, repeat->first).first),
                                  QString::number(closed.Lines[repeat->first]))};
      for (std::size_t i = 0; i < members.size(); ++i)
        FLines.emplace_back(&MemberAt(members, i).second, closed.Lines[i]);
    }
    FOpen.pop_back();
  }

  // What a new container is, from where it stands.
  std::pair<Kind, int> Placement(bool isObject) const {
    if (FOpen.empty()) return isObject ? std::pair{Kind::Component, 0} : std::pair{Kind::Value, 1};
    const Container& parent = FOpen.back();
    if (parent.Is == Kind::Component) {
      const std::string& key = parent.Value->get_ref<const Json::object_t&>().back().first;
      if (!isObject && key == "Components") return {Kind::ComponentList, parent.Depth};
      if (isObject && key == "Properties") return {Kind::Properties, parent.Depth};
    }
    if (parent.Is == Kind::ComponentList && isObject) return {Kind::Component, parent.Depth + 1};
    return {Kind::Value, parent.Is == Kind::Value ? parent.Depth + 1 : 1};
  }

  QByteArrayView FText;
  const TextPosition& FPosition;
  Json FRoot;
  int FRootLine = 1;
  int FValues = 0;
  int FComponents = 0;
  std::vector<Container> FOpen;
  std::vector<std::pair<const Json*, int>> FLines;
};

bool ByAddress(const std::pair<const Json*, int>& a, const std::pair<const Json*, int>& b) {
  return std::less<const Json*>()(a.first, b.first);
}

}  // namespace

TFormDocument::TFormDocument(const QByteArray& Text, const QString& Source) {
  const auto fail = [&](int line, const QString& what) {
    return EReadError(QStringLiteral("%1, line %2: %3").arg(Source, QString::number(line), what));
  };
  if (Text.size() > FormLimits::kBytes)
    throw fail(1, QStringLiteral("the description is %1 bytes long, more than the %2 bytes that "
                                 "are the limit for a form")
                      .arg(Text.size())
                      .arg(FormLimits::kBytes));
  if (const auto problem = FindEncodingProblem(Text)) throw fail(problem->Line, problem->What);
  TextPosition position;
  DocumentBuilder builder(Text, position);
  const char* begin = Text.constData();
  try {
    Json::sax_parse(LineCountingIterator(begin, &position),
                    LineCountingIterator(begin + Text.size(), &position), &builder);
  } catch (const BuildError& e) {
    throw fail(e.Line, e.What);
  }
  // Moving the root keeps its children where they are.
  FRoot = std::move(builder.Root());
  FRootLine = builder.RootLine();
  FLines = std::move(builder.Lines());
  std::sort(FLines.begin(), FLines.end(), ByAddress);
}

int TFormDocument::LineOf(const Json& Value) const {
  const std::pair<const Json*, int> key{&Value, 0};
  const auto it = std::lower_bound(FLines.begin(), FLines.end(), key, ByAddress);
  return it != FLines.end() && it->first == &Value ? it->second : FRootLine;
}

#include "formdocument_p.h"

#include <iterator>
#include <vector>

#include "exceptions.h"

namespace {

using Json = nlohmann::ordered_json;

// Walks the text and counts the lines it has passed, so that the parser's
// events can be given the line they were read on.
class LineCountingIterator {
 public:
  using iterator_category = std::forward_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  LineCountingIterator() = default;
  LineCountingIterator(const char* at, int* line) : FAt(at), FLine(line) {}
  reference operator*() const { return *FAt; }
  LineCountingIterator& operator++() {
    if (*FAt == '\n') ++*FLine;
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
  int* FLine = nullptr;
};

// Builds the document like the library's own DOM builder and notes the line
// of every object member under its JSON pointer.
class LineRecorder : public nlohmann::detail::json_sax_dom_parser<Json> {
  using Base = nlohmann::detail::json_sax_dom_parser<Json>;

 public:
  LineRecorder(Json& root, std::map<std::string, int>& lines, const int* line)
      : Base(root, false), FLines(lines), FLine(line) {}

  bool start_object(std::size_t n) {
    Enter();
    FPath.push_back({true, {}, 0});
    return Base::start_object(n);
  }
  bool end_object() {
    FPath.pop_back();
    return Base::end_object();
  }
  bool start_array(std::size_t n) {
    Enter();
    FPath.push_back({false, {}, 0});
    return Base::start_array(n);
  }
  bool end_array() {
    FPath.pop_back();
    return Base::end_array();
  }
  bool key(std::string& k) {
    FPath.back().Key = k;
    FLines[Pointer()] = *FLine;
    return Base::key(k);
  }
  bool null() { return Enter(), Base::null(); }
  bool boolean(bool v) { return Enter(), Base::boolean(v); }
  bool number_integer(std::int64_t v) { return Enter(), Base::number_integer(v); }
  bool number_unsigned(std::uint64_t v) { return Enter(), Base::number_unsigned(v); }
  bool number_float(double v, const std::string& s) { return Enter(), Base::number_float(v, s); }
  bool string(std::string& v) { return Enter(), Base::string(v); }
  bool binary(Json::binary_t& v) { return Enter(), Base::binary(v); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
    throw EReadError(QString::fromStdString(e.what()));
  }

 private:
  struct Level {
    bool IsObject;
    std::string Key;
    int Index;
  };

  // A value inside an array takes the next index there.
  void Enter() {
    if (!FPath.empty() && !FPath.back().IsObject) {
      FPath.back().Key = std::to_string(FPath.back().Index++);
      FLines[Pointer()] = *FLine;
    }
  }

  std::string Pointer() const {
    std::string p;
    for (const Level& l : FPath) {
      p += '/';
      for (char c : l.Key) {
        if (c == '~') p += "~0";
        else if (c == '/') p += "~1";
        else p += c;
      }
    }
    return p;
  }

  std::map<std::string, int>& FLines;
  const int* FLine;
  std::vector<Level> FPath;
};

}  // namespace

int TFormDocument::LineOf(const std::string& Pointer) const {
  std::string p = Pointer;
  while (!p.empty()) {
    const auto it = Lines.find(p);
    if (it != Lines.end()) return it->second;
    p.erase(p.rfind('/'));
  }
  return 1;
}

TFormDocument ParseFormDocument(const QByteArray& Text, const QString& Source) {
  TFormDocument doc;
  int line = 1;
  LineRecorder recorder(doc.Root, doc.Lines, &line);
  const char* begin = Text.constData();
  try {
    Json::sax_parse(LineCountingIterator(begin, &line),
                    LineCountingIterator(begin + Text.size(), &line), &recorder);
  } catch (const EReadError& e) {
    throw EReadError(QStringLiteral("%1, line %2: %3").arg(Source).arg(line).arg(e.Message()));
  }
  return doc;
}

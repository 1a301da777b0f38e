#include "formsyntax_p.h"

#include <QByteArrayView>
#include <cstring>

namespace {

bool StartsWith(const QByteArray& text, const char* bytes, qsizetype size) {
  return text.startsWith(QByteArrayView(bytes, size));
}

// Text that begins with one of the wider encodings: by its byte order mark,
// or, since a description begins with ASCII, by the zero bytes around it.
const char* WideEncoding(const QByteArray& text) {
  if (StartsWith(text, "\xFF\xFE\x00\x00", 4) || StartsWith(text, "\x00\x00\xFE\xFF", 4))
    return "UTF-32";
  if (StartsWith(text, "\xFF\xFE", 2) || StartsWith(text, "\xFE\xFF", 2)) return "UTF-16";
  if (text.size() < 4) return nullptr;
  bool zero[4];
  for (int i = 0; i < 4; ++i) zero[i] = text[i] == '\0';
  if ((!zero[0] && zero[1] && zero[2] && zero[3]) || (zero[0] && zero[1] && zero[2] && !zero[3]))
    return "UTF-32";
  if ((!zero[0] && zero[1] && !zero[2] && zero[3]) || (zero[0] && !zero[1] && zero[2] && !zero[3]))
    return "UTF-16";
  return nullptr;
}

// A phrase of the parser's and the words a reader says for it.
struct Wording {
  const char* Parser;
  const char* Words;
};

// The parser's words after "expected".
const Wording kExpectations[] = {
    {"string literal", "a name in double quotes"},
    {"':'", "a colon"},
    {"']'", "a comma or ]"},
    {"'}'", "a comma or }"},
    {"'[', '{', or a literal", "a value"},
    {"end of input", "the end of the text"},
};

// What the scanner refused. The first match wins, so the line break comes
// before the control characters in general. %1 and %2 name a control
// character, %3 is the word the scanner stopped in, %4 the number it
// stopped in.
const Wording kComplaints[] = {
    {"missing closing quote", "a string is not closed"},
    {"U+000A (LF)", "a string runs past the end of its line; write a line break as \\n"},
    {"control character", "a string holds the control character %1; write it as \\u%2"},
    {"forbidden character after backslash", "a string holds an unknown escape after a backslash"},
    {"must be followed by 4 hex digits", "a \\u escape needs four hexadecimal digits"},
    {"must be followed by U+DC00",
     "a string holds the first half of a surrogate pair (\\uD800 to \\uDBFF) without the second"},
    {"must follow U+D800",
     "a string holds the second half of a surrogate pair (\\uDC00 to \\uDFFF) without the first"},
    {"ill-formed UTF-8 byte", "the text is not valid UTF-8"},
    {"invalid number", "the number %4 is not complete"},
    {"invalid literal",
     "unexpected %3; a value is a number, a string in double quotes, a list, an object, true, "
     "false or null"},
    {"invalid BOM", "the text begins with a broken byte order mark"},
};

// The last token, short enough for a message and cut at a whole character.
QString Shown(const std::string& token) {
  constexpr int kShown = 40;
  const QString text = QString::fromUtf8(token.data(), qsizetype(std::min<size_t>(token.size(), 200)));
  return text.size() > kShown ? text.left(kShown) + QStringLiteral("...") : text;
}

// What the parser found where it expected something else, from its name
// for the token ("unexpected '{'"). Only a string's or a number's own text
// is in the last token: the scanner starts that afresh for those alone.
QString Found(const std::string& what, const std::string& token) {
  const std::string marker = " - unexpected ";
  const size_t from = what.find(marker);
  if (from == std::string::npos) return QStringLiteral("something else");
  const size_t start = from + marker.size();
  const std::string name = what.substr(start, what.find("; expected", start) - start);
  if (name == "end of input") return QStringLiteral("the end of the text");
  if (name == "string literal") return QStringLiteral("the string ") + Shown(token);
  if (name == "number literal") return QStringLiteral("the number ") + Shown(token);
  const std::string literal = " literal";
  if (name.size() > literal.size() && name.ends_with(literal))
    return QString::fromStdString(name.substr(0, name.size() - literal.size()));
  if (name.size() == 3 && name.front() == '\'' && name.back() == '\'') return '"' + QString(QChar(name[1])) + '"';
  return QString::fromStdString(name);
}

bool IsWordCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// The word around the place where the scanner stopped ("True" where it
// stopped after the T, "tru" where it stopped at the } after it).
QString WordAt(QByteArrayView text, std::size_t position) {
  qsizetype end = qsizetype(std::min<std::size_t>(position, std::size_t(text.size())));
  if (end > 0 && !IsWordCharacter(text[end - 1])) --end;
  qsizetype start = end;
  while (start > 0 && IsWordCharacter(text[start - 1])) --start;
  while (end < text.size() && IsWordCharacter(text[end])) ++end;
  if (start == end && end < text.size()) ++end;  // a lone mark such as '/'
  return '"' + Shown(std::string(text.data() + start, std::size_t(end - start))) + '"';
}

}  // namespace

std::optional<TEncodingProblem> FindEncodingProblem(const QByteArray& Text) {
  if (const char* encoding = WideEncoding(Text))
    return TEncodingProblem{
        1, QStringLiteral("the file is %1 text; a form description must be UTF-8").arg(encoding)};
  const qsizetype nul = Text.indexOf('\0');
  if (nul < 0) return std::nullopt;
  const int line = 1 + int(QByteArrayView(Text.constData(), nul).count('\n'));
  return TEncodingProblem{
      line, QStringLiteral("the text holds a NUL byte (code 0), which a form description never holds")};
}

QString DescribeSyntaxError(const nlohmann::ordered_json::exception& Error,
                            const std::string& LastToken, QByteArrayView Text,
                            std::size_t Position) {
  const std::string what = Error.what();
  if (Error.id == 406) return QStringLiteral("the number %1 is too large").arg(Shown(LastToken));
  for (const Wording& c : kComplaints) {
    const size_t at = what.find(c.Parser);
    if (at == std::string::npos) continue;
    QString words = QString::fromUtf8(c.Words);
    if (words.contains(QStringLiteral("%1"))) {
      // "control character U+0009 (HT) ...": name the character.
      const size_t code = what.find("U+00", at);
      const QString hex = code == std::string::npos ? QStringLiteral("00XX")
                                                    : QString::fromStdString(what.substr(code + 2, 4));
      words = words.arg(QStringLiteral("U+") + hex, hex);
    }
    // A bad number's token ends with the character that broke it.
    const std::string number = LastToken.substr(0, LastToken.find_first_not_of("0123456789+-.eE"));
    return words.replace(QStringLiteral("%3"), WordAt(Text, Position))
        .replace(QStringLiteral("%4"), '"' + Shown(number) + '"');
  }
  const size_t expected = what.find("; expected ");
  if (expected != std::string::npos) {
    const std::string parser = what.substr(expected + std::strlen("; expected "));
    for (const Wording& e : kExpectations)
      if (parser == e.Parser)
        return QStringLiteral("expected %1, found %2")
            .arg(QString::fromUtf8(e.Words), Found(what, LastToken));
  }
  return QStringLiteral("the text is not valid JSON");
}

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

/// What keeps a text from being read as UTF-8 at all, found before parsing.
struct TEncodingProblem {
  int Line = 1;
  QString What;
};

/// A UTF-16 or UTF-32 text, or a NUL byte anywhere: each is named as what it
/// is, which a parser would only see as a bad literal or an early end.
std::optional<TEncodingProblem> FindEncodingProblem(const QByteArray& Text);

/// The parser's complaint in plain words ("expected a comma or }, found
/// \"x\""), from its exception, the token it last read, and the text with the
/// position (in bytes) where it stopped; the line is left to the caller.
QString DescribeSyntaxError(const nlohmann::ordered_json::exception& Error,
                            const std::string& LastToken, QByteArrayView Text,
                            std::size_t Position);

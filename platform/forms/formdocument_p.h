#pragma once

#include <QByteArray>
#include <QString>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

/// A form description parsed into ordered JSON, with the line on which each
/// object member stands, so that errors can name their place.
struct TFormDocument {
  nlohmann::ordered_json Root;
  /// Line (from 1) of each member, by JSON pointer ("/Components/0/Name").
  std::map<std::string, int> Lines;

  /// The line of a member, or of the nearest enclosing one that is known.
  int LineOf(const std::string& Pointer) const;
};

/// Parses Text; throws EReadError naming Source and the line of a syntax
/// error.
TFormDocument ParseFormDocument(const QByteArray& Text, const QString& Source);

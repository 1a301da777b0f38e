#pragma once

#include <QByteArray>
#include <QString>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "formreader.h"

/// A form description parsed into ordered JSON, with the line on which each
/// value stands, so that errors can name their place.
class TFormDocument {
 public:
  using Json = nlohmann::ordered_json;

  /// Parses Text; throws EReadError naming Source and the line of anything
  /// that is not well-formed JSON in UTF-8, a repeated key, or a limit of
  /// FormLimits passed.
  TFormDocument(const QByteArray& Text, const QString& Source);
  // Values are found by address: a copy would answer no line.
  TFormDocument(const TFormDocument&) = delete;
  TFormDocument& operator=(const TFormDocument&) = delete;

  const Json& Root() const { return FRoot; }
  /// The line (from 1) of a value inside Root: for a member of an object the
  /// line of its key, for an item of a list the line where the item begins.
  /// Root itself, or anything else, answers the line where Root begins.
  int LineOf(const Json& Value) const;

 private:
  friend class TDocumentBuilder;

  Json FRoot;
  int FRootLine = 1;
  /// Every value but the root with its line, sorted by the value's address.
  /// The addresses are final once a container is complete, and the document
  /// is never changed after it is built.
  std::vector<std::pair<const Json*, int>> FLines;
};

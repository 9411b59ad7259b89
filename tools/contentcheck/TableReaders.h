#pragma once
// The balancing tables the checker knows, each with the record type the game reads it into.
// A table the game gains needs a line in TableReaders.cpp, or the checker calls its file unknown.

#include <string>
#include <string_view>
#include <vector>

namespace contentcheck {

/// Reads a table's text into its record type the way the game does; false when refused. The
/// reasons go to `errors`; `written` gets the record as JSON text, so unread members show;
/// `keys` gets the text keys the game makes from the rows (character names and the like).
using TableRead = bool (*)(std::string_view text, std::string_view label,
                           std::vector<std::string>& errors, std::string& written,
                           std::vector<std::string>& keys);

/// The reader of the table file `name` (without folder and ".json"), or nullptr when unknown.
TableRead TableReaderFor(std::string_view name);

/// The reader of a remote configuration field that carries a table text, or nullptr.
TableRead RemoteTableReaderFor(std::string_view field);

}  // namespace contentcheck
